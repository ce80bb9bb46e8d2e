/*
 * Packs a kit's two meshes into one quantised vertex and index buffer. Append runs once per mesh
 * on the same lod and reads its offsets from what is already there, so the order of the two calls
 * fixes both the part order and the index ranges.
 */
#include "prop_export.h"

#include <meshoptimizer.h>

#include <stdexcept>

namespace bake {

namespace {

void Append(engine::ModelLod& lod, const PropMesh& mesh, const char* part) {
  using engine::ToHalf;
  // Reorder for the vertex cache and fetch, which also lets the codec squeeze the file.
  std::vector<uint32_t> indices(mesh.indices.size());
  meshopt_optimizeVertexCache(indices.data(), mesh.indices.data(), indices.size(), mesh.vertices.size());
  std::vector<PropVertex> vertices(mesh.vertices.size());
  // Vertices are laid out in the order the indices first use them, so the cache pass must come
  // first. The returned count trims off vertices that no triangle uses.
  vertices.resize(meshopt_optimizeVertexFetch(vertices.data(), indices.data(), indices.size(), mesh.vertices.data(),
                                              mesh.vertices.size(), sizeof(PropVertex)));
  const size_t first = lod.vertices.size();
  if (first + vertices.size() > 65535) throw std::runtime_error("a prop has too many vertices for 16-bit indices");
  auto snorm = [](float v) { return int8_t(std::lround(std::clamp(v, -1.f, 1.f) * 127)); };
  auto unorm = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
  for (const PropVertex& v : vertices) {
    engine::ModelVertex q{};
    q.position = {ToHalf(v.position.x), ToHalf(v.position.y), ToHalf(v.position.z), ToHalf(1)};
    q.normal = {snorm(v.normal.x), snorm(v.normal.y), snorm(v.normal.z), 127};
    q.paint = {ToHalf(v.gain.r), ToHalf(v.gain.g), ToHalf(v.gain.b), ToHalf(float(v.group))};
    q.overlay = {unorm(v.colour.r), unorm(v.colour.g), unorm(v.colour.b), unorm(v.colour.a)};
    lod.vertices.push_back(q);
  }
  lod.parts.push_back({part, uint32_t(lod.indices.size()), uint32_t(indices.size())});
  // Indices are local to their mesh until here. If the ground left 100 vertices, index 0 of the
  // props becomes 100.
  for (uint32_t i : indices) lod.indices.push_back(uint16_t(first + i));
}

}  // namespace

engine::Model ExportProp(const Kit& kit, const std::string& name) {
  engine::Model out;
  out.name = name;
  out.bones = {{"root", -1, vec3(0)}};
  engine::ModelLod& lod = out.lods.emplace_back();
  Append(lod, kit.ground, "ground");
  Append(lod, kit.props, "props");
  return out;
}

}  // namespace bake
