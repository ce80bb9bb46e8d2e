/*
 * Reads a score line by line into timed notes with MIDI keys, one list for each part. A part line
 * opens a part, and the pattern and bar lines after it belong to that part until the next one, so
 * their order matters. Melody bars and chord bars end in the same two steps: strike adds notes,
 * and hold lengthens the ones struck last. Bars are counted for each part and compared with the
 * declared length once the whole text is read. Reader::Fail turns a fault into an exception with
 * the file and line.
 */
#include "score.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>

namespace bake {
namespace {

// Lengths are decimal text, so their sums can miss a whole beat by a little: three notes of
// 0.3333333 make 0.9999999 and still fill one beat, while three of 0.333 do not.
constexpr double kBeatTolerance = 1e-6;
constexpr double kHumanSeconds = 0.006;  // players are never exactly on the beat
constexpr int kHumanVelocity = 5;

// ReadScore raises the line number before it looks at a line, so the first is 1, and 0 means the
// file did not open.
struct Reader {
  std::string file;
  int line = 0;
  // Marked noreturn, so that ParsePitch may end in a catch that returns nothing.
  [[noreturn]] void Fail(const std::string& why) const {
    throw std::runtime_error(fmt::format("{}:{}: {}", file, line, why));
  }
};

// "C#5" -> MIDI key 73; octave 4 holds middle C (60).
int ParsePitch(const std::string& name, const Reader& reader) {
  static const std::map<char, int> kSteps = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
  if (name.empty() || !kSteps.count(name[0])) reader.Fail("\"" + name + "\" is not a note");
  int key = kSteps.at(name[0]);
  // Accidentals add up and may carry the key out of its octave: Cb4 is -1 + 60 = 59, the B below.
  std::size_t at = 1;
  while (at < name.size() && (name[at] == '#' || name[at] == 'b')) key += name[at++] == '#' ? 1 : -1;
  if (at >= name.size()) reader.Fail("\"" + name + "\" has no octave");
  try {
    return key + 12 * (std::stoi(name.substr(at)) + 1);
  } catch (const std::exception&) {
    reader.Fail("\"" + name + "\" has no octave");
  }
}

// Intervals are semitones above the root in rising order, with a ninth as 14. Without a slash the
// bass equals the root.
struct Chord {
  int root = 0;  // pitch class
  int bass = 0;
  std::vector<int> intervals;
};

// Takes the symbol apart from the left: Bb7/D splits into Bb7 and D, the root becomes 10, and the
// 7 that is left is looked up as the quality. That remainder must match a table entry whole, or
// the chord is refused.
Chord ParseChord(const std::string& symbol, const Reader& reader) {
  static const std::map<std::string, std::vector<int>> kQualities = {
      {"", {0, 4, 7}},         {"m", {0, 3, 7}},         {"7", {0, 4, 7, 10}},        {"maj7", {0, 4, 7, 11}},
      {"m7", {0, 3, 7, 10}},   {"6", {0, 4, 7, 9}},      {"m6", {0, 3, 7, 9}},        {"sus4", {0, 5, 7}},
      {"sus2", {0, 2, 7}},     {"7sus4", {0, 5, 7, 10}}, {"add9", {0, 4, 7, 14}},     {"dim", {0, 3, 6}},
      {"m7b5", {0, 3, 6, 10}}, {"9", {0, 4, 7, 10, 14}}, {"maj9", {0, 4, 7, 11, 14}}, {"m9", {0, 3, 7, 10, 14}},
  };
  std::string body = symbol, bass;
  if (const auto slash = symbol.find('/'); slash != std::string::npos) {
    body = symbol.substr(0, slash);
    bass = symbol.substr(slash + 1);
  }
  // Reads one note name off the front and reports through length how many characters it took. The
  // added 4 completes the pitch and keeps the key positive: Cb gives 59, and 59 % 12 is 11, where
  // a bare -1 would stay negative.
  auto pitchClass = [&](const std::string& text, std::size_t& length) {
    if (text.empty()) reader.Fail("an empty chord");
    const int key =
        ParsePitch(text.substr(0, text.size() > 1 && (text[1] == '#' || text[1] == 'b') ? 2 : 1) + "4", reader);
    length = text.size() > 1 && (text[1] == '#' || text[1] == 'b') ? 2 : 1;
    return key % 12;
  };
  Chord chord;
  std::size_t length = 0;
  chord.root = pitchClass(body, length);
  const auto quality = kQualities.find(body.substr(length));
  if (quality == kQualities.end()) reader.Fail("unknown chord \"" + symbol + "\"");
  chord.intervals = quality->second;
  chord.bass = bass.empty() ? chord.root : pitchClass(bass, length);
  return chord;
}

// A part while it is being read. Just its FontPart goes on into the Score; the rest is the
// reader's own settings and memory.
struct PartState {
  FontPart part;
  double legato = 0.92;
  bool chords = false;
  double step = 0.5;
  int octave = 3;
  std::vector<std::string> pattern;
  double beat = 0.0;  // where the next note of a melody part starts
  int velocity = 80;
  int lastNote = -1;  // index of the first note of the last strike, for "-"
  int lastCount = 0;
};

// A leading separator gives an empty first piece, which is what a bar line starting with |
// produces; a final separator adds none.
std::vector<std::string> Split(const std::string& text, char by) {
  std::vector<std::string> pieces;
  std::string piece;
  std::istringstream in(text);
  while (std::getline(in, piece, by)) pieces.push_back(piece);
  return pieces;
}

}  // namespace

Score ReadScore(const std::filesystem::path& path) {
  Reader reader{path.string(), 0};
  std::ifstream in(path);
  if (!in) reader.Fail("cannot be read");
  double tempo = 0, beats = 0;
  int bars = 0;
  std::vector<PartState> parts;
  // The seed is fixed, so the same text gives the same nudges on each read. Draws are made in
  // reading order, so a note added early changes the chance values of those after it.
  std::mt19937 random(7);
  std::uniform_real_distribution<double> nudge(-kHumanSeconds, kHumanSeconds);
  std::uniform_int_distribution<int> accent(-kHumanVelocity, kHumanVelocity);
  std::vector<int> barsWritten;
  auto seconds = [&](double beat) { return beat * 60.0 / tempo; };

  // Each key draws its own nudge, so the notes of one chord can lie up to 12 ms apart.
  auto strike = [&](PartState& p, const std::vector<int>& keys, double beat, double length, bool human) {
    p.lastNote = static_cast<int>(p.part.notes.size());
    p.lastCount = static_cast<int>(keys.size());
    for (int key : keys) {
      // A nudge on beat 0 can point to before the start, hence the floor at 0.
      const double start = std::max(0.0, seconds(beat) + (human ? nudge(random) : 0.0));
      p.part.notes.push_back({start, key, std::clamp(p.velocity + accent(random), 1, 127), seconds(length) * p.legato});
    }
  };
  // Adds the full time, without legato: at 0.92, C5:1 and then -:1 sound for 1.92 beats, so the
  // gap at the end stays that of a single beat.
  auto hold = [&](PartState& p, double length) {
    if (p.lastNote < 0) reader.Fail("\"-\" with no note to hold");
    for (int i = p.lastNote; i < p.lastNote + p.lastCount; ++i) {
      p.part.notes[i].length += seconds(length);
    }
  };

  std::string text;
  while (std::getline(in, text)) {
    ++reader.line;
    for (std::size_t hash = text.find('#'); hash != std::string::npos; hash = text.find('#', hash + 1)) {
      if (hash == 0 || std::isspace(static_cast<unsigned char>(text[hash - 1]))) {  // F#5 is a note, not a comment
        text.erase(hash);
        break;
      }
    }
    std::istringstream words(text);
    std::string first;
    if (!(words >> first)) continue;
    if (first == "tempo") {
      words >> tempo;
    } else if (first == "beats") {
      words >> beats;
    } else if (first == "bars") {
      words >> bars;
    } else if (first == "part") {
      PartState p;
      std::string option;
      words >> option;  // its name, for people
      while (words >> option) {
        // A bare word such as chords has no equals sign; substr up to npos then yields the whole
        // word.
        const auto equals = option.find('=');
        const std::string key = option.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : option.substr(equals + 1);
        try {
          if (key == "font")
            p.part.font = value;
          else if (key == "bank")
            p.part.bank = std::stoi(value);
          else if (key == "program")
            p.part.program = std::stoi(value);
          else if (key == "volume")
            p.part.volume = std::stoi(value);
          else if (key == "pan")
            p.part.pan = std::stoi(value);
          else if (key == "reverb")
            p.part.reverb = std::stoi(value);
          else if (key == "chorus")
            p.part.chorus = std::stoi(value);
          else if (key == "legato")
            p.legato = std::stod(value);
          else if (key == "step")
            p.step = std::stod(value);
          else if (key == "octave")
            p.octave = std::stoi(value);
          else if (key == "velocity")
            p.velocity = std::stoi(value);
          else if (key == "chords")
            p.chords = true;
          else
            reader.Fail("unknown part option \"" + key + "\"");
        } catch (const std::invalid_argument&) {
          reader.Fail("part option \"" + option + "\" needs a number");
        }
      }
      if (p.part.font.empty()) reader.Fail("a part needs font=");
      parts.push_back(std::move(p));
      barsWritten.push_back(0);
    } else if (first == "pattern") {
      if (parts.empty() || !parts.back().chords) reader.Fail("a pattern belongs to a chord part");
      std::string step;
      while (words >> step) parts.back().pattern.push_back(step);
    } else if (first[0] == '|') {
      if (parts.empty()) reader.Fail("bars before any part");
      if (tempo <= 0 || beats <= 0) reader.Fail("tempo and beats come before the bars");
      PartState& p = parts.back();
      int& written = barsWritten.back();
      for (const std::string& bar : Split(text, '|')) {
        std::istringstream tokens(bar);
        std::vector<std::string> items;
        std::string token;
        while (tokens >> token) items.push_back(token);
        // Blank pieces are not counted as bars, so a silent melody bar has to be written out, as
        // r:4.
        if (items.empty()) continue;
        const double barStart = written * beats;
        if (p.chords) {
          if (p.pattern.empty()) reader.Fail("a chord part needs its pattern first");
          const double span = beats / items.size();
          for (std::size_t c = 0; c < items.size(); ++c) {
            const Chord chord = ParseChord(items[c], reader);
            const double chordStart = barStart + c * span;
            const int base = 12 * (p.octave + 1) + chord.root;
            // The tolerance keeps rounding from adding a step right where the next chord begins.
            for (std::size_t s = 0; s * p.step < span - kBeatTolerance; ++s) {
              const std::string& step = p.pattern[s % p.pattern.size()];  // each chord starts its pattern afresh
              const double at = chordStart + s * p.step;
              if (step == ".") continue;
              // As a chord's first step this carries on the last strike of the chord before.
              if (step == "-") {
                hold(p, p.step);
                continue;
              }
              std::vector<int> keys;
              for (const std::string& tone : Split(step, '+')) {
                if (tone == "b") {
                  // A bass whose pitch class is above the root's drops an octave to stay below it:
                  // C/E at octave 3 gives 48 + 4 - 12 = 40, under the root's 48.
                  keys.push_back(12 * (p.octave + 1) + chord.bass - (chord.bass > chord.root ? 12 : 0));
                  continue;
                }
                try {
                  const int n = std::stoi(tone);
                  const int size = static_cast<int>(chord.intervals.size());
                  // Numbers past the last tone go on an octave higher: Am7 at octave 3 has base 57
                  // and four tones, so tone 5 is 57 + 3 + 12 = 72.
                  keys.push_back(base + chord.intervals[n % size] + 12 * (n / size));
                } catch (const std::invalid_argument&) {
                  reader.Fail("pattern step \"" + step + "\" is not chord tones");
                }
              }
              strike(p, keys, at, p.step, true);
            }
          }
        } else {
          double used = 0;
          for (const std::string& item : items) {
            // Takes no time in the bar, and holds for later bars too, since the part keeps it.
            if (item[0] == 'v') {
              p.velocity = std::stoi(item.substr(1));
              continue;
            }
            const auto colon = item.find(':');
            if (colon == std::string::npos) reader.Fail("\"" + item + "\" needs a length, as in C5:1");
            double length = 0;
            try {
              length = std::stod(item.substr(colon + 1));
            } catch (const std::invalid_argument&) {
              reader.Fail("\"" + item + "\" has no length");
            }
            const std::string what = item.substr(0, colon);
            if (what == "-") {
              hold(p, length);
            } else if (what != "r") {
              std::vector<int> keys;
              for (const std::string& name : Split(what, '+')) keys.push_back(ParsePitch(name, reader));
              strike(p, keys, barStart + used, length, true);
            }
            // Rests and holds advance the time as well, or the sum below would fall short.
            used += length;
          }
          if (std::fabs(used - beats) > kBeatTolerance) {
            reader.Fail(fmt::format("bar {} of this part has {} beats, not {}", written + 1, used, beats));
          }
        }
        ++written;
      }
    } else {
      reader.Fail("unknown line \"" + first + "\"");
    }
  }
  // Checked after the last line, so the bars line may stand anywhere in the text.
  if (bars <= 0 || parts.empty()) reader.Fail("needs bars and at least one part");
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (barsWritten[i] != bars) {
      reader.Fail(fmt::format("part {} has {} bars, not {}", i + 1, barsWritten[i], bars));
    }
  }
  Score score;
  // 36 bars of 4 beats at tempo 84 last 144 * 60 / 84, about 102.9 seconds.
  score.seconds = seconds(bars * beats);
  for (PartState& p : parts) score.parts.push_back(std::move(p.part));
  return score;
}

}  // namespace bake
