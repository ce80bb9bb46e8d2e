#include "scenes/world/use_effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/canvas_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "scenes/kit/kit.h"

namespace paw::scenes {
namespace {

using M = UseMotion;
constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr uint32_t kCoral = 0xF4806F, kGold = 0xFBC549, kTeal = 0x4FB9B0, kBlue = 0x6AA5E6, kMint = 0xAEE3CD,
                   kLilac = 0xC3AEEB, kSweat = 0xD8F0FF;
constexpr std::array<uint32_t, 4> kToyColours{kCoral, kGold, kTeal, kBlue};
constexpr std::array<uint32_t, 4> kPastels{kMint, kLilac, kGold, kCoral};
constexpr float kBurstSpread = 0.2f;  // seconds over which the pieces of a burst leave
// Drawn over the world's other layers, with the weather's billboards.
constexpr int kUseEffectsDrawOrder = 110;
// World units nearer the camera than the slot that the pieces are drawn, so that the guest under them and its
// room's props do not cut into them; a wall in front of the room is further off than this.
constexpr float kUseEffectsToCamera = 2;

// By room number. The effect's middle is a little above the slot, about a dog's head high, so what starts at
// the slot starts below it. An adult dog is about a hundred canvas units long at the usual zoom.
const UseLook kLooks[] = {
    // Reception: the bell rings out either side and a note flies up from it.
    {{{{"fx-ding", M::kRing, 3, 0.8f, 58, {0, -42}, {4, 4}, {52, 0}},
       {"fx-note", M::kRise, 2, 1.5f, 44, {0, -30}, {26, 0}, {14, 90}, 0, 0, false, {kGold, kGold, kGold, kGold}}}},
     2},
    // Restaurant: crumbs and splashes fly out of the bowl.
    {{{{"fx-crumb", M::kThrown, 5, 0.8f, 30, {0, -70}, {14, 4}, {70, 200}, 560, 360},
       {"fx-drop", M::kThrown, 3, 0.7f, 26, {0, -70}, {10, 4}, {50, 170}, 520, 120}}},
     2,
     0.35f},
    // Playroom: the toy squeaks as it is shaken, and little balls bounce out of the toy box.
    {{{{"fx-spark", M::kBurst, 4, 0.45f, 40, {0, -34}, {6, 6}, {64, 0}, 0, 0, false, {kCoral, kCoral, kGold, kCoral}},
       {"fx-ball", M::kThrown, 2, 0.9f, 24, {0, -70}, {20, 4}, {60, 210}, 520, 180, false, kPastels}}},
     2,
     0.4f},
    // Baths: bubbles rise out of the tub and pop, over a head of foam.
    {{{{"fx-bubble", M::kRise, 6, 1.8f, 36, {0, -66}, {42, 6}, {12, 130}, 0, 0, true},
       {"fx-foam", M::kRise, 3, 1.4f, 42, {0, -78}, {40, 4}, {6, 26}}}},
     2},
    // Bedrooms: z's float off the sleeper, one after another.
    {{{{"fx-z", M::kDrift, 3, 2.4f, 42, {8, -34}, {4, 4}, {64, 112}}}}, 1},
    // Ball Pit: balls of every colour are thrown up and fall back.
    {{{{"fx-ball", M::kThrown, 7, 0.95f, 32, {0, -80}, {34, 6}, {80, 300}, 640, 220, false, kToyColours}}}, 1, 0.3f},
    // Pool: water splashes up round the paddling dog, with a little white water.
    {{{{"fx-drop", M::kThrown, 6, 0.75f, 26, {0, -92}, {30, 4}, {90, 230}, 620, 90},
       {"fx-foam", M::kRise, 2, 1, 34, {0, -96}, {34, 4}, {4, 16}}}},
     2,
     0.35f},
    // Puzzle Room: the dog puzzles over the treat, and has an idea.
    {{{{"fx-question", M::kRise, 2, 1.7f, 54, {-12, -14}, {24, 0}, {10, 80}},
       {"fx-bang", M::kRise, 1, 1.7f, 50, {18, -10}, {10, 0}, {6, 86}}}},
     2,
     0.6f},
    // Gym: sweat flies off the running dog, with marks of its effort.
    {{{{"fx-drop",
        M::kThrown,
        4,
        0.7f,
        26,
        {0, -30},
        {10, 10},
        {80, 120},
        520,
        60,
        false,
        {kSweat, kSweat, kSweat, kSweat}},
       {"fx-spark", M::kBurst, 3, 0.45f, 40, {0, -26}, {4, 4}, {58, 0}, 0, 0, false, {kGold, kGold, kGold, kGold}}}},
     2,
     0.3f},
    // Garden Trail: leaves and petals flutter down as the dog walks by.
    {{{{"fx-leaf", M::kFlutter, 4, 2, 30, {0, -96}, {54, 10}, {24, 140}, 0, 80},
       {"fx-petal", M::kFlutter, 2, 2.2f, 26, {0, -96}, {54, 10}, {20, 150}, 0, 60}}},
     2,
     0.9f},
};
// The restaurant's second effect: the hearts of a well-fed dog.
const UseLook kFedHearts{{{{"fx-heart", M::kRise, 3, 1.6f, 40, {0, -10}, {30, 0}, {16, 110}}}}, 1};

float Smooth(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// In quickly, out over the last quarter.
float Fade(float u) { return Smooth(0, 0.12f, u) * (1 - Smooth(0.75f, 1, u)); }

}  // namespace

const UseLook& UseLookOf(int generatorNo, int part) {
  if (generatorNo == 2 && part == 1) return kFedHearts;
  return kLooks[std::clamp(generatorNo, 1, 10) - 1];
}

UsePiece PieceAt(const UseEmitter& e, float u, std::array<float, 3> draws, float side) {
  u = std::clamp(u, 0.0f, 1.0f);
  const glm::vec2 start = e.from + e.spread * glm::vec2(draws[0], draws[1]);
  UsePiece p{start, 1, 0, Fade(u), false};
  switch (e.motion) {
    case M::kRise: {
      const float up = 1 - (1 - u) * (1 - u);
      p.at += glm::vec2(e.travel.x * std::sin(kTau * (1.2f * u + 0.5f * draws[2])), e.travel.y * up);
      p.scale = 0.55f + 0.45f * std::min(1.0f, 3 * u);
      p.turn = 10 * draws[2];
      if (e.pops) {
        const float pop = Smooth(0.82f, 1, u);
        p.scale *= 1 + 0.5f * pop;
        p.alpha = Smooth(0, 0.12f, u) * (1 - pop);
      }
      break;
    }
    case M::kThrown: {
      const float t = u * e.life;
      const glm::vec2 speed(side * e.travel.x * (0.55f + 0.45f * std::abs(draws[2])),
                            e.travel.y * (0.85f + 0.15f * draws[1]));
      p.at += glm::vec2(speed.x * t, speed.y * t - 0.5f * e.gravity * t * t);
      p.turn = side * e.spin * t;
      p.scale = 0.7f + 0.3f * std::min(1.0f, 4 * u);
      break;
    }
    case M::kDrift:
      p.at += glm::vec2(e.travel.x * u + 10 * std::sin(kTau * (u + draws[2])), e.travel.y * u);
      p.scale = 0.45f + 0.7f * u;
      p.turn = -12 + 10 * std::sin(kTau * 1.5f * u);
      break;
    case M::kBurst: {
      const float angle = (side > 0 ? 0.0f : 180.0f) + 55 * draws[2];
      const float out = 18 + e.travel.x * (1 - (1 - u) * (1 - u));
      const float radians = glm::radians(angle);
      p.at += out * glm::vec2(std::cos(radians), std::sin(radians));
      p.turn = angle - 90;
      p.scale = 1 - 0.35f * u;
      p.alpha = Smooth(0, 0.08f, u) * (1 - u * u);
      break;
    }
    case M::kRing:
      p.at.x += side * (8 + e.travel.x * u);
      p.scale = 0.5f + 0.8f * u;
      p.mirrored = side < 0;
      p.alpha = Smooth(0, 0.1f, u) * (1 - u);
      break;
    case M::kFlutter:
      p.at += glm::vec2(e.travel.x * std::sin(kTau * (1.3f * u + draws[2])), e.travel.y * (1 - u));
      p.turn = e.spin * std::sin(kTau * (u + draws[2]));
      break;
  }
  return p;
}

UseBurst& UseBurst::Build(engine::Object& effect, const UseLook& look, uint32_t seed) {
  auto& burst = effect.AddComponent<UseBurst>();
  burst.state_ = seed * 2654435761u + 1;
  burst.burst_ = look.burst;
  for (int i = 0; i < look.emitterCount; ++i) {
    const UseEmitter& emitter = look.emitters[i];
    for (int k = 0; k < emitter.count; ++k) {
      engine::Image* image =
          kit::SpriteNode(effect, "Piece", kit::At({0.5f, 0.5f}, {0, 0}, glm::vec2(emitter.size)), emitter.sprite);
      if (image == nullptr) continue;
      image->SetRaycastTarget(false);
      image->SetColor(kit::Hex(emitter.tints[0], 0));
      burst.pieces_.push_back(
          {&emitter, image, engine::RectOf(image->GetObject()), 0, false, {}, 1, emitter.tints[0], k, 0});
    }
  }
  return burst;
}

std::vector<engine::Image*> UseBurst::Images() const {
  std::vector<engine::Image*> images;
  images.reserve(pieces_.size());
  for (const Piece& piece : pieces_) images.push_back(piece.image);
  return images;
}

int UseBurst::Shown() const {
  return static_cast<int>(
      std::count_if(pieces_.begin(), pieces_.end(), [](const Piece& p) { return p.alive && p.age >= 0; }));
}

void UseBurst::DrawInWorld() {
  for (Piece& piece : pieces_) piece.image->SetEnabled(false);
}

void UseBurst::PlaceInWorld(glm::vec3 middle, float worldPerUnit) {
  middle_ = middle;
  worldPerUnit_ = worldPerUnit;
}

void UseBurst::AddParticles(const engine::ViewCamera& camera, float toCamera, std::vector<WorldPiece>& out) const {
  const glm::vec3 middle = middle_ - camera.forward * toCamera;
  for (const Piece& piece : pieces_) {
    const glm::vec4 colour = piece.image->Color();
    const engine::SpriteRef& sprite = piece.image->Sprite();
    if (!piece.alive || piece.age < 0 || colour.a <= 0 || sprite.texture == 0) continue;
    const glm::vec2 at = piece.rect->AnchoredPosition();
    const glm::vec3 scale = piece.rect->LocalScale();
    // The sprite's uv box runs from its lower left corner; a particle's from its upper left.
    engine::UvRect atlas{{sprite.uv.x, sprite.uv.w}, {sprite.uv.z, sprite.uv.y}};
    if (scale.x < 0) std::swap(atlas.min.x, atlas.max.x);
    out.push_back(
        {{middle + (camera.right * at.x + camera.up * at.y) * worldPerUnit_,
          piece.emitter->size * std::abs(scale.y) * worldPerUnit_, colour, -piece.rect->LocalEulerAngles().z, atlas},
         sprite.texture});
  }
}

float UseBurst::Draw() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_ % 20001u) / 10000.0f - 1;
}

void UseBurst::Spawn(Piece& piece) {
  piece.age = 0;
  piece.alive = true;
  piece.draws = {Draw(), Draw(), Draw()};
  piece.side = Draw() < 0 ? -1.0f : 1.0f;
  piece.lean = lean_;
  piece.tint = piece.emitter->tints[static_cast<size_t>((Draw() + 1) * 2) % piece.emitter->tints.size()];
}

void UseBurst::OnEnable() {
  emitting_ = 0;
  // A look that keeps going starts its pieces of each kind one after another over their life, so that it is
  // full within a life; a bursting look waits for its first play.
  for (Piece& piece : pieces_) {
    piece.image->SetAlpha(0);
    piece.alive = burst_ <= 0;
    if (!piece.alive) continue;
    Spawn(piece);
    piece.age = -piece.emitter->life * static_cast<float>(piece.order) / static_cast<float>(piece.emitter->count);
  }
}

void UseBurst::Burst() {
  const glm::vec3 turn = GetTransform().LocalEulerAngles();
  lean_ = std::remainder(turn.z, 360.0f);
  GetTransform().SetLocalEulerAngles({turn.x, turn.y, 0});
  for (Piece& piece : pieces_)
    if (piece.age <= 0) piece.lean = lean_;  // not yet on its way
  if (burst_ <= 0) return;
  emitting_ = burst_;
  // The pieces at rest leave at once, a little apart; those in flight carry on.
  for (Piece& piece : pieces_) {
    if (piece.alive) continue;
    Spawn(piece);
    piece.age = -kBurstSpread * (Draw() + 1) / 2;
  }
}

void UseBurst::Update(float dt) {
  const bool emitting = burst_ <= 0 || emitting_ > 0;
  emitting_ = std::max(0.0f, emitting_ - dt);
  for (Piece& piece : pieces_) {
    if (!piece.alive) continue;
    const bool waiting = piece.age < 0;
    piece.age += dt;
    if (piece.age < 0) continue;
    if (waiting) piece.age = std::min(piece.age, dt);
    if (piece.age >= piece.emitter->life) {
      if (!emitting) {
        piece.alive = false;
        piece.image->SetAlpha(0);
        continue;
      }
      Spawn(piece);
    }
    Place(piece);
  }
}

void UseBurst::Place(const Piece& piece) {
  const UseEmitter& e = *piece.emitter;
  const UsePiece p = PieceAt(e, piece.age / e.life, piece.draws, piece.side);
  const float lean = glm::radians(piece.lean), c = std::cos(lean), s = std::sin(lean);
  piece.rect->SetAnchoredPosition({c * p.at.x - s * p.at.y, s * p.at.x + c * p.at.y});
  piece.rect->SetLocalScale({p.mirrored ? -p.scale : p.scale, p.scale, 1});
  piece.rect->SetLocalEulerAngles({0, 0, p.turn + piece.lean});
  piece.image->SetColor(kit::Hex(piece.tint, p.alpha));
}

UseEffectsView::UseEffectsView() { drawOrder = kUseEffectsDrawOrder; }
UseEffectsView::~UseEffectsView() = default;

void UseEffectsView::Add(UseBurst& burst) {
  burst.DrawInWorld();
  bursts_.push_back(&burst);
}

void UseEffectsView::DrawWorld(const engine::WorldPass& pass) {
  drawn_ = 0;
  engine::AtlasTextures* pages = engine::SharedCanvasPages();
  if (pages == nullptr) return;
  pieces_.clear();
  for (const UseBurst* burst : bursts_)
    if (burst->GetObject().ActiveInHierarchy()) burst->AddParticles(pass.camera, kUseEffectsToCamera, pieces_);
  // Far to near, so that where two rooms' effects cross the nearer is laid over the other.
  const glm::vec3 forward = pass.camera.forward;
  std::stable_sort(pieces_.begin(), pieces_.end(),
                   [forward](const UseBurst::WorldPiece& a, const UseBurst::WorldPiece& b) {
                     return glm::dot(a.particle.position, forward) > glm::dot(b.particle.position, forward);
                   });
  for (size_t first = 0; first < pieces_.size();) {
    const uint32_t texture = pieces_[first].texture;
    particles_.clear();
    size_t end = first;
    for (; end < pieces_.size() && pieces_[end].texture == texture; ++end) particles_.push_back(pieces_[end].particle);
    first = end;
    // Ids count pages from 1. A page that refills itself is made for these pieces if nothing else shows it.
    const engine::Texture* page = pages->Use(texture - 1);
    if (page == nullptr) continue;
    if (!renderer_) renderer_ = std::make_unique<engine::ParticleRenderer>();
    renderer_->Draw(particles_, pass.camera, *page);
    drawn_ += particles_.size();
  }
}

}  // namespace paw::scenes
