// The world signs: small animated signs that float over rooms, guests and building sites (the cash a room
// just earned, the hammer over a room that can be built, the upgrade arrow, the renovation markers, the
// dividend coin, the guests' emoji bubbles). They are drawn on the interface, under the panels, at the
// canvas point of their world position, so they follow the camera as it drags and zooms and stay the
// same readable size at every zoom.
//
// An Indicator is a component on one sign's canvas object, made with the game scene and alive as long; it
// is free while its object is inactive. The IndicatorManager (one, held by the scene's wiring) keeps the
// pool, makes a new sign from its kind's template only when none of that kind is free, re-anchors the emoji
// signs on their dogs every frame and places every sign once a frame. Nothing here allocates per frame.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "game/ui/indicator_rules.h"

namespace engine {
class Camera;
class Graphic;
class Object;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace paw {

class Generator;
struct ConversationTopic;

class Indicator : public engine::Component {
 public:
  using Type = IndicatorType;
  static constexpr float kAnchorRise = 4;  // world units above a followed dog

  Type type = Type::Cash;
  engine::Text* text = nullptr;                 // the cash amount (written only by the cash kind)
  std::vector<engine::Text*> extraText;         // fade in with the building and renovation kinds
  engine::Graphic* icon = nullptr;              // coin, hammer, emoji frame
  engine::Text* icon2 = nullptr;                // the emoji picture
  std::vector<engine::Graphic*> extraImages;    // fade in with the building and renovation kinds
  engine::Graphic* glow = nullptr;              // soft glow behind
  engine::RectTransform* highlight = nullptr;   // light rising from below (building, renovation)
  std::vector<engine::Graphic*> coverSprites;   // background plates
  engine::RectTransform* progressRT = nullptr;  // the insufficient-cash bar (a 7-unit track, scaled to canvas)
  engine::RectTransform* myTransform = nullptr;
  engine::Transform* anchorTransform = nullptr;  // what an emoji follows
  // Where the sign stands in the world, and a nudge on the interface (canvas units, scaled with the sign)
  // that keeps it clear of the room's name.
  glm::vec3 worldPosition{0};
  glm::vec2 canvasOffset{0};
  float canvasPerBarUnit = 20;  // canvas units of one of the bar's track units

  // Does nothing while shown; otherwise shows the sign at `pos` (or on `anchor`) and plays its kind.
  void Show(const std::string& txt, glm::vec3 pos, engine::Transform* anchor, float timeScale);
  // Places an anchored sign on its dog: the anchor raised by kAnchorRise.
  void Anchor();
  // The insufficient-cash bar at `val` (held to 0.1..1).
  void SetProgress(float val);
  void Hide();
  bool Shown() const;
  float Elapsed() const { return elapsed_; }
  const IndicatorLook& Look() const { return look_; }
  // Puts the sign on the interface for this frame's camera (`zoomScale` from SignZoomScale).
  void Place(const engine::Camera& camera, glm::vec2 rootSize, float zoomScale);

 protected:
  void OnEnable() override;
  void Update(float dt) override;

 private:
  void Apply();
  float elapsed_ = 0, timeScale_ = 1;
  IndicatorLook look_;
};

class IndicatorManager : public engine::Component {
 public:
  // The emoji pictures of the two kinds, and those of the guests' thoughts (by the names that thoughts use).
  static constexpr std::string_view iconHeart = "❤️", iconWave = "👋";
  static std::string_view ThoughtEmoji(std::string_view name);

  // Makes a sign of a kind from its template, under the manager's layer (scene data); the dividend and
  // renovation markers are made by the scene and seeded into the pool, never by this.
  std::function<Indicator&(Indicator::Type)> makeFromTemplate;
  // The hub's dividend coin and the cash burst that a tutorial's coin plays (the burst credits the cash).
  std::function<void(bool shown)> setDividendBonusIndicator;
  std::function<void(int amount, glm::vec2 canvasFrom)> earnAndAnimate;

  engine::RectTransform* layer = nullptr;  // the interface layer the signs are drawn in
  Indicator* indicatorDividend = nullptr;
  Indicator* indicatorRenovation = nullptr;
  Indicator* indicatorRenovationInsufficient = nullptr;
  std::vector<Indicator*> indicatorPool;       // every pooled sign; only grows
  std::vector<Indicator*> indicatorsToAnchor;  // every emoji sign ever made
  std::vector<Indicator*> fixed;               // signs owned elsewhere (the rooms' markers), placed here too

  static inline IndicatorManager* instance = nullptr;

  // A sign of the kind at a world point; returns its object, or null when a renovation marker is busy.
  engine::Object* Show(Indicator::Type type, glm::vec3 pos, const std::string& txt, engine::Transform* anchor,
                       float timeScale);
  // Emoji signs over a dog, each first hiding the dog's previous emoji: the room it thinks of, a
  // conversation's topic (or its positive answer), a heart or a wave.
  engine::Object* Show(Indicator::Type type, const Generator& generatorForEmoji, glm::vec3 pos, const std::string& txt,
                       engine::Transform* anchor);
  engine::Object* Show(Indicator::Type type, const ConversationTopic& topic, bool isResponse, glm::vec3 pos,
                       const std::string& txt, engine::Transform* anchor);
  engine::Object* Show(Indicator::Type type, EmojiType emojiType, glm::vec3 pos, const std::string& txt,
                       engine::Transform* anchor);
  // An emoji sign with a given picture over a dog (what the three forms above share).
  engine::Object* ShowEmoji(std::string_view picture, engine::Transform* anchor);
  // Hides the first shown sign of the kind in pool order (`hideAll` is kept for callers and not read).
  void Hide(Indicator::Type type, bool hideAll);
  // The tutorial's coin: shown (false), or paid out with a cash sign of 1000 and hidden (true).
  void ShowDividendForTutorial(bool finish);
  // The hub's per-frame re-anchoring of every emoji sign.
  void AnchorAll();
  // Makes signs ahead of need, so the first burst of payouts makes none.
  void Prewarm(Indicator::Type type, int count);

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  Indicator* Take(Indicator::Type type);
  std::vector<PoolEntry> entries_;  // reused by Take
};

}  // namespace paw
