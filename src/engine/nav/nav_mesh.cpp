/*
 * Builds a Detour navigation mesh from floor triangles and obstacle boxes, and answers position
 * and path queries on it. Build sends the ground through Recast in stages that feed one another:
 * triangles become a voxel heightfield, then regions, contours and polygons, which Detour packs
 * into one block of data. A stage that fails ends the build with null and a reason in error. The
 * queries share one dtNavMeshQuery and one filter, made at the end of Build, and snap a point to a
 * polygon before anything else.
 */
#include "engine/nav/nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/geometric.hpp>

namespace engine {
namespace {

constexpr int kMaxPolygonVertices = 6;  // Detour's limit
constexpr int kMaxPathPolygons = 256;
constexpr int kMaxCorners = 64;
constexpr unsigned char kWalkableArea = RC_WALKABLE_AREA;
constexpr float kNearSearch = 3;      // half size of the box a nearest polygon is looked for in first
constexpr float kNearMargin = 0.01f;  // for rounding in the query's distances

// Frees Recast's intermediate results whichever way the build ends.
struct RecastParts {
  rcHeightfield* solid = rcAllocHeightfield();
  rcCompactHeightfield* compact = rcAllocCompactHeightfield();
  rcContourSet* contours = rcAllocContourSet();
  rcPolyMesh* polygons = rcAllocPolyMesh();
  rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
  ~RecastParts() {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(compact);
    rcFreeContourSet(contours);
    rcFreePolyMesh(polygons);
    rcFreePolyMeshDetail(detail);
  }
};

bool Fail(std::string* error, const char* why) {
  if (error) *error = why;
  return false;
}

}  // namespace

// Appends, so one input can gather many rectangles: with 4 vertices already there, base is 4 and
// the triangles are 4, 5, 6 and 4, 6, 7. With min below max they face downwards, and Build turns
// them over. Touching rectangles need no common vertices, because the voxel grid joins them.
void AddFloorRectangle(NavBuildInput& input, float minX, float minZ, float maxX, float maxZ, float y) {
  const auto base = static_cast<uint32_t>(input.vertices.size());
  input.vertices.insert(input.vertices.end(), {{minX, y, minZ}, {maxX, y, minZ}, {maxX, y, maxZ}, {minX, y, maxZ}});
  input.indices.insert(input.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// The query refers to the mesh, so it is freed first.
NavMesh::~NavMesh() {
  dtFreeNavMeshQuery(query);
  dtFreeNavMesh(mesh);
}

std::unique_ptr<NavMesh> NavMesh::Build(const NavBuildInput& input, std::string* error) {
  if (input.vertices.empty() || input.indices.size() < 3 || input.indices.size() % 3 != 0) {
    Fail(error, "no walkable ground to build a navigation mesh from");
    return nullptr;
  }
  // Checked before the winding loop below, which reads vertices by these indices.
  for (uint32_t index : input.indices)
    if (index >= input.vertices.size()) {
      Fail(error, "a ground triangle names a vertex that does not exist");
      return nullptr;
    }

  // Recast wants triangles whose normal points up; the game's ground may be wound either way.
  std::vector<float> vertices;
  vertices.reserve(input.vertices.size() * 3);
  for (const auto& v : input.vertices) vertices.insert(vertices.end(), {v.x, v.y, v.z});
  std::vector<int> triangles(input.indices.begin(), input.indices.end());
  for (size_t t = 0; t < triangles.size(); t += 3) {
    const glm::vec3 &a = input.vertices[triangles[t]], &b = input.vertices[triangles[t + 1]],
                    &c = input.vertices[triangles[t + 2]];
    // The y part of the cross product of the edges ab and ac. A triangle left facing down would
    // not be marked walkable by rcMarkWalkableTriangles, and its ground would be missing.
    const float normalY = (b.z - a.z) * (c.x - a.x) - (b.x - a.x) * (c.z - a.z);
    if (normalY < 0) std::swap(triangles[t + 1], triangles[t + 2]);
  }
  const int vertexCount = static_cast<int>(input.vertices.size());
  const int triangleCount = static_cast<int>(triangles.size() / 3);

  rcConfig config{};
  config.cs = input.cellSize;
  config.ch = input.cellHeight;
  config.walkableSlopeAngle = input.maxSlopeDegrees;
  // World sizes become whole cells, rounded to the cautious side: height and radius up, climb
  // down. With cells of 0.3, a radius of 0.7 is 2.33 cells and becomes 3, which is 0.9 units.
  config.walkableHeight = static_cast<int>(std::ceil(input.agentHeight / config.ch));
  config.walkableClimb = static_cast<int>(std::floor(input.agentClimb / config.ch));
  config.walkableRadius = static_cast<int>(std::ceil(input.agentRadius / config.cs));
  config.maxEdgeLen = static_cast<int>(12 / config.cs);
  config.maxSimplificationError = 1.3f;
  // Areas are counted in cells and so follow cellSize: at 0.25, 64 cells are 2 by 2 units and 400
  // are 5 by 5. Isolated regions below the first are dropped; those below the second are merged
  // into a neighbour where possible.
  config.minRegionArea = 8 * 8;
  config.mergeRegionArea = 20 * 20;
  config.maxVertsPerPoly = kMaxPolygonVertices;
  config.detailSampleDist = config.cs * 6;
  config.detailSampleMaxError = config.ch;
  rcCalcBounds(vertices.data(), vertexCount, config.bmin, config.bmax);
  // A flat floor gives bounds without any height; the margins make room for the floor and for an
  // agent standing on it.
  config.bmin[1] -= 1;
  config.bmax[1] += input.agentHeight + 1;
  rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

  rcContext context(false);
  RecastParts parts;
  std::vector<unsigned char> areas(triangleCount, 0);
  if (!rcCreateHeightfield(&context, *parts.solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                           config.ch))
    return Fail(error, "the navigation heightfield could not be made"), nullptr;
  rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertices.data(), vertexCount, triangles.data(),
                          triangleCount, areas.data());
  if (!rcRasterizeTriangles(&context, vertices.data(), vertexCount, triangles.data(), areas.data(), triangleCount,
                            *parts.solid, config.walkableClimb))
    return Fail(error, "the ground could not be rasterised"), nullptr;
  // The order matters: this filter can make spans walkable again that the ledge filter has to
  // close, so ledges are tested after it.
  rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *parts.solid);
  rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *parts.solid);
  rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *parts.solid);
  if (!rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *parts.solid, *parts.compact))
    return Fail(error, "the compact heightfield could not be made"), nullptr;
  // Obstacles first, so that the erosion keeps the agents' radius from them as from the ground's edges.
  for (const NavObstacle& obstacle : input.obstacles) {
    const float min[3] = {obstacle.min.x, obstacle.min.y - input.agentClimb, obstacle.min.z};
    const float max[3] = {obstacle.max.x, obstacle.max.y + input.agentHeight, obstacle.max.z};
    rcMarkBoxArea(&context, min, max, RC_NULL_AREA, *parts.compact);
  }
  // Takes the radius off every edge, so the polygons show where an agent's centre may go. A strip
  // narrower than twice the radius vanishes.
  if (!rcErodeWalkableArea(&context, config.walkableRadius, *parts.compact))
    return Fail(error, "the walkable area could not be eroded"), nullptr;
  // Monotone regions build quickest and suit a floor of rectangles.
  if (!rcBuildRegionsMonotone(&context, *parts.compact, 0, config.minRegionArea, config.mergeRegionArea))
    return Fail(error, "the walkable regions could not be found"), nullptr;
  if (!rcBuildContours(&context, *parts.compact, config.maxSimplificationError, config.maxEdgeLen, *parts.contours))
    return Fail(error, "the region contours could not be traced"), nullptr;
  if (!rcBuildPolyMesh(&context, *parts.contours, config.maxVertsPerPoly, *parts.polygons))
    return Fail(error, "the polygon mesh could not be made"), nullptr;
  if (!rcBuildPolyMeshDetail(&context, *parts.polygons, *parts.compact, config.detailSampleDist,
                             config.detailSampleMaxError, *parts.detail))
    return Fail(error, "the detail mesh could not be made"), nullptr;
  if (parts.polygons->npolys == 0) return Fail(error, "no walkable area is left after the obstacles"), nullptr;

  // Detour's filter passes only polygons that share a bit with its include flags, and Recast
  // leaves the flags at 0. Without this loop the queries would find nothing.
  for (int i = 0; i < parts.polygons->npolys; ++i)
    if (parts.polygons->areas[i] == kWalkableArea) parts.polygons->flags[i] = 1;

  dtNavMeshCreateParams params{};
  params.verts = parts.polygons->verts;
  params.vertCount = parts.polygons->nverts;
  params.polys = parts.polygons->polys;
  params.polyAreas = parts.polygons->areas;
  params.polyFlags = parts.polygons->flags;
  params.polyCount = parts.polygons->npolys;
  params.nvp = parts.polygons->nvp;
  params.detailMeshes = parts.detail->meshes;
  params.detailVerts = parts.detail->verts;
  params.detailVertsCount = parts.detail->nverts;
  params.detailTris = parts.detail->tris;
  params.detailTriCount = parts.detail->ntris;
  // World units here, unlike the cell counts in config.
  params.walkableHeight = input.agentHeight;
  params.walkableRadius = input.agentRadius;
  params.walkableClimb = input.agentClimb;
  std::memcpy(params.bmin, parts.polygons->bmin, sizeof params.bmin);
  std::memcpy(params.bmax, parts.polygons->bmax, sizeof params.bmax);
  params.cs = config.cs;
  params.ch = config.ch;
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int dataSize = 0;
  // Copies what it needs out of the Recast results, so the mesh does not depend on parts after
  // Build returns.
  if (!dtCreateNavMeshData(&params, &data, &dataSize)) return Fail(error, "the mesh data could not be made"), nullptr;

  std::unique_ptr<NavMesh> result(new NavMesh());
  result->agentRadius = input.agentRadius;
  result->agentClimb = input.agentClimb;
  result->mesh = dtAllocNavMesh();
  // DT_TILE_FREE_DATA hands data to the mesh, which frees it along with its tile. When init fails
  // the mesh has not taken it, so it is freed here.
  if (!result->mesh || dtStatusFailed(result->mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
    dtFree(data);
    return Fail(error, "the navigation mesh could not be set up"), nullptr;
  }
  result->query = dtAllocNavMeshQuery();
  // 2048 limits the nodes of one search. A search that runs out of them still succeeds with a
  // partial path, which FindPath accepts.
  if (!result->query || dtStatusFailed(result->query->init(result->mesh, 2048)))
    return Fail(error, "the navigation query could not be set up"), nullptr;
  result->filter = std::make_unique<dtQueryFilter>();
  result->filter->setIncludeFlags(0xffff);
  return result;
}

uint32_t NavMesh::NearestPolygon(glm::vec3 point, glm::vec3 extents, glm::vec3& nearest) const {
  // A polygon the small box misses has its nearest point outside the box, so it lies farther than the box's
  // half size less a climb (the query measures a point over a polygon by its height above it less a climb).
  // A point found within that distance in the small box is then the one the whole box would give: no
  // polygon outside comes as near, and those inside are taken in the same order.
  const float small = std::min({kNearSearch, extents.x, extents.y, extents.z});
  // With a climb of 0.4 this is 3 - 0.4 - 0.01 = 2.59: a hit 1 unit away is returned at once,
  // while one 2.8 away sends the search on to the full box.
  const float sure = small - agentClimb - kNearMargin;
  dtPolyRef ref = 0;
  if (small < std::max({extents.x, extents.y, extents.z}) && sure > 0) {
    const float box[3] = {small, small, small};
    if (dtStatusSucceed(query->findNearestPoly(&point.x, box, filter.get(), &ref, &nearest.x)) && ref != 0 &&
        glm::length(nearest - point) < sure)
      return ref;
    ref = 0;
  }
  if (dtStatusFailed(query->findNearestPoly(&point.x, &extents.x, filter.get(), &ref, &nearest.x))) return 0;
  return ref;
}

std::optional<glm::vec3> NavMesh::SamplePosition(glm::vec3 point, float radius) const {
  glm::vec3 found;
  if (NearestPolygon(point, glm::vec3(radius), found) == 0) return std::nullopt;
  const glm::vec3 offset = found - point;
  // The searched box reaches past the radius at its corners: with radius 5, a point 4 off in x and
  // 4 off in z is 5.66 away and is refused. Height is tested by itself, so the range is an upright
  // cylinder.
  if (offset.x * offset.x + offset.z * offset.z > radius * radius || std::abs(offset.y) > radius) return std::nullopt;
  return found;
}

// True does not mean that `to` is reached: a partial route counts as well, so a caller that cares
// must compare the last corner with its goal. Although the method is const, the search writes to
// the query's node pool, so calls on one mesh must not overlap.
bool NavMesh::FindPath(glm::vec3 from, glm::vec3 to, std::vector<glm::vec3>& corners) const {
  corners.clear();
  const float extents[3] = {2, 4, 2};
  dtPolyRef start = 0, end = 0;
  float startPoint[3], endPoint[3];
  query->findNearestPoly(&from.x, extents, filter.get(), &start, startPoint);
  query->findNearestPoly(&to.x, extents, filter.get(), &end, endPoint);
  if (!start || !end) return false;
  dtPolyRef path[kMaxPathPolygons];
  int pathCount = 0;
  if (dtStatusFailed(
          query->findPath(start, end, startPoint, endPoint, filter.get(), path, &pathCount, kMaxPathPolygons)) ||
      pathCount == 0)
    return false;
  float target[3] = {endPoint[0], endPoint[1], endPoint[2]};
  // The route ends early when the goal is cut off or needs more than 256 polygons. The target then
  // becomes the point of the last polygon nearest to the goal, since the straight path has to end
  // inside the polygons found.
  if (path[pathCount - 1] != end) query->closestPointOnPoly(path[pathCount - 1], endPoint, target, nullptr);
  float straight[kMaxCorners * 3];
  int straightCount = 0;
  // Pulls the chain of polygons tight into the points where the walk turns, at most 64 with both
  // ends; a route with more is cut there.
  query->findStraightPath(startPoint, target, path, pathCount, straight, nullptr, nullptr, &straightCount, kMaxCorners);
  for (int i = 0; i < straightCount; ++i)
    corners.emplace_back(straight[3 * i], straight[3 * i + 1], straight[3 * i + 2]);
  return straightCount > 0;
}

}  // namespace engine
