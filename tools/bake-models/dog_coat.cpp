// Named coat marks, anchored to each breed's own landmarks so one recipe fits any shape.
#include "dog_coat.h"

#include <sstream>
#include <stdexcept>

namespace bake {

namespace {
// The order is data: add stores the zone as a number in radii.w, where Mark gives 0, 1 and 2 their
// meaning.
enum Zone { kTrunk, kExtremity, kEverywhere };

// Adds what one recipe word names. The factor k scales size, not position, and not always on every
// axis: belly keeps its length and blaze only widens. The words ears, tail and the three patterns
// ignore it. An unknown word throws instead of being skipped.
void AddMark(CoatPaint& paint, const DogModel& m, const std::string& name, float k, vec3 colour) {
  const Breed& b = *m.breed;
  const float y = m.bodyY, half = b.body.length, r = b.body.chest, W = b.head.width;
  // colour.w starts at 0, meaning the layer is still open; PaintCoat writes the softness there
  // later.
  auto add = [&](Piece piece, vec3 centre, vec3 radii, bool mirrored, Zone zone) {
    paint.marks[piece].push_back({{centre, mirrored}, {radii, zone}, {colour, 0}});
  };
  // Centres here are in head space, like m.eye and m.nose; body marks measure y from the floor.
  auto head = [&](vec3 c, vec3 radii, bool mirrored = true, Zone zone = kTrunk) {
    add(kHeadPiece, c, radii, mirrored, zone);
  };
  auto body = [&](vec3 c, vec3 radii, bool mirrored = true, Zone zone = kTrunk) {
    add(kBodyPiece, c, radii, mirrored, zone);
  };

  // Socks is a slab, not a spot: radii of 9 in x and z leave only the height to matter, .46 above
  // the floor for a leg length of 1 and k = 1. Ears and tail use a radius of 4 and let kExtremity
  // set the limits.
  if (name == "muzzle")
    head({0, b.muzzle.y - .14f - b.muzzle.jowls * .06f, m.nose.z - .15f},
         vec3(b.muzzle.width * (1.36f + b.muzzle.jowls * .26f), .46f + b.muzzle.jowls * .12f,
              b.muzzle.length + .55f + b.muzzle.jowls * .2f) *
             k);
  else if (name == "blaze")
    head({0, .28f, .85f}, {.125f * k, .66f, .8f});
  else if (name == "cheeks")
    head({.42f * W, -.62f, .5f}, vec3(.86f * W, .52f, .95f) * k);
  else if (name == "cheekdots")
    head({.62f * W, -.3f, .62f}, vec3(.17f, .14f, .3f) * k);
  else if (name == "brows")
    head(m.eye + vec3(-.07f, b.eyes.size + .17f, -.1f), vec3(.125f * k, .085f * k, .35f));
  else if (name == "goggles")
    head(m.eye + vec3(.02f, 0, 0), vec3(.29f, .32f, .4f) * k);
  else if (name == "arches")
    head(m.eye + vec3(0, .03f, 0), vec3(.31f, .47f, .5f) * k);
  else if (name == "eyepatch")
    head((m.eye + vec3(.1f, .06f, -.05f)) * vec3(-1, 1, 1), vec3(.38f, .42f, .5f) * k, false);
  else if (name == "hood")
    head({.74f * W, .36f, .05f}, vec3(.66f * W, .68f, 1.15f) * k, true, kEverywhere);
  else if (name == "cap")
    head({0, .8f, -.2f}, vec3(.75f, .5f, .95f) * k);
  else if (name == "face")
    head({0, -.1f, .8f}, vec3(.7f, .62f, .8f) * k);
  else if (name == "ears")
    head({0, 0, 0}, vec3(4), true, kExtremity);
  else if (name == "bib")
    body({0, y + r * .2f, half + r * 1.05f}, vec3(r * .7f, r * 1.25f, r * .8f) * k);
  else if (name == "chestdots")
    body({r * .46f, y - r * .2f, half + r * .9f}, vec3(r * .3f, r * .22f, r * .4f) * k);
  else if (name == "belly")
    body({0, y - r, 0}, vec3(r * .7f * k, r * .42f * k, half + r * .8f));
  else if (name == "socks")
    body({0, 0, 0}, {9, (.16f + b.legs.length * .3f) * k, 9});
  else if (name == "saddle")
    body({0, y + r * .8f, -half * .45f}, vec3(r * 1.6f, r * 1.15f, half + .24f) * k);
  else if (name == "shawl")
    body({0, y + r * .95f, half + r * .45f}, vec3(r * 1.5f, r * .85f, r * 1.05f) * k);
  else if (name == "patches")
    body({r * .6f, y + r * .5f, -half * .75f}, vec3(.42f, .36f, .36f) * k, false),
        body({-r * .7f, y + r * .3f, 0}, vec3(.36f, .34f, .32f) * k, false);
  else if (name == "tail")
    body({0, y, -half}, vec3(4), true, kExtremity);
  else if (name == "tailtip")
    body(m.tailTip, vec3(.26f * k), false, kExtremity);
  else if (name == "spots")
    paint.pattern = {colour, float(Pattern::kSpots)};
  else if (name == "brindle")
    paint.pattern = {colour, float(Pattern::kBrindle)};
  else if (name == "merle")
    paint.pattern = {colour, float(Pattern::kMerle)};
  else
    throw std::runtime_error("unknown coat mark " + name);
}
}  // namespace

// A later pattern word replaces an earlier one. The result points at `coat`, which must outlive
// it.
CoatPaint PaintCoat(const DogModel& model, const Coat& coat) {
  CoatPaint paint{&coat, {}};
  for (const CoatLayer& layer : coat.layers) {
    std::istringstream words(layer.marks);
    for (std::string word; words >> word;) {
      // The word socks:1.5 gives k = 1.5, plain socks gives 1.
      size_t colon = word.find(':');
      AddMark(paint, model, word.substr(0, colon), colon == word.npos ? 1 : std::stof(word.substr(colon + 1)),
              layer.colour);
    }
    // Runs after each layer over all marks so far, so the limit counts the whole coat. Marks
    // closed earlier are passed over because their w is no longer 0, so a layer needs a nonzero
    // softness. A layer of bib and tail closes twice on the body, as its zone goes from 0 to 1.
    for (auto& marks : paint.marks) {
      if (marks.size() > kMaxMarks) throw std::runtime_error("too many marks in " + coat.name);
      // A layer closes at its last mark, and wherever the zone changes.
      for (size_t i = 0; i < marks.size(); ++i)
        if (marks[i].colour.w == 0 && (i + 1 == marks.size() || (marks[i + 1].radii.w != marks[i].radii.w)))
          marks[i].colour.w = layer.softness;
    }
  }
  return paint;
}

}  // namespace bake
