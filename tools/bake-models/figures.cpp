// Sculpting and dressing the hotel's figures: a breed's head and coat on an upright, toy-like body, with working
// clothes as shells of their own in the trim piece.
#include "figures.h"

#include <fmt/format.h>

#include <filesystem>
#include <mutex>
#include <stdexcept>

#include "dog_bake.h"
#include "dog_coat.h"
#include "dog_export.h"
#include "dog_sculpture.h"
#include "engine/model/animation_file.h"

namespace bake {

namespace {

// The upright body, model units before the breed's size.
constexpr float kHipY = .7f;        // the hip joints
constexpr float kShoulderY = 1.3f;  // the shoulder joints
constexpr float kNeckY = 1.44f;     // where the neck leaves the trunk
constexpr float kBellyY = kHipY + .22f, kChestY = kShoulderY - .06f;
constexpr float kPawY = .72f;   // the paws' centres, the arms hanging
constexpr float kTrunk = .33f;  // the trunk's half width at the belly
constexpr float kLegX = .15f, kLegRadius = .125f;
constexpr float kArmRadius = .1f;
constexpr float kOver = 1.12f;         // how much a jacket stands off the fur beneath it
constexpr float kHeadShare = .8f;      // of the breed's own head: a figure's body is longer than a dog's
constexpr float kFigureHeight = 2.6f;  // world units, head included: taller than any guest, at home at a desk

constexpr uint32_t kTeal = 0x3aa5a3, kCoral = 0xf4806f, kGold = 0xfbc549, kCream = 0xfcecd0, kWhite = 0xfffaf0,
                   kInk = 0x54506b, kBerry = 0xdf5a62, kLilac = 0xb9a2e6, kWood = 0xc98b56, kStraw = 0xf3cf7a,
                   kShoe = 0x5b4652;

// Dresses a figure whose trunk is `wide` times the usual width and whose shoulders are `armX` out.
using Dress = void (*)(float wide, float armX, Sculpture&);

struct Recipe {
  const char* id;
  const char* breed;
  int coat;
  Dress dress;
};

Dressing& Wear(Sculpture& s, uint32_t colour, int parent = kBody, float cell = .018f) {
  Dressing& d = s.dressings.emplace_back();
  d.parent = parent, d.colour = Rgb(colour), d.cell = cell, d.clay.bone = kBody;
  return d;
}

// Shoes on both feet, on the leg bones.
void Shoes(Sculpture& s, uint32_t colour) {
  Dressing& d = Wear(s, colour);
  for (float side : kSides) {
    d.clay.bone = side < 0 ? kLegBL : kLegBR;
    d.clay.Blob({side * kLegX, .085f, .07f}, {.135f, .09f, .19f}, .04f);
  }
  d.budget = {300, 90, 50};
}

// A jacket or waistcoat over the trunk, from `hem` up to the shoulders; with sleeves down to `cuff` (0 for none).
void Jacket(Sculpture& s, uint32_t colour, float wide, float armX, float hem, float cuff) {
  Dressing& d = Wear(s, colour);
  d.clay.Blob({0, kBellyY, .02f}, vec3(kTrunk * wide, .37f, .3f) * kOver, .12f);
  d.clay.Blob({0, kChestY, .02f}, vec3(.31f * wide, .27f, .27f) * kOver, .1f);
  d.clay.Blob({0, hem + .06f, .02f}, {kTrunk * wide * 1.1f, .08f, .31f}, .1f);
  for (float side : cuff > 0 ? std::vector<float>{-1, 1} : std::vector<float>{}) {
    d.clay.bone = side < 0 ? kLegFL : kLegFR;
    d.clay.Tube({{side * (armX - .04f), kShoulderY + .02f, 0, kArmRadius * 1.45f},
                 {side * armX * 1.08f, cuff, .04f, kArmRadius * 1.3f}},
                .06f);
  }
  d.budget = {900, 220, 80};
}

// Gold beads down the front of a jacket.
void Buttons(Sculpture& s, int count, float top, uint32_t colour) {
  Dressing& d = Wear(s, colour, kBody, .012f);
  for (int i = 0; i < count; ++i) {
    const float y = top - i * .13f;
    const float z = .02f + .3f * kOver * std::sqrt(std::max(1 - std::pow((y - kBellyY) / .37f, 2.f), .05f));
    d.clay.Blob({0, y, z + .01f}, vec3(.035f), .01f);
  }
  d.budget = {120, 40, 16};
}

void BowTie(Sculpture& s, uint32_t colour) {
  Dressing& d = Wear(s, colour, kBody, .012f);
  const vec3 knot(0, kNeckY - .03f, .26f);
  for (float side : kSides)
    d.clay.Tube({{knot, .04f}, {knot + vec3(side * .13f, .03f, -.01f), .075f}}, .02f).Flatten({0, 0, 1}, .5f);
  d.clay.Blob(knot + vec3(0, 0, .02f), vec3(.045f), .01f);
  d.budget = {200, 60, 20};
}

// Trousers or a skirt on the legs and hips.
void Trousers(Sculpture& s, uint32_t colour, float wide, float hem) {
  Dressing& d = Wear(s, colour);
  d.clay.Blob({0, kHipY + .06f, .01f}, {kTrunk * wide * 1.05f, .2f, .31f}, .08f);
  for (float side : kSides) {
    d.clay.bone = side < 0 ? kLegBL : kLegBR;
    d.clay.Tube({{side * kLegX, kHipY, 0, kLegRadius * 1.35f}, {side * kLegX, hem, .02f, kLegRadius * 1.22f}}, .05f);
  }
  d.budget = {500, 160, 130};
}

// A round hat in head radii: a band and a crown, tipped back a little.
void Pillbox(Sculpture& s, uint32_t colour, uint32_t band, float height) {
  Dressing& crown = Wear(s, colour, kHead, .03f);
  crown.clay.bone = kHead;
  crown.clay.Tube({{0, .86f, -.12f, .34f}, {0, .86f + height, -.15f, .32f}}, .04f);
  crown.budget = {260, 70, 26};
  Dressing& ring = Wear(s, band, kHead, .025f);
  ring.clay.bone = kHead;
  ring.clay.Tube({{0, .84f, -.12f, .36f}, {0, .93f, -.125f, .36f}}, .02f);
  ring.budget = {160, 40, 16};
}

void Host(float wide, float armX, Sculpture& s) {
  Jacket(s, kTeal, wide, armX, .72f, 0);
  Buttons(s, 3, 1.16f, kGold);
  BowTie(s, kCoral);
  Trousers(s, kInk, wide, .15f);
  Shoes(s, kShoe);
}

void Receptionist(float wide, float armX, Sculpture& s) {
  Jacket(s, kCoral, wide, armX, .62f, .84f);
  Buttons(s, 2, 1.06f, kGold);
  Dressing& badge = Wear(s, kGold, kBody, .012f);
  badge.clay.Blob({-.17f, kChestY - .06f, .32f}, {.07f, .045f, .03f}, .01f);
  badge.budget = {60, 20, 10};
  Dressing& scarf = Wear(s, kTeal, kBody, .014f);
  scarf.clay.Tube(Spline({{-.16f, kNeckY, .12f, .05f}, {0, kNeckY - .07f, .24f, .06f}, {.16f, kNeckY, .12f, .05f}}),
                  .03f);
  scarf.budget = {220, 60, 20};
  Trousers(s, kInk, wide, .15f);
  Shoes(s, kShoe);
}

void Porter(float wide, float armX, Sculpture& s) {
  Jacket(s, kBerry, wide, armX, .64f, .84f);
  Buttons(s, 4, 1.24f, kGold);
  Trousers(s, kInk, wide, .15f);
  Shoes(s, kShoe);
  Pillbox(s, kBerry, kGold, .26f);
}

void Housekeeper(float wide, float armX, Sculpture& s) {
  // A lilac dress to the knee with a white apron over it.
  Dressing& dress = Wear(s, kLilac);
  dress.clay.Blob({0, kBellyY, .02f}, vec3(kTrunk * wide, .37f, .3f) * kOver, .12f);
  dress.clay.Blob({0, kChestY, .02f}, vec3(.31f * wide, .27f, .27f) * kOver, .1f);
  dress.clay.Tube({{0, kBellyY, .01f, .3f}, {0, .5f, .01f, .38f}}, .1f);
  for (float side : kSides) {
    dress.clay.bone = side < 0 ? kLegFL : kLegFR;
    dress.clay.Blob({side * (armX - .01f), kShoulderY - .05f, .01f}, vec3(kArmRadius * 1.6f), .05f);
  }
  dress.budget = {900, 220, 80};
  Dressing& apron = Wear(s, kWhite);
  apron.clay.Blob({0, .76f, .3f}, {.3f, .3f, .1f}, .04f).Flatten({0, 0, 1}, .5f);
  apron.clay.Blob({0, kChestY - .1f, .33f}, {.18f, .14f, .07f}, .04f).Flatten({0, 0, 1}, .5f);
  apron.budget = {260, 70, 24};
  Dressing& band = Wear(s, kWhite, kHead, .025f);
  band.clay.bone = kHead;
  band.clay.Tube(Spline({{-.62f, .62f, -.1f, .1f}, {0, .92f, .04f, .12f}, {.62f, .62f, -.1f, .1f}}, 4), .03f);
  band.budget = {200, 50, 20};
  Shoes(s, kShoe);
  // The broom, in the right paw.
  Dressing& broom = Wear(s, kWood, kBody, .014f);
  broom.clay.bone = kLegFR;
  const vec3 paw(armX * 1.08f, kPawY, .09f);
  broom.clay.Tube({{paw + vec3(.02f, .5f, -.06f), .028f}, {paw + vec3(0, -.5f, .12f), .028f}}, .01f);
  broom.budget = {120, 36, 16};
  Dressing& bristles = Wear(s, kStraw, kBody, .014f);
  bristles.clay.bone = kLegFR;
  bristles.clay.Tube({{paw + vec3(0, -.44f, .12f), .05f}, {paw + vec3(0, -.56f, .14f), .1f}}, .02f)
      .Flatten({0, 0, 1}, .45f);
  bristles.budget = {160, 44, 18};
}

const Recipe kRecipes[] = {
    {"host", "bulldog", 0, Host},
    {"receptionist", "poodle", 0, Receptionist},
    {"porter", "beagle", 0, Porter},
    {"housekeeper", "corgi", 0, Housekeeper},
};

// The breed's own head on an upright trunk, arms and legs, a stub of tail behind.
Sculpture SculptFigure(const Breed& b, DogModel& m, Dress dress) {
  Sculpture s = SculptDog(b, m);  // the head, ears, nose and tongue; the dog's body is replaced below
  const float R = b.head.radius, wide = std::clamp(b.body.width, .9f, 1.2f);
  const vec3 centre(0, kNeckY + R * .78f, .06f), moved = centre - m.headCentre;
  for (int bone : {kHead, kEarL, kEarR, kEyeL, kEyeR, kJaw}) m.pivots[bone] += moved;
  m.headCentre = centre;
  m.bodyY = kHipY;

  Clay& clay = s.body;
  clay = Clay{};
  clay.bone = kBody;
  m.pivots[kBody] = {0, kHipY + .05f, 0};
  clay.Blob({0, kBellyY, .02f}, {kTrunk * wide, .37f, .3f}, .12f);              // the belly
  clay.Blob({0, kChestY, .02f}, {.31f * wide, .27f, .27f}, .1f);                // the chest
  clay.Blob({0, kHipY + .02f, -.02f}, {kTrunk * wide * .95f, .2f, .28f}, .1f);  // the seat
  s.neckRadius = std::min(.19f, R * .62f);
  s.neckBase = {0, kNeckY - .04f, .02f};
  s.neckAxis = normalize(m.headCentre - s.neckBase);
  clay.Blob(s.neckBase, vec3(s.neckRadius), .02f);
  clay.bone = kHead;
  clay.Tube({{s.neckBase, s.neckRadius * .98f}, {m.headCentre - s.neckAxis * R * .3f, s.neckRadius * .88f}}, .08f);
  m.pivots[kHead] = m.headCentre - s.neckAxis * R * .55f;

  const float armX = .3f * wide + kArmRadius * .5f;
  for (float side : kSides) {
    clay.bone = side < 0 ? kLegFL : kLegFR;
    m.pivots[clay.bone] = {side * armX, kShoulderY, 0};
    clay.Blob({side * armX, kShoulderY - .02f, 0}, vec3(kArmRadius * 1.25f), .05f);
    // Thin under the sleeves, which follow the arm a little differently, and full at the wrist.
    clay.Tube({{side * armX, kShoulderY, 0, kArmRadius * .85f}, {side * armX * 1.08f, kPawY + .06f, .05f, kArmRadius}},
              .06f);
    clay.Blob({side * armX * 1.08f, kPawY, .07f}, {.105f, .105f, .115f}, .04f);  // the paw

    clay.bone = side < 0 ? kLegBL : kLegBR;
    m.pivots[clay.bone] = {side * kLegX, kHipY, 0};
    clay.Tube({{side * kLegX, kHipY - .02f, 0, kLegRadius * 1.15f}, {side * kLegX, .16f, .02f, kLegRadius}}, .06f);
    clay.Blob({side * kLegX, .08f, .06f}, {.12f, .08f, .17f}, .04f);  // the foot
  }
  clay.bone = kTail;
  const vec3 root(0, kHipY + .08f, -.28f);
  m.pivots[kTail] = root;
  clay.Tube(Spline({{root, b.tail.radius * 1.1f},
                    {root + vec3(0, .06f, -.1f), b.tail.radius},
                    {root + vec3(0, .16f, -.14f), b.tail.radius * .6f}},
                   2),
            .05f);
  m.tailTip = root + vec3(0, .16f, -.14f);
  s.collar = false;
  dress(wide, armX, s);
  return s;
}

// Coat marks for the upright body, from the words of the breed's coat: a pale front, pale paws.
std::vector<vec4> BodyMarks(const Coat& coat, float pawX) {
  std::vector<vec4> values;
  for (const CoatLayer& layer : coat.layers) {
    auto has = [&](const char* word) { return layer.marks.find(word) != std::string::npos; };
    if (has("bib") || has("belly"))
      values.insert(values.end(), {{0, .95f, .3f, 0}, {.2f, .32f, .16f, 0}, {layer.colour, .03f}});
    if (has("socks"))
      values.insert(values.end(), {{pawX, kPawY, .07f, 1}, {.14f, .14f, .15f, 0}, {layer.colour, .02f}});
  }
  return values;
}

engine::Model ExportFigure(const DogModel& m, const std::string& id) {
  engine::Model out = ExportDog(m);
  out.name = id;
  for (int i = 0; i < kBoneCount; ++i) out.bones[i].name = kFigureBoneNames[i];
  for (engine::ModelVariant& variant : out.variants)
    for (engine::ModelParameter& p : variant.parameters)
      if (p.name == "bodyMarks") p.values = BodyMarks(m.breed->coats.front(), m.pivots[kLegFR].x * 1.08f);
  return out;
}

// A figure is sized to stand above the guests, whatever the breed's own size: its model scale is set here.
void SizeFigure(DogModel& m, Breed& b) {
  float top = 0;
  for (const DogVertex& v : m.lods[kGame].vertices) top = std::max(top, v.position.y);
  b.size = kFigureHeight / top;
}

}  // namespace

std::vector<BakedFigure> BakeFigures(const std::vector<Breed>& breeds, const std::string& folder, int threads,
                                     std::vector<std::string>& faults) {
  std::vector<BakedFigure> figures(std::size(kRecipes));
  if (!folder.empty()) std::filesystem::create_directories(folder);
  std::mutex failing;
  ParallelFor(int(figures.size()), threads, [&](int i) {
    const Recipe& r = kRecipes[i];
    BakedFigure& f = figures[i];
    f.id = r.id;
    try {
      const auto found = std::ranges::find(breeds, std::string(r.breed), &Breed::id);
      if (found == breeds.end()) throw std::runtime_error(std::string("there is no breed ") + r.breed);
      f.breed = std::make_unique<Breed>(*found);
      f.breed->coats = {found->coats.at(r.coat)};
      f.breed->head.radius *= kHeadShare;
      f.model = DogModel{};
      f.model.breed = f.breed.get();
      const Sculpture s = SculptFigure(*f.breed, f.model, r.dress);
      f.model = AssembleDog(std::move(f.model), s, kHero);
      SizeFigure(f.model, *f.breed);
      f.clips = BakeFigureClips(f.model, f.id);
      for (const ClipCheck& c : f.clips.checks)
        if (c.slide > kMaxSlide || c.sink > kMaxSink)
          throw std::runtime_error(fmt::format("{}: a foot slides {:.4f} and it sinks {:.4f} below the floor ({})",
                                               c.clip, c.slide, c.sink, kFigureBoneNames[c.sinkingBone]));
      f.exported = ExportFigure(f.model, f.id);
      for (std::string& name : f.clips.set.boneNames) name = kFigureBoneNames[&name - f.clips.set.boneNames.data()];
      if (folder.empty()) return;
      engine::WriteModel(folder + "/" + f.id + ".dog", f.exported);
      engine::WriteAnimations(folder + "/" + f.id + ".anim", f.clips.set);
    } catch (const std::exception& e) {
      std::scoped_lock lock(failing);
      faults.push_back(f.id + ": " + e.what());
    }
  });
  return figures;
}

}  // namespace bake
