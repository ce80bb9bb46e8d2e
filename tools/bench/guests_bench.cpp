// What the hotel's guests cost a frame: 80 dogs on the last level's floor, walking between the slots of all
// ten rooms, talking and using them, each with its animator on the baked clips: one world frame of 1/60 s
// (the crowd's steering, the guests' routines, their places and their poses). GuestsFrameWithSigns adds the
// world's signs and effects: the cash each use pays, the guests' emoji, their hearts, placed every frame.
// GuestsCostGrowth runs the same hotel with 10 guests and then with 80, one after the other in one run, and
// gives the ratio of their frame costs: it should stay below 8, the ratio of the guests.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/canvas/rect_transform.h"
#include "engine/model/animation_file.h"
#include "engine/model/nav_input_file.h"
#include "engine/nav/nav_crowd.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/tables/game_tables.h"
#include "game/ui/indicator_manager.h"
#include "game/world/client.h"
#include "game/world/client_manager.h"
#include "game/world/generator.h"
#include "game/world/generator_item.h"

namespace {

constexpr int kGuests = 80;
constexpr double kFrame = 1.0 / 60;

struct Hotel {
  std::unique_ptr<paw::GameTables> tables;
  std::unique_ptr<engine::NavMesh> mesh;
  std::unique_ptr<engine::NavCrowd> crowd;
  std::vector<std::unique_ptr<engine::NavAgent>> agents;
  engine::AnimationSet clips;
  std::unique_ptr<engine::AnimatorController> controller;
  engine::VirtualClockSource* clock = nullptr;
  std::unique_ptr<engine::World> world;
  paw::ClientManager* manager = nullptr;

  paw::IndicatorManager* signs = nullptr;

  ~Hotel() {
    paw::Generator::bindings = {};
    world.reset();
    paw::Generator::generators.clear();
    paw::Generator::generatorItemsAvailable.clear();
  }

  void Frame() {
    clock->Advance(kFrame);
    world->Frame();
  }
};

// The signs as the game makes them, without their pictures: a pool seeded as the scene seeds it, under a
// layer of the game's canvas size, placed for a camera framing the hotel as the game does.
void AddSigns(Hotel& hotel, engine::Scene& scene) {
  engine::Object& eye = scene.CreateObject("Camera");
  eye.SetTag("MainCamera");
  eye.GetTransform().SetEulerAngles({30, 45, 0});
  eye.GetTransform().SetPosition(glm::vec3(-10, 0, -10) - 100.0f * eye.GetTransform().Forward());
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 23;
  engine::Object& layer = scene.CreateObject("Signs");
  engine::RectTransform& rect = layer.ReplaceTransform<engine::RectTransform>();
  rect.SetSizeDelta({1080, 1920});
  auto& signs = layer.AddComponent<paw::IndicatorManager>();
  signs.layer = &rect;
  engine::Scene* in = &scene;
  signs.makeFromTemplate = [in, &layer](paw::Indicator::Type type) -> paw::Indicator& {
    engine::Object& o = in->CreateObject("Sign", &layer);
    auto& sign = o.AddComponent<paw::Indicator>();
    sign.type = type;
    sign.myTransform = &o.ReplaceTransform<engine::RectTransform>();
    return sign;
  };
  signs.Prewarm(paw::Indicator::Type::Cash, 12);
  signs.Prewarm(paw::Indicator::Type::Emoji, 16);
  hotel.signs = &signs;
  paw::Generator::bindings.showCashIndicator = [&signs](const std::string& text, glm::vec3 at, float timeScale) {
    signs.Show(paw::Indicator::Type::Cash, at, text, nullptr, timeScale);
  };
  hotel.manager->hooks.showEmoji = [&signs](paw::Client& guest, const std::string& emoji) {
    signs.ShowEmoji(emoji, &guest.GetTransform());
  };
}

std::unique_ptr<Hotel> OpenHotel(std::string& error, bool withSigns, int guestCount = kGuests) {
  // A game opened by an earlier benchmark leaves the rooms bound to its world, which is gone: its chance and
  // its clock would be drawn on freed memory.
  paw::Generator::bindings = {};
  auto hotel = std::make_unique<Hotel>();
  const std::string assets = PAWTALLOW_ASSET_DIR;
  try {
    hotel->tables = std::make_unique<paw::GameTables>(paw::GameTables::Load(assets));
    hotel->mesh = engine::NavMesh::Build(engine::ReadNavInput(assets + "/models/hotel/level-6.nav"), &error);
    hotel->clips = engine::ReadAnimations(assets + "/models/dogs/corgi.anim");
  } catch (const std::exception& failure) {
    error = failure.what();
    return nullptr;
  }
  if (!hotel->mesh) return nullptr;
  hotel->controller = std::make_unique<engine::AnimatorController>(
      hotel->clips,
      std::vector<engine::AnimatorState>{{"Idle", "idle"}, {"Walk", "walk"}, {"Run", "run"}, {"Speak", "speak"}},
      std::vector<engine::AnimatorTransition>{}, "Idle");
  hotel->crowd = std::make_unique<engine::NavCrowd>();
  hotel->crowd->SetMesh(hotel->mesh.get());
  auto source = std::make_unique<engine::VirtualClockSource>();
  hotel->clock = source.get();
  hotel->world = std::make_unique<engine::World>(std::move(source), 3);
  hotel->world->Scenes().Register("Bench", [](engine::Scene&) {});
  hotel->world->Scenes().Load("Bench");
  hotel->world->Frame();
  engine::Scene& scene = *hotel->world->Scenes().Active();

  // Every room built, with all eight slots open, spread over its floor.
  for (const paw::RoomType& record : hotel->tables->rooms) {
    engine::Object& object = scene.CreateObject("Gen " + record.name);
    auto& room = object.AddComponent<paw::Generator>();
    room.ApplyRecord(record);
    room.unlocked = true;
    for (int i = 0; i < record.slotCount; ++i) {
      const auto column = i % 4, row = i / 4;
      const glm::vec3 wanted(record.centre[0] + 2.0f * static_cast<float>(column) - 3, 0,
                             record.centre[1] + 4.0f * static_cast<float>(row) - 2);
      engine::Object& slotObject = scene.CreateObject("Slot", &object);
      auto& slot = slotObject.AddComponent<paw::GeneratorItem>();
      slot.generator = &room;
      slot.itemOriginalPosition = hotel->mesh->SamplePosition(wanted, 5).value_or(wanted);
      slotObject.GetTransform().SetPosition(slot.itemOriginalPosition);
      room.items.push_back(&slot);
      paw::Generator::generatorItemsAvailable.push_back(&slot);
    }
    paw::Generator::generators.push_back(&room);
  }

  engine::Object& guests = scene.CreateObject("Guests");
  hotel->manager = &guests.AddComponent<paw::ClientManager>(*hotel->tables);
  hotel->manager->crowd = hotel->crowd.get();
  hotel->manager->hooks.ftueDone = [] { return false; };  // the bench places every guest itself
  hotel->manager->hooks.positionVisible = [](glm::vec3) { return true; };
  hotel->manager->hooks.openSlotCount = [] { return static_cast<int>(paw::Generator::generatorItemsAvailable.size()); };
  if (withSigns) AddSigns(*hotel, scene);
  for (int i = 0; i < guestCount; ++i) {
    const int type = 1 + i % (static_cast<int>(hotel->tables->types.size()) - 1);
    engine::Object& dog = scene.CreateObject("Dog " + hotel->tables->types[type].name);
    dog.SetActive(false);
    dog.AddComponent<engine::Animator>(hotel->controller.get());
    hotel->agents.push_back(std::make_unique<engine::NavAgent>(*hotel->crowd));
    hotel->manager->AddToPool(dog, type, 0, hotel->agents.back().get());
  }
  for (paw::Client* client : hotel->manager->clientPool) {
    paw::ClientProfile profile;
    profile.name = "Bench";
    profile.age = 3;
    profile.type = client->dog.typeClass;
    hotel->manager->CreateClient(std::nullopt, &profile);
  }
  // A minute in, the guests are spread over the rooms.
  for (int i = 0; i < 60 * 60; ++i) hotel->Frame();
  return hotel;
}

void GuestsFrame(benchmark::State& state) {
  std::string error;
  // Opened for each run and gone with it: the engine holds one World at a time, and the other benches make theirs.
  const std::unique_ptr<Hotel> hotel = OpenHotel(error, false);
  if (!hotel) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) hotel->Frame();
  state.counters["guests"] = static_cast<double>(hotel->manager->clientCountCurrent);
  state.counters["walking"] = static_cast<double>(hotel->crowd->EnabledCount());
}
BENCHMARK(GuestsFrame)->Unit(benchmark::kMillisecond);

void GuestsFrameWithSigns(benchmark::State& state) {
  std::string error;
  const std::unique_ptr<Hotel> hotel = OpenHotel(error, true);
  if (!hotel) {
    state.SkipWithError(error.c_str());
    return;
  }
  const size_t poolBefore = hotel->signs->indicatorPool.size();
  for (auto _ : state) {
    hotel->Frame();
    hotel->signs->AnchorAll();
  }
  int shown = 0;
  for (const paw::Indicator* sign : hotel->signs->indicatorPool) shown += sign->Shown() ? 1 : 0;
  state.counters["guests"] = static_cast<double>(hotel->manager->clientCountCurrent);
  state.counters["signsShown"] = shown;
  state.counters["pool"] = static_cast<double>(hotel->signs->indicatorPool.size());
  state.counters["poolGrew"] = static_cast<double>(hotel->signs->indicatorPool.size() - poolBefore);
}
BENCHMARK(GuestsFrameWithSigns)->Unit(benchmark::kMillisecond);

// Milliseconds a frame of a hotel of `guests` costs, the median of a few stretches of frames. The hotel is
// opened alone: the rooms' lists are the game's globals, so those of the other benchmarks' hotels are set
// aside meanwhile.
double FrameMilliseconds(int guests, std::string& error, int& active) {
  constexpr int kStretches = 7, kFramesPerStretch = 240;
  const std::vector<paw::Generator*> rooms = std::exchange(paw::Generator::generators, {});
  const std::vector<paw::GeneratorItem*> slots = std::exchange(paw::Generator::generatorItemsAvailable, {});
  double median = -1;
  if (std::unique_ptr<Hotel> hotel = OpenHotel(error, false, guests)) {
    std::vector<double> stretches;
    for (int s = 0; s < kStretches; ++s) {
      const auto start = std::chrono::steady_clock::now();
      for (int i = 0; i < kFramesPerStretch; ++i) hotel->Frame();
      stretches.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
                          kFramesPerStretch);
    }
    std::nth_element(stretches.begin(), stretches.begin() + kStretches / 2, stretches.end());
    median = stretches[kStretches / 2];
    active = hotel->manager->clientCountCurrent;
  }
  paw::Generator::generators = rooms;
  paw::Generator::generatorItemsAvailable = slots;
  return median;
}

void GuestsCostGrowth(benchmark::State& state) {
  constexpr int kFew = 10, kMany = 80;
  std::string error;
  double few = 0, many = 0;
  int fewActive = 0, manyActive = 0;
  for (auto _ : state) {
    few = FrameMilliseconds(kFew, error, fewActive);
    many = FrameMilliseconds(kMany, error, manyActive);
  }
  if (few <= 0 || many <= 0) {
    state.SkipWithError(error.c_str());
    return;
  }
  state.counters["ms10"] = few;
  state.counters["ms80"] = many;
  state.counters["guests10"] = fewActive;
  state.counters["guests80"] = manyActive;
  state.counters["ratio"] = many / few;  // 8 would be a cost exactly in step with the guests
}
BENCHMARK(GuestsCostGrowth)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
