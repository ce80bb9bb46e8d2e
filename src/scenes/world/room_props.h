// The rooms' furniture in the world: every active PropModel (a slot's look, a room's decoration, the packing
// boxes of an unbuilt room) drawn as one still layer over the hotel's scenery, lit by the same daylight tint
// and night glow. The shown props are watched after every frame's updates; when one is enabled, disabled or
// moved (a room is built or reaches a milestone) they are gathered again into one batch in world units,
// placed and uploaded at the next draw, and the kept picture of the still layers is redrawn. While nothing
// changes a frame costs nothing here, and a camera move costs one culled batch.
//
// A prop that moves from one frame to the next (a float in the pool, a ride on the trail) leaves the still
// batch for a small one of its own, placed again at every frame it moves and is drawn, by MovingRoomProps,
// a layer that is not kept; it goes back once it has rested a few seconds. So a ride does not redraw the
// whole kept picture at every frame, and a frame that draws nothing places nothing.
// RoomProps lives on an object of the game scene, as long as the scene; the baked props it has read are
// kept with it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/scenery_batch.h"
#include "engine/render/world_view.h"

namespace paw::rooms {
class PropModel;
}

namespace paw::scenes {

// One baked prop in its own space, in world units: vertices with their baked colour and glow, and triangles.
struct PropMesh {
  engine::LargeVector<engine::SceneryVertex> vertices;
  engine::LargeVector<uint32_t> indices;
};

// Reads a baked prop file. Throws engine::ModelFormatError or std::runtime_error naming the file when it is
// missing, broken or has no mesh.
PropMesh ReadPropMesh(const std::filesystem::path& file);

// Leaves out the detail of a prop too fine to be seen: triangles are merged while no surface moves by more
// than `relativeError` of the prop's extent. Returns the triangles left.
size_t SimplifyPropMesh(PropMesh& prop, float relativeError);
// The error the rooms' props are drawn with: under a pixel at the closest zoom (a room's decoration spans
// about 10 units), which leaves out a sixth of their triangles.
inline constexpr float kPropDetailError = 0.003f;

// Appends `prop` placed by `placement` (its object's local-to-world matrix) to one mesh in world units.
void AppendPlaced(const PropMesh& prop, const glm::mat4& placement, PropMesh& into, glm::vec3 tint = glm::vec3(1));

class RoomProps : public engine::WorldLayer {
 public:
  // `modelsFolder` is where the PropModels' files are found ("rooms/reception-slot-2.prop" under it).
  explicit RoomProps(std::filesystem::path modelsFolder);

  // The props gathered into the batch, and the triangles the last draw took.
  size_t PropsShown() const { return all_.size(); }
  size_t TrianglesDrawn() const { return trianglesDrawn_; }
  // How often the still props were gathered anew (for tests and the bench).
  int Gathers() const { return gathers_; }
  // The props that move, drawn apart from the still ones.
  size_t PropsMoving() const { return moving_.size(); }

  void DrawWorld(const engine::WorldPass& pass) override;
  // The moving props' share, for MovingRoomProps.
  void DrawMoving(const engine::WorldPass& pass);

 protected:
  // After the frame's updates and tweens, when the hub's refresh has shown this frame's looks.
  void LateUpdate() override;

 private:
  struct Shown {
    const rooms::PropModel* prop = nullptr;
    std::string file;
    glm::mat4 placement;
    glm::vec3 tint{1};
    bool operator==(const Shown&) const = default;
  };
  // A batch of props gathered in world units, placed and uploaded at its next draw. The moving props' batch
  // keeps its mesh and its working lists after the upload: while the props keep their looks they are placed
  // again in it at every frame they move, and when they change it is made again in the room it has. The still
  // props' batch, gathered anew only when a prop comes, goes, or starts or stops moving, lets both go once
  // uploaded (megabytes, held apart from the heap so that they leave no hole in it). Both keep their GL
  // buffers and write over them.
  struct Gathered {
    std::vector<Shown> shown;
    PropMesh pending;
    bool placePending = false;
    bool remesh = true;  // the props' looks changed since the mesh was made
    bool keepsStorage = false;
    engine::SceneryBatch batch;
  };
  const PropMesh* Mesh(const std::string& file);
  // Takes `props` as the batch's, to be placed at its next draw.
  void Gather(Gathered& into, std::vector<Shown>& props);
  void Place(Gathered& gathered);
  void Draw(Gathered& gathered, const engine::WorldPass& pass);

  std::filesystem::path folder_;
  std::map<std::string, PropMesh> meshes_;  // read once per file; an unreadable file is kept empty
  std::vector<Shown> all_, looking_, still_, inMotion_;
  std::map<const rooms::PropModel*, int> moving_;  // a moving prop and the frames it has rested since
  Gathered kept_, moved_;
  std::unique_ptr<engine::SceneryRenderer> renderer_;
  size_t trianglesDrawn_ = 0;
  int gathers_ = 0;
};

// The moving share of a RoomProps, drawn at every frame over the kept picture.
class MovingRoomProps : public engine::WorldLayer {
 public:
  explicit MovingRoomProps(RoomProps& props);
  void DrawWorld(const engine::WorldPass& pass) override { props_.DrawMoving(pass); }

 private:
  RoomProps& props_;
};

}  // namespace paw::scenes
