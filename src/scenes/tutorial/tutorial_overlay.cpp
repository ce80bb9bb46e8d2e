#include "scenes/tutorial/tutorial_overlay.h"

#include <algorithm>
#include <memory>
#include <string>

#include <glm/geometric.hpp>

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/collection/panel_card_pack.h"
#include "game/core/game_manager.h"
#include "game/presentation/audio_manager.h"
#include "game/presentation/earn_effect.h"
#include "game/progression/prestige_manager.h"
#include "game/services/analytics_manager.h"
#include "game/tables/game_tables.h"
#include "game/ui/hole_effect.h"
#include "game/ui/indicator_manager.h"
#include "game/ui/panel.h"
#include "game/ui/panel_add_dogs.h"
#include "game/ui/panel_choice.h"
#include "game/ui/panel_construction.h"
#include "game/ui/popup_branding.h"
#include "game/ui/tap_animation.h"
#include "game/ui/tutorial.h"
#include "game/ui/tutorial_rules.h"
#include "game/ui/ui_manager.h"
#include "game/world/camera_controller.h"
#include "game/world/generator.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/portraits.h"
#include "scenes/scenes.h"
#include "scenes/world/hotel_world.h"

namespace paw::scenes {

namespace {

using kit::At;
using kit::Centre;
using kit::Fill;
using kit::Hex;

// The overlay draws over every panel, toast and the currency bar.
constexpr int kOverlayOrder = 50;
constexpr int kRevealOrder = 60;  // the opening reveal covers even the overlay's first fade

// The dimmer, top and bottom, and how strongly it tints the world with and without a spotlight.
constexpr uint32_t kDimTop = 0x2A1290, kDimBottom = 0x1C0A5E;
constexpr float kDimAlpha = 0.78f;
constexpr float kTextStepAlpha = 0.55f;  // the overlay's tint before any step has set its own
// The camera's focus: its hole closes from past the screen's edges to this scale while the world darkens.
constexpr float kFocusScale = 12, kFocusDimAlpha = 0.7f, kFocusSeconds = 0.7f;

// The speech band: the cream collar sprite is 372 tall, its band from 6 to 336.
constexpr float kBandHeight = 372;
constexpr float kTextSize = 50;
constexpr std::string_view kInkMarkup = "<color=#46285F>", kCloseColour = "</color>";
constexpr glm::vec2 kTextInsets{70, 62};  // sides, and above and below inside the band
// The host's bust stands on the band's top at the right, its cut side hidden behind the band.
constexpr glm::vec2 kHostSize{600, 600};
constexpr glm::vec2 kHostAt{-10, -40};
constexpr glm::vec2 kNameTagSize{350, 88};
constexpr glm::vec2 kNameTagAt{70, -10};
constexpr float kNameSize = 44;
constexpr std::string_view kHostPortrait = "bulldog-0";
constexpr std::string_view kHotelSign = "Hotel Sign";

// The spotlight's pieces round its 50-unit hole reach far past any screen at the smallest scale.
constexpr float kFar = 4000;
// The hole's picture is drawn this much larger than its design size, so that the clear oval in it holds a
// whole rectangular target, corners and all; the touch area in it keeps the design size (the target's).
constexpr float kHoleArtScale = 1.6f;
constexpr float kRevealStartScale = 3;
// The touch area in the hole is all but clear: a finger (and the driver) only finds what it can see.
constexpr float kCentreAlpha = 0.02f;

// The fingers, the pop ring and the arrow.
constexpr glm::vec2 kFingerSize{170, 170};
constexpr glm::vec2 kFingerTip{0.22f, 0.86f};  // the hand icon's fingertip, as a pivot
constexpr float kPopSize = 60, kPopRing = 7;
constexpr glm::vec2 kArrowSize{150, 150};
// How far ahead of a step's world target the camera looks (world units along the ground), and how fast it
// gets there.
constexpr float kTargetLowering = 8, kTargetFocusSeconds = 0.7f;
// How long the camera takes to draw back to the whole hotel when the tutorial hands it over.
constexpr float kFrameHotelSeconds = 1.5f;

glm::vec4 Dim(float alpha) {
  glm::vec4 c = Hex(kDimBottom);
  c = glm::mix(c, Hex(kDimTop), 0.5f);
  c.a = alpha;
  return c;
}

std::vector<engine::UiGradient::Key> DimGradient(float alpha) {
  // The gradient runs bottom to top.
  return {{0, Hex(kDimBottom, alpha)}, {0.15f, Hex(kDimBottom, alpha)}, {1, Hex(kDimTop, alpha)}};
}

engine::Image& PlainImage(engine::Object& parent, std::string name, const kit::Place& place, glm::vec4 colour) {
  engine::Image& image = kit::Node(parent, std::move(name), place).GetObject().AddComponent<engine::Image>();
  image.SetColor(colour);
  image.SetRaycastTarget(false);
  return image;
}

engine::Image& SpriteImage(engine::Object& parent, std::string name, const kit::Place& place,
                           const std::string& sprite) {
  if (engine::Image* image = kit::SpriteNode(parent, name, place, sprite)) return *image;
  return PlainImage(parent, std::move(name), place, glm::vec4(1, 1, 1, 0));
}

// A touch area that calls `onTap` (no sound of its own: the tutorial plays the click it should).
engine::Button& TouchArea(engine::Object& on, std::function<void()> onTap) {
  engine::Button& button = on.AddComponent<engine::Button>();
  kit::Bind(on, button.onClick, std::move(onTap));
  return button;
}

// The spotlight: the 50-unit hole with the frame pieces round it, its rim and, for the tutorial, the touch
// area in its middle.
HoleEffect& BuildSpotlight(engine::Object& parent, std::string name, Tutorial* tutorial) {
  const glm::vec2 art(tutorial::kHoleDesignSize * kHoleArtScale);
  engine::Image& hole = SpriteImage(parent, std::move(name), Centre({0, 0}, art), "spotlight");
  hole.SetColor(glm::vec4(0));
  engine::Object& o = hole.GetObject();
  hole.Rect().SetAnchors({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, art});
  HoleEffect& effect = o.AddComponent<HoleEffect>();
  effect.myImage = &hole;
  effect.myTransform = &hole.Rect();
  const glm::vec4 clear(0);
  const float side = art.y;
  // Above and below reach across; left and right fill the hole's own height.
  effect.images = {
      &PlainImage(o, "SpotlightAbove", {{0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {0, 0}, {kFar, kFar}}, clear),
      &PlainImage(o, "SpotlightBelow", {{0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, 0}, {kFar, kFar}}, clear),
      &PlainImage(o, "SpotlightLeft", {{0, 0.5f}, {0, 0.5f}, {1, 0.5f}, {0, 0}, {kFar, side}}, clear),
      &PlainImage(o, "SpotlightRight", {{1, 0.5f}, {1, 0.5f}, {0, 0.5f}, {0, 0}, {kFar, side}}, clear),
  };
  if (tutorial != nullptr) {
    effect.rim = &SpriteImage(o, "Rim", Fill(), "spotlight-rim");
    // The frame pieces are the hole's children: a finger on any of them reaches the hole's own touch area.
    TouchArea(o, [tutorial] { tutorial->TapOutsideCenter(); });
    engine::Image& centre = PlainImage(o, "TutorialSpotlight", Centre({0, 0}, glm::vec2(tutorial::kHoleDesignSize)),
                                       glm::vec4(1, 1, 1, kCentreAlpha));
    engine::RectTransform& rect = centre.Rect();
    rect.SetAnchors({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, glm::vec2(tutorial::kHoleDesignSize)});
    TouchArea(centre.GetObject(), [tutorial] {
      tutorial->SoundButton();
      tutorial->TapCenter();
    });
    centre.GetObject().AddComponent<TutorialButton>().tutorial = tutorial;
    effect.centerButton = &centre;
  }
  effect.SetRaycastTargetStatus(false);
  return effect;
}

TapAnimation& BuildFinger(engine::Object& parent, std::string name, TapAnimation::Type type) {
  engine::RectTransform& at = kit::Node(parent, std::move(name), Centre({0, 0}, {0, 0}));
  at.SetAnchors({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  engine::Object& o = at.GetObject();
  engine::ShapeStyle ring;
  ring.radius = engine::ShapeStyle::kPill;
  ring.ringThickness = kPopRing;
  ring.faceTop = ring.faceBottom = glm::vec4(1);
  engine::Shape& pop = kit::ShapeNode(o, "Pop", Centre({0, 0}, glm::vec2(kPopSize)), ring);
  pop.Rect().SetAnchors({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, glm::vec2(kPopSize)});
  pop.SetRaycastTarget(false);
  engine::Text& finger = kit::Icon(o, "Finger", "hand", Centre({0, 0}, kFingerSize));
  finger.Rect().SetAnchors({{0.5f, 0.5f}, {0.5f, 0.5f}, kFingerTip, {0, 0}, kFingerSize});
  finger.SetRaycastTarget(false);
  TapAnimation& hint = o.AddComponent<TapAnimation>();
  hint.type = type;
  hint.fingerImage = &finger;
  hint.fingerRT = &finger.Rect();
  hint.popImage = &pop;
  hint.popRT = &pop.Rect();
  o.SetActive(false);
  return hint;
}

// The speech band with the host above it and his name tag on its edge.
void BuildDialogue(engine::Object& overlay, Tutorial& t, const SceneContext& context) {
  engine::RectTransform& box =
      kit::Node(overlay, "Dialogue", {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, kBandHeight}});
  engine::Object& o = box.GetObject();
  t.dialogueBox = &box;
  // The host first, so that the band hides where his bust is cut.
  engine::RectTransform& host = kit::Node(o, "Host", At({1, 1}, kHostAt, kHostSize));
  host.SetPivot({1, 0});
  t.avatar = &host.GetObject();
  engine::Image& picture = PlainImage(host.GetObject(), "Portrait", Fill(), glm::vec4(1));
  picture.SetPreserveAspect(true);
  t.avatarImage = &picture;
  if (context.portraits != nullptr) {
    PortraitLibrary& portraits = *context.portraits;
    t.avatarSprites.push_back(portraits.Has(kHostPortrait, PortraitSize::Photo)
                                  ? portraits.Get(kHostPortrait, PortraitSize::Photo)
                                  : portraits.Get(kHostPortrait, PortraitSize::Avatar));
  }
  // The stitched cream collar, or a plain cream band without the sprites.
  if (kit::SpriteNode(o, "Band", Fill(), "collar-cream", true) == nullptr) kit::Box(o, "Band", Fill({0, 36, 0, 6}), 0);
  engine::TextFormat words = kit::OnCream(kTextSize);
  words.wrap = true;
  t.dialogueText = &kit::Label(o, "Text", "", Fill({kTextInsets.x, kTextInsets.y, kTextInsets.x, kTextInsets.y}), words,
                               glm::vec4(1));
  engine::Shape& tag = kit::ShapeNode(o, "NameTag", At({0, 1}, kNameTagAt, kNameTagSize),
                                      kit::ButtonStyle(kit::Tone::Gold, kNameTagSize.y));
  tag.SetRaycastTarget(false);
  engine::TextFormat name = kit::OnColour(kNameSize, kit::ColoursOf(kit::Tone::Gold).line);
  name.wrap = false;
  t.avatarNameText = &kit::Label(tag.GetObject(), "Name", "", Fill({18, 14, 18, 4}), name);
}

// The steps' action words, bound. Each returns whether the list goes on: a press on a button that cannot
// take it yet (still sliding in, or unaffordable) stops the rest, so a chain never runs past what did not
// happen.
using Step = std::function<bool()>;

struct ActionContext {
  Tutorial* tutorial;
  GameManager* hub;
  UIManager* ui;
  engine::Object* hotelSign;  // a tap on it opens the branding popup
};

Step BindWord(const std::string& action, engine::Object* target, const ActionContext& c) {
  Tutorial* t = c.tutorial;
  GameManager* hub = c.hub;
  UIManager* ui = c.ui;
  const std::string word = action.substr(0, action.find(' '));
  if (word == "Hide") return [t] { return t->Hide(), true; };
  if (word == "Show") {
    std::string tag = action.substr(word.size() + 1);
    return [t, tag] { return t->Show(tag), true; };
  }
  if (word == "PressTarget") {
    return [t, target] {
      auto* button = target != nullptr ? target->GetComponent<engine::Button>() : nullptr;
      if (button == nullptr || !button->IsInteractable()) return false;
      t->PressTargetedButton();
      return true;
    };
  }
  if (word == "TapTarget") {
    return [target] {
      CameraController* camera = CameraController::instance;
      if (camera == nullptr || target == nullptr) return false;
      return camera->RouteHit(*target, target->GetTransform().Position()), true;
    };
  }
  if (word == "FocusOnFirstClient") return [hub] { return hub->FocusOnFirstClient(), true; };
  if (word == "FocusOnSecondClient") return [hub] { return hub->FocusOnSecondClient(), true; };
  if (word == "FadeHotelShell") return [hub] { return hub->FadeHotelShell(), true; };
  if (word == "ShowDividend") return [hub] { return hub->SetDividendBonusIndicator(true), true; };
  if (word == "FocusOnTarget") {
    return [target] {
      // The camera brings the target into view a little below the middle, so that the speech band above
      // leaves it clear.
      CameraController* camera = CameraController::instance;
      if (camera == nullptr || target == nullptr) return true;
      glm::vec3 ahead = camera->myTransform->Forward();
      ahead.y = 0;
      if (glm::length(ahead) > 0) ahead = glm::normalize(ahead) * kTargetLowering;
      camera->FocusOnObject(target->GetTransform(), ahead, false, false, kTargetFocusSeconds, 0, true);
      return true;
    };
  }
  if (word == "FrameHotel") {
    return [] {
      // The camera draws back to the whole hotel, the view the player will find it in from now on.
      CameraController* camera = CameraController::instance;
      if (camera != nullptr) PanCameraHome(camera->orthoSizeUser, kFrameHotelSeconds);
      return true;
    };
  }
  if (word == "PayDividend") {
    return [] {
      if (IndicatorManager::instance != nullptr) IndicatorManager::instance->ShowDividendForTutorial(true);
      return true;
    };
  }
  if (word == "OpenBranding") {
    engine::Object* sign = c.hotelSign;
    return [ui, sign] {
      // Unless the popup is what showed the step, a tap on the sign opens it as the player's own would.
      CameraController* camera = CameraController::instance;
      if (UIManager::IsActive(ui->panelBranding) || camera == nullptr || sign == nullptr) return true;
      return camera->RouteHit(*sign, sign->GetTransform().Position()), true;
    };
  }
  if (word == "OpenMainScreen") {
    return [ui] {
      ui->Show(ui->panelInGame);
      ui->ShowCurrencyIndicator();
      ui->SetCurrencyIndicatorButtons(true);
      return true;
    };
  }
  return [] { return true; };  // the table's loader lets no other word through
}

std::vector<Tutorial::Action> BindList(const std::vector<std::string>& words, engine::Object* target,
                                       const ActionContext& c) {
  if (words.empty()) return {};
  std::vector<Step> steps;
  steps.reserve(words.size());
  for (const std::string& action : words) steps.push_back(BindWord(action, target, c));
  return {[steps] {
    for (const Step& step : steps)
      if (!step()) return;
  }};
}

Tutorial::Instruction MakeInstruction(const TutorialInstruction& record, const engine::Scene& scene,
                                      const ActionContext& c) {
  Tutorial::Instruction step;
  step.tag = record.tag;
  step.type = record.type;
  step.hasAvatar = record.hasAvatar;
  step.hasText = record.hasText;
  step.avatarIndex = record.avatarIndex;
  step.avatarName = record.avatarName;
  step.avatarSoundIndex = record.avatarSoundIndex;
  step.avatarPositionY = record.avatarPositionY;
  // The words' colour is the band's ink; a coloured word goes back to it.
  step.text = std::string(kInkMarkup) + record.text;
  for (size_t at = step.text.find(kCloseColour); at != std::string::npos; at = step.text.find(kCloseColour, at))
    step.text.replace(at, kCloseColour.size(), kInkMarkup);
  step.target = record.target.empty() ? nullptr : FindTarget(scene, record.target);
  step.hasTarget = step.target != nullptr;
  step.hasFocusOverlay = record.hasFocusOverlay && step.target != nullptr;
  step.tapAnimationType = record.tapAnimationType == "World" ? Tutorial::TapAnimationType::World
                          : record.tapAnimationType == "UI"  ? Tutorial::TapAnimationType::UI
                                                             : Tutorial::TapAnimationType::None;
  step.hasArrow = record.hasArrow;
  step.blocksRaycasts = record.blocksRaycasts;
  step.focusDelay = record.focusDelay;
  step.tapAnimationDelay = record.tapAnimationDelay;
  // With a spotlight only its pieces dim; a step that only talks tints the whole screen lightly.
  step.colorFocus = Dim(kDimAlpha);
  step.backgroundGradient = DimGradient(step.hasFocusOverlay ? 0 : record.tint);
  step.actionOnStart = BindList(record.onStart, step.target, c);
  step.actionOnTapAnywhere = BindList(record.onTapAnywhere, step.target, c);
  step.actionOnTapCenter = BindList(record.onTapCenter, step.target, c);
  step.actionOnTapOutsideCenter = BindList(record.onTapOutsideCenter, step.target, c);
  step.hasActionOnStart = !step.actionOnStart.empty();
  step.hasActionOnTapAnywhere = !step.actionOnTapAnywhere.empty();
  step.hasActionOnTapCenter = !step.actionOnTapCenter.empty();
  step.hasActionOnTapOutsideCenter = !step.actionOnTapOutsideCenter.empty();
  return step;
}

glm::vec2 WorldToCanvas(glm::vec3 world) {
  const CameraController* camera = CameraController::instance;
  return camera != nullptr ? camera->WorldToCanvasPosition(world) : glm::vec2(0);
}

template <class T>
T* FindComponent(const engine::Scene& scene) {
  T* found = nullptr;
  scene.ForEachObject([&found](engine::Object& object) {
    if (found == nullptr) found = object.GetComponent<T>();
  });
  return found;
}

// Every part of the game that shows a step, hides one or asks whether one was shown.
void BindShowers(const engine::Scene& scene, Tutorial& tutorial, UIManager& ui) {
  Tutorial* t = &tutorial;
  ui.tutorial.object = &tutorial.GetObject();
  ui.tutorial.hideWorldHint = [t] {
    if (t->tapAnimationWorld != nullptr) t->tapAnimationWorld->GetObject().SetActive(false);
  };
  auto show = [t](const std::string& tag) { t->Show(tag); };
  Generator::bindings.tutorialHasShown = [t](std::string_view tag) { return t->HasShown(tag); };
  Generator::bindings.tutorialHide = [t] { t->Hide(); };
  Generator::bindings.tutorialShow = [t](std::string_view tag) { t->Show(tag); };
  if (auto* construction = FindComponent<PanelConstruction>(scene)) construction->hooks.tutorialShow = show;
  if (auto* prestige = FindComponent<PrestigeManager>(scene)) prestige->hooks.tutorialShow = show;
  if (auto* branding = FindComponent<PopupBranding>(scene)) branding->hooks.tutorialShow = show;
  if (auto* choice = FindComponent<PopupChoice>(scene)) choice->bindings.tutorialShow = show;
  if (auto* creator = FindComponent<PanelAddDogs>(scene)) creator->hooks.tutorialShow = show;
  // The pack screen's card steps take the colour of the card that called them; the tint comes just before
  // the step it belongs to.
  if (auto* pack = FindComponent<PanelCardPack>(scene)) {
    auto tint = std::make_shared<glm::vec4>(1);
    pack->hooks.tintTutorial = [tint](glm::vec4 colour) { *tint = colour; };
    pack->hooks.tutorialShow = [t, tint](const std::string& tag) { t->ShowTinted(tag, *tint); };
  }
}

// The camera's focus dims the hotel round the middle of the screen, where it brings what it looks at: a
// spotlight of its own over the world and its signs but under the interface, which never takes a finger.
void BuildFocusDimming(const engine::Scene& scene, engine::Object& canvasRoot, const UIManager& ui) {
  CameraController* camera = FindComponent<CameraController>(scene);
  if (camera == nullptr) return;
  HoleEffect& focus = BuildSpotlight(canvasRoot, "FocusSpotlight", nullptr);
  if (ui.panelInGame != nullptr) focus.GetObject().SetSiblingIndex(ui.panelInGame->GetObject().SiblingIndex());
  focus.GetObject().SetActive(false);
  HoleEffect* f = &focus;
  camera->focusEffect = f;
  camera->hooks.showSpotlight = [f](float anchorY) {
    f->myTransform->SetAnchoredPosition({0, anchorY});
    f->Show(glm::vec3(HoleEffect::kOpenScale), glm::vec3(kFocusScale), glm::vec4(0), glm::vec4(0, 0, 0, kFocusDimAlpha),
            kFocusSeconds, engine::Ease::OutCubic, false);
  };
  camera->hooks.hideSpotlight = [f](float delay) { f->Hide(delay); };
}

}  // namespace

engine::Object* FindTarget(const engine::Scene& scene, std::string_view target) {
  const size_t slash = target.find('/');
  const std::string_view first = target.substr(0, slash);
  engine::Object* active = nullptr;
  engine::Object* any = nullptr;
  scene.ForEachObject([&](engine::Object& object) {
    if (object.Name() != first) return;
    if (any == nullptr) any = &object;
    if (active == nullptr && object.ActiveInHierarchy()) active = &object;
  });
  engine::Object* found = active != nullptr ? active : any;
  if (found == nullptr || slash == std::string_view::npos) return found;
  const std::string_view rest = target.substr(slash + 1);
  std::vector<engine::Object*> open{found};
  while (!open.empty()) {
    engine::Object* o = open.front();
    open.erase(open.begin());
    if (o != found && o->Name() == rest) return o;
    for (engine::Object* child : o->Children()) open.push_back(child);
  }
  return nullptr;
}

Tutorial& BuildTutorial(engine::Scene& scene, const SceneContext& context, GameManager& hub, UIManager& ui,
                        engine::Object& canvasRoot) {
  // The overlay: its tint takes taps anywhere while a step blocks the world.
  engine::Image& background = PlainImage(canvasRoot, "Tutorial", Fill(), glm::vec4(1));
  engine::Object& o = background.GetObject();
  background.Rect().SetPivot({0.5f, 0.5f});
  background.SetRaycastTarget(true);
  auto& canvas = o.AddComponent<engine::Canvas>();
  canvas.SetSorting(true, kOverlayOrder);
  auto& raycaster = o.AddComponent<engine::GraphicRaycaster>();
  auto& group = o.AddComponent<engine::CanvasGroup>();
  auto& gradient = o.AddComponent<engine::UiGradient>();
  gradient.SetAngle(90);
  gradient.SetKeys(DimGradient(kTextStepAlpha));
  Tutorial& t = o.AddComponent<Tutorial>();
  t.myCanvasGroup = &group;
  t.backgroundGradient = &gradient;
  t.canvas = &canvas;
  t.raycaster = &raycaster;
  TouchArea(o, [tp = &t] {
    tp->SoundButton();
    tp->TapAnywhere();
  });

  // Back to front: the spotlight, the arrow over it, the speech band, the fingers on top.
  t.focusEffect = &BuildSpotlight(o, "Spotlight", &t);
  t.focusEffect->worldToCanvas = WorldToCanvas;
  engine::RectTransform& arrowAnchor = kit::Node(o, "ArrowAnchor", Centre({0, 0}, {0, 0}));
  arrowAnchor.SetAnchors({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {kit::kScreenWidth * 4, 0}, {0, 0}});
  t.focusEffect->companion = &arrowAnchor;
  engine::Text& arrow = kit::Icon(arrowAnchor.GetObject(), "Arrow", "arrow-down", Centre({0, 0}, kArrowSize));
  arrow.Rect().SetAnchors({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, Tutorial::kArrowFrom, kArrowSize});
  arrow.SetRaycastTarget(false);
  t.arrow = &arrow.Rect();
  t.arrowImage = &arrow;
  BuildDialogue(o, t, context);
  t.tapAnimationUI = &BuildFinger(o, "FingerUI", TapAnimation::Type::UI);
  t.tapAnimationWorld = &BuildFinger(o, "FingerWorld", TapAnimation::Type::World);
  t.tapAnimationWorld->worldToCanvas = WorldToCanvas;

  // The steps, their targets found now that the scene stands.
  const ActionContext actions{&t, &hub, &ui, FindTarget(scene, kHotelSign)};
  for (const TutorialInstruction& record : context.tables->tutorial.instructions)
    t.instructions.push_back(MakeInstruction(record, scene, actions));

  t.hooks.recorded = [h = &hub, u = &ui](const std::vector<std::string>& shown, bool done) {
    const bool finished = done && !h->loaded.ftueDone;
    h->loaded.instructionsShown = shown;
    h->loaded.ftueDone = done;
    // The last step's own start actions run before it is recorded, while the currency bar's buttons still
    // refuse to come on: they are handed over here, the moment the tutorial is done.
    if (finished) u->SetCurrencyIndicatorButtons(true);
  };
  t.hooks.playVoice = [](int voice) {
    if (AudioManager::instance != nullptr) AudioManager::instance->PlayBulldogSound(voice);
  };
  t.hooks.voiceCount = [] {
    return AudioManager::instance != nullptr ? static_cast<int>(AudioManager::instance->bulldogSounds.size()) : 0;
  };
  t.hooks.random = [](int below) { return engine::World::Current().GetRandom().Range(0, below); };
  t.hooks.soundButton = [] {
    if (AudioManager::instance != nullptr) AudioManager::instance->SoundButton();
  };
  t.hooks.stepCompleted = [](const std::string& tag, const std::string& type) {
    AnalyticsManager::EventProgression(platform::ProgressionStatus::Complete, tag, type, "", -1);
  };
  // The spotlight's middle takes the target's name, so that a finger (and a play script) taps the target
  // by its own name through it.
  engine::Object* centre = t.focusEffect->centerButton != nullptr ? &t.focusEffect->centerButton->GetObject() : nullptr;
  t.hooks.shown = [centre](const Tutorial::Instruction& step) {
    if (centre != nullptr) centre->SetName(step.target != nullptr ? step.target->Name() : "TutorialSpotlight");
  };
  o.SetActive(false);

  // The opening reveal, over everything: an iris that opens on the hotel.
  engine::RectTransform& revealLayer = kit::Node(canvasRoot, "Reveal", Fill());
  revealLayer.GetObject().AddComponent<engine::Canvas>().SetSorting(true, kRevealOrder);
  HoleEffect& reveal = BuildSpotlight(revealLayer.GetObject(), "RevealHole", nullptr);
  for (engine::Graphic* piece : reveal.images) piece->SetColor(Dim(1));
  reveal.myImage->SetColor(Dim(1));
  reveal.myTransform->SetLocalScale(glm::vec3(kRevealStartScale));
  engine::Image& cover = PlainImage(revealLayer.GetObject(), "Cover", Fill(), Dim(1));
  reveal.cover = &cover;
  hub.tutorial = &t;
  hub.holeEffect = &reveal;
  BuildFocusDimming(scene, canvasRoot, ui);

  engine::Object* cashBurst = FindTarget(scene, "EarnEffectCash");
  EarnEffect* earn = cashBurst != nullptr ? cashBurst->GetComponent<EarnEffect>() : nullptr;
  hub.arrivals.flyCashFrom = [earn](glm::vec3 world) {
    if (earn != nullptr) earn->Animate(WorldToCanvas(world));
  };
  // The tutorial's dividend pays through the same coins, which credit it as they land.
  if (auto* signs = FindComponent<IndicatorManager>(scene); signs != nullptr) {
    if (earn != nullptr)
      signs->earnAndAnimate = [earn](int amount, glm::vec2 from) { earn->EarnAndAnimate(Ombrix(amount), from); };
    // Paid, the coin goes through the hub, which also starts the wait for the next one.
    signs->setDividendBonusIndicator = [h = &hub](bool shown) { h->SetDividendBonusIndicator(shown); };
  }
  BindShowers(scene, t, ui);
  return t;
}

}  // namespace paw::scenes
