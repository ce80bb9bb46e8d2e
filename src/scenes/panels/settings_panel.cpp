/*
 * Builds the settings screen as one scrolling list and ties it to the services behind it.
 * BuildSettingsPanel makes the panel and its PanelSettings component, has Wire fill the
 * component's hooks and device details, then runs four box builders that share a Column, a cursor
 * moving down the list as pieces are added. The builders store pointers to their sliders, switches
 * and texts in PanelSettings and route changes to its methods. Wire has to run before the boxes,
 * because the version row prints text that Wire sets. At the end the content takes the height the
 * Column has used, and the UI manager, the audio manager and the hub are pointed at the panel.
 */
#include "scenes/panels/settings_panel.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/text.h"
#include "engine/input/touch.h"
#include "engine/scene/object.h"
#include "game/core/game_manager.h"
#include "game/presentation/audio_manager.h"
#include "game/services/game_services_manager.h"
#include "game/services/live_ops_manager.h"
#include "game/ui/button_animate.h"
#include "game/ui/panel.h"
#include "game/ui/panel_settings.h"
#include "game/ui/ui_manager.h"
#include "platform/services.h"
#include "scenes/kit/kit.h"

namespace paw::panels {

namespace {

using kit::Tone;
constexpr float W = kit::kScreenWidth;
constexpr float H = kit::kScreenHeight;
constexpr uint32_t kSheetTop = 0x3F8CF0, kSheetBottom = 0x2A1F9E;  // a sky blue into the evening

// The list: from under the title plaque to over the close button.
constexpr float kListTop = 310, kListBottom = 1730;  // from the top of the screen
constexpr float kBoxWidth = W - 2 * kit::kSideMargin;
constexpr float kBoxGap = 28;
constexpr float kHeadingHeight = 64;
constexpr float kRowHeight = 124;
constexpr float kBoxPadding = 24;
constexpr float kIconDisc = 92;
// The disc starts at 34 and is 92 wide, so it ends at 126 and the text begins 24 further right.
constexpr float kRowTextLeft = 150;  // the row's label starts right of its icon

// A list being filled from its top: each piece takes the next stretch of the content's height.
struct Column {
  engine::Object* content = nullptr;
  float y = 0;  // used so far, from the top

  // Places the piece at the present `y` and only then moves `y` on, so the order of the calls is
  // the order on the screen. The offset is negative because y grows upwards while the list fills
  // downwards.
  engine::Object& Next(std::string name, float height) {
    engine::Object& o =
        kit::Node(*content, std::move(name), kit::At({0.5f, 1}, {0, -y}, {kBoxWidth, height})).GetObject();
    y += height;
    return o;
  }
  void Gap(float height) { y += height; }
};

// A section: its heading on the gradient, then a cream box of `rows` rows (or of `height`).
engine::Object& Section(Column& column, const std::string& name, const std::string& heading, float height) {
  // A section uses 64 for the heading, then `height`, then a gap of 28: the sound box of three
  // rows is 420 high and moves the column on by 512.
  kit::Label(
      column.Next(name + "Heading", kHeadingHeight), "Label", heading, kit::Fill({12, 0, 12, 0}),
      [] {
        engine::TextFormat f = kit::OnColour(kit::type::kHeading - 8);
        f.align = engine::TextAlign::kLeft;
        return f;
      }(),
      kit::Hex(kit::colour::kSun));
  engine::Object& slot = column.Next(name, height);
  engine::Shape& box = kit::Box(slot, "Box", kit::Fill(), 48);
  column.Gap(kBoxGap);
  // The box fills its slot, so rows placed against the returned object's top also line up with the
  // height passed in.
  return box.GetObject();
}

// Rows plus a padding of 24 above and below: three rows of 124 give 420, four give 544, and three
// of 140 give 468. A box with another row height must pass the same value here and to Row, or the
// last row misses the box's foot.
float BoxHeight(int rows, float rowHeight = kRowHeight) { return rows * rowHeight + 2 * kBoxPadding; }

// Row `index` of a box, counted from its top.
engine::Object& Row(engine::Object& box, const std::string& name, int index, float rowHeight = kRowHeight) {
  // Row 0 starts 24 below the box's top and row 2 at 24 + 2 * 124 = 272. The index is not checked
  // against the box, so the caller keeps it below the count given to BoxHeight.
  return kit::Node(box, name, kit::At({0.5f, 1}, {0, -kBoxPadding - index * rowHeight}, {kBoxWidth, rowHeight}))
      .GetObject();
}

engine::TextFormat RowText() {
  engine::TextFormat f = kit::OnCream(kit::type::kBody);
  f.align = engine::TextAlign::kLeft;
  // A label stays on one line; a long one would otherwise break and grow past the row's height.
  f.wrap = false;
  return f;
}

// The row's icon on a tone disc; returned so a switch can show a dimmed copy while it is off.
engine::Object& RowIcon(engine::Object& row, const std::string& name, Tone tone, const std::string& sprite) {
  engine::ShapeStyle disc = kit::ButtonStyle(tone, kIconDisc);
  disc.radius = engine::ShapeStyle::kPill;
  disc.shadowColour = glm::vec4(0);
  engine::Shape& shape = kit::ShapeNode(row, name, kit::At({0, 0.5f}, {34, 0}, glm::vec2(kIconDisc)), disc);
  // The icon's middle is 4 above the disc's own, at 50 of 92.
  kit::Icon(shape.GetObject(), "Icon", sprite, kit::Centre({kIconDisc / 2, kIconDisc / 2 + 4}, glm::vec2(64)));
  return shape.GetObject();
}

engine::Text& RowLabel(engine::Object& row, const std::string& text, float rightInset) {
  return kit::Label(row, "Label", text, kit::Fill({kRowTextLeft, 0, rightInset, 0}), RowText(),
                    kit::Hex(kit::colour::kTextOnCream));
}

// A slider row: icon, label, and the paw slider at the right.
engine::Slider& SliderRow(engine::Object& box, const std::string& name, int index, const std::string& sprite,
                          const std::string& label, float maxValue, std::function<void(float)> onChange,
                          float sliderRightInset = 48) {
  engine::Object& row = Row(box, name, index);
  RowIcon(row, "Icon", Tone::Blue, sprite);
  // The label gives up 520 at the right for the slider, which takes 420 plus an inset of 60 and so
  // leaves 40 between them.
  RowLabel(row, label, 520);
  constexpr glm::vec2 kSliderSize{420, 30};
  engine::Slider& slider =
      kit::PawSlider(row, "Slider" + name.substr(3), kit::At({1, 0.5f}, {-sliderRightInset - 12, 0}, kSliderSize),
                     maxValue, std::move(onChange));
  slider.SetRange(0, maxValue);
  slider.SetWholeNumbers(true);
  // The slider starts at its maximum without calling `onChange`, so building the panel doesn't
  // pass for the player moving it. The range is set first so that the value lies within it.
  slider.SetValueWithoutNotify(maxValue);
  return slider;
}

// A switch row: the icon lit while on and dimmed while off (the switch's two display groups), the label,
// and the switch at the right.
engine::Toggle& SwitchRow(engine::Object& box, const std::string& name, int index, Tone tone, const std::string& sprite,
                          const std::string& label, engine::Object*& enabled, engine::Object*& disabled,
                          std::function<void(bool)> onChange) {
  engine::Object& row = Row(box, name, index);
  // `enabled` and `disabled` are outputs: the caller passes PanelSettings' own pointers, and they
  // are filled here. Both discs lie in the same place in the row, so just one of them may be
  // active at a time. The row is built as on, which matches the `true` given to the switch below.
  enabled = &RowIcon(row, "Enabled", tone, sprite);
  disabled = &RowIcon(row, "Disabled", Tone::Grey, sprite);
  disabled->AddComponent<engine::CanvasGroup>().SetAlpha(0.6f);
  disabled->SetActive(false);
  RowLabel(row, label, 250);
  constexpr glm::vec2 kSwitchSize{176, 76};
  // The panel plays the high click for on and the low one for off.
  return kit::Switch(row, "Switch" + name.substr(3), kit::At({1, 0.5f}, {-36, 0}, kSwitchSize), true,
                     std::move(onChange), false);
}

void BuildAudioBox(Column& column, PanelSettings& s) {
  engine::Object& box = Section(column, "Audio", "SOUND", BoxHeight(3));
  s.sliderVolumeSound = &SliderRow(box, "RowSound", 0, "megaphone", "Effects", PanelSettings::kMaxVolumeLevel,
                                   [&s](float level) { s.SlideVolumeSound(level); });
  s.sliderVolumeMusic = &SliderRow(box, "RowMusic", 1, "show-dance", "Music", PanelSettings::kMaxVolumeLevel,
                                   [&s](float level) { s.SlideVolumeMusic(level); });
  // The frame rate's slider is shorter, to leave room for its label.
  engine::Object& row = Row(box, "RowFrameRate", 2);
  RowIcon(row, "Icon", Tone::Gold, "bolt");
  RowLabel(row, "Frame rate", 520);
  engine::Slider& rate = kit::PawSlider(row, "SliderFrameRate", kit::At({1, 0.5f}, {-222, 0}, {248, 30}), 1,
                                        [&s](float level) { s.SlideRefreshRate(level); });
  // A whole-number slider from 0 to 1 has just two positions, one for each choice of frame rate.
  // It starts at 1 without notifying, in step with the "60" the label is built with.
  rate.SetRange(0, 1);
  rate.SetWholeNumbers(true);
  rate.SetValueWithoutNotify(1);
  s.sliderRefreshRate = &rate;
  engine::TextFormat f = kit::OnCream(kit::type::kHeading - 6);
  f.wrap = false;
  s.textRefreshRate = &kit::Label(row, "Rate", "60 <size=75%>Hz</size>", kit::At({1, 0.5f}, {-24, 0}, {140, 80}), f,
                                  kit::Hex(kit::colour::kTextOnCream));
}

void BuildSwitchBox(Column& column, PanelSettings& s) {
  engine::Object& box = Section(column, "Play", "PLAY", BoxHeight(4));
  s.toggleVibration = &SwitchRow(box, "RowVibration", 0, Tone::Red, "heart", "Vibration", s.groupVibrationEnabled,
                                 s.groupVibrationDisabled, [&s](bool on) { s.SwitchVibration(on); });
  s.toggleTargetedAds =
      &SwitchRow(box, "RowTargetedAds", 1, Tone::Purple, "megaphone", "Targeted ads", s.groupTargetedAdsEnabled,
                 s.groupTargetedAdsDisabled, [&s](bool on) { s.SwitchTargetedAds(on); });
  s.toggleTapDogsToViewProfile = &SwitchRow(box, "RowTapDogs", 2, Tone::Gold, "dogs", "Tap a dog for its profile",
                                            s.groupTapDogsToViewProfileEnabled, s.groupTapDogsToViewProfileDisabled,
                                            [&s](bool on) { s.SwitchTapDogsToViewProfile(on); });
  s.toggleDoubleTapToZoom =
      &SwitchRow(box, "RowDoubleTap", 3, Tone::Green, "hand", "Double tap to zoom", s.groupDoubleTapToZoomEnabled,
                 s.groupDoubleTapToZoomDisabled, [&s](bool on) { s.SwitchDoubleTapToZoom(on); });
  // Off until the load says otherwise.
  kit::ShowSwitch(*s.toggleDoubleTapToZoom, false);
  // ShowSwitch is given the toggle and knows nothing of the two icon discs, so these are swapped
  // by hand. SwitchRow built the row as on, and without these lines the lit icon would stand
  // beside a switch that shows off.
  s.groupDoubleTapToZoomEnabled->SetActive(false);
  s.groupDoubleTapToZoomDisabled->SetActive(true);
}

void BuildServicesBox(Column& column, PanelSettings& s) {
  // Two lines of buttons and three paddings: 2 * 124 + 3 * 24 = 320. The first line starts at 24
  // and the second at 2 * 24 + 124 = 172, each 116 high, so the second ends at 288.
  constexpr float kHeight = 2 * kRowHeight + 3 * kBoxPadding;
  engine::Object& box = Section(column, "Services", "GAME SERVICES", kHeight);
  constexpr glm::vec2 kWide{kBoxWidth - 2 * kBoxPadding - 16, 116};
  kit::ButtonParts logIn = kit::ToneButton(box, "ButtonLogIn", kit::At({0.5f, 1}, {0, -kBoxPadding}, kWide),
                                           Tone::Green, kit::IconMarkup("trophy") + " SIGN IN", [] {
                                             // The instance is looked up at the press and not
                                             // captured, so the button also works when the manager
                                             // appears after the panel is built, and does nothing
                                             // while there is none.
                                             if (GameServicesManager::instance) GameServicesManager::instance->Login();
                                           });
  s.buttonLogIn = logIn.object;
  engine::ShapeStyle done = kit::BoxStyle(0xEDFFD2, 0xB4F08A, 40);
  // Takes exactly the place and size of the sign-in button, so one can stand in for the other. It
  // starts hidden, which leaves the button showing until the panel learns that the player is
  // signed in.
  engine::Shape& loggedIn = kit::ShapeNode(box, "BoxLoggedIn", kit::At({0.5f, 1}, {0, -kBoxPadding}, kWide), done);
  engine::TextFormat f = kit::OnCream(kit::type::kBody);
  kit::Label(loggedIn.GetObject(), "Label", kit::IconMarkup("tick") + " Signed in", kit::Fill({24, 0, 24, 0}), f,
             kit::Hex(0x1E6A2A));
  s.boxLoggedIn = &loggedIn.GetObject();
  loggedIn.GetObject().SetActive(false);

  // The two halves and the 24 between them add up to `kWide`, whose sides are 32 from the box's
  // edges, the same as `kBoxPadding + 8` below. The lower buttons therefore line up with the upper
  // one.
  const float half = (kWide.x - 24) / 2;
  const float y = -2 * kBoxPadding - kRowHeight;
  kit::ButtonParts board = kit::ToneButton(box, "ButtonLeaderboard", kit::At({0, 1}, {kBoxPadding + 8, y}, {half, 116}),
                                           Tone::Blue, kit::IconMarkup("stats") + " SCORES", [] {
                                             if (GameServicesManager::instance)
                                               GameServicesManager::instance->ShowLeaderboards();
                                           });
  board.object->AddComponent<engine::CanvasGroup>();
  s.buttonLeaderboard = board.animate;
  kit::ButtonParts medals =
      kit::ToneButton(box, "ButtonAchievements", kit::At({1, 1}, {-kBoxPadding - 8, y}, {half, 116}), Tone::Purple,
                      kit::IconMarkup("star") + " AWARDS", [] {
                        if (GameServicesManager::instance) GameServicesManager::instance->ShowAchievements();
                      });
  medals.object->AddComponent<engine::CanvasGroup>();
  s.buttonAchievements = medals.animate;
}

void BuildAccountBox(Column& column, PanelSettings& s) {
  constexpr float kAboutRow = 140;
  engine::Object& box = Section(column, "Account", "ABOUT", BoxHeight(3, kAboutRow));
  engine::TextFormat f = kit::OnCream(kit::type::kBody);
  f.align = engine::TextAlign::kLeft;
  f.wrap = false;
  f.lineSpacing = 0.1f;
  const glm::vec4 text = kit::Hex(kit::colour::kTextOnCream);
  constexpr glm::vec2 kSmall{220, 112};

  engine::Object& id = Row(box, "RowUserID", 0, kAboutRow);
  RowIcon(id, "Icon", Tone::Blue, "paw");
  // A dash holds the second line until an id is written here; the panel asks for it through the
  // `userId` hook.
  s.textUserID = &kit::Label(id, "Text", "<size=80%><b>USER ID</b></size>\n<alpha=#99>-",
                             kit::Fill({kRowTextLeft, 0, 270, 0}), f, text);
  kit::ToneButton(id, "ButtonCopy", kit::At({1, 0.5f}, {-kBoxPadding - 12, 0}, kSmall), Tone::Blue, "COPY",
                  [&s] { s.CopyUserID(); });

  engine::Object& version = Row(box, "RowVersion", 1, kAboutRow);
  RowIcon(version, "Icon", Tone::Purple, "info");
  // Reads the version once, while the row is built, so a later change to `s.info.appVersion`
  // doesn't reach this text by itself.
  s.textVersion = &kit::Label(version, "Text", "<size=80%><b>VER</b></size>\n<alpha=#99>v" + s.info.appVersion,
                              kit::Fill({kRowTextLeft, 0, 270, 0}), f, text);
  kit::ToneButton(version, "ButtonSupport", kit::At({1, 0.5f}, {-kBoxPadding - 12, 0}, kSmall), Tone::Gold, "HELP",
                  [&s] { s.RequestSupport(); });

  engine::Object& privacy = Row(box, "RowPrivacy", 2, kAboutRow);
  kit::ToneButton(privacy, "ButtonPrivacy", kit::At({0.5f, 0.5f}, {0, 0}, {kBoxWidth - 2 * kBoxPadding - 24, 112}),
                  Tone::Purple, "PRIVACY POLICY", [&s] { s.OpenPrivacyPolicy(); });
}

// Binds the panel's hooks to the services and the hub.
void Wire(PanelSettings& s, const SettingsWiring& w) {
  // The lambdas below copy the raw pointers they need and never hold `w`, which is the caller's
  // and may be gone once the panel is built. What the pointers lead to must outlive the panel. A
  // hook whose service is missing is left as it was, so the code that calls it has to allow for an
  // empty one.
  s.audio = w.audio;
  s.hooks.showToggle = [](engine::Toggle& toggle, bool on) { kit::ShowSwitch(toggle, on); };
  s.hooks.setFrameRate = w.setFrameRate;
  if (w.touch != nullptr) {
    engine::Touch* touch = w.touch;
    s.hooks.setTapThreshold = [touch](float seconds) { touch->SetTapThreshold(seconds); };
  }
  if (GameManager* hub = w.hub) {
    // The switch writes straight into the hub's loaded settings, so the rest of the game sees the
    // new value there without asking the panel.
    s.hooks.setTapDogsToViewProfile = [hub](bool on) { hub->loaded.tapDogsToViewProfile = on; };
    s.hooks.setDoubleTapToZoom = [hub](bool on) { hub->loaded.doubleTapToZoom = on; };
  }
  // With no manager the player counts as signed out, and the id in the next hook is an empty
  // string.
  s.hooks.signedIn = [] { return GameServicesManager::instance && GameServicesManager::instance->IsSignedIn(); };
  s.hooks.userId = [] { return LiveOpsManager::instance ? LiveOpsManager::instance->backendPlayerId : std::string(); };
  s.hooks.subscribeSignIn = [](std::function<void()> refresh) {
    // Without a manager there is nothing to listen to, and the caller gets an empty subscription
    // it can store like a real one.
    if (GameServicesManager::instance == nullptr) return engine::Subscription();
    return GameServicesManager::instance->onSignInSucceeded.Subscribe(std::move(refresh));
  };
  if (platform::Services* services = w.services) {
    if (services->ads) {
      platform::AdMediation* ads = services->ads.get();
      s.hooks.setAdConsent = [ads](bool on) { ads->SetConsent(on); };
    }
    if (services->system) {
      platform::System* system = services->system.get();
      s.hooks.setPrivacyConsent = [system](bool on) { system->SetPrivacyConsent(on); };
      s.hooks.copyToClipboard = [system](const std::string& text) { system->SetClipboard(text); };
      s.hooks.openUrl = [system](const std::string& url) { system->OpenUrl(url); };
    }
    s.info.supportAddress = services->settings.GetString("supportMail");
    s.info.privacyPolicyUrl = services->settings.GetString("privacyPolicyUrl");
  }
  const platform::DeviceInfo device = platform::DescribeDevice();
  s.info.deviceModel = device.model;
  s.info.operatingSystem = device.operatingSystem;
  s.info.appVersion = w.appVersion;
}

}  // namespace

PanelSettings& BuildSettingsPanel(engine::Object& canvasRoot, UIManager& ui, const SettingsWiring& wiring) {
  Panel& panel = MakePanel(canvasRoot, "PanelSettings");
  panel.animationsShow = Panel::FadeInAnimations();
  panel.animationsHide = Panel::FadeOutAnimations();
  engine::Object& o = panel.GetObject();
  PanelSettings& s = o.AddComponent<PanelSettings>();
  // Fills hooks and info before a row exists, as BuildAccountBox reads the version from them.
  Wire(s, wiring);
  UIManager* manager = &ui;
  Panel* self = &panel;
  kit::Sheet(o, kSheetTop, kSheetBottom, "SETTINGS", [manager, self] {
    // `panelInGame` is read when the sheet is closed, not now, so that panel may be built after
    // this one.
    manager->Hide(self);
    manager->Show(manager->panelInGame);
  });

  // The scrolling list between the plaque and the close button.
  kit::ScrollList list = kit::VerticalList(o, "List", kit::Band(kListTop, kListBottom), {W, 100});
  engine::RectTransform& content = *list.content;
  s.scrollRect = list.scroll;

  // Starts 8 down from the content's top. The sections then take 512, 636, 412 and 560, which
  // brings the column to 2128, more than the 1420 between the plaque and the close button, so the
  // list scrolls.
  Column column{&content.GetObject(), 8};
  BuildAudioBox(column, s);
  BuildSwitchBox(column, s);
  BuildServicesBox(column, s);
  BuildAccountBox(column, s);
  // The height is known only once the last box is in; until then the content has the 100 it was
  // created with. A new section must be added above this line, or it can't be scrolled to.
  content.SetSizeDelta({W, column.y});

  // The list handed over holds the panels already there and this one, so those adopted earlier
  // stay in it.
  std::vector<Panel*> panels = ui.allPanels;
  panels.push_back(&panel);
  ui.AdoptPanels(std::move(panels));
  ui.panelSettings = &panel;
  if (wiring.audio != nullptr) {
    // A change of music volume that begins in the audio manager runs through the same method as
    // the slider. This lambda and the hub's below hold a reference to `s`, so they must not be
    // called once the panel is gone.
    wiring.audio->slideVolumeMusic = [&s](float level) { s.SlideVolumeMusic(level); };
  }
  if (wiring.hub != nullptr) {
    GameManager* hub = wiring.hub;
    hub->hooks.applySettings = [&s, hub] { s.ApplyLoaded(*hub); };
  }
  return s;
}

}  // namespace paw::panels
