#include "scenes/game/game_scene.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/audio/sound_manifest.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/input/touch.h"
#include "engine/scene/scene.h"
#include "game/collection/card.h"
#include "game/collection/card_manager.h"
#include "game/collection/panel_card_pack.h"
#include "game/collection/panel_icon.h"
#include "game/core/color_manager.h"
#include "game/core/game_manager.h"
#include "game/core/ombrix_configurator.h"
#include "game/events/quiz_texts.h"
#include "game/presentation/audio_manager.h"
#include "game/presentation/audio_manager_scene.h"
#include "game/presentation/bonus_overlay.h"
#include "game/progression/prestige_manager.h"
#include "game/services/ads_manager.h"
#include "game/services/analytics_manager.h"
#include "game/services/attribution_manager.h"
#include "game/services/game_services_manager.h"
#include "game/services/native_manager.h"
#include "game/services/notification_manager.h"
#include "game/tables/game_tables.h"
#include "game/ui/list_helpers.h"
#include "game/ui/panel.h"
#include "game/ui/popups.h"
#include "game/ui/ui_manager.h"
#include "game/world/camera_controller.h"
#include "game/world/car_manager.h"
#include "game/world/client_manager.h"
#include "game/world/generator.h"
#include "platform/services.h"
#include "scenes/game/safe_area.h"
#include "scenes/hud/main_screen.h"
#include "scenes/kit/kit.h"
#include "scenes/panels/achievements_panel.h"
#include "scenes/panels/collection_panels.h"
#include "scenes/panels/dog_panels.h"
#include "scenes/panels/hotel_level_panels.h"
#include "scenes/panels/leaderboard_panel.h"
#include "scenes/panels/panels.h"
#include "scenes/panels/progression_panels.h"
#include "scenes/panels/quiz_panel.h"
#include "scenes/panels/show_panel.h"
#include "scenes/scenes.h"
#include "scenes/sprite_library.h"
#include "scenes/tutorial/tutorial_overlay.h"
#include "scenes/world/ambience.h"
#include "scenes/world/dividend_coin.h"
#include "scenes/world/guests.h"
#include "scenes/world/hotel_world.h"
#include "scenes/world/icon_statues.h"
#include "scenes/world/room_flash.h"
#include "scenes/world/room_taps.h"
#include "scenes/world/rooms.h"
#include "scenes/world/traffic.h"
#include "scenes/world/world_signs.h"

namespace paw::scenes {
namespace {

// The build's number, stored with the first play.
constexpr int kVersionCode = 1;

constexpr glm::vec4 kSkyTop{0.55f, 0.80f, 0.98f, 1};
constexpr glm::vec4 kSkyBottom{0.98f, 0.87f, 0.70f, 1};
constexpr float kTileAlpha = 0.05f;
// Root canvases draw lowest order first: the interface over the backdrop.
constexpr int kBackdropOrder = -10;
constexpr int kInterfaceOrder = 0;

// Wakes after every part of the scene is built and the hub has loaded the save: hands the UI manager every
// panel below it (whoever built them, in hierarchy order), then opens the main screen (the tutorial's
// progress decides whether it may open yet) as if the scene had been saved with it open, before the
// scene starts: the start sequence then closes it under a welcome back or a daily reward.
class InterfaceOpening : public engine::Component {
 public:
  explicit InterfaceOpening(UIManager& ui) : ui_(ui) {}

 protected:
  void Awake() override {
    ui_.AdoptPanels(ui_.GetObject().GetComponentsInChildren<Panel>(true));
    // The currency buttons wait for the first-time tutorial, whether or not the main screen may open.
    ui_.SetCurrencyIndicatorButtons(true);
    ui_.Show(ui_.panelInGame);
  }

 private:
  UIManager& ui_;
};

engine::Object& AddServiceAdapters(engine::Scene& scene, platform::Services& services) {
  engine::Object& adapters = scene.CreateObject("Services");
  if (services.ads) adapters.AddComponent<AdsManager>(*services.ads);
  if (services.analytics && services.ads) adapters.AddComponent<AnalyticsManager>(*services.analytics, *services.ads);
  if (services.attribution)
    adapters.AddComponent<AttributionManager>(*services.attribution, services.settings.GetString("attributionApiKey"));
  if (services.gameServices) adapters.AddComponent<GameServicesManager>(*services.gameServices);
  if (services.system) adapters.AddComponent<NativeManager>(*services.system);
  // Links in rich text open through the device's system, which outlives every scene.
  TextHyperlink::system = services.system.get();
  if (services.notifications) adapters.AddComponent<NotificationManager>(*services.notifications);
  return adapters;
}

AudioManager* AddAudio(engine::Scene& scene, const SceneContext& context, GameManager& hub) {
  if (!context.audio) return nullptr;
  engine::Object& sound = scene.CreateObject("Audio Manager");
  auto& manager = sound.AddComponent<AudioManager>();
  manager.haptics = context.services->haptics.get();
  manager.cameraRig = &hub.GetTransform();
  auto manifest = engine::ReadSoundManifest(context.assets / "audio" / "sounds.json");
  if (!manifest) spdlog::warn("the game's sounds are missing; the game scene is silent");
  BuildAudioSources(manager, *context.audio, manifest ? *manifest : engine::SoundManifest{});
  return &manager;
}

void AddBackdrop(engine::Scene& scene, const SpriteLibrary& sprites) {
  engine::Object& canvas = scene.CreateObject("Backdrop");
  canvas.ReplaceTransform<engine::RectTransform>();
  canvas.AddComponent<engine::Canvas>().SetSorting(true, kBackdropOrder);
  engine::Object& sky = scene.CreateObject("Sky", &canvas);
  auto& rect = sky.ReplaceTransform<engine::RectTransform>();
  engine::RectAnchors stretched;
  stretched.anchorMin = {0, 0};
  stretched.anchorMax = {1, 1};
  stretched.sizeDelta = {0, 0};
  rect.SetAnchors(stretched);
  sky.AddComponent<engine::Image>().SetRaycastTarget(false);
  auto& gradient = sky.AddComponent<engine::UiGradient>();
  gradient.SetColors(kSkyBottom, kSkyTop);
  gradient.SetAngle(90);
  engine::Object& paws = scene.CreateObject("Paws", &sky);
  paws.ReplaceTransform<engine::RectTransform>().SetAnchors(stretched);
  auto& tile = paws.AddComponent<engine::Image>();
  tile.SetSprite(sprites.Get("tile-paws"));
  tile.SetType(engine::ImageType::kTiled);
  tile.SetColor(glm::vec4(1, 1, 1, kTileAlpha));
  tile.SetRaycastTarget(false);
}

// The tutorial's progress as the interface asks for it: the steps shown and whether the first-time
// tutorial is done, as the hub loaded them.
void BindTutorial(UIManager& ui, const GameManager& hub) {
  const GameManager* h = &hub;
  ui.tutorial.hasShown = [h](std::string_view tag) {
    const auto& shown = h->loaded.instructionsShown;
    return std::find(shown.begin(), shown.end(), tag) != shown.end();
  };
  ui.tutorial.ftueDone = [h] { return h->loaded.ftueDone; };
}

// The welcome back after time away closes every panel and opens its own, once the scene has one: until
// then the amount waits in the hub's awayBonusAmount.
void BindWelcomeBack(GameManager& hub, UIManager& ui) {
  UIManager* manager = &ui;
  hub.hooks.openWelcomeBack = [manager] {
    if (manager->panelWelcome == nullptr) return;
    manager->HideAllPanels();
    manager->Show(manager->panelWelcome);
  };
}

// What a renovation clears in the hotel: the guests with their talks and the cars, and the reward buttons and
// the dividend coin, whose timers start again; afterwards the allowance of guests is checked anew.
void BindRenovationToHotel(PrestigeManager& prestige, GameManager& hub) {
  GameManager* h = &hub;
  prestige.hooks.hideGuests = [] {
    if (ClientManager::instance != nullptr) ClientManager::instance->HideAllClients();
    if (CarManager::instance != nullptr) CarManager::instance->Reset();
  };
  prestige.hooks.refreshCards = [h] {
    if (CardManager::instance != nullptr) CardManager::instance->RefreshCards();
    h->CheckIfClientCanBeAdded();
  };
  prestige.hooks.hideRewardButtons = [h] {
    h->HideInstantCashButton(false);
    h->HideInstantGuestButton(false);
    h->HideInstantCompleteButton(false);
    h->SetDividendBonusIndicator(false);
  };
}

// The dog collection's screens: the pack screen and the hall of icon dogs, whose card views read the hall.
void BuildCollection(engine::Object& root, UIManager& ui, const hud::MainScreen& screen, GameManager& hub,
                     const SceneContext& context) {
  const panels::CollectionWiring wiring{&hub, context.tables, context.portraits, context.assets};
  PanelCardPack& pack = panels::BuildCardPackPanel(root, ui, screen, wiring);
  PanelIcon& hall = panels::BuildIconPanel(root, ui, wiring);
  pack.card->icons = &hall;
  for (Card* slot : pack.cardsReview) slot->icons = &hall;
  if (engine::Object* owner = root.GetScene().Find("CardManager")) {
    if (auto* cards = owner->GetComponent<CardManager>())
      cards->hooks.loaded = [&hall, &pack] {
        // A pack the last game left half open pays first, so the hall counts its icon cards.
        pack.SettleSaved();
        hall.RefreshIcons();
      };
  }
}

// The guests' capacity and unlocks read the card collection.
void BindCardsToGuests(engine::Scene& scene) {
  engine::Object* guests = scene.Find("Guests");
  auto* manager = guests != nullptr ? guests->GetComponent<ClientManager>() : nullptr;
  if (manager == nullptr) return;
  manager->hooks.cards = []() -> const CardCollection& {
    static const CardCollection kNone;
    return CardManager::instance != nullptr ? CardManager::instance->cardCollection : kNone;
  };
}

// The interface's root canvas with the UI manager, the main screen, the currency bar, the quit prompt,
// the toasts and the bonus banner, bound to the hub. Added after the hub, so that it wakes after the load.
// A panel built elsewhere goes below the returned manager's object and into its field; the opening
// adopts it.
UIManager& AddInterface(engine::Scene& scene, const SceneContext& context, GameManager& hub, AudioManager* audio,
                        engine::Object& adapters) {
  engine::Object& root = scene.CreateObject("Canvas");
  root.ReplaceTransform<engine::RectTransform>();
  root.AddComponent<engine::Canvas>().SetSorting(true, kInterfaceOrder);
  UIManager& ui = root.AddComponent<UIManager>();
  kit::UseSprites(context.sprites);
  kit::UsePortraits(context.portraits);
  hud::Bindings bindings;
  bindings.quitGame = [h = &hub] { h->QuitGame(); };  // through the hub's quit, bound to the app below
  // The currency pills open the store in place of whatever is open: over another sheet it would open unseen
  // below it (the panels that must stay hold the pills off).
  bindings.openCashStore = [manager = &ui] {
    manager->HideAllPanels();
    panels::OpenStore(*manager, true);
  };
  bindings.openGemStore = [manager = &ui] {
    manager->HideAllPanels();
    panels::OpenStore(*manager, false);
  };
  MeasureTopInset();
  hud::MainScreen screen = hud::BuildMainScreen(root, ui, std::move(bindings));
  if (screen.currencyBar != nullptr) FitSafeArea(root, ui, *screen.currencyBar);
  ui.designEvent = [](const std::string& name) { AnalyticsManager::Event(name); };
  BindTutorial(ui, hub);
  hub.uiManager = &ui;
  hud::BindToHub(screen, hub);
  hud::BindRewards(screen, hub, ui, adapters.GetComponent<AdsManager>());
  panels::BuildPanels(root, ui,
                      {&hub, audio, adapters.GetComponent<AdsManager>(), adapters.GetComponent<NativeManager>(),
                       context.services, context.touch, context.setFrameRate, context.tables});
  panels::BuildProgressionPanels(root, ui, screen, {&hub, context.tables, audio, context.touch, context.portraits});
  panels::BuildQuizPanel(root, ui, screen, {&hub, adapters.GetComponent<AdsManager>(), context.tables});
  panels::BuildLeaderboardPanel(root, ui);
  panels::BuildAchievementsPanel(root, ui, context.tables);
  UIManager* manager = &ui;
  panels::BuildDogPanels(root, ui, screen,
                         {&hub, context.tables, audio, adapters.GetComponent<NativeManager>(), context.touch,
                          context.portraits, context.assets});
  panels::HotelLevelPanels levels = panels::BuildHotelLevelPanels(root, ui, hub, *context.tables, context.touch);
  PanelConstruction* construction = levels.construction;
  PanelEvent* show =
      &panels::BuildShowPanel(scene, root, ui, screen, hub, adapters.GetComponent<AdsManager>(), context);
  // The game services' screens (the settings' buttons) show on the game's own panels: every board, or the one
  // named, and closing them comes back to the settings.
  if (auto* games = dynamic_cast<platform::DesktopGameServices*>(context.services->gameServices.get()))
    games->showSheet = [games, manager, show](const std::string& kind, const std::string& id) {
      if (kind == "leaderboard") {
        panels::OpenLeaderboard(id == kQuizLeaderboard ? panels::QuizLeaderboard()
                                                       : panels::AllLeaderboards(panels::ShowLeaderboardTabs(*show),
                                                                                 manager->panelSettings));
      }
      if (kind == "achievements") panels::OpenAchievements(games->Unlocked());
    };
  BuildCollection(root, ui, screen, hub, context);
  if (levels.prestige != nullptr) BindRenovationToHotel(*levels.prestige, hub);
  kit::Bind(*screen.build.object, screen.build.button->onClick,
            [manager, construction] { panels::OpenConstructionBuild(*manager, *construction); });
  if (auto* ads = adapters.GetComponent<AdsManager>()) {
    ads->uiManager = manager;
    // A video granted or newly available: every reward button shows whether it can be claimed.
    ads->hooks.refreshAdButtons = [manager] { manager->SwitchAdWatchButtonsAsync(); };
    ads->hooks.showOfferwallBonus = [manager](std::string_view text, float seconds) {
      if (BonusOverlay* banner = manager->bonusOverlay)
        banner->Show(banner->bonusOfferwall, std::string(text), seconds);
    };
  }
  hub.hooks.showStaffHired = [manager] { manager->ShowStaffHired(); };
  kit::Bind(*screen.settings.object, screen.settings.button->onClick, [manager] {
    manager->Hide(manager->panelInGame);
    manager->Show(manager->panelSettings);
  });
  BindWelcomeBack(hub, ui);
  root.AddComponent<InterfaceOpening>(ui);
  return ui;
}

// The camera's size while it rides along with the instant guests' bus, and how fast it gets there.
constexpr float kBusCameraSize = 20, kBusCameraZoomSeconds = 0.7f;

// The instant guests reward asks the guests and the open slots, and brings ordinary guests at the default
// spawn. The hub paces the bus; the road traffic drives it, and the camera rides along over it on the way in
// with the player's drag and pinch held until it stands at the kerb.
void BindInstantGuests(GameManager& hub) {
  hub.hooks.guestConditions = [] {
    GuestConditions now;
    if (const ClientManager* guests = ClientManager::instance) {
      now.clientRatio = guests->clientRatio;
      now.clientCount = guests->clientCountCurrent;
      now.clientCapacity = guests->clientCapacityCurrent;
    }
    now.usableSlots = static_cast<int>(Generator::generatorItemsAvailable.size());
    return now;
  };
  hub.hooks.createClient = [] {
    if (ClientManager::instance != nullptr) ClientManager::instance->CreateClient();
  };
  hub.hooks.busArrive = [] {
    CarManager* cars = CarManager::instance;
    if (cars != nullptr) cars->BringBus();
    if (CameraController* camera = CameraController::instance) {
      camera->SetFingerDrag(false);
      camera->SetFingerPinch(false);
      camera->TweenOrthographicSize(kBusCameraSize, kBusCameraZoomSeconds);
      if (cars != nullptr) camera->FollowPoint([cars] { return cars->CarHorizontal(); });
    }
  };
  hub.hooks.busArrived = [] {
    if (CameraController* camera = CameraController::instance) {
      camera->StopFollowingPoint();
      camera->SetFingerDrag(true);
      camera->SetFingerPinch(true);
    }
    if (CarManager* cars = CarManager::instance) cars->BusArrived();
  };
  hub.hooks.busLeave = [] {
    if (CarManager* cars = CarManager::instance) cars->BusLeave();
  };
}

// What the hub asks of the app and the scene around it: the touch input, the display's rate, the quit.
void BindHubToApp(GameManager& hub, const SceneContext& context) {
  if (engine::Touch* touch = context.touch) hub.hooks.setMultiTouch = [touch](bool on) { touch->SetMultiTouch(on); };
  hub.hooks.displayRefreshRate = context.displayRefreshRate;
  hub.hooks.quitApplication = context.quitGame;
}

// A room's world indicator shown and its picture faded in from clear.
void BindIndicatorFade(GameManager& hub, std::vector<Generator*> rooms) {
  hub.hooks.fadeGeneratorIndicatorIn = [rooms = std::move(rooms)](int index, float seconds) {
    if (index < 0 || static_cast<size_t>(index) >= rooms.size() || rooms[index]->indicator == nullptr) return;
    engine::Object& indicator = *rooms[index]->indicator;
    indicator.SetActive(true);
    auto* picture = indicator.GetComponentInChildren<engine::Graphic>(true);
    if (picture == nullptr) return;
    engine::KillTweens(*picture);
    glm::vec4 colour = picture->Color();
    colour.a = 0;
    picture->SetColor(colour);
    engine::Fade(*picture, 1, seconds).Ease(engine::Ease::OutCubic);
  };
}

// The scene's palette, read through ColorManager::instance while the scene lives.
class ScenePalette : public engine::Component {
 public:
  ColorManager colours;

 protected:
  void Awake() override { ColorManager::instance = &colours; }
  void OnDestroy() override {
    if (ColorManager::instance == &colours) ColorManager::instance = nullptr;
  }
};

}  // namespace

void BuildGameScene(engine::Scene& scene, const SceneContext& context) {
  // The adapters first, so that the hub finds them when it wakes.
  engine::Object& adapters = AddServiceAdapters(scene, *context.services);

  // The amounts' text settings and the palette, before anything is shown.
  engine::Object& settings = scene.CreateObject("Settings");
  settings.AddComponent<OmbrixConfigurator>();
  settings.AddComponent<ScenePalette>();

  engine::Object& hubObject = scene.CreateObject("GameManager");
  GameManager& hub = hubObject.AddComponent<GameManager>(*context.tables, kVersionCode);
  BindHubToApp(hub, context);
  // Right after the hub, so that the saved collection is read once the hub has loaded the save.
  panels::BuildCardManager(scene, *context.tables);

  AudioManager* audio = AddAudio(scene, context, hub);
  AddBackdrop(scene, *context.sprites);
  UIManager& ui = AddInterface(scene, context, hub, audio, adapters);
  const rooms::Rooms built = rooms::BuildRooms(scene, context);  // after the interface, which takes the popup
  AddRoomFlashes(scene, built.generators);
  BindIndicatorFade(hub, built.generators);
  BuildHotelWorld(scene, context, hubObject);
  BuildGuests(scene, context);
  BindCardsToGuests(scene);
  BuildTraffic(scene, context);
  BuildAmbience(scene, context, hubObject);
  if (auto* camera = hubObject.GetComponent<CameraController>()) {
    BindRoomTaps(*camera, hub, &ui);
    panels::BindGuestTaps(*camera, ui, context.touch);
    camera->hooks.hideTooltip = [tip = ui.popupInfo] {
      if (tip != nullptr) tip->HideOnFinger();
    };
    // World points meet the interface in the root canvas's units, which are not the screen's pixels.
    if (const engine::RectTransform* canvas = engine::RectOf(*scene.Find("Canvas")))
      camera->hooks.canvasSize = [canvas] { return canvas->GetRect().size; };
    // Pinch and double-tap zoom act only over the hotel itself, not behind a panel.
    camera->hooks.hudActive = [manager = &ui] { return UIManager::IsActive(manager->panelInGame); };
    BuildDividendCoin(scene, *scene.Find("Canvas"), hub, *camera);
    // A panel that covers the screen stops the hotel from being drawn behind it. The hotel's view still
    // runs, so that the dog previews drawn in its pass (the creator's, the pack screen's) go on.
    ui.worldVisibility = [camera](bool visible) { camera->SetWorldVisibility(visible); };
  }
  if (ui.panelIcon != nullptr) {
    if (auto* hall = ui.panelIcon->GetObject().GetComponent<PanelIcon>())
      BuildIconStatues(scene, *hall, hubObject.GetComponent<CameraController>(), ui);
  }
  AddTapOutlines(scene);  // after the rooms' floors, the office's and the statues' ground
  BindInstantGuests(hub);
  BuildWorldSigns(scene, context);  // after the rooms and guests, whose signs and effects it wires
  BuildTutorial(scene, context, hub, ui, *scene.Find("Canvas"));  // last: its steps point at all of the above
}

}  // namespace paw::scenes
