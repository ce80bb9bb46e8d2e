// The world effects: starting each one on a free piece, its play frame by frame and its place on the
// interface over the world.
#include "game/world/effects_manager.h"

#include <glm/geometric.hpp>

#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/time/random.h"
#include "game/ui/indicator_rules.h"

namespace paw {

namespace {

constexpr float kHeartSidewaysMax = 1.5f, kHeartHeightMin = 5, kHeartHeightMax = 6;
constexpr float kConfettiUp = 9, kConfettiSpin = 540;
constexpr float kMoteReach = 100, kMoteSpread = 10, kMoteScaleMin = 0.8f, kMoteScaleMax = 1.3f;
constexpr float kMoteDriftMin = 2, kMoteDriftMax = 3, kMoteFadeMin = 0.5f, kMoteFadeMax = 1.5f;

// A piece without a rect never counts as running, so the loops that test this can hand the piece
// to Place, which uses the rect unchecked.
bool Running(const EffectsManager::Piece& piece) {
  return piece.rect != nullptr && piece.rect->GetObject().ActiveSelf();
}

// Restarts the piece even if it is still playing. Its colour must be set before the call; it is
// drawn with alpha 0 until the next Update works out the real one, so no full-strength frame
// flashes up first.
void Begin(EffectsManager::Piece& piece, glm::vec3 at) {
  piece.origin = at;
  piece.elapsed = 0;
  if (piece.graphic != nullptr) piece.graphic->SetColor({piece.colour.r, piece.colour.g, piece.colour.b, 0});
  if (piece.rect != nullptr) piece.rect->GetObject().SetActive(true);
}

void End(EffectsManager::Piece& piece) {
  if (piece.rect != nullptr) piece.rect->GetObject().SetActive(false);
}

// The fade multiplies the piece's own alpha: a colour with alpha 0.5 at a fade of 0.5 is drawn at
// 0.25.
void SetAlpha(EffectsManager::Piece& piece, float alpha) {
  if (piece.graphic != nullptr)
    piece.graphic->SetColor({piece.colour.r, piece.colour.g, piece.colour.b, piece.colour.a * alpha});
}

engine::RandomGenerator& Random() { return engine::World::Current().GetRandom(); }

// A random point inside the unit ball.
glm::vec3 InsideUnitSphere() {
  // Points are drawn in the cube and redrawn when outside the ball, which keeps them evenly
  // spread; (0.9, 0.9, 0) has squared length 1.62 and is refused. The number of random draws
  // therefore varies.
  for (;;) {
    const glm::vec3 p(Random().Range(-1.0f, 1.0f), Random().Range(-1.0f, 1.0f), Random().Range(-1.0f, 1.0f));
    if (glm::dot(p, p) <= 1) return p;
  }
}

}  // namespace

void EffectsManager::Awake() { instance = this; }

void EffectsManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void EffectsManager::Start() {
  for (Piece& mote : dustMotes) StartMote(mote);
}

// The height of `pos` is ignored, as the ring lies at kTapRingLift. `prnt` is kept as a plain
// pointer and read on later frames, so it must live as long as the ring plays.
void EffectsManager::ShowTap(glm::vec3 pos, glm::vec4 clr, engine::Transform* prnt) {
  tapCircle.colour = clr;
  tapCircle.onObject = prnt != nullptr;
  tapCircle.parent = prnt;
  const glm::vec3 ground(pos.x, kTapRingLift, pos.z);
  // The offset is in world axes, so the ring follows the object's movement but not its rotation:
  // tapped 1 unit to the right of an object at x 2, it is at x 6 once the object reaches x 5.
  tapCircle.fromParent = prnt != nullptr ? ground - prnt->Position() : glm::vec3(0);
  Begin(tapCircle, ground);  // a second tap restarts the one ring at the new point
}

void EffectsManager::ShowHearts(glm::vec3 position) {
  for (Piece& heart : hearts) {
    if (Running(heart)) continue;
    // Not a speed: HeartLook takes x as the sideways reach and y as the height of the rise.
    heart.velocity = {Random().Range(-kHeartSidewaysMax, kHeartSidewaysMax),
                      Random().Range(kHeartHeightMin, kHeartHeightMax), 0};
    Begin(heart, position);
    return;
  }
}

int EffectsManager::HeartsRising() const {
  int n = 0;
  for (const Piece& heart : hearts) n += Running(heart) ? 1 : 0;
  return n;
}

// Every piece is taken, running or not, so a second burst cuts the first short. With width 8 and
// height 4, the shot is -8 to 8 across, 4.5 to 13 up and -2.4 to 2.4 in depth, from a start up to
// 2 units either side.
void EffectsManager::ShowConfetti(glm::vec3 target, float width, float height) {
  const glm::vec3 at = target + glm::vec3(0, kConfettiRise, 0);
  for (Piece& piece : confetti) {
    piece.velocity = {Random().Range(-width, width), Random().Range(kConfettiUp * 0.5f, kConfettiUp + height),
                      Random().Range(-width, width) * 0.3f};
    piece.spin = Random().Range(-kConfettiSpin, kConfettiSpin);
    // With an empty list a piece keeps the colour it has.
    if (!confettiColours.empty())
      piece.colour = confettiColours[Random().Range(0, static_cast<int>(confettiColours.size()))];
    Begin(piece, at + glm::vec3(Random().Range(-width, width) * 0.25f, 0, 0));
  }
}

void EffectsManager::ShowMilestoneGlow(int index, glm::vec3 pos) {
  // A slot that has no glow of its own shows nothing.
  if (index < 0 || index >= static_cast<int>(milestoneGlows.size())) return;
  Piece& glow = milestoneGlows[index];
  glow.colour = glm::vec4(1);
  Begin(glow, pos + glm::vec3(0, milestoneGlowRise, 0));
}

// Motes borrow fields of the other effects: `spin` holds the size, and `fromParent` the seconds of
// fading in (x) and out (y). `velocity` is the whole drift of one cycle, not a rate.
void EffectsManager::StartMote(Piece& mote) {
  glm::vec3 centre(0);
  if (camTransform != nullptr) centre = camTransform->Position() + kMoteReach * camTransform->Forward();
  mote.velocity = InsideUnitSphere();
  mote.seconds = Random().Range(kMoteDriftMin, kMoteDriftMax);
  mote.delay = Random().Range(0.0f, 1.0f);
  mote.spin = Random().Range(kMoteScaleMin, kMoteScaleMax);  // its size for this cycle
  mote.fromParent = {Random().Range(kMoteFadeMin, kMoteFadeMax), Random().Range(kMoteFadeMin, kMoteFadeMax), 0};
  Begin(mote,
        centre + glm::vec3(Random().Range(-kMoteSpread, kMoteSpread), 0, Random().Range(-kMoteSpread, kMoteSpread)));
}

// Only the clocks and the alphas advance here; LateUpdate works out the look again from the same
// `elapsed` to place the piece. A piece ended here is inactive and is not placed.
void EffectsManager::Update(float dt) {
  for (Piece& heart : hearts) {
    if (!Running(heart)) continue;
    heart.elapsed += dt;
    const EffectLook look = HeartLook(heart.elapsed, heart.velocity.x, heart.velocity.y);
    SetAlpha(heart, look.alpha);
    if (look.done) End(heart);
  }
  for (Piece& piece : confetti) {
    if (!Running(piece)) continue;
    piece.elapsed += dt;
    const EffectLook look = ConfettiLook(piece.elapsed, piece.velocity, piece.spin);
    SetAlpha(piece, look.alpha);
    if (look.done) End(piece);
  }
  for (Piece& glow : milestoneGlows) {
    if (!Running(glow)) continue;
    glow.elapsed += dt;
    const EffectLook look = MilestoneGlowLook(glow.elapsed);
    SetAlpha(glow, look.alpha);
    if (look.done) End(glow);
  }
  if (Running(tapCircle)) {
    tapCircle.elapsed += dt;
    const EffectLook look = TapRingLook(tapCircle.elapsed, tapCircle.onObject);
    SetAlpha(tapCircle, look.alpha);
    if (look.done) End(tapCircle);
  }
  for (Piece& mote : dustMotes) {
    mote.elapsed += dt;
    // In after its delay, out once in; then again from a new place.
    const float fadeIn = mote.fromParent.x, fadeOut = mote.fromParent.y;
    const float t = mote.elapsed - mote.delay;
    // With delay 0.4, fade in 1 and fade out 0.5, the alpha is 0 until 0.4 seconds, 1 at 1.4 and 0
    // again at 1.9.
    const float alpha = t < 0 ? 0 : t < fadeIn ? t / fadeIn : std::max(0.0f, 1 - (t - fadeIn) / fadeOut);
    SetAlpha(mote, alpha);
    // The alpha has just reached 0, so the jump to a new place is not seen.
    if (t >= fadeIn + fadeOut) StartMote(mote);
  }
}

void EffectsManager::Place(const Piece& piece, const engine::Camera& camera, glm::vec3 world, float scale,
                           float turn) const {
  const glm::vec2 rootSize = layer->GetRect().size;
  const glm::vec3 viewport = camera.WorldToViewportPoint(world);
  if (!SignOnScreen(viewport)) {
    // Off the screen the piece is parked four root widths aside rather than deactivated, since an
    // inactive piece counts as finished; it can come back into view while its play lasts.
    piece.rect->SetAnchoredPosition({rootSize.x * 4, 0});
    return;
  }
  piece.rect->SetAnchoredPosition(ViewportToRoot(viewport, rootSize));
  piece.rect->SetLocalScale({scale, scale, 1});
  piece.rect->SetLocalEulerAngles({0, 0, -turn});
}

void EffectsManager::LateUpdate() {
  const engine::Camera* camera = engine::Camera::Main();
  // Without a camera or layer nothing is placed, though Update still runs the effects to their
  // end.
  if (camera == nullptr || layer == nullptr) return;
  const float zoom = SignZoomScale(camera->orthographicSize);
  const engine::Transform& eye = camera->GetTransform();
  // Hearts sway along the camera's right, so the sway stays sideways on the screen whichever way
  // the camera faces, while they rise along the world's up. Confetti offsets are in world axes.
  const glm::vec3 right = eye.Right(), up(0, 1, 0);
  for (const Piece& heart : hearts) {
    if (!Running(heart)) continue;
    const EffectLook look = HeartLook(heart.elapsed, heart.velocity.x, heart.velocity.y);
    Place(heart, *camera, heart.origin + look.offset.y * up + look.offset.x * right, look.scale * zoom, look.turn);
  }
  for (const Piece& piece : confetti) {
    if (!Running(piece)) continue;
    const EffectLook look = ConfettiLook(piece.elapsed, piece.velocity, piece.spin);
    Place(piece, *camera, piece.origin + look.offset, look.scale * zoom, look.turn);
  }
  for (const Piece& glow : milestoneGlows) {
    if (!Running(glow)) continue;
    Place(glow, *camera, glow.origin, MilestoneGlowLook(glow.elapsed).scale * zoom, 0);
  }
  if (Running(tapCircle)) {
    const glm::vec3 at =
        tapCircle.parent != nullptr ? tapCircle.parent->Position() + tapCircle.fromParent : tapCircle.origin;
    Place(tapCircle, *camera, at, TapRingLook(tapCircle.elapsed, tapCircle.onObject).scale * zoom, 0);
  }
  for (const Piece& mote : dustMotes) {
    // The drift stops at its end while the fade may go on: with 2 seconds of drift, a delay of 1
    // and fades of 1.5 each, the mote stands still from 2 to 4.
    const float along = std::min(mote.elapsed / std::max(mote.seconds, 0.01f), 1.0f);
    Place(mote, *camera, mote.origin + along * mote.velocity, mote.spin * zoom, 0);
  }
}

}  // namespace paw
