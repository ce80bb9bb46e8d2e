/*
 * Turns a recipe's JSON into a FamilyRecipe, checking its fields on the way. ReadFamilyRecipe
 * parses the file and walks the clips; their layers go through ReadLayer, which hands envelopes,
 * filters and curves to the smaller readers. A Context carries the file and the current clip down
 * to them, and its Fail throws, so the first broken rule ends the read. Optional fields fall back
 * to defaults, which is why CheckKeys refuses names it does not know. The clips leave sorted by
 * index.
 */
#include "recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

namespace bake {
namespace {

using nlohmann::json;

// Every error names the file and the clip, so a person can go straight to the line.
struct Context {
  std::string file;
  std::string clip;
  // Being noreturn, it lets callers use a value straight after the check that guards it. An empty
  // clip means the error belongs to the file as a whole.
  [[noreturn]] void Fail(const std::string& rule) const {
    throw std::runtime_error(clip.empty() ? fmt::format("{}: {}", file, rule)
                                          : fmt::format("{}: clip \"{}\": {}", file, clip, rule));
  }
};

// Without this a misspelt field would pass unseen: given "atack", an envelope's lookup of "attack"
// would just return the default.
void CheckKeys(const json& object, const std::set<std::string>& allowed, const Context& context, const char* what) {
  if (!object.is_object()) context.Fail(fmt::format("{} must be an object", what));
  for (const auto& [key, value] : object.items()) {
    if (!allowed.count(key)) context.Fail(fmt::format("{} has an unknown field \"{}\"", what, key));
  }
}

double Number(const json& value, const Context& context, const char* what) {
  if (!value.is_number()) context.Fail(fmt::format("\"{}\" must be a number", what));
  return value.get<double>();
}

// A number, or a list of [seconds, value] points in time order.
Curve ReadCurve(const json& value, bool geometric, const Context& context, const char* what) {
  if (value.is_number()) return Curve(value.get<double>());
  if (!value.is_array() || value.empty()) context.Fail(fmt::format("\"{}\" must be a number or [[t, v], ...]", what));
  std::vector<std::pair<double, double>> points;
  for (const json& point : value) {
    if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number()) {
      context.Fail(fmt::format("\"{}\" has a point that is not [seconds, value]", what));
    }
    // Only a step back is refused; two points may share a time.
    if (!points.empty() && point[0].get<double>() < points.back().first) {
      context.Fail(fmt::format("\"{}\" goes back in time", what));
    }
    // Frequencies are read with `geometric` set, so a point at 0 or below is refused. Envelopes
    // and the modulation index are read without it and may touch 0.
    if (geometric && point[1].get<double>() <= 0) context.Fail(fmt::format("\"{}\" must stay above 0", what));
    points.emplace_back(point[0].get<double>(), point[1].get<double>());
  }
  return Curve(std::move(points), geometric);
}

// Takes either a list of [seconds, level] points or an object with attack, hold and decay. Only
// the object form gets the minimum attack; a list is kept as written.
Envelope ReadEnvelope(const json& value, const Context& context) {
  Envelope envelope;
  if (value.is_array()) {
    // Built only for the checks ReadCurve makes and then dropped. They prove the list is not empty
    // and that its points are pairs of numbers in time order, which the unchecked reads and
    // front() and back() below depend on.
    Curve check = ReadCurve(value, false, context, "env");
    for (const json& point : value) envelope.points.emplace_back(point[0].get<double>(), point[1].get<double>());
    if (envelope.points.front().second != 0.0 || envelope.points.back().second != 0.0) {
      context.Fail("\"env\" must start and end at 0, or the clip clicks");
    }
    return envelope;
  }
  CheckKeys(value, {"attack", "hold", "decay"}, context, "env");
  // An attack of 0 becomes half a millisecond, so the level does not jump at the onset.
  envelope.attack = std::max(0.0005, value.value("attack", envelope.attack));
  envelope.hold = value.value("hold", envelope.hold);
  envelope.decay = value.value("decay", envelope.decay);
  if (envelope.decay <= 0) context.Fail("\"env\" needs a decay above 0");
  return envelope;
}

FilterSpec ReadFilter(const json& value, const Context& context) {
  CheckKeys(value, {"type", "freq", "q"}, context, "filter");
  static const std::map<std::string, FilterType> kTypes = {
      {"lowpass", FilterType::kLowPass}, {"highpass", FilterType::kHighPass}, {"bandpass", FilterType::kBandPass}};
  FilterSpec filter;
  const auto type = kTypes.find(value.value("type", "lowpass"));
  if (type == kTypes.end()) context.Fail("a filter's type is lowpass, highpass or bandpass");
  filter.type = type->second;
  // The frequency has to be written out even though FilterSpec holds a default; type and q may be
  // left out.
  if (!value.contains("freq")) context.Fail("a filter needs \"freq\"");
  filter.frequency = ReadCurve(value["freq"], true, context, "freq");
  filter.q = value.value("q", filter.q);
  return filter;
}

// The fields of all layer kinds in one set, so "vowels" on a tone passes the check and has no
// effect on its sound. A new field has to be added here as well as read in ReadLayer, or recipes
// using it are refused.
const std::set<std::string> kLayerKeys = {"type",   "start",  "gain",    "db",     "length", "env",   "wave",
                                          "width",  "freq",   "vibrato", "unison", "spread", "ratio", "index",
                                          "colour", "vowels", "formant", "breath", "font",   "bank",  "program",
                                          "volume", "pan",    "notes",   "filter", "repeat"};

Layer ReadLayer(const json& value, const Context& context) {
  CheckKeys(value, kLayerKeys, context, "a layer");
  static const std::map<std::string, Layer::Kind> kKinds = {{"tone", Layer::Kind::kTone},
                                                            {"fm", Layer::Kind::kFm},
                                                            {"noise", Layer::Kind::kNoise},
                                                            {"voice", Layer::Kind::kVoice},
                                                            {"font", Layer::Kind::kFont}};
  Layer layer;
  // A missing type looks up "", which is not in the map, so the type is required. A missing wave
  // or colour falls back to sine or white instead.
  const auto kind = kKinds.find(value.value("type", ""));
  if (kind == kKinds.end()) context.Fail("a layer's type is tone, fm, noise, voice or font");
  layer.kind = kind->second;
  layer.start = value.value("start", 0.0);
  layer.gain = value.value("gain", 1.0);
  // "db" replaces "gain" when both are given; they do not multiply. For example -6 gives
  // 10^(-0.3), about 0.501, and 0 gives 1.
  if (value.contains("db")) layer.gain = std::pow(10.0, Number(value["db"], context, "db") / 20.0);
  // A negative length is the sign for LayerLength in the renderer to use the envelope's end.
  layer.length = value.value("length", -1.0);
  if (value.contains("env")) layer.envelope = ReadEnvelope(value["env"], context);
  static const std::map<std::string, Wave> kWaves = {{"sine", Wave::kSine},
                                                     {"triangle", Wave::kTriangle},
                                                     {"saw", Wave::kSaw},
                                                     {"square", Wave::kSquare},
                                                     {"pulse", Wave::kPulse}};
  const auto wave = kWaves.find(value.value("wave", "sine"));
  if (wave == kWaves.end()) context.Fail("a wave is sine, triangle, saw, square or pulse");
  layer.wave = wave->second;
  layer.width = value.value("width", 0.5);
  if (value.contains("freq")) layer.frequency = ReadCurve(value["freq"], true, context, "freq");
  if (value.contains("vibrato")) {
    const json& v = value["vibrato"];
    // The delay may be left out and is then 0, so [5, 0.3] starts the vibrato with the sound.
    if (!v.is_array() || v.size() < 2) context.Fail("\"vibrato\" is [rate Hz, depth semitones, delay s]");
    layer.vibratoRate = v[0].get<double>();
    layer.vibratoDepth = v[1].get<double>();
    layer.vibratoDelay = v.size() > 2 ? v[2].get<double>() : 0.0;
  }
  // Held to 1..8, so 0 becomes 1 and 20 becomes 8. The renderer divides by the square root of this
  // count and needs at least one voice.
  layer.unison = std::clamp(value.value("unison", 1), 1, 8);
  layer.spread = value.value("spread", 0.0);
  layer.ratio = value.value("ratio", 1.0);
  if (value.contains("index")) layer.index = ReadCurve(value["index"], false, context, "index");
  static const std::map<std::string, NoiseColour> kColours = {
      {"white", NoiseColour::kWhite}, {"pink", NoiseColour::kPink}, {"brown", NoiseColour::kBrown}};
  const auto colour = kColours.find(value.value("colour", "white"));
  if (colour == kColours.end()) context.Fail("a noise's colour is white, pink or brown");
  layer.colour = colour->second;
  if (value.contains("vowels")) {
    for (const json& v : value["vowels"]) {
      // Only the shape of a pair is checked here. The vowel's name is looked up while rendering,
      // where an unknown one throws.
      if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_string()) {
        context.Fail("\"vowels\" is [[seconds, \"a\"], ...]");
      }
      layer.vowels.emplace_back(v[0].get<double>(), v[1].get<std::string>());
    }
  }
  // VowelAt reads the first and last vowel without testing for an empty list, so this check has to
  // stay ahead of rendering.
  if (layer.kind == Layer::Kind::kVoice && layer.vowels.empty()) context.Fail("a voice needs \"vowels\"");
  layer.formantShift = value.value("formant", 1.0);
  layer.breath = value.value("breath", layer.breath);
  if (layer.kind == Layer::Kind::kFont) {
    if (!value.contains("font") || !value.contains("notes")) context.Fail("a font layer needs \"font\" and \"notes\"");
    layer.part.font = value["font"].get<std::string>();
    layer.part.bank = value.value("bank", 0);
    layer.part.program = value.value("program", 0);
    // A recipe that gives no volume gets 110, not the 100 that FontPart itself starts with.
    layer.part.volume = value.value("volume", 110);
    layer.part.pan = value.value("pan", 64);
    for (const json& n : value["notes"]) {
      if (!n.is_array() || n.size() != 4) context.Fail("a note is [seconds, key, velocity, seconds held]");
      layer.part.notes.push_back({n[0].get<double>(), n[1].get<int>(), n[2].get<int>(), n[3].get<double>()});
    }
  }
  // One filter may stand alone as an object, or several in a list. They run in series in the order
  // written, each fed by the one before.
  if (value.contains("filter")) {
    const json& f = value["filter"];
    if (f.is_array()) {
      for (const json& one : f) layer.filters.push_back(ReadFilter(one, context));
    } else {
      layer.filters.push_back(ReadFilter(f, context));
    }
  }
  if (value.contains("repeat")) {
    const json& r = value["repeat"];
    CheckKeys(r, {"count", "every", "pitch", "gain", "jitter"}, context, "repeat");
    // At least one strike is kept, since LayerEnd counts the gaps as repeat - 1; more than 64 are
    // cut to 64.
    layer.repeat = std::clamp(r.value("count", 1), 1, 64);
    layer.every = r.value("every", 0.1);
    // Pitch and gain are factors from one strike to the next, so they compound: a pitch of 1.1
    // plays three strikes at 1, 1.1 and 1.21 times the written frequency.
    layer.repeatPitch = r.value("pitch", 1.0);
    layer.repeatGain = r.value("gain", 1.0);
    layer.jitter = r.value("jitter", 0.0);
  }
  return layer;
}

// "note" is accepted but not read, which leaves room for a remark beside a clip; the file's top
// level allows the same.
const std::set<std::string> kClipKeys = {"index",     "name",       "seconds", "stereo",  "loop",
                                         "crossfade", "tail",       "fadeIn",  "fadeOut", "trim",
                                         "reverb",    "fontReverb", "layers",  "score",   "note"};

}  // namespace

// A run of other characters becomes a single dash, and dashes at either end are dropped: "Ding,
// Dong!" with index 3 in family effect gives effect-03-ding-dong. The index is padded to two
// digits but not cut, so 100 stays 100.
std::string ClipFileName(const std::string& family, int index, const std::string& name) {
  std::string slug;
  for (char c : name) {
    // The cast matters: std::isalnum is undefined for a negative char, which bytes outside ASCII
    // can be.
    if (std::isalnum(static_cast<unsigned char>(c))) {
      slug += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (!slug.empty() && slug.back() != '-') {
      slug += '-';
    }
  }
  while (!slug.empty() && slug.back() == '-') slug.pop_back();
  return fmt::format("{}-{:02}-{}", family, index, slug);
}

FamilyRecipe ReadFamilyRecipe(const std::filesystem::path& path) {
  Context context{path.string(), ""};
  std::ifstream in(path);
  if (!in) context.Fail("cannot be read");
  json root;
  try {
    root = json::parse(in, nullptr, true, true);  // comments allowed: recipes are written by hand
  } catch (const json::parse_error& error) {
    // Rethrown through Fail so that the message starts with the file's path.
    context.Fail(error.what());
  }
  CheckKeys(root, {"family", "loudness", "quality", "clips", "note"}, context, "the file");
  FamilyRecipe family;
  if (!root.contains("family") || !root["family"].is_string()) context.Fail("needs \"family\"");
  family.family = root["family"].get<std::string>();
  family.loudnessDb = root.value("loudness", family.loudnessDb);
  family.quality = root.value("quality", family.quality);
  std::set<int> indices;
  for (const json& value : root.value("clips", json::array())) {
    ClipRecipe clip;
    // Set before the clip's fields are checked, so that errors from here on name the clip. A clip
    // without a name goes by "?".
    context.clip = value.value("name", "?");
    CheckKeys(value, kClipKeys, context, "a clip");
    if (!value.contains("index") || !value["index"].is_number_integer()) context.Fail("needs a whole \"index\"");
    clip.index = value["index"].get<int>();
    clip.name = context.clip;
    // The index is part of the file name, so keeping it unique also stops two clips of a family
    // with the same name from overwriting each other.
    if (!indices.insert(clip.index).second) context.Fail(fmt::format("index {} is used twice", clip.index));
    clip.file = ClipFileName(family.family, clip.index, clip.name);
    clip.seconds = value.value("seconds", -1.0);
    clip.stereo = value.value("stereo", false);
    clip.loop = value.value("loop", false);
    clip.crossfade = value.value("crossfade", 0.0);
    clip.tail = value.value("tail", 0.0);
    clip.fadeIn = value.value("fadeIn", clip.fadeIn);
    clip.fadeOut = value.value("fadeOut", clip.fadeOut);
    // Loops are left untrimmed by default, since cutting either end would change the length and
    // break the seam. An explicit "trim" still wins.
    clip.trim = value.value("trim", !clip.loop);
    clip.fontReverb = value.value("fontReverb", false);
    if (value.contains("reverb")) {
      const json& r = value["reverb"];
      CheckKeys(r, {"mix", "size", "damping"}, context, "reverb");
      // Writing an empty "reverb" object already turns the effect on with a mix of 0.2, while a
      // clip without the field has no reverb.
      clip.reverb = ReverbSpec{r.value("mix", 0.2), r.value("size", 0.5), r.value("damping", 0.5)};
    }
    // A loop made from layers is wrapped at exactly clip.seconds, so the length cannot be taken
    // from the layers. With a score, the score gives the length.
    if (clip.loop && clip.seconds <= 0 && !value.contains("score"))
      context.Fail("a loop needs its length in \"seconds\"");
    // Exactly half passes: a loop of 4 s may have a crossfade of 2 s, but not 2.1 s.
    if (clip.loop && clip.seconds > 0 && clip.crossfade * 2 > clip.seconds)
      context.Fail("a loop's crossfade is over half its length");
    for (const json& layer : value.value("layers", json::array())) clip.layers.push_back(ReadLayer(layer, context));
    // A relative path is taken from the recipe's own folder, not the working directory; an
    // absolute one is used as it is. If a clip has both layers and a score, RenderClip plays only
    // the score.
    if (value.contains("score")) clip.score = path.parent_path() / value["score"].get<std::string>();
    if (clip.layers.empty() && clip.score.empty()) context.Fail("needs \"layers\" or a \"score\"");
    family.clips.push_back(std::move(clip));
  }
  if (family.clips.empty()) context.Fail("has no clips");
  // The clips are baked and listed by index, however the recipe orders them. With no index used
  // twice, the order is fully settled.
  std::sort(family.clips.begin(), family.clips.end(),
            [](const ClipRecipe& a, const ClipRecipe& b) { return a.index < b.index; });
  return family;
}

}  // namespace bake
