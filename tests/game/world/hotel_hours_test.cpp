// An hour of a whole hotel at a coarse step, under several seeds and two guest capacities: every room built with
// its eight slots on the last level's floor, the pool of dogs the game makes (three of every breed and coat),
// arrivals out of sight at the entrance and departures by the kerb. Whatever happens, no guest stands stuck,
// every slot in use is held by exactly one guest and every held slot is in use, the pickup queue holds only
// guests in the hotel, once each, guests keep leaving and arriving, and every room keeps being paid for.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/model/nav_input_file.h"
#include "engine/nav/nav_crowd.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/scene/world_fixture.h"
#include "game/collection/card_rules.h"
#include "game/tables/game_tables.h"
#include "game/world/client.h"
#include "game/world/client_manager.h"
#include "game/world/generator.h"
#include "game/world/generator_item.h"
#include "game/world/room_rules.h"

namespace paw {
namespace {

constexpr int kCopiesPerCoat = 3;
constexpr double kStep = 0.1;        // seconds a frame: coarse, yet the crowd still steers round walls
constexpr double kCheckEvery = 5;    // seconds between checks
constexpr double kStuckAfter = 150;  // seconds a guest may stand in one spot without using a room
constexpr double kHourSeconds = 3600;
constexpr float kMoved = 0.3f;  // units that count as having moved
constexpr int kTrailRoomNo = 10;

const GameTables& Tables() {
  static const GameTables tables = GameTables::Load(PAWTALLOW_ASSET_DIR);
  return tables;
}

class HotelHoursTest : public engine::testing::WorldTest {
 protected:
  void Open(uint64_t seed, bool everyCard) {
    world->GetRandom().Seed(seed);
    mesh = engine::NavMesh::Build(engine::ReadNavInput(std::string(PAWTALLOW_ASSET_DIR) + "/models/hotel/level-6.nav"));
    ASSERT_NE(mesh, nullptr);
    crowd = std::make_unique<engine::NavCrowd>();
    crowd->SetMesh(mesh.get());
    engine::Scene& scene = ActiveScene();
    for (const RoomType& record : Tables().rooms) {
      engine::Object& object = scene.CreateObject("Gen " + record.name);
      object.GetTransform().SetPosition({record.centre[0], 0, record.centre[1]});
      Generator& room = object.AddComponent<Generator>();
      room.ApplyRecord(record);
      room.unlocked = true;
      room.stack = record.slotCount;
      // The slots in two rows across the middle of the floor, as the rooms lay them out.
      for (int i = 0; i < record.slotCount; ++i) {
        const glm::vec3 wanted(record.centre[0] + 2.5f * static_cast<float>(i % 4) - 3.75f, 0,
                               record.centre[1] + 6.0f * static_cast<float>(i / 4) - 3);
        engine::Object& slotObject = scene.CreateObject("Slot", &object);
        GeneratorItem& slot = slotObject.AddComponent<GeneratorItem>();
        slot.generator = &room;
        slot.applyOffset = false;
        slot.itemOriginalPosition = mesh->SamplePosition(wanted, 5).value_or(wanted);
        slotObject.GetTransform().SetPosition(slot.itemOriginalPosition);
        room.items.push_back(&slot);
        Generator::generatorItemsAvailable.push_back(&slot);
      }
      if (record.generatorNo == kTrailRoomNo) {
        PathConstructor& path = scene.CreateObject("Trail", &object).AddComponent<PathConstructor>();
        const float x = record.size[0] / 2 - 4.5f, z = record.size[1] / 2 - 1.5f;
        for (glm::vec2 corner :
             {glm::vec2(-x, z), glm::vec2(x, z), glm::vec2(x, -z), glm::vec2(-x, -z), glm::vec2(-x, z)})
          path.waypoints.push_back(glm::vec3(record.centre[0] + corner.x, 0, record.centre[1] + corner.y));
        room.customPath = &path;
      }
      Generator::generators.push_back(&room);
      rooms.push_back(&room);
    }

    engine::Object& guests = scene.CreateObject("Guests");
    manager = &guests.AddComponent<ClientManager>(Tables());
    manager->crowd = crowd.get();
    manager->hooks.ftueDone = [] { return true; };
    manager->hooks.positionVisible = [](glm::vec3) { return false; };  // arrivals walk in, leavers vanish
    manager->hooks.speedBoost = [] { return 1.0f; };
    manager->hooks.openSlotCount = [] { return static_cast<int>(Generator::generatorItemsAvailable.size()); };
    if (everyCard) {
      for (size_t type = 1; type < Tables().types.size(); ++type) cards[Tables().types[type].cardID] = 10;
      manager->hooks.cards = [this]() -> const CardCollection& { return cards; };
    }
    for (int copy = 0; copy < kCopiesPerCoat; ++copy) {
      for (int type = 1; type < static_cast<int>(Tables().types.size()); ++type) {
        for (int variation = 0; variation < static_cast<int>(Tables().types[type].variations.size()); ++variation) {
          engine::Object& dog = scene.CreateObject("Dog " + Tables().types[type].name);
          agents.push_back(std::make_unique<engine::NavAgent>(*crowd));
          manager->AddToPool(dog, type, variation, agents.back().get());
        }
      }
    }
    Frames(1);
  }

  ~HotelHoursTest() override {
    world.reset();
    Generator::generators.clear();
    Generator::generatorItemsAvailable.clear();
  }

  // Runs `seconds` and checks the hotel every kCheckEvery seconds.
  void Live(double seconds) {
    for (double t = 0; t < seconds; t += kCheckEvery) {
      Frames(static_cast<int>(kCheckEvery / kStep + 0.5), kStep);
      now += kCheckEvery;
      Check();
      if (::testing::Test::HasFatalFailure()) return;
    }
  }

  void Check() {
    std::map<const GeneratorItem*, int> holders;
    std::set<const Client*> active;
    for (const Client* guest : manager->clientPool) {
      if (!guest->GetObject().ActiveSelf()) {
        still.erase(guest);
        continue;
      }
      active.insert(guest);
      if (guest->nav.holdsTarget && guest->nav.currentTarget != nullptr) ++holders[guest->nav.currentTarget];
      // Stuck: in one spot for long, neither using a room nor waiting at the kerb.
      const glm::vec3 at = guest->GetTransform().Position();
      auto [spot, added] = still.try_emplace(guest, Spot{at, now});
      if (added || glm::distance(spot->second.at, at) > kMoved || guest->use.usingGenerator) {
        spot->second = {at, now};
      } else {
        ASSERT_LT(now - spot->second.since, kStuckAfter)
            << guest->dog.profile.name << " stands at " << at.x << ", " << at.z << ": " << guest->status;
      }
      if (!seen.count(guest)) {
        seen.insert(guest);
        ++arrivals;
      }
    }
    for (const Client* gone : std::set<const Client*>(seen)) {
      if (!active.count(gone)) {
        seen.erase(gone);
        ++departures;
      }
    }
    for (const Generator* room : rooms) {
      for (const GeneratorItem* slot : room->items) {
        const int held = holders.count(slot) ? holders[slot] : 0;
        ASSERT_LE(held, 1) << "two guests hold a slot of the " << room->name;
        ASSERT_EQ(slot->inUse, held == 1)
            << "a slot of the " << room->name << (slot->inUse ? " held by nobody" : " held but free");
      }
    }
    std::set<const Client*> queued;
    for (const Client* guest : manager->pickup.clientsToPickup) {
      ASSERT_TRUE(active.count(guest)) << "a guest gone from the hotel still queues";
      ASSERT_TRUE(queued.insert(guest).second) << "a guest queues twice";
    }
    for (const Generator* room : rooms) {
      ASSERT_GE(room->producedInSession, paid[room]) << "a room's payments went back";
      paid[room] = room->producedInSession;
    }
  }

  struct Spot {
    glm::vec3 at;
    double since;
  };
  std::unique_ptr<engine::NavMesh> mesh;
  std::unique_ptr<engine::NavCrowd> crowd;
  std::vector<std::unique_ptr<engine::NavAgent>> agents;  // after the crowd, so they go first
  ClientManager* manager = nullptr;
  std::vector<Generator*> rooms;
  CardCollection cards;
  double now = 0;
  std::map<const Client*, Spot> still;
  std::set<const Client*> seen;
  int arrivals = 0, departures = 0;
  std::map<const Generator*, int> paid;
};

struct Case {
  uint64_t seed;
  bool everyCard;  // every breed at its last milestone (189 places), or only the breeds every player has (18)
};

class HotelHours : public HotelHoursTest, public ::testing::WithParamInterface<Case> {};

TEST_P(HotelHours, GuestsKeepComingUsingEveryRoomAndGoingHomeWithNothingStuckOrLost) {
  Open(GetParam().seed, GetParam().everyCard);
  ASSERT_FALSE(HasFatalFailure());
  Live(kHourSeconds / 4);
  ASSERT_FALSE(HasFatalFailure());
  const int arrivedEarly = arrivals, leftEarly = departures;
  std::map<const Generator*, int> paidEarly = paid;
  Live(kHourSeconds * 3 / 4);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_GT(arrivals - arrivedEarly, 10) << "guests keep arriving";
  EXPECT_GT(departures - leftEarly, 10) << "guests keep going home";
  for (const Generator* room : rooms) EXPECT_GT(paid[room], paidEarly[room]) << "the " << room->name << " is used";
  const int spawnerStops = GetParam().everyCard ? 40 : 18 - 4;  // half the 80 slots, or 4 short of the places
  EXPECT_LE(manager->clientCountCurrent, spawnerStops + 1);
  EXPECT_GE(manager->clientCountCurrent, spawnerStops / 2) << "the hotel stays busy";
}

INSTANTIATE_TEST_SUITE_P(Seeds, HotelHours,
                         ::testing::Values(Case{3, true}, Case{11, true}, Case{5, false}, Case{17, false}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.everyCard ? "EveryBreed" : "FewBreeds") + "Seed" +
                                  std::to_string(info.param.seed);
                         });

}  // namespace
}  // namespace paw
