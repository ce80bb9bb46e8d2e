// Music written as text (content/audio/music/*.score), read into notes for the sound fonts.
//
//   tempo 84            beats a minute
//   beats 4             beats in a bar
//   bars 36             the piece's length; every part must fill it exactly
//   part flute font=musescore program=73 volume=96 pan=70 reverb=70 legato=0.92
//   | r:1 C5:0.5 D5:0.5 F5:2 | A5:3 -:1 | ...
//   part guitar font=musescore program=24 chords step=0.5 octave=3
//   pattern b 1 2 3 2 1 2 1
//   | F | Am7 | Gm7 C7 | ...
//
// A note is its name and octave with a length in beats (C#5:1.5); r is a rest, - holds the last note on,
// C4+E4+G4 a chord, v80 sets the loudness (1..127) of the notes after it. A chord part plays its pattern in
// every bar: each step (of `step` beats) names chord tones by number from the root up (0 1 2 ...), b the
// bass (the note after a slash, or the root), a+b together, - holds, . rests. Two chords in a bar share it,
// each starting the pattern afresh.
// Comments start with a # at the start of a line or after a space.
#pragma once

#include <filesystem>
#include <vector>

#include "fluid.h"

namespace bake {

struct Score {
  double seconds = 0.0;  // bars × beats at the tempo: the loop's length
  std::vector<FontPart> parts;
};

// Throws std::runtime_error naming the file, the line and what is wrong (a bar that does not add up, an
// unknown chord or note).
Score ReadScore(const std::filesystem::path& path);

}  // namespace bake
