// The world signs: each sign's show, look and placement, and the manager's pool.
#include "game/ui/indicator_manager.h"

#include <algorithm>

#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/core/game_manager.h"
#include "game/tables/dog_records.h"
#include "game/world/generator.h"

namespace paw {

namespace {

constexpr int kTutorialDividend = 1000;
constexpr float kEarnFromRise = 3;  // world units above the coin where the tutorial's cash burst starts
const glm::vec3 kDividendPoint{-9, 4.5f, -20};

// Accepts null, so a sign may lack any of its parts, and skips the write when the alpha already
// matches.
void SetAlpha(engine::Graphic* graphic, float alpha) {
  if (graphic != nullptr && graphic->Color().a != alpha) graphic->SetAlpha(alpha);
}

}  // namespace

bool Indicator::Shown() const { return GetObject().ActiveSelf(); }

void Indicator::Show(const std::string& txt, glm::vec3 pos, engine::Transform* anchor, float timeScale) {
  // A sign already playing ignores the call and keeps its text, place and clock; it has to be
  // hidden first to be shown anew.
  if (Shown()) return;
  anchorTransform = anchor;
  worldPosition = type == Type::Dividend ? kDividendPoint : pos;
  // Has to be set before SetActive, because OnEnable already computes the first look from
  // timeScale_.
  timeScale_ = ClampIndicatorTimeScale(timeScale);
  if (type == Type::Cash && text != nullptr) text->SetText(txt);
  GetObject().SetActive(true);  // starts the kind's play (OnEnable)
  // The anchor's position replaces pos for emojis; without an anchor, pos stands.
  if (type == Type::Emoji) Anchor();
}

// Pooled signs are reused, so each showing restarts the clock and applies the look at time 0 at
// once; otherwise the end of the last play could be seen first.
void Indicator::OnEnable() {
  elapsed_ = 0;
  look_ = LookAt(type, 0, timeScale_);
  Apply();
}

void Indicator::Update(float dt) {
  elapsed_ += dt;
  look_ = LookAt(type, elapsed_, timeScale_);
  Apply();
  // Switching the object off is also what frees the sign, since Shown() reads the active flag and
  // the pool goes by it.
  if (look_.done) GetObject().SetActive(false);
}

void Indicator::Apply() {
  SetAlpha(text, look_.textAlpha);
  SetAlpha(icon, look_.iconAlpha);
  if (icon2 != nullptr) SetAlpha(icon2, look_.iconAlpha);
  SetAlpha(glow, look_.glowAlpha);
  for (engine::Text* extra : extraText) SetAlpha(extra, look_.textAlpha);
  for (engine::Graphic* extra : extraImages) SetAlpha(extra, look_.iconAlpha);
  for (engine::Graphic* cover : coverSprites) SetAlpha(cover, look_.coverAlpha);
  // A turn of 0 leaves the icon's rotation as it is and does not reset it.
  if (icon != nullptr && look_.iconTurn != 0) icon->GetTransform().SetLocalEulerAngles({0, 0, -look_.iconTurn});
}

void Indicator::Anchor() {
  if (anchorTransform == nullptr) return;
  worldPosition = anchorTransform->Position() + glm::vec3(0, kAnchorRise, 0);
}

void Indicator::SetProgress(float val) {
  if (progressRT == nullptr) return;
  // The placement comes in bar units and is multiplied by canvasPerBarUnit for both position and
  // width; the bar's height is kept.
  const ProgressPlacement bar = ProgressBarPlacement(val);
  progressRT->SetAnchoredPosition({bar.x * canvasPerBarUnit, 0});
  progressRT->SetSizeDelta({bar.width * canvasPerBarUnit, progressRT->SizeDelta().y});
}

void Indicator::Hide() {
  if (Shown()) GetObject().SetActive(false);
}

void Indicator::Place(const engine::Camera& camera, glm::vec2 rootSize, float zoomScale) {
  if (myTransform == nullptr) return;
  // The rise is added in world units before the projection, so it follows the camera's view.
  // canvasOffset is added after it in canvas units and therefore needs zoomScale.
  const glm::vec3 viewport = camera.WorldToViewportPoint(worldPosition + glm::vec3(0, look_.rise, 0));
  if (!SignOnScreen(viewport)) {
    // The sign is moved away and not switched off, because that would end its play and free it for
    // the pool. For a root 1080 wide it waits at x = 4320, and it returns once its point is on
    // screen again.
    myTransform->SetAnchoredPosition({rootSize.x * 4, 0});  // well out of sight, not drawn
    return;
  }
  myTransform->SetAnchoredPosition(ViewportToRoot(viewport, rootSize) + canvasOffset * zoomScale);
  const float scale = look_.scale * zoomScale;
  myTransform->SetLocalScale({scale, scale, 1});
}

// The result is a view: pictures from the table live as long as the program, but an unknown name
// is handed back as the caller's own view and lasts only as long as its text.
std::string_view IndicatorManager::ThoughtEmoji(std::string_view name) {
  struct Named {
    std::string_view name, picture;
  };
  static constexpr Named kPictures[] = {
      {"emojiSmileUI", "🙂"},     {"emojiSmileCuteUI", "😊"}, {"emojiLaughUI", "😄"},
      {"emojiLoveUI", "😍"},         {"emojiHungryUI", "😋"},    {"emojiSurprisedUI", "😮"},
      {"emojiDisbeliefUI", "🤔"}, {"emojiSleepyUI", "😴"},    {"emojiWaveUI", "👋"},
  };
  for (const Named& n : kPictures) {
    if (n.name == name) return n.picture;
  }
  return name;  // already a picture
}

void IndicatorManager::Awake() { instance = this; }

void IndicatorManager::OnDestroy() {
  // Only the current instance clears the pointer, so destroying an older manager does not
  // unregister one that woke after it.
  if (instance == this) instance = nullptr;
}

void IndicatorManager::Prewarm(Indicator::Type type, int count) {
  if (!makeFromTemplate) return;
  for (int i = 0; i < count; ++i) {
    Indicator& made = makeFromTemplate(type);
    // Switched off so that Take counts it as free.
    made.GetObject().SetActive(false);
    indicatorPool.push_back(&made);
    // Only emojis follow a dog, so only they enter the list that AnchorAll and ShowEmoji go
    // through.
    if (type == Indicator::Type::Emoji) indicatorsToAnchor.push_back(&made);
  }
}

Indicator* IndicatorManager::Take(Indicator::Type type) {
  entries_.clear();
  // Built in pool order, one entry for each sign, so the index that ChooseFromPool returns can be
  // used on indicatorPool directly. Clearing the member keeps its memory for the next call.
  for (const Indicator* sign : indicatorPool) entries_.push_back({sign->type, sign->Shown()});
  const int found = ChooseFromPool(entries_, type);
  if (found >= 0) return indicatorPool[found];
  // For kinds that may not grow beyond the prewarmed signs the answer is null, which Show and
  // ShowEmoji pass on to their callers.
  if (!CreatedWhenNoneFree(type) || !makeFromTemplate) return nullptr;
  Indicator& made = makeFromTemplate(type);
  made.GetObject().SetActive(false);
  indicatorPool.push_back(&made);
  if (type == Indicator::Type::Emoji) indicatorsToAnchor.push_back(&made);
  return &made;
}

engine::Object* IndicatorManager::Show(Indicator::Type type, glm::vec3 pos, const std::string& txt,
                                       engine::Transform* anchor, float timeScale) {
  Indicator* sign = Take(type);
  if (sign == nullptr) return nullptr;
  sign->Show(txt, pos, anchor, ClampIndicatorTimeScale(timeScale));
  return &sign->GetObject();
}

engine::Object* IndicatorManager::ShowEmoji(std::string_view picture, engine::Transform* anchor) {
  // A dog carries one emoji at a time: the newest replaces the one it shows.
  for (Indicator* sign : indicatorsToAnchor) {
    // Hidden before Take builds its entries, so the sign just released already counts as free. A
    // null anchor matches signs that were shown without one.
    if (sign->anchorTransform == anchor && sign->Shown()) sign->Hide();
  }
  Indicator* sign = Take(Indicator::Type::Emoji);
  if (sign == nullptr) return nullptr;
  if (sign->icon2 != nullptr) sign->icon2->SetText(std::string(picture));
  // The zero position is only a placeholder when there is an anchor: Indicator::Show replaces it
  // with the point above the anchor.
  sign->Show({}, glm::vec3(0), anchor, 1);
  return &sign->GetObject();
}

// Shows an emoji whatever type is passed; the unnamed type, position and text are ignored, as in
// the two overloads below.
engine::Object* IndicatorManager::Show(Indicator::Type, const Generator& generatorForEmoji, glm::vec3,
                                       const std::string&, engine::Transform* anchor) {
  return ShowEmoji(generatorForEmoji.emoji, anchor);
}

engine::Object* IndicatorManager::Show(Indicator::Type, const ConversationTopic& topic, bool isResponse, glm::vec3,
                                       const std::string&, engine::Transform* anchor) {
  return ShowEmoji(isResponse ? topic.iconResponsePositive : topic.icon, anchor);
}

engine::Object* IndicatorManager::Show(Indicator::Type, EmojiType emojiType, glm::vec3, const std::string&,
                                       engine::Transform* anchor) {
  // Every value other than Wave gives the heart.
  return ShowEmoji(emojiType == EmojiType::Wave ? iconWave : iconHeart, anchor);
}

// Hides one sign at most, the first shown one of this type in pool order; the unnamed flag has no
// effect.
void IndicatorManager::Hide(Indicator::Type type, bool) {
  for (Indicator* sign : indicatorPool) {
    if (sign->type == type && sign->Shown()) {
      sign->Hide();
      return;
    }
  }
}

// Called twice by turns: with false it puts up the dividend sign, with true it shows the cash in
// its place, reports the earning and takes the sign down.
void IndicatorManager::ShowDividendForTutorial(bool finish) {
  if (!finish) {
    Show(Indicator::Type::Dividend, glm::vec3(0), {}, nullptr, 1);
    return;
  }
  // Read before the sign is taken down, so that the cash appears where the dividend stood; without
  // such a sign the fixed point serves.
  const glm::vec3 at = indicatorDividend != nullptr ? indicatorDividend->worldPosition : kDividendPoint;
  Show(Indicator::Type::Cash, at, GameManager::FormatCashString(Ombrix(kTutorialDividend)), nullptr, 1);
  if (earnAndAnimate) {
    // Stays at the root's centre when there is no camera or layer to project with.
    glm::vec2 from(0);
    if (const engine::Camera* camera = engine::Camera::Main(); camera != nullptr && layer != nullptr) {
      from = ViewportToRoot(camera->WorldToViewportPoint(at + glm::vec3(0, kEarnFromRise, 0)), layer->GetRect().size);
    }
    earnAndAnimate(kTutorialDividend, from);
  }
  // When this callback is set, taking the sign down is left to it; the direct Hide is the
  // fallback.
  if (setDividendBonusIndicator) {
    setDividendBonusIndicator(false);
  } else if (indicatorDividend != nullptr) {
    indicatorDividend->Hide();
  }
}

// Moves only the world positions; the places on the canvas change with the next LateUpdate.
void IndicatorManager::AnchorAll() {
  for (Indicator* sign : indicatorsToAnchor) sign->Anchor();
}

void IndicatorManager::LateUpdate() {
  const engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr || layer == nullptr) return;
  // Size and zoom are worked out once, so all signs of a frame are placed by the same measures.
  const glm::vec2 rootSize = layer->GetRect().size;
  const float zoom = SignZoomScale(camera->orthographicSize);
  for (Indicator* sign : indicatorPool) {
    if (sign->Shown()) sign->Place(*camera, rootSize, zoom);
  }
  // These signs are placed like pooled ones, but Take searches only indicatorPool and so does not
  // hand them out from this list.
  for (Indicator* sign : fixed) {
    if (sign->Shown()) sign->Place(*camera, rootSize, zoom);
  }
}

}  // namespace paw
