// A World on a virtual clock that advances 1/60 s a frame, with one empty active scene.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/world.h"

namespace engine::testing {

constexpr double kFrame = 1.0 / 60.0;

class WorldTest : public ::testing::Test {
 protected:
  WorldTest() {
    auto source = std::make_unique<VirtualClockSource>();
    clockSource = source.get();
    world = std::make_unique<World>(std::move(source), 7);
    world->Scenes().Register("Test", [](Scene&) {});
    world->Scenes().Load("Test");
    world->Frame();  // frame 1: delta 0
  }

  Scene& ActiveScene() { return *world->Scenes().Active(); }

  // Runs frames of the given length.
  void Frames(int count, double seconds = kFrame) {
    for (int i = 0; i < count; ++i) {
      clockSource->Advance(seconds);
      world->Frame();
    }
  }
  void RunFor(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

  // Declared before the world, so that callbacks run as the world ends can still write to it.
  std::vector<std::string> log;
  VirtualClockSource* clockSource = nullptr;
  std::unique_ptr<World> world;
};

}  // namespace engine::testing
