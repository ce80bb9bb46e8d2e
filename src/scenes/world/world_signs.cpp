/*
 * Builds the "WorldSigns" layer under the UI manager's object and connects the game to it.
 * BuildWorldSigns finds the UI, guest and camera components, then adds the effects, the sign
 * manager with its seeded and prewarmed signs, the markers of each room, and the guest card. The
 * sign manager needs its layer and its template function before it is prewarmed, so that order
 * matters. From then on RoomMarkers places the use effects and room flashes and switches the
 * upgrade badges each frame, while the callbacks set in Wire pass game events to the managers
 * through their static instances.
 */
#include "scenes/world/world_signs.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/canvas/controls.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/game_manager.h"
#include "game/ui/bubble_profile.h"
#include "game/ui/indicator_manager.h"
#include "game/ui/ui_manager.h"
#include "game/world/camera_controller.h"
#include "game/world/client.h"
#include "game/world/client_manager.h"
#include "game/world/effects_manager.h"
#include "game/world/generator.h"
#include "game/world/generator_item.h"
#include "game/world/sprite_animation.h"
#include "scenes/kit/kit.h"
#include "scenes/scenes.h"
#include "scenes/world/room_taps.h"
#include "scenes/world/use_effects.h"

namespace paw::scenes {

namespace {

using IndicatorKind = Indicator::Type;

// How many of each piece are made while the scene is built. The cash and emoji counts go to the
// sign manager's Prewarm; the others are the lengths of the lists that BuildEffects and its loops
// fill.
constexpr int kCashPrewarm = 12, kEmojiPrewarm = 16, kHearts = 8, kSlotGlows = 8, kMotes = 6;
constexpr float kCashText = 46, kCashIcon = 58, kCashWidth = 340;
constexpr float kBubble = 104, kEmojiSize = 58;
constexpr float kBadge = 96, kBadgeIcon = 62;
constexpr float kMarkerAboveName = 150;  // canvas units: the room's markers sit above its name
constexpr float kHeartSize = 64, kGlowSize = 300, kMoteSize = 16;
constexpr float kFlashWidth = 560, kFlashHeight = 340;
constexpr float kSlotGlowRise = 1.2f;
constexpr float kBarUnit = 16;
constexpr float kUseEffectRise = 2.6f, kUseEffectSize = 54;
// The use effects keep their size against the rooms: the camera's usual size shows them this much larger
// than drawn, about a dog's head high.
constexpr float kUseEffectZoom = 23, kUseEffectGrow = 1.35f, kUseEffectLeast = 0.5f, kUseEffectMost = 2;
// A tap that lands on an object shows its ring in the translucent green, any other tap in the
// opaque white; the choice is made in Wire.
const glm::vec4 kTapWhite{1, 1, 1, 1}, kTapGreen{0.3f, 0.95f, 0.4f, 0.6f};
constexpr uint32_t kConfetti[] = {0xFFCC40, 0xF4806F, 0x4FB9B0, 0x8FEB45, 0xFFFFFF, 0xC3AEEB};

// A node centred on its parent, so that an anchored position of zero is the parent's middle and
// positions are offsets from it.
engine::RectTransform& Rect(engine::Object& parent, const std::string& name, glm::vec2 size) {
  return kit::Node(parent, name, kit::At({0.5f, 0.5f}, {0, 0}, size));
}

// The result can be null, so callers that go on to change the picture test it first.
engine::Image* Sprite(engine::Object& parent, const std::string& name, const std::string& sprite, glm::vec2 size,
                      glm::vec2 at = glm::vec2(0)) {
  return kit::SpriteNode(parent, name, kit::At({0.5f, 0.5f}, at, size), sprite);
}

// The part shared by every sign, whatever its kind: a centred node of 340 by 104 with the
// Indicator on it. The kind is recorded on the sign; the maker that calls this adds the pictures
// and texts.
Indicator& NewSign(engine::Object& layer, IndicatorKind kind, const std::string& name) {
  engine::RectTransform& rect = Rect(layer, name, {kCashWidth, kBubble});
  Indicator& sign = rect.GetObject().AddComponent<Indicator>();
  sign.type = kind;
  sign.myTransform = &rect;
  return sign;
}

// A cash sign: a coin and the amount, white and outlined to read over any floor, on a soft gold glow.
Indicator& MakeCash(engine::Object& layer, int n) {
  Indicator& sign = NewSign(layer, IndicatorKind::Cash, fmt::format("Cash {}", n));
  engine::Object& o = sign.GetObject();
  // Made before the coin and the amount so that it lies behind them. Without the picture the sign
  // keeps its glow field as it was and works without one.
  if (engine::Image* glow = Sprite(o, "Glow", "glow", {kCashWidth, kBubble * 1.6f})) {
    glow->SetColor(kit::Hex(kit::colour::kSun, 0.5f));
    sign.glow = glow;
  }
  // The coin is 58 wide around -70, so it ends at -41; the label is 200 wide around 60, so it
  // starts at -40. Moving or resizing either one means shifting the other to keep them side by
  // side.
  sign.icon = Sprite(o, "Coin", "cash", {kCashIcon, kCashIcon}, {-70, 0});
  engine::TextFormat format = kit::OnColour(kCashText);
  // Aligned left so that a longer amount grows away from the coin, which stays where it is.
  format.align = engine::TextAlign::kLeft;
  format.wrap = false;
  sign.text = &kit::Label(o, "Amount", "", kit::At({0.5f, 0.5f}, {60, 0}, {200, 70}), format);
  return sign;
}

// An emoji bubble: the picture on a cream bubble with a little tail toward the dog.
Indicator& MakeEmoji(engine::Object& layer, int n) {
  Indicator& sign = NewSign(layer, IndicatorKind::Emoji, fmt::format("Emoji {}", n));
  engine::Object& o = sign.GetObject();
  sign.glow = Sprite(o, "Glow", "glow", {kBubble * 1.8f, kBubble * 1.8f});
  // A square of 26 turned by 45 degrees reaches about 18 from its middle. Set at -48, its lower
  // corner comes to about -66, some 14 below the bubble's edge at -52. The bubble is made after it
  // and covers the upper part, leaving only the point in sight.
  engine::Shape& tail = kit::ShapeNode(o, "Tail", kit::At({0.5f, 0.5f}, {0, -kBubble / 2 + 4}, {26, 26}),
                                       kit::BoxStyle(0xFFEDCE, 0xFFEDCE, 6));
  tail.GetTransform().SetLocalEulerAngles({0, 0, 45});
  engine::Shape& plate = kit::ShapeNode(o, "Bubble", kit::At({0.5f, 0.5f}, {0, 0}, {kBubble, kBubble}),
                                        kit::BoxStyle(0xFFFDF6, 0xFFEDCE, kBubble / 2));
  sign.icon = &plate;
  // The tail is a separate shape from the plate, so it is handed to the sign as an extra image;
  // the plate alone is its icon.
  sign.extraImages.push_back(&tail);
  engine::TextFormat format = kit::OnCream(kEmojiSize);
  format.wrap = false;
  format.richText = false;
  sign.icon2 = &kit::Label(o, "Picture", "", kit::At({0.5f, 0.5f}, {0, 2}, {kBubble, kBubble}), format);
  return sign;
}

// A round badge over a room: gold with a hammer (it can be built), green with an arrow (an upgrade is
// affordable), grey with a bar (saving up for it).
Indicator& MakeBadge(engine::Object& layer, IndicatorKind kind, const std::string& name, kit::Tone tone,
                     const std::string& iconSprite) {
  // The look comes from the tone and the icon alone, not from the kind: the green upgrade arrow
  // and the grey saving badge are both made as RenovationInsufficient.
  Indicator& sign = NewSign(layer, kind, name);
  engine::Object& o = sign.GetObject();
  if (engine::Image* glow = Sprite(o, "Glow", "glow", {kBadge * 2.2f, kBadge * 2.2f})) {
    glow->SetColor(kit::Hex(kit::ColoursOf(tone).top, 0.6f));
    sign.glow = glow;
  }
  engine::RectTransform& rise = Rect(o, "Light", {kBadge * 0.5f, kBadge * 1.4f});
  sign.highlight = &rise;
  engine::Shape& plate =
      kit::ShapeNode(o, "Badge", kit::At({0.5f, 0.5f}, {0, 0}, {kBadge, kBadge}), kit::ButtonStyle(tone, kBadge));
  // TakeRoomTaps looks for the plate at the front of this list and makes it the button's target,
  // so a badge has to put its plate there first.
  sign.coverSprites.push_back(&plate);
  sign.icon = Sprite(o, "Icon", iconSprite, {kBadgeIcon, kBadgeIcon}, {0, 4});
  return sign;
}

Indicator& MakeFromTemplate(engine::Object& layer, IndicatorKind kind) {
  // One counter serves all the kinds, so the numbers in the names run on between them: a cash
  // sign, an emoji and another cash sign become "Cash 1", "Emoji 2" and "Cash 3". Being static, it
  // does not start again for a second layer.
  static int made = 0;
  ++made;
  switch (kind) {
    case IndicatorKind::Cash: return MakeCash(layer, made);
    case IndicatorKind::Emoji: return MakeEmoji(layer, made);
    // Any kind other than cash and emoji gets the gold hammer badge, including kinds that have a
    // look of their own in SeedMarkers.
    default: return MakeBadge(layer, kind, fmt::format("Building {}", made), kit::Tone::Gold, "hammer");
  }
}

// The seeded markers: the renovation site's two and the dividend coin.
void SeedMarkers(engine::Object& layer, IndicatorManager& signs) {
  Indicator& renovation = MakeBadge(layer, IndicatorKind::Renovation, "Renovation", kit::Tone::Gold, "star");
  renovation.text = &kit::Label(renovation.GetObject(), "Price", "", kit::At({0.5f, 0.5f}, {0, -80}, {320, 60}),
                                kit::OnColour(kit::type::kCaption + 6));
  Indicator& short_ =
      MakeBadge(layer, IndicatorKind::RenovationInsufficient, "RenovationShort", kit::Tone::Grey, "star");
  short_.text = &kit::Label(short_.GetObject(), "Price", "", kit::At({0.5f, 0.5f}, {0, -80}, {320, 60}),
                            kit::OnColour(kit::type::kCaption + 6));
  // The full bar is seven units of 16, which is 112 canvas units. The same unit is given to the
  // sign as canvasPerBarUnit, so the width of the fill and that field have to change together.
  engine::Shape& track = kit::ShapeNode(short_.GetObject(), "Track",
                                        kit::At({0.5f, 0.5f}, {0, -118}, {7 * kBarUnit, 14}), kit::WellStyle(0.6f));
  engine::Shape& fill = kit::ShapeNode(track.GetObject(), "Fill", kit::At({0.5f, 0.5f}, {0, 0}, {7 * kBarUnit, 12}),
                                       kit::PillStyle(0x8FEB45, 0x32B42E, 0x124A20, 2));
  short_.progressRT = engine::RectOf(fill.GetObject());
  short_.canvasPerBarUnit = kBarUnit;
  Indicator& dividend = NewSign(layer, IndicatorKind::Dividend, "Dividend");
  if (engine::Image* glow = Sprite(dividend.GetObject(), "Glow", "glow", {220, 220})) {
    glow->SetColor(kit::Hex(kit::colour::kSun, 1));
    dividend.glow = glow;
  }
  dividend.icon = Sprite(dividend.GetObject(), "Coin", "cash", {110, 110});
  // The three start hidden and are held twice: in the pool with the other signs, and below through
  // a named pointer each, by which the manager can reach them directly.
  for (Indicator* marker : {&renovation, &short_, &dividend}) {
    marker->GetObject().SetActive(false);
    signs.indicatorPool.push_back(marker);
  }
  signs.indicatorRenovation = &renovation;
  signs.indicatorRenovationInsufficient = &short_;
  signs.indicatorDividend = &dividend;
}

// Each room's own markers: the build hammer and the saving-up bar (driven by the hub's refresh), the
// upgrade arrow and the upgrade flash (driven here).
class RoomMarkers : public engine::Component {
 public:
  // BuildRoomMarkers fills all four pointers from references, so LateUpdate uses them without a
  // test. They point at objects of the scene and own nothing.
  struct Entry {
    Generator* room;
    Indicator* upgrade;
    Indicator* saving;
    engine::RectTransform* flash;
    bool affordable = false;  // an upgrade of the built room, at the last check
  };
  std::vector<Entry> entries;
  // The use effects over each slot.
  struct Effect {
    GeneratorItem* slot;
    engine::RectTransform* rect;
    UseBurst* burst;
  };
  std::vector<Effect> effects;
  // With no UI manager set, no popup counts as open and the upgrade arrows depend on the rooms
  // alone.
  UIManager* ui = nullptr;

 protected:
  // Works in two passes: first each active use effect is moved over its slot, then each room's
  // arrow, bar and flash are brought up to date. Without a hub or a main camera the frame is
  // skipped and everything stays as it was last placed.
  void LateUpdate() override {
    const GameManager* hub = GameManager::instance;
    const engine::Camera* camera = engine::Camera::Main();
    if (hub == nullptr || camera == nullptr) return;
    const bool popupOpen = ui != nullptr && UIManager::IsOpen(ui->panelChoice);
    // This is 1.35 * 23 divided by the camera's size, held between 0.5 and 2. A size of 23 gives
    // 1.35; a size of 10 gives 3.1, cut to 2; a size of 70 gives 0.44, raised to 0.5. Taking the
    // size as at least 1 keeps the division away from zero.
    const float useScale = std::clamp(kUseEffectGrow * kUseEffectZoom / std::max(camera->orthographicSize, 1.0f),
                                      kUseEffectLeast, kUseEffectMost);
    for (const Effect& e : effects) {
      // Hidden effects are not placed, so one that has just been shown gets its position here, in
      // the next pass over the list.
      if (!e.rect->GetObject().ActiveSelf()) continue;
      const glm::vec3 middle = e.slot->GetTransform().Position() + glm::vec3(0, kUseEffectRise, 0);
      const glm::vec2 root = engine::RectOf(*e.rect->GetObject().Parent())->GetRect().size;
      e.rect->SetAnchoredPosition(ViewportToRoot(camera->WorldToViewportPoint(middle), root));
      // The same factor goes into the world size below, where the camera's size cancels out as
      // long as neither limit applies: with a root 1920 high, a canvas unit spans 2 * 31.05 /
      // 1920, about 0.032 world units, at any such zoom.
      e.rect->SetLocalScale(glm::vec3(glm::vec2(useScale), 1));
      // The view's height spans twice the camera's size in the world.
      e.burst->PlaceInWorld(middle, 2 * camera->orthographicSize / std::max(root.y, 1.0f) * useScale);
    }
    // The prices are worked out a few times a second, not every frame (each reads the room's tables).
    sinceCheck_ += engine::World::Current().GetClock().DeltaTime();
    // The timer starts at the full interval, so the first frame already checks the prices and no
    // arrow waits a quarter of a second to appear.
    const bool check = sinceCheck_ >= kPriceCheckSeconds;
    if (check) sinceCheck_ = 0;
    for (Entry& e : entries) {
      Generator& room = *e.room;
      const bool standing = room.GetObject().ActiveInHierarchy();
      // The answer is kept between checks, so an arrow can lag behind the cash by up to a quarter
      // of a second. The room's state and the popup are read every frame and take effect at once.
      if (check) e.affordable = room.unlocked && UpgradeAffordable(room, hub->economy.cash);
      const bool show = standing && room.unlocked && !popupOpen && e.affordable;
      // Show and Hide are called only when the state changes; otherwise a visible arrow would be
      // shown afresh every frame.
      if (e.upgrade->Shown() != show) {
        if (show) {
          e.upgrade->Show({}, e.upgrade->worldPosition, nullptr, 1);
        } else {
          e.upgrade->Hide();
        }
      }
      if (e.saving->Shown()) e.saving->SetProgress(Ratio(hub->economy.cash, room.costUnlock));
      // The highlight is null when the room got no glow picture, and disabled while no flash is
      // running; in both cases there is nothing to place.
      if (room.highlight != nullptr && room.highlight->Enabled()) {
        const glm::vec3 at = camera->WorldToViewportPoint(room.floor->GetTransform().Position());
        e.flash->SetAnchoredPosition(
            ViewportToRoot(at, engine::RectOf(*e.flash->GetObject().Parent())->GetRect().size));
        // Keeps the flash in proportion to the room: drawn at its own size at a camera size of 20,
        // twice as large at 10 and half as large at 40.
        const float zoom = 20 / std::max(camera->orthographicSize, 1.0f);
        e.flash->SetLocalScale({zoom, zoom, 1});
      }
    }
  }

 private:
  static constexpr float kPriceCheckSeconds = 0.25f;
  float sinceCheck_ = kPriceCheckSeconds;
  static bool UpgradeAffordable(const Generator& room, const Ombrix& cash) {
    // One affordable upgrade out of the three is enough. Each cap is tested before its price, so
    // the price of an upgrade that is already at its end is not asked for.
    return (!room.LevelCapped() && cash >= room.GetUpgradeLevelCost()) ||
           (!room.StackCapped() && cash >= room.GetUpgradeStackCost()) ||
           (!room.TimeCapped() && cash >= room.GetUpgradeTimeCost());
  }
  static float Ratio(const Ombrix& cash, const Ombrix& price) {
    // A free room counts as fully saved for, which also avoids dividing by zero.
    if (price.baseValue() <= 0) return 1;
    // The two amounts may differ in kPower, each step of which is a factor of 1000. Cash of 500 at
    // kPower 1 against a price of 2 at kPower 2 gives 500 / 2 / 1000, a quarter. The result is not
    // limited here and passes 1 once the cash exceeds the price.
    return static_cast<float>(cash.baseValue() / price.baseValue() *
                              std::pow(1000.0, static_cast<double>(cash.kPower() - price.kPower())));
  }
};

// A room's marker takes a finger as its floor does: the badge is where a player taps first.
void TakeRoomTaps(Indicator& sign, int generatorNo, UIManager* ui) {
  // Signs without a plate have nothing to press and get no button.
  if (sign.coverSprites.empty()) return;
  engine::Graphic& plate = *sign.coverSprites.front();
  plate.SetRaycastTarget(true);
  // Half the difference between the smallest touch size and the badge's 96 units, applied on each
  // of the four sides, so the area that takes a finger reaches that size while the badge looks the
  // same.
  constexpr float kPad = (kit::kMinTouch - kBadge) / 2;
  plate.SetTouchPadding(glm::vec4(kPad));
  auto& button = sign.GetObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&plate);
  // The handler keeps the room's number and looks up the camera and the hub when the tap comes, so
  // a tap while either is absent does nothing.
  kit::Bind(sign.GetObject(), button.onClick, [generatorNo, ui] {
    CameraController* camera = CameraController::instance;
    GameManager* hub = GameManager::instance;
    if (camera != nullptr && hub != nullptr) TapRoom(*camera, *hub, ui, generatorNo);
  });
}

// Goes through the rooms registered in Generator::generators, so they must be there before this
// runs; a room added later gets no markers, flash or use effects.
void BuildRoomMarkers(engine::Object& layer, IndicatorManager& signs, UIManager* ui) {
  auto& markers = layer.AddComponent<RoomMarkers>();
  markers.ui = ui;
  auto& useEffects = layer.AddComponent<UseEffectsView>();
  for (Generator* room : Generator::generators) {
    const glm::vec3 at =
        room->indicator != nullptr ? room->indicator->GetTransform().Position() : room->GetTransform().Position();
    Indicator& build = MakeBadge(layer, IndicatorKind::Building, "Build " + room->name, kit::Tone::Gold, "hammer");
    Indicator& saving =
        MakeBadge(layer, IndicatorKind::RenovationInsufficient, "Saving " + room->name, kit::Tone::Grey, "hammer");
    // The track is 6 wider and 6 higher than the fill, which leaves a rim of 3 all round a full
    // bar.
    engine::Shape& track =
        kit::ShapeNode(saving.GetObject(), "Track",
                       kit::At({0.5f, 0.5f}, {0, -kBadge / 2 - 14}, {7 * kBarUnit + 6, 18}), kit::WellStyle(0.7f));
    engine::Shape& fill = kit::ShapeNode(track.GetObject(), "Fill", kit::At({0.5f, 0.5f}, {0, 0}, {7 * kBarUnit, 12}),
                                         kit::PillStyle(0x8FEB45, 0x32B42E, 0x124A20, 2));
    saving.progressRT = engine::RectOf(fill.GetObject());
    saving.canvasPerBarUnit = kBarUnit;
    Indicator& upgrade =
        MakeBadge(layer, IndicatorKind::RenovationInsufficient, "Upgrade " + room->name, kit::Tone::Green, "arrow-up");
    for (Indicator* sign : {&build, &saving, &upgrade}) {
      sign->worldPosition = at;
      sign->canvasOffset = {0, kMarkerAboveName};
      sign->GetObject().SetActive(false);
      // These belong to a room for good, so they go into the fixed list and not into the pool of
      // signs that SeedMarkers adds to.
      signs.fixed.push_back(sign);
      // Parked off the view until first placed: a marker shown before the signs' placing in a frame would
      // otherwise take a finger in the middle of the screen for that frame.
      sign->myTransform->SetAnchoredPosition({kit::kScreenWidth * 4, 0});
      TakeRoomTaps(*sign, room->generatorNo, ui);
    }
    room->indicatorBuilding = &build.GetObject();
    room->indicatorInsufficientFunds = &saving.GetObject();
    engine::RectTransform& flash = Rect(layer, "Flash " + room->name, {kFlashWidth, kFlashHeight});
    // Moved behind everything built on the layer so far, so the glow lies under the badges and
    // signs and does not wash them out.
    flash.GetObject().SetAsFirstSibling();
    if (engine::Image* glow = kit::SpriteNode(flash.GetObject(), "Glow", kit::Fill(), "glow")) {
      // The object stays active and only its picture is switched off; LateUpdate takes the
      // picture's enabled state as the sign that a flash is running.
      glow->SetEnabled(false);
      room->highlight = glow;
    }
    markers.entries.push_back({room, &upgrade, &saving, &flash});
    // Gives each effect a seed of its own, so neighbouring slots do not move alike. Room 1 starts
    // at 65 and room 2 at 129, so the seeds stay distinct as long as a room has no more than 64
    // effects.
    uint32_t seed = static_cast<uint32_t>(room->generatorNo) * 64;
    for (GeneratorItem* slot : room->items) {
      // The restaurant's bowls take two: the crumbs and the hearts of a full dog.
      const int count = room->generatorNo == 2 ? 2 : 1;
      // The index is also the part asked of UseLookOf, so a slot of room 2 lists its crumbs first
      // and its hearts second in spriteAnimations.
      for (int k = 0; k < count; ++k) {
        engine::RectTransform& rect = Rect(layer, "Use " + room->name, {kUseEffectSize, kUseEffectSize});
        auto& animation = rect.GetObject().AddComponent<SpriteAnimation>();
        animation.randomRotation = true;  // each play leans the effect a little, one way or the other
        // The pieces move themselves; the frame animation lists what it shows, marks its play and throws a burst.
        UseBurst& burst = UseBurst::Build(rect.GetObject(), UseLookOf(room->generatorNo, k), ++seed);
        for (const engine::Image* image : burst.Images()) animation.sprites.push_back(image->Sprite());
        // Capturing the reference binds the component itself, not the local name, so the callback
        // outlives this loop. It stays valid because the burst sits on the same object as the
        // animation that calls it.
        animation.onPlay = [&burst] { burst.Burst(); };
        rect.GetObject().SetActive(false);
        slot->spriteAnimations.push_back(&animation);
        useEffects.Add(burst);
        markers.effects.push_back({slot, &rect, &burst});
      }
    }
  }
}

EffectsManager::Piece MakePiece(engine::Object& parent, const std::string& name, const std::string& sprite,
                                glm::vec2 size) {
  // The moving rect and the picture are separate nodes: the picture fills the rect and follows it.
  // The struct holds only pointers to them, so copying it into the lists below makes no second
  // piece.
  EffectsManager::Piece piece;
  piece.rect = &Rect(parent, name, size);
  piece.graphic = kit::SpriteNode(piece.rect->GetObject(), "Picture", kit::Fill(), sprite);
  piece.rect->GetObject().SetActive(false);
  return piece;
}

EffectsManager& BuildEffects(engine::Object& layer, engine::Transform* eye) {
  engine::RectTransform& node = kit::Node(layer, "Effects", kit::Fill());
  auto& effects = node.GetObject().AddComponent<EffectsManager>();
  effects.layer = &node;
  effects.camTransform = eye;
  for (int i = 0; i < kMotes; ++i) {
    EffectsManager::Piece mote = MakePiece(node.GetObject(), fmt::format("Mote {}", i), "glow", {kMoteSize, kMoteSize});
    mote.colour = glm::vec4(1, 0.98f, 0.9f, 0.55f);
    effects.dustMotes.push_back(mote);
  }
  for (int i = 0; i < kSlotGlows; ++i)
    effects.milestoneGlows.push_back(
        MakePiece(node.GetObject(), fmt::format("Glow {}", i), "glow", {kGlowSize, kGlowSize}));
  EffectsManager::Piece ring;
  ring.rect = &Rect(node.GetObject(), "Tap", {110, 62});
  engine::ShapeStyle style;
  style.radius = engine::ShapeStyle::kPill;
  // The face is fully transparent, so only the white outline of 5 shows and the pill reads as a
  // ring; 110 by 62 makes it look like a circle lying on the floor.
  style.faceTop = style.faceBottom = glm::vec4(0);
  style.outlineColour = glm::vec4(1);
  style.outlineWidth = 5;
  ring.graphic = &kit::ShapeNode(ring.rect->GetObject(), "Ring", kit::Fill(), style);
  ring.rect->GetObject().SetActive(false);
  effects.tapCircle = ring;
  for (int i = 0; i < kHearts; ++i) {
    EffectsManager::Piece heart =
        MakePiece(node.GetObject(), fmt::format("Heart {}", i), "heart", {kHeartSize, kHeartSize});
    heart.colour = glm::vec4(1);
    effects.hearts.push_back(heart);
  }
  for (int i = 0; i < EffectsManager::kConfettiPieces; ++i) {
    // Strips and dots take turns: pieces 0, 2, 4 are strips and 1, 3, 5 are dots, so any run of
    // neighbouring pieces is an even mix.
    const bool strip = i % 2 == 0;
    effects.confetti.push_back(MakePiece(node.GetObject(), fmt::format("Confetti {}", i),
                                         strip ? "confetti-strip" : "confetti-dot",
                                         strip ? glm::vec2(20, 42) : glm::vec2(26, 26)));
  }
  for (uint32_t c : kConfetti) effects.confettiColours.push_back(kit::Hex(c));
  return effects;
}

// The tutorial's card over its first guests, hidden until a scene pins it.
BubbleProfile& BuildBubble(engine::Object& layer) {
  engine::RectTransform& rect = Rect(layer, "BubbleProfile", {420, 230});
  BubbleProfile& bubble = rect.GetObject().AddComponent<BubbleProfile>();
  bubble.myTransform = &rect;
  bubble.posOffset = {0, 6, 0};
  engine::Object& o = rect.GetObject();
  kit::Box(o, "Card", kit::Fill(), 40);
  // Each text hangs from a different edge of the card, the name from the top, sex and age from the
  // left and right, the trait from the bottom, so they keep to their edges if the card's size
  // changes.
  bubble.textName = &kit::Label(o, "Name", "", kit::At({0.5f, 1}, {0, -20}, {380, 64}),
                                kit::OnCream(kit::type::kHeading), kit::Hex(kit::colour::kTextOnCream));
  bubble.textSex = &kit::Label(o, "Sex", "", kit::At({0, 0.5f}, {30, -5}, {180, 44}), kit::OnCream(kit::type::kCaption),
                               kit::Hex(kit::colour::kSecondary));
  bubble.textAge = &kit::Label(o, "Age", "", kit::At({1, 0.5f}, {-30, -5}, {180, 44}),
                               kit::OnCream(kit::type::kCaption), kit::Hex(kit::colour::kSecondary));
  bubble.textTrait = &kit::Label(o, "Trait", "", kit::At({0.5f, 0}, {0, 20}, {380, 50}),
                                 kit::OnCream(kit::type::kSecondary), kit::Hex(kit::colour::kTextOnCream));
  bubble.CollectProfiles();
  o.SetActive(false);
  return bubble;
}

// The callbacks look up their manager at each call instead of keeping a pointer, because the
// static bindings can outlast this scene's objects. An event that comes while there is no manager
// is dropped.
void Wire(ClientManager* guests, CameraController* camera) {
  Generator::bindings.showCashIndicator = [](const std::string& text, glm::vec3 at, float timeScale) {
    if (IndicatorManager::instance) IndicatorManager::instance->Show(IndicatorKind::Cash, at, text, nullptr, timeScale);
  };
  Generator::bindings.showMilestoneGlow = [](int index, glm::vec3 at) {
    if (EffectsManager::instance) EffectsManager::instance->ShowMilestoneGlow(index, at);
  };
  Generator::bindings.showConfetti = [](glm::vec3 at) {
    if (EffectsManager::instance) EffectsManager::instance->ShowConfetti(at);
  };
  if (guests != nullptr) {
    guests->hooks.showEmoji = [](Client& guest, const std::string& emoji) {
      IndicatorManager* m = IndicatorManager::instance;
      if (m == nullptr) return;
      // "Wave" and "Heart" have emoji types of their own; any other name is turned into a picture
      // by ThoughtEmoji. All of them are given the guest's transform to follow, so the zero
      // position passed for the first two is just a filler.
      if (emoji == "Wave") {
        m->Show(IndicatorKind::Emoji, EmojiType::Wave, glm::vec3(0), {}, &guest.GetTransform());
      } else if (emoji == "Heart") {
        m->Show(IndicatorKind::Emoji, EmojiType::Heart, glm::vec3(0), {}, &guest.GetTransform());
      } else {
        m->ShowEmoji(IndicatorManager::ThoughtEmoji(emoji), &guest.GetTransform());
      }
    };
    guests->hooks.showHearts = [](Client& guest) {
      if (EffectsManager::instance) EffectsManager::instance->ShowHearts(guest.Position());
    };
  }
  if (camera != nullptr) {
    camera->hooks.showTap = [](glm::vec3 at, engine::Object* on) {
      if (EffectsManager::instance == nullptr) return;
      // When an object was hit, its transform goes along with the colour so that the ring can be
      // tied to it; a tap on bare ground passes null and has just the point.
      EffectsManager::instance->ShowTap(at, on ? kTapGreen : kTapWhite, on ? &on->GetTransform() : nullptr);
    };
    camera->hooks.reanchorIndicators = [] {
      if (IndicatorManager::instance) IndicatorManager::instance->AnchorAll();
    };
  }
}

}  // namespace

void BuildWorldSigns(engine::Scene& scene, const SceneContext&) {
  // The scene is built but not awake yet: its parts are found by their components.
  UIManager* ui = nullptr;
  ClientManager* guests = nullptr;
  CameraController* camera = nullptr;
  // The first component of each type that is met wins, and later ones are ignored.
  scene.ForEachObject([&](engine::Object& object) {
    if (ui == nullptr) ui = object.GetComponent<UIManager>();
    if (guests == nullptr) guests = object.GetComponent<ClientManager>();
    if (camera == nullptr) camera = object.GetComponent<CameraController>();
  });
  // The layer hangs under the UI manager, so without one nothing is built and no callback is set.
  // Missing guests or a missing camera only leave out their own hooks.
  if (ui == nullptr) return;
  engine::RectTransform& layer = kit::Node(ui->GetObject(), "WorldSigns", kit::Fill());
  // Over the world and the rooms' names, under every panel.
  layer.GetObject().SetSiblingIndex(1);
  engine::Object& o = layer.GetObject();
  // Built first, so its pieces lie under the signs that are added to the layer after it.
  EffectsManager& effects = BuildEffects(o, camera != nullptr ? &camera->GetTransform() : nullptr);
  auto& signs = o.AddComponent<IndicatorManager>();
  signs.layer = &layer;
  engine::Object* into = &o;
  // The layer's pointer is captured by value, since the function is kept by the manager and called
  // after this one has returned.
  signs.makeFromTemplate = [into](IndicatorKind kind) -> Indicator& { return MakeFromTemplate(*into, kind); };
  SeedMarkers(o, signs);
  signs.Prewarm(IndicatorKind::Cash, kCashPrewarm);
  signs.Prewarm(IndicatorKind::Emoji, kEmojiPrewarm);
  BuildRoomMarkers(o, signs, ui);
  // Added last, which puts the card over the signs and badges made before it.
  effects.bubbleProfile = &BuildBubble(o);
  Wire(guests, camera);
}

}  // namespace paw::scenes
