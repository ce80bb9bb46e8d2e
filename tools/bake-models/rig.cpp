/*
 * Collects a prop's bones and vertex spans, then turns the lit kit into a skinned model, poses
 * copies of it and checks the result. Bones are added first, parts record which vertices they
 * built, and ExportRigged resolves those spans into one bone per vertex before packing the mesh.
 * The bone index then travels in each vertex's skin, which both Posed and CheckRigged read back.
 */
#include "rig.h"

#include <meshoptimizer.h>

#include <fmt/format.h>

#include <stdexcept>

#include "engine/model/skeleton_pose.h"

namespace bake {

int Rig::Bone(const std::string& name, int parent, vec3 pivot) {
  // The root made by the constructor counts towards the limit, and the test comes before the push,
  // so the list never grows past kModelMaxBones.
  if (myBones.size() >= engine::kModelMaxBones) throw std::runtime_error("too many bones in " + name);
  myBones.push_back({name, parent, pivot});
  return int(myBones.size() - 1);
}

int Rig::Find(const std::string& name) const {
  // If two bones share a name, the one added first is found.
  for (size_t i = 0; i < myBones.size(); ++i)
    if (myBones[i].name == name) return int(i);
  throw std::runtime_error("no bone " + name);
}

std::vector<uint8_t> Rig::BoneOfVertex(size_t count) const {
  // Vertices in no span keep 0, the root. Spans are applied in the order they were recorded, so
  // the last one wins where two overlap; a Part nested in another is recorded first and is then
  // overwritten by the outer one.
  std::vector<uint8_t> out(count, 0);
  for (const Span& s : mySpans)
    for (size_t i = s.from; i < std::min(s.to, count); ++i) out[i] = uint8_t(s.bone);
  return out;
}

namespace {

// Ties the bone to its vertex, because the optimiser in Append reorders vertices and would leave a
// separate list of bones out of step.
struct BoundVertex {
  PropVertex v;
  uint32_t bone;
};

void Append(engine::ModelLod& lod, const PropMesh& mesh, std::span<const uint8_t> bones, const char* part) {
  using engine::ToHalf;
  std::vector<BoundVertex> source(mesh.vertices.size());
  // A mesh given no bones, such as the ground, goes wholly to the root.
  for (size_t i = 0; i < source.size(); ++i) source[i] = {mesh.vertices[i], i < bones.size() ? bones[i] : 0u};
  std::vector<uint32_t> indices(mesh.indices.size());
  meshopt_optimizeVertexCache(indices.data(), mesh.indices.data(), indices.size(), source.size());
  std::vector<BoundVertex> vertices(source.size());
  // Renumbers the vertices by first use and drops the unreferenced ones, so the array is cut to
  // the count returned. It follows the triangle reordering because it depends on the final index
  // order.
  vertices.resize(meshopt_optimizeVertexFetch(vertices.data(), indices.data(), indices.size(), source.data(),
                                              source.size(), sizeof(BoundVertex)));
  const size_t first = lod.vertices.size();
  // Both parts share one vertex array, so the limit applies to their sum, not to each mesh.
  if (first + vertices.size() > 65535) throw std::runtime_error("a prop has too many vertices for 16-bit indices");
  // Rounds to the nearest step after clamping: .5 becomes 64 of 127, and -1 becomes -127, so -128
  // is not used.
  auto snorm = [](float v) { return int8_t(std::lround(std::clamp(v, -1.f, 1.f) * 127)); };
  auto unorm = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
  for (const BoundVertex& b : vertices) {
    const PropVertex& v = b.v;
    engine::ModelVertex q{};
    q.position = {ToHalf(v.position.x), ToHalf(v.position.y), ToHalf(v.position.z), ToHalf(1)};
    q.normal = {snorm(v.normal.x), snorm(v.normal.y), snorm(v.normal.z), 127};
    q.paint = {ToHalf(0), ToHalf(0), ToHalf(0), ToHalf(0)};
    q.overlay = {unorm(v.colour.r), unorm(v.colour.g), unorm(v.colour.b), unorm(v.colour.a)};
    q.skin = {uint8_t(b.bone), uint8_t(b.bone), 0, 0};
    lod.vertices.push_back(q);
  }
  // Recorded before the indices are appended, while the size of the list is still this part's
  // starting offset.
  lod.parts.push_back({part, uint32_t(lod.indices.size()), uint32_t(indices.size())});
  // Indices are local to the mesh and are moved past the vertices already there: after a ground of
  // 4 vertices, index 0 of the props is stored as 4.
  for (uint32_t i : indices) lod.indices.push_back(uint16_t(first + i));
}

}  // namespace

engine::Model ExportRigged(const Kit& kit, const Rig& rig, const std::string& name) {
  engine::Model out;
  out.name = name;
  out.bones = rig.Bones();
  engine::ModelLod& lod = out.lods.emplace_back();
  Append(lod, kit.ground, {}, "ground");
  const std::vector<uint8_t> bones = rig.BoneOfVertex(kit.props.vertices.size());
  Append(lod, kit.props, bones, "props");
  return out;
}

engine::Model Posed(const engine::Model& model, std::span<const engine::BonePose> pose) {
  engine::SkeletonPose skeleton;
  skeleton.bones.assign(pose.begin(), pose.end());
  std::vector<mat4> skin(model.bones.size());
  engine::ComputeSkin(model.bones, skeleton, mat4(1), skin);
  engine::Model out = model;
  for (engine::ModelLod& lod : out.lods)
    for (engine::ModelVertex& v : lod.vertices) {
      // A bone index past the end is held to the last bone. With no bones at all, size() - 1 wraps
      // to a huge number and at() throws instead of reading nothing.
      const mat4& m = skin.at(std::min<size_t>(v.skin[0], skin.size() - 1));
      const vec3 p = Apply(m, engine::RestPosition(v));
      v.position = {engine::ToHalf(p.x), engine::ToHalf(p.y), engine::ToHalf(p.z), engine::ToHalf(1)};
    }
  return out;
}

std::vector<std::string> CheckRigged(const engine::Model& model, const engine::AnimationSet* clips,
                                     std::span<const std::string> bonesWithoutMesh) {
  std::vector<std::string> faults;
  auto fault = [&](std::string what) { faults.push_back(model.name + ": " + std::move(what)); };
  // The comma runs fault() first and then returns the list it has just added to.
  if (model.lods.empty()) return fault("no mesh"), faults;
  const engine::ModelLod& lod = model.lods[0];
  std::vector<int> used(model.bones.size(), 0);
  for (const engine::ModelVertex& v : lod.vertices) {
    // Stops here because the index would fall outside `used`. Most later faults are gathered
    // together instead.
    if (v.skin[0] >= model.bones.size()) return fault("a vertex names a missing bone"), faults;
    ++used[v.skin[0]];
  }
  // Starts at 1, since the root may rightly have no vertices when every part moves.
  for (size_t b = 1; b < model.bones.size(); ++b)
    if (!used[b] &&
        std::find(bonesWithoutMesh.begin(), bonesWithoutMesh.end(), model.bones[b].name) == bonesWithoutMesh.end())
      fault("bone " + model.bones[b].name + " moves nothing");
  double area = 0;
  for (size_t t = 0; t + 2 < lod.indices.size(); t += 3) {
    const vec3 a = engine::RestPosition(lod.vertices[lod.indices[t]]),
               b = engine::RestPosition(lod.vertices[lod.indices[t + 1]]),
               c = engine::RestPosition(lod.vertices[lod.indices[t + 2]]);
    area += glm::length(glm::cross(b - a, c - a)) / 2;
  }
  // Written as a negated test so that an area that is not a number is reported too.
  if (!(area > 1e-3)) fault("the mesh has no area");
  if (clips) {
    if (clips->boneNames.size() != model.bones.size()) fault("the clips are made for another skeleton");
    for (const engine::Clip& c : clips->clips) {
      // Poses lie frame after frame with one per bone, so 30 frames of 5 bones need 150.
      if (c.frameCount < 2 || c.PoseCount() != size_t(c.frameCount) * model.bones.size())
        fault(fmt::format("clip {} has {} poses for {} frames", c.name, c.PoseCount(), c.frameCount));
      for (size_t i = 0; i < c.PoseCount(); ++i) {
        const engine::BonePose p = c.Pose(i);
        // One infinite or undefined component spoils the whole sum, so a single test covers all
        // ten numbers. The break keeps it to one report per clip.
        if (!std::isfinite(p.rotation.w + p.rotation.x + p.rotation.y + p.rotation.z + p.offset.x + p.offset.y +
                           p.offset.z + p.scale.x + p.scale.y + p.scale.z)) {
          fault("clip " + c.name + " has a pose that is not finite");
          break;
        }
      }
    }
  }
  return faults;
}

}  // namespace bake
