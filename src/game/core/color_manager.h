// ColorManager: the scene's palette of interface colours, authored with the scene and read by the room
// boxes, stack bars and leaderboard rows. One instance, set when the scene wakes and gone with the scene.
#pragma once

#include <glm/vec4.hpp>
#include <string>

namespace paw {

struct ColorManager {
  // A named coat colour of a breed (guest breed data, the dog creator).
  struct BreedColor {
    std::string name;
    glm::vec4 color{1, 1, 1, 1};
  };

  static inline ColorManager* instance = nullptr;

  glm::vec4 uiGeneratorLockedColor{1, 1, 1, 1};    // lock background of a room box that cannot be built yet
  glm::vec4 uiGeneratorUnlockedColor{1, 1, 1, 1};  // ... and of one that can
  glm::vec4 uiGeneratorStackFillColor{1, 1, 1, 1};
  glm::vec4 uiGeneratorStackNoFillColor{1, 1, 1, 1};
  glm::vec4 leaderboardNormal{1, 1, 1, 1};
  glm::vec4 leaderboardPlayer{1, 1, 1, 1};
};

}  // namespace paw
