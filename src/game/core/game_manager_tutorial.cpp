// GameManager's two arrival scenes of the first-time tutorial. The first: a car brings the first scripted
// guest to the kerb with the camera riding along, the guest's profile bubble introduces it, the camera
// follows it to the reception and watches its first check-in and earning, and the tutorial goes on with
// "BUILD_4". The second, shorter: the second scripted guest walks in and checks in, then "UPGRADE_7". Each
// runs as a routine of the hub; the player's drag is held while it runs.
#include <algorithm>
#include <string>

#include <glm/geometric.hpp>

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "game/core/game_manager.h"
#include "game/tables/game_tables.h"
#include "game/ui/bubble_profile.h"
#include "game/ui/tutorial.h"
#include "game/ui/ui_manager.h"
#include "game/world/camera_controller.h"
#include "game/world/car_manager.h"
#include "game/world/client.h"
#include "game/world/client_manager.h"
#include "game/world/effects_manager.h"
#include "game/world/generator.h"

namespace paw {

namespace {

constexpr float kStartWait = 2;      // before the car sets off
constexpr float kCarFollowRate = 3;  // the camera's catch-up per second of lag
constexpr float kFirstWalkFollowRate = 3, kSecondWalkFollowRate = 4;
constexpr float kCarLeaveDelay = 1;  // after the guest is out
constexpr double kLongestWalk = 30;  // seconds
// While it walks the guest is kept this far (world units along the ground) above the middle of the view, so
// that the host and his speech band at the bottom leave it and its profile bubble in sight.
constexpr float kWalkLift = 7;
constexpr float kCloseZoom = 13, kUseZoom = 17, kEarnZoom = 23, kZoomSeconds = 1, kZoomDelay = 0.5f;
constexpr float kEarnWait = 1.5f;
constexpr float kEarnRise = 3;  // world units above the dog where the cash icons start
// The profile bubble: how it grows in, how long it stays and how it goes.
constexpr float kBubbleDelay = 0.5f, kBubbleFadeSeconds = 0.5f, kBubbleGrowSeconds = 0.7f, kBubbleStay = 3;
constexpr float kBubbleFromScale = 0.5f, kBubbleGoneScale = 1.2f;
constexpr std::string_view kFemale = "Female", kMale = "Male";

CameraController* Camera() { return CameraController::instance; }

void Zoom(float size, float seconds, float delay = 0) {
  if (CameraController* camera = Camera()) camera->TweenOrthographicSize(size, seconds, delay);
}

void HoldDrag(bool held) {
  if (CameraController* camera = Camera()) camera->SetFingerDrag(!held);
}

// The first room's use time, in seconds.
float FirstUseSeconds() {
  return Generator::generators.empty() || Generator::generators.front() == nullptr
             ? 3.0f
             : Generator::generators.front()->timespan;
}

void ShowStep(Tutorial* tutorial, std::string_view tag) {
  if (tutorial == nullptr) return;
  tutorial->Hide();
  tutorial->Show(tag);
}

// After `delay` seconds the bubble fades and grows away, and is hidden.
void FadeBubbleOut(BubbleProfile* bubble, float delay) {
  engine::Object* object = &bubble->GetObject();
  engine::To(
      *bubble, [bubble] { return bubble->alpha; }, [bubble](float a) { bubble->SetAlpha(a); }, 0.0f, kBubbleFadeSeconds)
      .Delay(delay);
  engine::Scale(*bubble->myTransform, glm::vec3(kBubbleGoneScale), kBubbleFadeSeconds).Delay(delay).Then([object] {
    object->SetActive(false);
  });
}

// Whether the camera still follows a walking guest: it is out and on its way, and the walk has not
// outlasted any real one (a guest who cannot reach its room does not keep the tutorial waiting).
bool StillWalking(const Client* client, double walked) {
  return client != nullptr && client->GetObject().ActiveSelf() && !client->HasReachedDestination() &&
         walked < kLongestWalk;
}

}  // namespace

void GameManager::FollowWithCamera(glm::vec3 point, float k, glm::vec3 offset) {
  CameraController* camera = Camera();
  if (camera == nullptr) return;
  camera->SetFingerDrag(false);
  engine::Transform& rig = *camera->myTransform;
  const glm::vec3 goal = camera->RigPositionOver(point, offset);
  rig.SetPosition(glm::mix(rig.Position(), goal, std::clamp(k, 0.0f, 1.0f)));
}

// The offset that keeps a followed guest kWalkLift above the middle of the view.
static glm::vec3 WalkOffset() {
  const CameraController* camera = Camera();
  if (camera == nullptr) return glm::vec3(0);
  glm::vec3 ahead = camera->myTransform->Forward();
  ahead.y = 0;
  const float length = glm::length(ahead);
  return length > 0 ? ahead * (-kWalkLift / length) : glm::vec3(0);
}

void GameManager::ShowProfileBubble(Client& client) {
  EffectsManager* effects = EffectsManager::instance;
  BubbleProfile* bubble = effects != nullptr ? effects->bubbleProfile : nullptr;
  if (bubble == nullptr || bubble->myTransform == nullptr) return;
  const ClientProfile& profile = client.dog.profile;
  bubble->anchorTransform = &client.GetTransform();
  bubble->GetObject().SetActive(true);
  bubble->SetAlpha(0);
  if (bubble->textName != nullptr) bubble->textName->SetText(profile.name);
  if (bubble->textSex != nullptr) bubble->textSex->SetText(std::string(profile.sex != 0 ? kFemale : kMale));
  if (bubble->textAge != nullptr) bubble->textAge->SetText(std::to_string(static_cast<int>(profile.age)));
  if (bubble->textTrait != nullptr)
    bubble->textTrait->SetText(client.dog.traitNeutral ? client.dog.traitNeutral->name : "");
  engine::KillTweens(*bubble);
  engine::KillTweens(*bubble->myTransform);
  bubble->TweenOffset();
  bubble->myTransform->SetLocalScale(glm::vec3(kBubbleFromScale));
  engine::To(
      *bubble, [bubble] { return bubble->alpha; }, [bubble](float a) { bubble->SetAlpha(a); }, 1.0f, kBubbleFadeSeconds)
      .Delay(kBubbleDelay);
  engine::Scale(*bubble->myTransform, glm::vec3(1), kBubbleGrowSeconds)
      .Ease(engine::Ease::OutBack)
      .Delay(kBubbleDelay)
      .Then([bubble] { FadeBubbleOut(bubble, kBubbleStay); });
}

void GameManager::FocusOnFirstClient() {
  if (arrivals.routine) GetWorld().Routines().Kill(arrivals.routine);
  arrivals.routine = StartRoutine(FirstClientRoutine(), engine::RoutineLife::kKeepOnDisable);
}

void GameManager::FocusOnSecondClient() {
  if (arrivals.routine) GetWorld().Routines().Kill(arrivals.routine);
  arrivals.routine = StartRoutine(SecondClientRoutine(), engine::RoutineLife::kKeepOnDisable);
}

engine::Routine GameManager::FirstClientRoutine() {
  HoldDrag(true);
  co_await engine::Seconds(kStartWait);
  CarManager* cars = CarManager::instance;
  // The taxi drives in to the kerb, the camera riding along.
  if (cars != nullptr) {
    cars->BringBus();
    if (!cars->spritesHorizontalClient.empty()) cars->lookHorizontal = cars->spritesHorizontalClient.front();
    arrivals.lastCameraStep = GetWorld().GetClock().Time();
    while (!cars->traffic.road.Halted()) {
      const double now = GetWorld().GetClock().Time();
      FollowWithCamera(cars->CarHorizontal(), static_cast<float>(now - arrivals.lastCameraStep) * kCarFollowRate,
                       ArrivalScenes::kCarFollowOffset);
      arrivals.lastCameraStep = now;
      co_await engine::NextFrame();
    }
    cars->BusArrived(CarManager::kHornPitchTaxi);  // it brings a guest: a taxi's horn
  }
  // The first guest gets out and the taxi leaves.
  Client* client = nullptr;
  if (ClientManager* guests = ClientManager::instance)
    client = guests->CreateClient(std::nullopt, &tables_.tutorial.client1);
  arrivals.client = client;
  if (client != nullptr) ShowProfileBubble(*client);
  Tutorial* steps = tutorial;
  ShowStep(steps, "BUILD_3");
  Zoom(kCloseZoom, kZoomSeconds, kZoomDelay);
  // The taxi pulls away on its own a little later; the camera goes with the guest from the moment it is out.
  if (cars != nullptr) StartRoutine(CarLeaveRoutine(cars), engine::RoutineLife::kKeepOnDisable);
  const double firstWalkStart = GetWorld().GetClock().Time();
  while (StillWalking(client, GetWorld().GetClock().Time() - firstWalkStart)) {
    FollowWithCamera(client->Position(), GetWorld().GetClock().DeltaTime() * kFirstWalkFollowRate, WalkOffset());
    co_await engine::NextFrame();
  }
  // Its first check-in, and what it earns.
  Zoom(kUseZoom, kZoomSeconds);
  co_await engine::Seconds(FirstUseSeconds());
  Zoom(kEarnZoom, kZoomSeconds);
  if (uiManager != nullptr) {
    uiManager->ShowCurrencyIndicator();
    uiManager->SetCurrencyIndicatorButtons(false);
  }
  if (client != nullptr && arrivals.flyCashFrom) arrivals.flyCashFrom(client->Position() + glm::vec3(0, kEarnRise, 0));
  co_await engine::Seconds(kEarnWait);
  if (CameraController* camera = Camera()) Zoom(camera->orthoSizeUser, kZoomSeconds);
  ShowStep(steps, "BUILD_4");
  HoldDrag(false);
  if (cars != nullptr) cars->MoveVertical();
  arrivals.client = nullptr;
}

engine::Routine GameManager::CarLeaveRoutine(CarManager* cars) {
  co_await engine::Seconds(kCarLeaveDelay);
  cars->BusLeave();
}

engine::Routine GameManager::SecondClientRoutine() {
  Client* client = nullptr;
  if (ClientManager* guests = ClientManager::instance)
    client = guests->CreateClient(std::nullopt, &tables_.tutorial.client2);
  arrivals.client = client;
  if (client != nullptr) ShowProfileBubble(*client);
  Zoom(kCloseZoom, kZoomSeconds, kZoomDelay);
  HoldDrag(true);
  const double secondWalkStart = GetWorld().GetClock().Time();
  while (StillWalking(client, GetWorld().GetClock().Time() - secondWalkStart)) {
    FollowWithCamera(client->Position(), GetWorld().GetClock().DeltaTime() * kSecondWalkFollowRate, WalkOffset());
    co_await engine::NextFrame();
  }
  Zoom(kUseZoom, kZoomSeconds);
  co_await engine::Seconds(FirstUseSeconds());
  if (CameraController* camera = Camera()) Zoom(camera->orthoSizeUser, kZoomSeconds);
  ShowStep(tutorial, "UPGRADE_7");
  HoldDrag(false);
  arrivals.client = nullptr;
}

}  // namespace paw
