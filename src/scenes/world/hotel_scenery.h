// The hotel's baked scenery in the game scene: the level that the hub's renovation level names, with the
// streets and lawns that every level shares, drawn as one still layer of the world (it is kept while the
// camera rests). The pieces are read from the bake's folder as the scene wakes and again when the renovation
// level changes, and made ready for the GPU as they are read; they are uploaded at the next draw, so reading
// needs no GL context.
// HotelScenery lives on an object of the game scene, as long as the scene.
#pragma once

#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "engine/render/scenery_batch.h"
#include "engine/render/world_view.h"

namespace paw {
class GameManager;
}

namespace paw::scenes {

// One level's scenery in world units, as read from its pieces: the ground (drawn first, in its layers' order)
// and the solid props.
struct HotelLevelMeshes {
  std::vector<engine::SceneryVertex> groundVertices, propVertices;
  std::vector<uint32_t> groundIndices, propIndices;
  std::vector<glm::vec3> lamps;  // the middle of each lamp's glowing globe
  int pieces = 0;
};

// The globes of the street lamps among the props: fully glowing, pale yellow, at a lamp's height.
std::vector<glm::vec3> FindLamps(const std::vector<engine::SceneryVertex>& propVertices);

// The renovation levels there are, and the level shown for a renovation level outside them.
inline constexpr int kHotelLevels = 6;
int HotelLevelFor(int prestige);

// Reads `level-<level>.pieces` in `folder` and every piece it lists. Throws engine::ModelFormatError or
// std::runtime_error naming the file when one is missing or broken.
HotelLevelMeshes ReadHotelLevel(const std::filesystem::path& folder, int level);

// A level's scenery made ready for the GPU as seen along `viewDirection` (the camera's forward axis): what
// SceneryBatch takes, with the lamps. Plain data, made on any thread.
struct PreparedHotelLevel {
  engine::PreparedScenery ground, props;
  std::vector<glm::vec3> lamps;
  glm::vec3 viewDirection{0};
};

// Reads a level as ReadHotelLevel does and prepares it, each piece on a few workers; throws as it does.
PreparedHotelLevel PrepareHotelLevel(const std::filesystem::path& folder, int level, glm::vec3 viewDirection);

class HotelScenery : public engine::WorldLayer {
 public:
  // `folder` holds the bake's hotel pieces; `hub` names the renovation level (read from its first frame on).
  HotelScenery(std::filesystem::path folder, const GameManager* hub);

  int ShownLevel() const { return shownLevel_; }
  // The lamps of the level shown; the first time, once the level has been read.
  const std::vector<glm::vec3>& Lamps() const;
  size_t TrianglesDrawn() const { return trianglesDrawn_; }
  void DrawWorld(const engine::WorldPass& pass) override;

  // Shows `level` at once (the hub's level is followed again at its next change).
  void ShowLevel(int level);

 protected:
  void Awake() override;
  void Update(float dt) override;

 private:
  std::filesystem::path folder_;
  const GameManager* hub_;
  int shownLevel_ = 0;
  int followedPrestige_ = 0;
  // The way the camera looks, which decides the faces kept; taken from the main camera as the scene wakes (it
  // never turns), zero when there was none, and then the level is prepared at its first draw.
  glm::vec3 viewDirection_{0};
  // The first level, read and prepared on a worker from the scene's waking until it is first wanted (drawn,
  // its lamps asked for, another level shown), so that the rest of the scene starts meanwhile. Settle takes
  // it; a const reader may be the first, hence mutable.
  mutable std::future<PreparedHotelLevel> firstRead_;
  mutable PreparedHotelLevel pending_;  // prepared, not yet uploaded
  mutable bool uploadPending_ = false;
  mutable std::vector<glm::vec3> lamps_;
  void Settle() const;
  // The next level's pieces, read and prepared ahead on a worker a little after the start (the first frames
  // neither wait for them nor share the machine with them), so that a renovation's frame does not wait for
  // the disk (0 when none is held). The reader touches only its own files and result.
  std::future<PreparedHotelLevel> readAhead_;
  int readAheadLevel_ = 0;
  float sinceStart_ = 0;  // seconds
  void ReadAhead();
  // The level prepared for the view, or only its lamps when there is no view yet; empty, logged, when it
  // cannot be read. Touches only its files.
  static PreparedHotelLevel ReadLevel(const std::filesystem::path& folder, int level, glm::vec3 viewDirection);
  engine::SceneryBatch ground_, props_;
  std::unique_ptr<engine::SceneryRenderer> renderer_;
  size_t trianglesDrawn_ = 0;
};

}  // namespace paw::scenes
