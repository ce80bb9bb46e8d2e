// A navigation mesh for walking dogs, built at run time from the floor and the obstacles of one hotel
// level, in game coordinates (left-handed, y up). Building takes tens of milliseconds for a whole hotel,
// so a level's mesh is built when the scene loads and swapped in when the level changes. A NavMesh is
// immutable once built and lives as long as the crowd that walks on it.
#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

// An axis-aligned box that nobody walks through: a wall, a counter, a tree.
struct NavObstacle {
  glm::vec3 min{0}, max{0};
};

struct NavBuildInput {
  // Walkable ground as triangles; the winding does not matter.
  std::vector<glm::vec3> vertices;
  std::vector<uint32_t> indices;
  std::vector<NavObstacle> obstacles;

  float cellSize = 0.3f;     // horizontal resolution, units
  float cellHeight = 0.2f;   // vertical resolution, units
  float agentRadius = 0.7f;  // how far paths keep from walls and obstacles
  float agentHeight = 1.6f;
  float agentClimb = 0.5f;  // steps a dog walks up
  float maxSlopeDegrees = 45;
};

// Adds a flat rectangle of walkable ground at height y to the input.
void AddFloorRectangle(NavBuildInput& input, float minX, float minZ, float maxX, float maxZ, float y = 0);

class NavMesh {
 public:
  // Null, with the reason in `error`, when the input has no walkable area or a step of the build fails.
  static std::unique_ptr<NavMesh> Build(const NavBuildInput& input, std::string* error = nullptr);
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // The nearest point of the mesh within `radius` (measured horizontally and vertically), if any.
  std::optional<glm::vec3> SamplePosition(glm::vec3 point, float radius) const;
  // The polygon nearest `point` within the box of half size `extents`, and its nearest point in `nearest`;
  // 0 when none lies there. The same polygon and point as the mesh query over the whole box gives, found
  // first in a small box around the point when the point is near the mesh.
  uint32_t NearestPolygon(glm::vec3 point, glm::vec3 extents, glm::vec3& nearest) const;
  // The corners of the straight path from `from` to `to`, both snapped to the mesh; false when the
  // points are off the mesh or not connected. A partial path ends at the nearest reachable point.
  bool FindPath(glm::vec3 from, glm::vec3 to, std::vector<glm::vec3>& corners) const;

  float AgentRadius() const { return agentRadius; }
  dtNavMesh& Detour() const { return *mesh; }
  dtNavMeshQuery& Query() const { return *query; }
  const dtQueryFilter& Filter() const { return *filter; }

 private:
  NavMesh() = default;
  dtNavMesh* mesh = nullptr;
  dtNavMeshQuery* query = nullptr;
  std::unique_ptr<dtQueryFilter> filter;
  float agentRadius = 0;
  float agentClimb = 0;
};

}  // namespace engine
