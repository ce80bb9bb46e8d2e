// The hotel's baked scenery in the game scene: the level that the hub's renovation level names, with the
// streets and lawns that every level shares, drawn as one still layer of the world (it is kept while the
// camera rests). The pieces are read from the bake's folder as the scene wakes and again when the renovation
// level changes, and made ready for the GPU as they are read; they are uploaded at the next draw, so reading
// needs no GL context. The walls, floors, corridors and paths take the wall manager's theme as they are read
// (game/world/wall_paint.h), on the readers' workers, and are read again there when the theme changes.
// HotelScenery lives on an object of the game scene, as long as the scene.
#pragma once

#include <array>
#include <filesystem>
#include <future>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/scenery_batch.h"
#include "engine/render/world_view.h"
#include "game/world/wall_paint.h"

namespace engine {
struct ModelVertex;
}

namespace paw {
class GameManager;
class WallManager;
}  // namespace paw

namespace paw::scenes {

// One level's scenery in world units, as read from its pieces: the ground (drawn first, in its layers' order)
// and the solid props.
struct HotelLevelMeshes {
  engine::LargeVector<engine::SceneryVertex> groundVertices, propVertices;
  engine::LargeVector<uint32_t> groundIndices, propIndices;
  std::vector<glm::vec3> lamps;  // the middle of each lamp's glowing globe
  int pieces = 0;
};

// The globes of the street lamps among the props: fully glowing, pale yellow, at a lamp's height.
std::vector<glm::vec3> FindLamps(std::span<const engine::SceneryVertex> propVertices);

// The renovation levels there are, and the level shown for a renovation level outside them.
inline constexpr int kHotelLevels = 6;
int HotelLevelFor(int prestige);

// A baked vertex's colour with `paint` laid on: a vertex stamped with a paint group takes its gain times the
// group's colour plus its base, clamped; any other (or every one, without paint) keeps its baked colour.
std::array<uint8_t, 4> PaintedColour(const engine::ModelVertex& vertex, const WallPaint* paint);

// Reads `level-<level>.pieces` in `folder` and every piece it lists, painted with `paint` when given. Throws
// engine::ModelFormatError or std::runtime_error naming the file when one is missing or broken.
HotelLevelMeshes ReadHotelLevel(const std::filesystem::path& folder, int level, const WallPaint* paint = nullptr);

// A level's scenery made ready for the GPU as seen along `viewDirection` (the camera's forward axis): what
// SceneryBatch takes, with the lamps. Plain data, made on any thread.
struct PreparedHotelLevel {
  engine::PreparedScenery ground, props;
  std::vector<glm::vec3> lamps;
  glm::vec3 viewDirection{0};
};

// Reads a level as ReadHotelLevel does and prepares it, each piece on a few workers; throws as it does.
PreparedHotelLevel PrepareHotelLevel(const std::filesystem::path& folder, int level, glm::vec3 viewDirection,
                                     const WallPaint* paint = nullptr);

class HotelScenery : public engine::WorldLayer {
 public:
  // `folder` holds the bake's hotel pieces; `hub` names the renovation level (read from its first frame on);
  // `walls`, when given, paints them with its theme (else they keep the bake's colours). Both outlive it.
  HotelScenery(std::filesystem::path folder, const GameManager* hub, const WallManager* walls = nullptr);

  int ShownLevel() const { return shownLevel_; }
  // The lamps of the level shown; the first time, once the level has been read.
  const std::vector<glm::vec3>& Lamps() const;
  size_t TrianglesDrawn() const { return trianglesDrawn_; }
  void DrawWorld(const engine::WorldPass& pass) override;

  // Shows `level` at once (the hub's level is followed again at its next change).
  void ShowLevel(int level);
  // Whether the level shown (or about to be) wears the wall manager's theme as it stands; false while a
  // change of theme is being read on a worker.
  bool Painted() const;

 protected:
  void Awake() override;
  void Update(float dt) override;

 private:
  std::filesystem::path folder_;
  const GameManager* hub_;
  const WallManager* walls_;
  // The paint of the level shown or pending; none while it keeps the bake's colours.
  std::optional<WallPaint> shownPaint_;
  // The paint that `level` is read with: the theme applied, or before any the level's own.
  std::optional<WallPaint> PaintFor(int level) const;
  // The level shown read again with a theme it does not wear yet, on a worker; the frames go on meanwhile.
  std::future<PreparedHotelLevel> repaint_;
  int repaintLevel_ = 0;
  std::optional<WallPaint> repaintPaint_;
  void FollowTheme();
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
  std::optional<WallPaint> readAheadPaint_;  // the theme that the next level will wear
  float sinceStart_ = 0;                     // seconds
  void ReadAhead();
  // The level prepared for the view, or only its lamps when there is no view yet; empty, logged, when it
  // cannot be read. Touches only its files.
  static PreparedHotelLevel ReadLevel(const std::filesystem::path& folder, int level, glm::vec3 viewDirection,
                                      const std::optional<WallPaint>& paint);
  engine::SceneryBatch ground_, props_;
  std::unique_ptr<engine::SceneryRenderer> renderer_;
  size_t trianglesDrawn_ = 0;
};

}  // namespace paw::scenes
