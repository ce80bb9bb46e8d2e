// Rooms on a woken hub: each room a Generator with its eight slots, in the hub's list in order, the hub's
// refresh re-dressing them, and the analytics and game services over fakes.
#pragma once

#include <string>
#include <vector>

#include "game/core/hub_fixture.h"
#include "game/services/game_services_manager.h"
#include "game/world/generator.h"
#include "game/world/generator_item.h"

namespace paw::testing {

class RoomTest : public HubTest {
 protected:
  RoomTest() {
    services->AddComponent<GameServicesManager>(gameServices);
    Generator::generators.clear();
    Generator::generatorItemsAvailable.clear();
    Generator::generatorItemCountCurrent = 0;
    Generator::bindings = {};
    cache->generatorStates.resize(3);
  }
  ~RoomTest() override {
    Generator::generators.clear();
    Generator::generatorItemsAvailable.clear();
    Generator::bindings = {};
  }

  // A room priced and paid as the tests expect: income 4 a use, build 100, speed from 200.
  static RoomType Record(int generatorNo) {
    RoomType record;
    record.name = "Room " + std::to_string(generatorNo);
    record.generatorNo = generatorNo;
    record.itemName = "desk";
    record.incomeBase = Ombrix(4);
    record.costUnlock = Ombrix(100);
    record.costLevelBase = Ombrix(200);
    record.kCostLevel = 1.17f;
    record.kCostStack = 6;
    record.kCostTime = 4;
    record.timespanBase = 5;
    record.levelMilestoneMultipliers = {{10, 2}, {25, 3}};
    record.timeReductionMultipliers = {0.9f, 0.8f, 0.5f};
    return record;
  }

  // A room at the end of the hub's list (or outside it), with eight slots of four looks each.
  Generator& AddRoom(int generatorNo, bool listed = true) {
    engine::Object& object = ActiveScene().CreateObject("Room" + std::to_string(generatorNo));
    Generator& room = object.AddComponent<Generator>();
    room.ApplyRecord(Record(generatorNo));
    for (int i = 0; i < 8; ++i) {
      engine::Object& slot = ActiveScene().CreateObject("Slot" + std::to_string(i), &object);
      GeneratorItem& item = slot.AddComponent<GeneratorItem>();
      item.generator = &room;
      item.myTransform = &slot.GetTransform();
      for (int look = 0; look < 4; ++look) {
        engine::Object& model = ActiveScene().CreateObject("Look" + std::to_string(look), &slot);
        item.modelMilestones.push_back(&model.GetTransform());
      }
      item.model = item.modelMilestones[0];
      room.items.push_back(&item);
    }
    if (listed) Generator::generators.push_back(&room);
    return room;
  }

  GameManager& WakeRooms() {
    GameManager& hub = Wake();
    hub.hooks.roomsIncomeRate = [&hub] { return Generator::RefreshRooms(hub); };
    hub.Refresh();
    return hub;
  }

  std::vector<std::string> Designs() const { return analytics.designs; }

  FakeGameServices gameServices;
};

}  // namespace paw::testing
