// A small hotel for the guests on a virtual clock: one open floor from the road to the rooms, the shipped
// tables, two built rooms with a few slots each, and a pool of dogs of two breeds on a crowd. Whether the
// camera sees a point is the test's to say.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/nav/nav_crowd.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_fixture.h"
#include "game/tables/game_tables.h"
#include "game/world/client.h"
#include "game/world/client_manager.h"
#include "game/world/generator.h"
#include "game/world/generator_item.h"

namespace paw::testing {

inline const GameTables& ShippedTables() {
  static const GameTables tables = GameTables::Load(PAWTALLOW_ASSET_DIR);
  return tables;
}

class ClientTest : public engine::testing::WorldTest {
 protected:
  static constexpr int kBreed = 5;  // a base breed
  static constexpr int kOtherBreed = 1;

  ClientTest() {
    engine::NavBuildInput input;
    engine::AddFloorRectangle(input, -46, -30, 0, 4);  // the kerb, the entrance and two rooms' floors
    mesh = engine::NavMesh::Build(input);
    crowd = std::make_unique<engine::NavCrowd>();
    crowd->SetMesh(mesh.get());

    engine::Object& guests = ActiveScene().CreateObject("Guests");
    manager = &guests.AddComponent<ClientManager>(ShippedTables());
    manager->crowd = crowd.get();
    manager->hooks.ftueDone = [this] { return tutorialDone; };  // off: no random arrivals
    manager->hooks.positionVisible = [this](glm::vec3) { return visible; };
    manager->hooks.speedBoost = [] { return 1.0f; };
    AddRoom(1, {-26, 0, -4}, 1);  // the reception: pays, no walk of its own
    AddRoom(2, {-10, 0, -12}, 1);
    for (int copy = 0; copy < 3; ++copy) {
      AddDog(kBreed, 0);
      AddDog(kOtherBreed, 0);
    }
    Frames(1);
  }
  ~ClientTest() override {
    world.reset();
    Generator::generators.clear();
    Generator::generatorItemsAvailable.clear();
  }

  // A built room with three open slots a few units apart along x, each use lasting `timespan` seconds.
  Generator& AddRoom(int generatorNo, glm::vec3 centre, float timespan) {
    engine::Object& object = ActiveScene().CreateObject("Gen " + std::to_string(generatorNo));
    Generator& room = object.AddComponent<Generator>();
    room.ApplyRecord(*manager->RoomRecord(generatorNo));
    room.unlocked = true;
    room.timespan = timespan;
    object.GetTransform().SetPosition(centre);
    for (int i = 0; i < 3; ++i) {
      engine::Object& slotObject = ActiveScene().CreateObject("Slot", &object);
      GeneratorItem& slot = slotObject.AddComponent<GeneratorItem>();
      slot.generator = &room;
      slot.applyOffset = false;
      slot.itemOriginalPosition = centre + glm::vec3(3.0f * static_cast<float>(i) - 3, 0, 0);
      slotObject.GetTransform().SetPosition(slot.itemOriginalPosition);
      room.items.push_back(&slot);
      Generator::generatorItemsAvailable.push_back(&slot);
    }
    Generator::generators.push_back(&room);
    manager->hooks.openSlotCount = [] { return static_cast<int>(Generator::generatorItemsAvailable.size()); };
    return room;
  }

  Client& AddDog(int type, int variation) {
    engine::Object& dog = ActiveScene().CreateObject("Dog " + ShippedTables().types[type].name);
    agents.push_back(std::make_unique<engine::NavAgent>(*crowd));
    return manager->AddToPool(dog, type, variation, agents.back().get());
  }

  std::vector<Client*> Active() const {
    std::vector<Client*> active;
    for (Client* client : manager->clientPool) {
      if (client->GetObject().ActiveSelf()) active.push_back(client);
    }
    return active;
  }

  static float FlatDistance(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

  bool visible = false;
  bool tutorialDone = false;
  std::unique_ptr<engine::NavMesh> mesh;
  std::unique_ptr<engine::NavCrowd> crowd;
  std::vector<std::unique_ptr<engine::NavAgent>> agents;  // after the crowd, so they go first
  ClientManager* manager = nullptr;
};

}  // namespace paw::testing
