#include "drive/game_target.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "drive/online_state.h"
#include "drive/quiz_state.h"
#include "drive/show_state.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/reachable.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/collection/card.h"
#include "game/collection/card_manager.h"
#include "game/collection/panel_card_pack.h"
#include "game/core/cache.h"
#include "game/core/game_manager.h"
#include "game/events/panel_event.h"
#include "game/presentation/audio_manager.h"
#include "game/services/loading_screen.h"
#include "game/ui/hole_effect.h"
#include "game/ui/indicator_manager.h"
#include "game/ui/panel.h"
#include "game/ui/tutorial.h"
#include "game/ui/ui_manager.h"
#include "game/world/camera_controller.h"
#include "game/world/car_manager.h"
#include "game/world/client.h"
#include "game/world/client_manager.h"
#include "game/world/day_night.h"
#include "game/world/generator.h"
#include "game/world/generator_item.h"

namespace drive {

using nlohmann::json;

namespace {

// The hub's tickets live in the save store only: the hub writes every change there at once.
constexpr std::string_view kTicketsKey = "DogShowTickets";
constexpr std::string_view kYearBornKey = "YearBorn";

json Amount(const paw::Ombrix& amount) { return {{"kPow", amount.kPow}, {"baseVal", amount.baseVal}}; }

// The open panels by their field names in the UI manager, in the fields' order.
json OpenPanels(const paw::UIManager* ui) {
  json names = json::array();
  if (ui == nullptr) return names;
  ui->ForEachPanelField([&names](std::string_view name, const paw::Panel* panel) {
    if (paw::UIManager::IsOpen(panel)) names.push_back(name);
  });
  return names;
}

// Whether a finger that drags across the middle of the screen would reach the world: no panel or
// overlay lies over it and the dog show (which keeps the camera still) is not open.
bool CanDrag(const paw::UIManager* ui, glm::vec2 screenSize) {
  if (ui != nullptr && paw::UIManager::IsActive(ui->panelEvent)) return false;
  // A finger can take the world somewhere about the middle of the screen: a room's marker or sign that
  // happens to stand at the very middle takes that one point, not the view.
  constexpr glm::vec2 kPlaces[] = {{0.5f, 0.5f}, {0.31f, 0.42f}, {0.69f, 0.57f}, {0.5f, 0.36f}, {0.5f, 0.64f}};
  for (const glm::vec2 place : kPlaces)
    if (!engine::Canvas::IsPointerOverInterface(screenSize * place)) return true;
  return false;
}

}  // namespace

json GameTarget::Controls() {
  std::vector<engine::ReachableControl> reachable;
  engine::CollectReachable(reachable);
  json controls = json::array();
  for (const auto& control : reachable)
    controls.push_back({{"name", control.name}, {"x", control.centre.x}, {"y", control.centre.y}});
  // The world's tappable objects after the interface's controls.
  if (const paw::CameraController* camera = paw::CameraController::instance)
    for (const auto& object : camera->TappableObjects())
      controls.push_back({{"name", object.name}, {"x", object.screen.x}, {"y", object.screen.y}});
  return controls;
}

bool GameTarget::LookAtRoom(int number) {
  paw::CameraController* camera = paw::CameraController::instance;
  if (camera == nullptr || !camera->roomFloor || camera->roomFloor(number) == nullptr) return false;
  camera->FocusOnGenerator(number);
  return true;
}

json GameTarget::Texts() {
  std::vector<engine::VisibleText> visible;
  engine::CollectVisibleTexts(visible);
  json texts = json::array();
  for (const auto& text : visible) texts.push_back({{"text", text.text}, {"clipped", text.clipped}});
  return texts;
}

// Read from the game, never set: the driver only looks.
json GameTarget::State() {
  json state = {{"scene", game->SceneName()}};
  if (const paw::LoadingScreen* screen = paw::LoadingScreen::instance) {
    state["sessionCount"] = screen->sessionCount;
    state["ageGate"] = screen->panelConsent != nullptr && screen->panelConsent->ActiveSelf();
    state["selectedYear"] = screen->selectedYear;
    state["yearBorn"] = paw::Cache::KeyExists(kYearBornKey) ? json(paw::Cache::LoadInt(kYearBornKey, 0)) : json();
  }
  if (const paw::GameManager* hub = paw::GameManager::instance) {
    state["panels"] = OpenPanels(hub->uiManager);
    state["ftueDone"] = hub->loaded.ftueDone;
    // The host's step on screen, by its tag.
    const paw::Tutorial* tutorial = hub->tutorial;
    state["tutorialStep"] = tutorial != nullptr && tutorial->currentInstruction ? json(tutorial->CurrentTag()) : json();
    state["canDrag"] = CanDrag(hub->uiManager, game->ScreenSize());
    state["cash"] = Amount(hub->economy.cash);
    state["incomeRate"] = Amount(hub->economy.totalIncomeRate);
    state["gems"] = hub->economy.gem;
    state["tickets"] = paw::Cache::LoadInt(kTicketsKey, 0);
    if (const paw::UIManager* ui = hub->uiManager; ui != nullptr && ui->panelEvent != nullptr) {
      if (const auto* show = ui->panelEvent->GetObject().GetComponent<paw::PanelEvent>())
        state["show"] = ShowState(*show);
    }
    state["prestige"] = hub->economy.currentPrestige;
    state["missionsClaimed"] = paw::Cache::LoadIntList("MissionsClaimed");
    state["hotelName"] = paw::Cache::LoadString("HotelName", "PAWTALLOW");
    state["hotelLogo"] = paw::Cache::LoadInt("HotelLogo", 0);
    // What a return after time away earned, waiting for the welcome back to pay it.
    state["awayBonus"] = Amount(hub->lifecycle.awayBonusAmount);
    // The timed rewards: the buttons on show, the boosts' seconds left and the calendar's day.
    const paw::GameManager::InstantRewards& r = hub->rewards;
    state["rewards"] = {{"cash", r.cash.shown},         {"guests", r.guests.shown},
                        {"complete", r.complete.shown}, {"speedBanner", r.bannerShown},
                        {"dividend", r.dividendShown},  {"dividendsCollected", hub->collected.dividendsCollected}};
    state["boosts"] = {{"marketing", hub->boosts.marketingBoostTimeRemaining.count()},
                       {"marketingTier", hub->boosts.marketingBoostTier},
                       {"speed", hub->boosts.speedBoostTimeRemaining.count()}};
    state["dailyReward"] = {{"day", hub->calendar.dailyRewardDayToShow},
                            {"claimed", hub->calendar.dailyRewardTodayClaimed}};
    state["quiz"] = QuizState(hub->uiManager);
    json rooms = json::array();
    for (const paw::Generator* room : paw::Generator::generators)
      rooms.push_back(
          {{"unlocked", room->unlocked}, {"level", room->level}, {"stack", room->stack}, {"time", room->time}});
    state["rooms"] = rooms;
  }
  if (const paw::CardManager* cards = paw::CardManager::instance) {
    // The collection by card name; the pack screen's opening: the cards drawn in order, how many have
    // popped and been paid, and the breed milestones to reveal.
    json collection = json::object();
    for (const auto& [id, count] : cards->cardCollection) collection[std::string(paw::NameOf(id))] = count;
    state["cards"] = collection;
    if (const paw::PanelCardPack* screen = paw::PanelCardPack::instance; screen != nullptr && screen->pack != nullptr) {
      json drawn = json::array();
      for (const auto& card : screen->pack->cards) drawn.push_back(std::string(paw::NameOf(card.ID)));
      json milestones = json::array();
      for (const auto& [breed, level] : screen->milestonesToShow) milestones.push_back({breed, level});
      state["cardPack"] = {{"pack", std::string(paw::NameOf(screen->pack->type))},
                           {"cards", drawn},
                           {"shown", screen->cardsShown},
                           {"paid", screen->CardsPaid()},
                           {"canPop", screen->canPopCard},
                           {"animating", screen->card != nullptr && screen->card->animating},
                           {"milestones", milestones},
                           {"milestonesShown", screen->milestonesShownCount}};
    }
  }
  state["online"] = OnlineState();
  if (const paw::CameraController* camera = paw::CameraController::instance) {
    // A drag reaches the world when nothing covers it and the camera takes drags.
    state["canDrag"] = state.value("canDrag", true) && camera->CanDrag();
    const glm::vec3 rig = camera->myTransform->Position();
    // Whether the hotel is drawn: a panel that covers the screen brings the far plane up to the camera.
    state["camera"] = {{"x", rig.x},
                       {"z", rig.z},
                       {"size", camera->myCamera->orthographicSize},
                       {"worldShown", camera->myCamera->farClip > 1},
                       {"dimmed", camera->focusEffect != nullptr && camera->focusEffect->GetObject().ActiveSelf()}};
  }
  if (const paw::PostProcessingManager* day = paw::PostProcessingManager::instance) {
    // The day's phase (0 day, 1 afternoon, 2 night, 3 dawn) and the weather's name.
    const auto& weathers = day->weatherEffects;
    const bool known = day->currentWeather >= 0 && day->currentWeather < static_cast<int>(weathers.size());
    state["day"] = {{"phase", day->timeIndex}, {"weather", known ? weathers[day->currentWeather].name : ""}};
  }
  if (const paw::AudioManager* audio = paw::AudioManager::instance) {
    // The settings as they are applied: volume levels 0..10 and the vibration switch.
    state["settings"] = {{"volumeSound", std::lround(audio->volumeSound * paw::AudioManager::kVolumeLevels)},
                         {"volumeMusic", std::lround(audio->volumeMusic * paw::AudioManager::kVolumeLevels)},
                         {"vibration", audio->vibrationEnabled}};
    // The hotel's dogs bark no more while the show is open.
    state["dogsQuiet"] = audio->dogShowOpen && audio->dogShowOpen();
  }
  if (const paw::ClientManager* guests = paw::ClientManager::instance) {
    json list = json::array();
    for (const paw::Client* guest : guests->clientPool) {
      if (!guest->GetObject().ActiveSelf()) continue;
      const glm::vec3 at = guest->Position();
      list.push_back({{"name", guest->dog.profile.name},
                      {"breed", guest->dog.type},
                      {"status", guest->status},
                      {"x", at.x},
                      {"z", at.z}});
    }
    state["guests"] = list;
    state["pickupQueue"] = guests->pickup.clientsToPickup.size();  // guests waiting at the kerb to go home
  }
  if (const paw::CarManager* cars = paw::CarManager::instance) {
    // The two cars and what the taxi has done since the scene began.
    const glm::vec3 road = cars->CarHorizontal(), cross = cars->CarVertical();
    const bool roadInView = cars->clients.PositionVisible({road.x, 0, road.z});
    state["cars"] = {{"road", {{"look", cars->lookHorizontal}, {"x", road.x}, {"z", road.z}, {"inView", roadInView}}},
                     {"cross", {{"look", cars->lookVertical}, {"x", cross.x}, {"z", cross.z}}},
                     {"door", cars->DoorOpen()},  // the road car's kerb door, 0 shut .. 1 open
                     {"pickups", cars->Pickups()},
                     {"deliveries", cars->Deliveries()}};
  }
  if (const paw::IndicatorManager* signs = paw::IndicatorManager::instance) {
    // The world's signs shown now by kind, the pool's size, the rooms' markers and the use effects playing.
    int cash = 0, emoji = 0, markers = 0, uses = 0;
    for (const paw::Indicator* sign : signs->indicatorPool) {
      if (!sign->Shown()) continue;
      cash += sign->type == paw::IndicatorType::Cash ? 1 : 0;
      emoji += sign->type == paw::IndicatorType::Emoji ? 1 : 0;
    }
    for (const paw::Indicator* sign : signs->fixed) markers += sign->Shown() ? 1 : 0;
    for (const paw::Generator* room : paw::Generator::generators)
      for (const paw::GeneratorItem* slot : room->items)
        for (const paw::SpriteAnimation* effect : slot->spriteAnimations)
          uses += effect->GetObject().ActiveSelf() && effect->played ? 1 : 0;
    state["signs"] = {{"cash", cash},
                      {"emoji", emoji},
                      {"markers", markers},
                      {"pool", signs->indicatorPool.size()},
                      {"useEffects", uses}};
  }
  return state;
}

}  // namespace drive
