/*
 * Turns taps on the hotel's floors into panels and camera moves. BindRoomTaps hands the camera
 * controller its routes, and a tap then comes back through them to TapRoom or TapOffice, which
 * check the tutorial's state before they open anything. Rooms are looked up by number in the
 * shared Generator list at each tap, but their count is taken once at binding, so the rooms must
 * be in that list by then. The bound functions keep plain pointers to the camera, hub and
 * interface, which must outlive them.
 */
#include "scenes/world/room_taps.h"

#include <glm/vec2.hpp>

#include "engine/scene/object.h"
#include "engine/scene/physics.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "game/core/game_manager.h"
#include "game/presentation/audio_manager.h"
#include "game/tables/room_records.h"
#include "game/ui/panel.h"
#include "game/ui/panel_choice.h"
#include "game/ui/panel_construction.h"
#include "game/ui/panel_stats.h"
#include "game/ui/ui_manager.h"
#include "game/world/camera_controller.h"
#include "game/world/generator.h"
#include "scenes/panels/hotel_level_panels.h"
#include "scenes/panels/room_popup.h"

namespace paw::scenes {
namespace {

constexpr float kFrameSeconds = 0.7f;
// The office's floor in the world (centre, and size along x and z), and how high its tap box reaches.
constexpr glm::vec3 kOfficeCentre{-5, 0, -27};
// The second number is the extent along z, although it is read as y.
constexpr glm::vec2 kOfficeSize{16, 18};
constexpr float kFloorTapHeight = 0.5f;
// The step of the first-time tutorial after which the first room takes taps.
constexpr const char* kTapStep = "BUILD_4";

// Null entries are skipped and the first match wins; null means that no room has the number.
Generator* RoomNumbered(int generatorNo) {
  for (Generator* room : Generator::generators)
    if (room != nullptr && room->generatorNo == generatorNo) return room;
  return nullptr;
}

// Without an interface or its callback the step counts as not shown, so the first room keeps
// waiting.
bool StepShown(const UIManager* ui, const char* step) {
  return ui != nullptr && ui->tutorial.hasShown && ui->tutorial.hasShown(step);
}

}  // namespace

// The lean is added before scaling, so both grow with the view: a profile at twice the reference
// size gets twice the offset.
glm::vec3 RoomFocusOffset(const CameraProfile& profile) {
  const float scale = static_cast<float>(profile.orthographicSize) / kProfileReferenceSize;
  const glm::vec3 authored(profile.offset[0], profile.offset[1], profile.offset[2]);
  return (authored + kRoomFrameLean) * scale;
}

// All four conditions must hold: at stack 2, or renovation level 2, the room takes taps whether or
// not the step was shown.
bool TapWaitsForTutorial(const Generator& room, int renovationLevel, bool tapStepShown) {
  return room.unlocked && room.stack == 1 && renovationLevel == 1 && !tapStepShown;
}

// True only when the camera was sent to a built room; opening the construction panel also gives
// false. Each refusal returns before the sound and the hint below, so a refused tap changes
// nothing.
bool TapRoom(CameraController& camera, GameManager& hub, UIManager* ui, int generatorNo) {
  Generator* room = RoomNumbered(generatorNo);
  if (room == nullptr || room->floor == nullptr) return false;
  if (TapWaitsForTutorial(*room, hub.economy.currentPrestige, StepShown(ui, kTapStep))) return false;
  bool framed = false;
  if (room->unlocked) {
    if (ui != nullptr) ui->Hide(ui->panelInGame);
    panels::OpenRoom(*room);
    const float size = static_cast<float>(room->cameraProfile.orthographicSize);
    camera.FocusOnObject(room->floor->GetTransform(), RoomFocusOffset(room->cameraProfile), false, false, kFrameSeconds,
                         0, true);
    camera.TweenOrthographicSize(size, kFrameSeconds);
    framed = true;
  } else {
    // An unbuilt room is built from the construction panel's build tab.
    if (ui == nullptr || ui->panelConstruction == nullptr) return false;
    auto* construction = ui->panelConstruction->GetObject().GetComponent<PanelConstruction>();
    if (construction == nullptr) return false;
    panels::OpenConstructionBuild(*ui, *construction);
  }
  if (AudioManager::instance != nullptr) AudioManager::instance->SoundButton();
  // The tutorial's finger on the first room has done its work.
  if (generatorNo == 1 && ui != nullptr && ui->tutorial.hideWorldHint) ui->tutorial.hideWorldHint();
  return framed;
}

bool TapOffice(UIManager* ui) {
  const Generator* reception = RoomNumbered(1);
  // A null interface counts as not done, which also guards the panelStats read below; a missing
  // callback counts as done.
  const bool ftueDone = ui != nullptr && (!ui->tutorial.ftueDone || ui->tutorial.ftueDone());
  if (reception == nullptr || !reception->unlocked || !ftueDone || ui->panelStats == nullptr) return false;
  auto* stats = ui->panelStats->GetObject().GetComponent<PanelStats>();
  if (stats == nullptr) return false;
  ui->Hide(ui->panelInGame);
  ui->Show(ui->panelStats);
  stats->Prepare(PanelStats::Tab::Stats);
  if (AudioManager::instance != nullptr) AudioManager::instance->SoundButton();
  return true;
}

void BindRoomTaps(CameraController& camera, GameManager& hub, UIManager* ui) {
  CameraController* cam = &camera;
  GameManager* h = &hub;
  camera.routes.roomCount = static_cast<int>(Generator::generators.size());
  camera.routes.room = [cam, h, ui](int generatorNo, engine::Object&) { return TapRoom(*cam, *h, ui, generatorNo); };
  camera.routes.office = [ui](engine::Object&) { return TapOffice(ui); };
  // The office's floor takes the taps on the office: a thin box over its whole area, like a room's.
  engine::Object& office = camera.GetObject().GetScene().CreateObject("Office Ground");
  office.SetLayer(CameraController::kLayerScenery);
  office.GetTransform().SetPosition(kOfficeCentre);
  auto& tapArea = office.AddComponent<engine::BoxCollider>();
  tapArea.size = {kOfficeSize.x, kFloorTapHeight, kOfficeSize.y};
  // Raised by half its height, the box spans y 0 to 0.5 above the office's centre, and x -13 to 3.
  tapArea.center = {0, kFloorTapHeight / 2, 0};
  camera.roomFloor = [](int generatorNo) -> engine::Transform* {
    Generator* room = RoomNumbered(generatorNo);
    return room != nullptr && room->floor != nullptr ? &room->floor->GetTransform() : nullptr;
  };

  // A room that has just become affordable is shown once, in the spotlight, and the view comes back.
  Generator::bindings.focusOnNewRoom = [cam](Generator& room) {
    // False tells that the room was not shown: it has no floor, or a zoom is already playing that
    // this focus would disturb.
    if (room.floor == nullptr || cam->tweenOrthoSize.IsPlaying()) return false;
    cam->FocusOnObject(room.floor->GetTransform(), glm::vec3(0), true, true, kFrameSeconds, 0, true);
    return true;
  };

  // The tap routes above work without the popup. The functions below use the interface unchecked
  // because of this return.
  if (ui == nullptr || ui->panelChoice == nullptr) return;
  auto* popup = ui->panelChoice->GetObject().GetComponent<PopupChoice>();
  if (popup == nullptr) return;
  PopupChoice::Bindings& b = popup->bindings;
  b.focusOnRoom = [cam](Generator& room, glm::vec3 offset, float seconds, bool revertZoom) {
    if (room.floor == nullptr) return;
    cam->FocusOnObject(room.floor->GetTransform(), offset, false, false, seconds, 0, true);
    if (revertZoom) cam->RevertToUserOrthographicSize();
  };
  b.ftueDone = [ui] { return !ui->tutorial.ftueDone || ui->tutorial.ftueDone(); };
  // Unlike in StepShown, a missing callback here counts as the step having been shown.
  b.tutorialHasShown = [ui](const std::string& step) { return !ui->tutorial.hasShown || ui->tutorial.hasShown(step); };
  b.showCurrencyIndicator = [ui] { ui->ShowCurrencyIndicator(); };
  b.speedBoostShown = [h] { return h->boosts.speedBoost > 1; };
}

}  // namespace paw::scenes
