// The pack-opening screen: the pack's own colours from edge to edge under slow sun rays and the paw tile;
// the banner across the top ("UNLOCKED!" over the breed's name); the revealed card, big, over its rays and
// glow; the pack below it, which tears open along its crimp; and the tapping hand by it. After the last card
// the review shows what the pack held (eight slots in two rows) over COLLECT, and each breed that reached a
// milestone is revealed in turn, its dog live in 3D on a disc (its portrait while the model cannot be read),
// over CONTINUE.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <memory>

#include "engine/anim/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/model/animation_file.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/transform_tweens.h"
#include "game/collection/card.h"
#include "game/collection/card_manager.h"
#include "game/collection/panel_card_pack.h"
#include "game/collection/panel_icon.h"
#include "game/core/cache.h"
#include "game/core/game_manager.h"
#include "game/presentation/bonus_overlay.h"
#include "game/presentation/earn_effect.h"
#include "game/services/game_services_manager.h"
#include "game/tables/game_tables.h"
#include "game/ui/panel.h"
#include "game/ui/panel_store.h"
#include "game/ui/progress.h"
#include "game/ui/ui_manager.h"
#include "game/world/camera_controller.h"
#include "game/world/client_manager.h"
#include "scenes/hud/main_screen.h"
#include "scenes/kit/dog_preview.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/portraits.h"
#include "scenes/panels/collection_panels.h"
#include "scenes/panels/dog_panels.h"

namespace paw::panels {

namespace {

using kit::Tone;
constexpr float W = kit::kScreenWidth;
constexpr float H = kit::kScreenHeight;
constexpr float kTileAlpha = 0.065f;
constexpr float kRaysAlpha = 0.16f, kRaysTurnSeconds = 60;
constexpr float kRevealedCardScale = 1.45f;  // the kit's card inside the pack screen's card
constexpr float kReviewCardScale = 0.72f;
constexpr int kReviewSlots = 8;  // the most cards a pack holds
constexpr int kReviewColumns = 4;
constexpr float kReviewColumnGap = 250, kReviewFirstRowFromTop = 700, kReviewRowGap = 360;
constexpr float kButtonFromTop = 1650;
constexpr float kBannerFromTop = 250;
// The revealed dog fills the disc inside its rim, seen whole from a little above its back.
constexpr float kRevealInset = 24;
const glm::vec3 kRevealCameraAt{0, 1.5f, 6.6f};
constexpr float kRevealFieldOfView = 32;
constexpr glm::vec2 kRevealFloorAt{0, 136}, kRevealFloorSize{280, 44};  // from the disc's foot
constexpr float kRevealFloorAlpha = 0.12f;
constexpr glm::vec2 kHandAt{860, 300};
constexpr float kHandBob = 24, kHandBobSeconds = 0.6f;

glm::vec2 FromTop(float x, float y) { return {x, H - y}; }

kit::CardLook LookOf(CardType type) {
  switch (type) {
    case CardType::BreedRare: return kit::CardLook::Rare;
    case CardType::BreedEpic: return kit::CardLook::Epic;
    case CardType::Icon: return kit::CardLook::Icon;
    case CardType::Gem: return kit::CardLook::Gems;
    case CardType::Cash: return kit::CardLook::Cash;
    case CardType::Ticket: return kit::CardLook::Tickets;
    default: return kit::CardLook::Common;
  }
}

kit::PackKind KindOf(PackType type) {
  switch (type) {
    case PackType::Premium: return kit::PackKind::Premium;
    case PackType::Mega: return kit::PackKind::Mega;
    case PackType::Mission: return kit::PackKind::Mission;
    default: return kit::PackKind::Standard;
  }
}

// The sprite stem of a pack kind ("pack-daily-reward").
std::string PackStem(PackType type) {
  if (type == PackType::DailyReward) return "pack-daily-reward";
  return kit::PackSprite(KindOf(type));
}

kit::CardData DataOf(const CardFace& face) {
  kit::CardData data;
  data.look = LookOf(face.type);
  data.name = face.name;
  data.caption = face.caption;
  data.portrait = face.avatar;
  data.level = face.level;
  data.locked = face.locked;
  data.count = face.count;
  data.progress = face.progress;
  data.step = face.step;
  data.completed = face.completed;
  return data;
}

engine::Image* Sprite(engine::Object& parent, std::string name, const kit::Place& place, const std::string& sprite,
                      glm::vec4 colour = glm::vec4(1)) {
  engine::Image* image = kit::SpriteNode(parent, std::move(name), place, sprite);
  if (image == nullptr) return nullptr;
  image->SetColor(colour);
  image->SetRaycastTarget(false);
  return image;
}

engine::CanvasGroup& Stage(engine::Object& parent, std::string name) {
  engine::RectTransform& rect = kit::Node(parent, std::move(name), kit::Fill());
  return rect.GetObject().AddComponent<engine::CanvasGroup>();
}

// Slow turning rays behind a stage.
void TurningRays(engine::Object& parent, std::string name, glm::vec2 centre, float size, float alpha) {
  engine::Image* rays =
      Sprite(parent, std::move(name), kit::Centre(centre, {size, size}), "rays", glm::vec4(1, 1, 1, alpha));
  if (rays == nullptr) return;
  engine::LocalRotate(rays->GetTransform(), {0, 0, -360}, kRaysTurnSeconds, engine::RotateMode::LocalAxisAdd)
      .Ease(engine::Ease::Linear)
      .Loops(-1, engine::Loop::Restart);
}

// The pack: the torn bag with its crimped top over it, its glow and the flash that runs along the tear.
// The backs of the cards waiting in the torn pack: where they stand (from the pack's lower left) and lean.
struct CardBack {
  glm::vec2 centre;
  float angle;
};
constexpr glm::vec2 kCardBackSize{150, 200};
constexpr CardBack kCardBacks[] = {{{138, 396}, 5}, {{236, 390}, -4}};

void BuildPack(engine::Object& stage, PanelCardPack& screen) {
  engine::RectTransform& holder = kit::Node(stage, "Pack", kit::At({0.5f, 0.5f}, {0, 0}, kit::kPackSize));
  screen.packRT = &holder;
  screen.packCG = &holder.GetObject().AddComponent<engine::CanvasGroup>();
  CardPack& pack = holder.GetObject().AddComponent<CardPack>();
  pack.drawOnEnable = false;  // the screen draws it as each opening starts
  screen.pack = &pack;
  engine::Object& o = holder.GetObject();
  pack.imageGlow = Sprite(o, "Glow", kit::Centre(kit::kPackSize / 2.0f, {520, 520}), "glow");
  // The cards inside stick out of the top once it is torn, behind the bag, one back fewer as the last pop.
  std::vector<engine::Object*> backs;
  for (const CardBack& back : kCardBacks) {
    engine::ShapeStyle face = kit::BoxStyle(0x8E63F2, 0x5A2EC2, 22);
    face.outlineColour = kit::Hex(kit::colour::kInk);
    face.outlineWidth = 5;
    engine::Shape& card = kit::ShapeNode(o, "CardBack", kit::Centre(back.centre, kCardBackSize), face);
    card.Rect().SetLocalEulerAngles({0, 0, back.angle});
    engine::Text& paw =
        kit::Icon(card.GetObject(), "Paw", "paw", kit::Centre(kCardBackSize / 2.0f + glm::vec2(0, 50), {56, 56}));
    paw.SetAlpha(0.35f);
    backs.push_back(&card.GetObject());
  }
  screen.hooks.cardsLeft = [backs](int left) {
    for (size_t i = 0; i < backs.size(); ++i) backs[i]->SetActive(static_cast<int>(i) < left);
  };
  engine::Image* bag = Sprite(o, "Bag", kit::Fill(), "pack-standard-torn");
  kit::Place top;
  top.pivot = {0, 0};
  top.position = PanelCardPack::kTearTopStart;
  top.size = {312, 56};
  engine::RectTransform& tear = kit::Node(o, "TearTop", top);
  pack.tearTop = &tear;
  engine::Image* strip = Sprite(tear.GetObject(), "Strip", kit::Fill(), "pack-standard-tear-top");
  pack.imageTearTop = strip;
  engine::ShapeStyle glint;
  glint.radius = engine::ShapeStyle::kPill;
  glint.faceTop = glint.faceBottom = glm::vec4(1, 1, 1, 0.9f);
  glint.shadowColour = glm::vec4(1, 1, 1, 0.6f);
  glint.shadowBlur = 14;
  kit::Place flash;
  flash.position = PanelCardPack::kTearFlashStart;
  flash.size = {90, 26};
  engine::Shape& flashShape = kit::ShapeNode(o, "TearFlash", flash, glint);
  screen.imageTearEffect = &flashShape;
  pack.style = [bag, strip](const PackTypeClass& kind) {
    const std::string stem = PackStem(kind.type);
    if (bag != nullptr) kit::ShowSprite(*bag, stem + "-torn");
    if (strip != nullptr) kit::ShowSprite(*strip, stem + "-tear-top");
  };
}

// The big card: its rays and glow behind it, the white flash and the sparkles over it.
void BuildRevealedCard(engine::Object& stage, PanelCardPack& screen) {
  // Anchored on the screen's middle: the screen moves it by its offsets from there.
  Card& card = BuildCardView(stage, "Card", kit::At({0.5f, 0.5f}, {0, 0}, kit::kCardSize), Card::Origin::PanelCardPack,
                             kRevealedCardScale);
  engine::Object& o = card.GetObject();
  screen.card = &card;
  screen.cardRT = engine::RectOf(o);
  screen.cardCG = &o.AddComponent<engine::CanvasGroup>();
  card.panel = &screen;
  const glm::vec2 middle = kit::kCardSize / 2.0f;
  // Behind the card: the rays of its kind's glow colour and a soft light.
  engine::Image* rays = Sprite(o, "Rays", kit::Centre(middle, {820, 820}), "rays", glm::vec4(1, 1, 1, 0.55f));
  engine::Image* glow = Sprite(o, "Glow", kit::Centre(middle, {360, 460}), "glow", glm::vec4(1));
  if (rays != nullptr) {
    rays->GetObject().SetAsFirstSibling();
    screen.cardGlowAnimation = engine::RectOf(rays->GetObject());
    screen.cardGlowImage = rays;
  }
  if (glow != nullptr) {
    glow->GetObject().SetSiblingIndex(1);
    card.imageGlow = glow;
  }
  engine::ShapeStyle white;
  white.radius = 36 * kRevealedCardScale;
  white.faceTop = white.faceBottom = glm::vec4(1);
  engine::Shape& flash = kit::ShapeNode(o, "Flash", kit::Centre(middle, kit::kCardSize * kRevealedCardScale), white);
  card.imageOverlayEffect = &flash;
  flash.GetObject().SetActive(false);
  engine::RectTransform& stars = kit::Node(o, "Stars", kit::Centre(middle, kit::kCardSize * kRevealedCardScale));
  const glm::vec3 places[] = {{-20, 560, 90}, {470, 120, 70}, {480, 520, 54}, {-40, 160, 60}, {230, 660, 40}};
  for (size_t i = 0; i < std::size(places); ++i) {
    engine::Image* star = Sprite(stars.GetObject(), "Star" + std::to_string(i),
                                 kit::Centre({places[i].x, places[i].y}, glm::vec2(places[i].z)), "sparkle");
    if (star == nullptr) continue;
    engine::Transform& t = star->GetTransform();
    t.SetLocalScale(glm::vec3(0.6f));
    engine::Scale(t, 1.15f, 0.7f + 0.15f * static_cast<float>(i))
        .Ease(engine::Ease::InOutSine)
        .Loops(-1, engine::Loop::Yoyo);
  }
  screen.cardStars = &stars.GetObject();
}

// Confetti that bursts from over the card and flutters down the screen. The pieces' paths come from their
// numbers, not from the game's generator, so a burst leaves the game's draws as they were.
void BuildConfetti(engine::Object& o, PanelCardPack& screen) {
  auto burst = kit::Confetti(o, {W / 2, H / 2 + 400}, 500, 700);
  screen.hooks.confetti = [burst] { burst(true); };
}

void BuildBanner(engine::Object& o, PanelCardPack& screen) {
  engine::RectTransform& banner = kit::Node(o, "MessageBanner", kit::Centre(FromTop(W / 2, kBannerFromTop), {W, 260}));
  screen.messageBanner = &banner.GetObject().AddComponent<engine::CanvasGroup>();
  engine::ShapeStyle band;
  band.faceTop = band.faceBottom = kit::Hex(kit::colour::kWell, 0.35f);
  kit::ShapeNode(banner.GetObject(), "Band", kit::Fill({0, 20, 0, 20}), band);
  engine::TextFormat format = kit::OnColour(kit::type::kDisplay);
  format.autoSize = true;
  screen.textMessageBanner = &kit::Label(banner.GetObject(), "Text", {}, kit::Fill({40, 10, 40, 10}), format);
  banner.GetObject().SetActive(false);
}

void BuildTapHint(engine::Object& o, PanelCardPack& screen) {
  engine::RectTransform& hint = kit::Node(o, "TapHint", kit::Centre(kHandAt, {200, 200}));
  engine::ShapeStyle ring;
  ring.radius = engine::ShapeStyle::kPill;
  ring.faceTop = ring.faceBottom = glm::vec4(1, 1, 1, 0.12f);
  ring.outlineColour = glm::vec4(1, 1, 1, 0.7f);
  ring.outlineWidth = 6;
  kit::ShapeNode(hint.GetObject(), "Ring", kit::Centre({60, 150}, {110, 110}), ring);
  engine::Text& hand = kit::Icon(hint.GetObject(), "Hand", "hand", kit::Centre({110, 80}, {170, 170}));
  engine::RectTransform& handRT = hand.Rect();
  engine::AnchorMoveY(handRT, handRT.AnchoredPosition().y + kHandBob, kHandBobSeconds)
      .Ease(engine::Ease::InOutSine)
      .Loops(-1, engine::Loop::Yoyo);
  screen.tapAnimation = &hint.GetObject();
  hint.GetObject().SetActive(false);
}

void BuildReview(engine::Object& o, PanelCardPack& screen) {
  engine::CanvasGroup& stage = Stage(o, "Review");
  screen.groupReviewCG = &stage;
  engine::Object& s = stage.GetObject();
  kit::Plaque(s, "Title", FromTop(W / 2, 222), "YOUR CARDS");
  for (int i = 0; i < kReviewSlots; ++i) {
    const int row = i / kReviewColumns, column = i % kReviewColumns;
    const glm::vec2 centre = FromTop(W / 2 + (static_cast<float>(column) - 1.5f) * kReviewColumnGap,
                                     kReviewFirstRowFromTop + static_cast<float>(row) * kReviewRowGap);
    Card& slot =
        BuildCardView(s, "Slot" + std::to_string(i + 1), kit::Centre(centre, kit::kCardSize * kReviewCardScale),
                      Card::Origin::Review, kReviewCardScale);
    screen.cardsReview.push_back(&slot);
  }
  // The rows of the cards a pack held, each centred, and centred together on the stage.
  std::vector<Card*> slots = screen.cardsReview;
  screen.hooks.layoutReview = [slots](int used) {
    const int rows = (used + kReviewColumns - 1) / kReviewColumns;
    const float firstRow = kReviewFirstRowFromTop + (rows == 1 ? kReviewRowGap / 2 : 0);
    for (int i = 0; i < used && i < static_cast<int>(slots.size()); ++i) {
      const int row = i / kReviewColumns, column = i % kReviewColumns;
      const int inRow = std::min(kReviewColumns, used - row * kReviewColumns);
      const float x = W / 2 + (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * kReviewColumnGap;
      engine::RectOf(slots[static_cast<size_t>(i)]->GetObject())
          ->SetAnchoredPosition(FromTop(x, firstRow + static_cast<float>(row) * kReviewRowGap));
    }
  };
  PanelCardPack* p = &screen;
  kit::ToneButton(
      s, "ButtonCollect", kit::Centre(FromTop(W / 2, kButtonFromTop), {520, 140}), Tone::Green, "COLLECT",
      [p] { p->PressCollect(); }, kit::type::kButton + 16);
  s.SetActive(false);
}

// The revealed dog idles on its breed's own clips, read beside its model once and kept for the screen's life;
// a breed whose clips cannot be read stands in its rest pose.
struct RevealMotion {
  engine::AnimationSet clips;
  std::unique_ptr<engine::AnimatorController> controller;
};
using RevealMotions = std::map<std::string, std::unique_ptr<RevealMotion>>;

const engine::AnimatorController* RevealControllerOf(RevealMotions& motions, const std::filesystem::path& dogs,
                                                     const std::string& model) {
  auto found = motions.find(model);
  if (found == motions.end()) {
    std::unique_ptr<RevealMotion> motion;
    try {
      motion = std::make_unique<RevealMotion>();
      motion->clips = engine::ReadAnimations((dogs / (model + ".anim")).string());
      motion->controller = std::make_unique<engine::AnimatorController>(
          motion->clips, std::vector<engine::AnimatorState>{{"Idle", "idle"}},
          std::vector<engine::AnimatorTransition>{}, "Idle");
    } catch (const std::exception&) {
      motion.reset();
    }
    found = motions.emplace(model, std::move(motion)).first;
  }
  return found->second ? found->second->controller.get() : nullptr;
}

void BuildReveal(engine::Object& o, PanelCardPack& screen, scenes::PortraitLibrary* portraits, const GameTables& tables,
                 const std::filesystem::path& dogs) {
  engine::CanvasGroup& stage = Stage(o, "Reveal");
  screen.groupRevealCG = &stage;
  engine::Object& s = stage.GetObject();
  TurningRays(s, "Rays", {W / 2, H / 2 + 40}, 1500, 0.35f);
  engine::TextFormat title = kit::OnColour(kit::type::kDisplay);
  title.autoSize = true;
  screen.textMessageBannerMilestone = &kit::Label(s, "Title", {}, kit::Centre(FromTop(W / 2, 300), {1000, 300}), title);
  engine::RectTransform& box = kit::Node(s, "DogBox", kit::Centre({W / 2, H / 2 - 20}, {640, 640}));
  DogBox& dogBox = box.GetObject().AddComponent<DogBox>();
  screen.dogBox = &dogBox;
  engine::ShapeStyle disc;
  disc.radius = engine::ShapeStyle::kPill;
  disc.faceTop = glm::vec4(1, 1, 1, 0.95f);
  disc.faceBottom = glm::vec4(0.86f, 0.93f, 1, 0.95f);
  disc.outlineColour = kit::Hex(kit::colour::kInk);
  disc.outlineWidth = 8;
  disc.shadowColour = kit::Hex(kit::colour::kShadow, 0.4f);
  disc.shadowOffset = {0, -14};
  disc.shadowBlur = 12;
  engine::RectTransform& character = kit::Node(box.GetObject(), "Character", kit::Fill());
  dogBox.boxCharacterRT = &character;
  kit::ShapeNode(character.GetObject(), "Disc", kit::Fill(), disc);
  engine::RectTransform& photoRect = kit::Node(character.GetObject(), "Portrait", kit::Fill(glm::vec4(kRevealInset)));
  engine::Image& photo = photoRect.GetObject().AddComponent<engine::Image>();
  photo.SetRaycastTarget(false);
  // The dog stands on a soft shadow, which only the live dog casts.
  engine::ShapeStyle floor;
  floor.radius = engine::ShapeStyle::kPill;
  floor.faceTop = floor.faceBottom = kit::Hex(0x1A0C40, kRevealFloorAlpha);
  engine::Shape& floorShadow =
      kit::ShapeNode(character.GetObject(), "Floor", kit::At({0.5f, 0}, kRevealFloorAt, kRevealFloorSize), floor);
  // The dog itself, where the portrait would be: idle on a gentle turntable, drawn only while the reveal
  // shows. The box already springs up as the breed changes, so the view does not spring again.
  engine::RectTransform& liveRect = kit::Node(character.GetObject(), "Dog3D", kit::Fill(glm::vec4(kRevealInset)));
  engine::RawImage& liveView = liveRect.GetObject().AddComponent<engine::RawImage>();
  liveView.SetRaycastTarget(false);
  auto& animator = liveRect.GetObject().AddComponent<engine::Animator>();
  kit::DogPreview& preview = liveRect.GetObject().AddComponent<kit::DogPreview>(dogs, liveView, animator);
  preview.popIn = false;
  preview.cameraAt = kRevealCameraAt;
  preview.fieldOfView = kRevealFieldOfView;
  liveRect.GetObject().SetActive(false);
  const GameTables* t = &tables;
  auto motions = std::make_shared<RevealMotions>();
  dogBox.show = [&photo, &preview, &floorShadow, portraits, t, motions, dogs](int typeIndex) {
    if (typeIndex <= 0 || static_cast<size_t>(typeIndex) >= t->types.size()) return;
    const auto& type = t->types[static_cast<size_t>(typeIndex)];
    // The breed's first coat, grown.
    const bool live = preview.Show(type.model, 0, RevealControllerOf(*motions, dogs, type.model));
    preview.GetObject().SetActive(live);
    floorShadow.GetObject().SetActive(live);
    photo.GetObject().SetActive(!live);
    if (live || portraits == nullptr) return;
    const std::string name = BreedPortrait(type);
    if (portraits->Has(name)) photo.SetSprite(portraits->Get(name));
  };
  PanelCardPack* p = &screen;
  kit::ToneButton(
      s, "ButtonContinue", kit::Centre(FromTop(W / 2, kButtonFromTop), {520, 140}), Tone::Blue, "CONTINUE",
      [p] { p->PressCollect(); }, kit::type::kButton + 16);
  s.SetActive(false);
}

// What the screen pays into: the hub's gems, cash and tickets, the hall's statues, the tutorial.
void Wire(PanelCardPack& screen, UIManager& ui, Panel& panel, const hud::MainScreen& hudScreen,
          const CollectionWiring& w) {
  GameManager* hub = w.hub;
  UIManager* manager = &ui;
  Panel* self = &panel;
  EarnEffect* gems = hudScreen.earnEffectGem;
  if (hub != nullptr) {
    screen.hooks.earnGem = [hub](int amount) {
      hub->EarnGem(amount, std::string(PanelCardPack::kGemSource), std::string(PanelCardPack::kGemSourceID));
    };
    // Cash that flies is credited by the hub when it lands, or at once should the game pause or quit first.
    screen.hooks.earnCashAnimated = [hub](const Ombrix& cash) { hub->EarnCashAfterFlight(cash); };
    screen.hooks.earnCashNow = [hub](const Ombrix& cash) { hub->EarnCash(cash); };
    screen.hooks.ticketsChanged = [hub](int) { hub->Refresh(); };
  }
  // The hub's earning flies the gems itself; without a hub the screen flies them.
  if (hub == nullptr) {
    screen.hooks.gemEffect = [gems] {
      if (gems != nullptr) gems->Animate();
    };
  }
  screen.hooks.refreshIcons = [manager] {
    if (manager->panelIcon == nullptr) return;
    if (auto* hall = manager->panelIcon->GetObject().GetComponent<PanelIcon>()) hall->RefreshIcons();
  };
  screen.hooks.designEvent = [manager](const std::string& name) {
    if (manager->designEvent) manager->designEvent(name);
  };
  screen.hooks.tutorialHasShown = [manager](const std::string& step) {
    return manager->tutorial.hasShown && manager->tutorial.hasShown(step);
  };
  screen.hooks.tutorialOpen = [manager] {
    return manager->tutorial.object != nullptr && manager->tutorial.object->ActiveInHierarchy();
  };
  screen.hooks.left = [manager] { manager->panelBefore = nullptr; };
  BonusOverlay* banner = hudScreen.bonusOverlay;
  const GameTables* tables = w.tables;
  scenes::PortraitLibrary* portraits = w.portraits;
  screen.hooks.close = [manager, self, banner, tables, portraits](int iconIndex) {
    Panel* back = manager->panelBefore;
    manager->panelBefore = nullptr;  // the back key must not reopen the screen the pack came from
    manager->Hide(self);
    if (iconIndex < 0 || tables == nullptr || static_cast<size_t>(iconIndex) >= tables->icons.size()) {
      manager->Show(back != nullptr ? back : manager->panelInGame);
      // The store comes back on its packs, rocking again, with the gems just spent and earned.
      if (back != nullptr && back == manager->panelStore) {
        if (auto* store = back->GetObject().GetComponent<PanelStore>()) store->Prepare(PanelStore::Tab::Pack);
      }
      return;
    }
    // An icon dog reached a new milestone: its banner, then the camera takes in its statue.
    const IconDog& icon = tables->icons[static_cast<size_t>(iconIndex)];
    if (banner != nullptr) {
      std::string name = icon.name;
      for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      const std::string portrait = IconPortrait(icon);
      banner->bonusIconUnlock.picture =
          portraits != nullptr && portraits->Has(portrait) ? portraits->Get(portrait) : engine::SpriteRef{};
      banner->Show(banner->bonusIconUnlock, "<size=150%>" + name + "\n<size=90%><color=#FFFFFFFF>ICON", 1);
    }
    if (CameraController* camera = CameraController::instance) {
      // The camera's bounds stop short of the statues across the street, so it looks at them from their
      // right, where they stand in the lower left of the view.
      constexpr glm::vec3 kStatueView{14, 0, 5};
      constexpr float kCloseSize = 13, kZoomBackSeconds = 4, kZoomBackDelay = 2;
      if (manager->panelIcon != nullptr) {
        if (auto* hall = manager->panelIcon->GetObject().GetComponent<PanelIcon>();
            hall != nullptr && hall->statuesGround != nullptr)
          camera->SnapOnObject(hall->statuesGround->GetTransform(), kStatueView);
      }
      if (camera->myCamera != nullptr) camera->myCamera->orthographicSize = kCloseSize;
      camera->TweenOrthographicSize(camera->orthoSizeUser, kZoomBackSeconds, kZoomBackDelay);
    }
    manager->Show(manager->panelInGame);
    if (manager->panelInGame != nullptr) {
      engine::CanvasGroup& group = manager->panelInGame->Group();
      constexpr float kFadeSeconds = 2, kFadeDelay = 2.5f;
      // The screen's own quick fade-in would bring it back over the statues at once.
      engine::KillTweens(group);
      group.SetAlpha(0);
      engine::Fade(group, 1, kFadeSeconds).Delay(kFadeDelay);
    }
  };
}

}  // namespace

Card& BuildCardView(engine::Object& parent, std::string name, const kit::Place& place, Card::Origin origin,
                    float scale) {
  engine::RectTransform& holder = kit::Node(parent, std::move(name), place);
  Card& view = holder.GetObject().AddComponent<Card>();
  view.origin = origin;
  engine::RectTransform& inner = kit::Node(holder.GetObject(), "Face", kit::Centre(place.size / 2.0f, kit::kCardSize));
  inner.SetLocalScale(glm::vec3(scale));
  kit::CardParts parts = kit::Card(inner.GetObject(), "Card", kit::Centre(kit::kCardSize / 2.0f, kit::kCardSize), {});
  view.milestoneObjectLocked = parts.lockBadge;
  view.imageLock = parts.lockBadge != nullptr ? parts.lockBadge->GetComponent<engine::Text>() : nullptr;
  view.milestoneObjectLevel = parts.levelBadge;
  view.textMilestone = parts.levelText;
  view.progressBar = parts.progressBar.bar;
  view.progressFill = parts.progressBar.fill;
  view.textProgress = parts.progressBar.label;
  view.hooks.show = [parts](const CardFace& face) mutable { kit::ShowCard(parts, DataOf(face)); };
  // A card's breed page comes back to the DOGS panel, whose gallery is where the cards are browsed.
  view.hooks.showBreed = [](int breed) {
    if (GameManager* hub = GameManager::instance; hub != nullptr && hub->uiManager != nullptr)
      OpenBreedPage(*hub->uiManager, breed, hub->uiManager->panelAddDogs);
  };
  return view;
}

CardManager& BuildCardManager(engine::Scene& scene, const GameTables& tables) {
  engine::Object& object = scene.CreateObject("CardManager");
  CardManager& cards = object.AddComponent<CardManager>(tables);
  cards.hooks.calculateCapacity = [] {
    if (ClientManager::instance != nullptr) ClientManager::instance->CalculateClientCapacity();
  };
  cards.hooks.currentPrestige = [] {
    return GameManager::instance != nullptr ? GameManager::instance->economy.currentPrestige : 1;
  };
  cards.hooks.unlockAchievement = [](const std::string& achievement) {
    if (GameServicesManager::instance != nullptr) GameServicesManager::instance->UnlockAchievement(achievement);
  };
  cards.hooks.instantCashAmount = [] {
    return GameManager::instance != nullptr ? GameManager::instance->CalculateAdBonusAmount() : Ombrix();
  };
  return cards;
}

PanelCardPack& BuildCardPackPanel(engine::Object& canvasRoot, UIManager& ui, const hud::MainScreen& hudScreen,
                                  const CollectionWiring& w) {
  Panel& panel = MakePanel(canvasRoot, "PanelCardPack");
  panel.dismissable = false;  // a pack, once opened, is opened to the end
  panel.disableCurrencyButtons = true;
  panel.animationsShow = Panel::FadeInAnimations();
  panel.animationsHide = Panel::FadeOutAnimations();
  engine::Object& o = panel.GetObject();
  PanelCardPack& screen = o.AddComponent<PanelCardPack>();

  // The backdrop: the pack's or the card's colours, rays and the paw tile.
  engine::RectTransform& back = kit::Node(o, "Background", kit::Fill());
  back.GetObject().AddComponent<engine::Image>().SetRaycastTarget(false);
  engine::UiGradient& gradient = back.GetObject().AddComponent<engine::UiGradient>();
  gradient.SetAngle(90);
  screen.backgroundGradient = &gradient;
  screen.gradientBackdropDefault = BackdropOf("#38188A", "#9146EC");
  TurningRays(o, "Rays", {W / 2, H / 2 + 200}, 2200, kRaysAlpha);
  if (engine::Image* tile = kit::SpriteNode(o, "Paws", kit::Fill(), "tile-paws", true)) {
    tile->SetColor(glm::vec4(1, 1, 1, kTileAlpha));
    tile->SetRaycastTarget(false);
  }

  // The opening: a tap anywhere pops the next card.
  engine::CanvasGroup& opening = Stage(o, "Opening");
  screen.groupUnlockCG = &opening;
  engine::Object& s = opening.GetObject();
  engine::ShapeStyle clear;
  clear.faceTop = clear.faceBottom = glm::vec4(0);
  engine::Shape& tapArea = kit::ShapeNode(s, "TapArea", kit::Fill(), clear);
  tapArea.SetRaycastTarget(true);
  engine::Button& tap = tapArea.GetObject().AddComponent<engine::Button>();
  tap.SetTargetGraphic(&tapArea);
  PanelCardPack* p = &screen;
  kit::Bind(tapArea.GetObject(), tap.onClick, [p] { p->OnTap(); });
  BuildRevealedCard(s, screen);
  BuildPack(s, screen);
  BuildTapHint(s, screen);
  BuildReview(o, screen);
  if (w.tables != nullptr) BuildReveal(o, screen, w.portraits, *w.tables, w.assets / "models" / "dogs");
  BuildBanner(o, screen);
  BuildConfetti(o, screen);

  Wire(screen, ui, panel, hudScreen, w);
  std::vector<Panel*> panels = ui.allPanels;
  panels.push_back(&panel);
  ui.AdoptPanels(std::move(panels));
  ui.panelCardPack = &panel;
  return screen;
}

void OpenCardPack(UIManager& ui, Panel* from, PackType type, const std::vector<Drop>* drops) {
  if (ui.panelCardPack == nullptr) return;
  auto* screen = ui.panelCardPack->GetObject().GetComponent<PanelCardPack>();
  if (screen == nullptr || screen->pack == nullptr) return;
  CardManager* cards = CardManager::instance;
  if (drops != nullptr && cards != nullptr) {
    if (PackTypeClass* kind = cards->PackOf(type)) kind->drops = *drops;
  }
  ui.panelBefore = from;
  if (from != nullptr) ui.Hide(from);
  screen->pack->type = type;
  ui.Show(ui.panelCardPack);
}

}  // namespace paw::panels
