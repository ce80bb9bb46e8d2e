// Model parameters (one vec4 each unless noted):
//   mouth      lip height, half width, corner lift, depth where painting starts (head space)
//   noseShape  nose x, nose y, nose size, 0
//   tongue     tongue colour, forehead wrinkles
//   face       the breed's own mouth opening, lid droop, ragged fur edge on the body, fur length 0..1
//   puppySize  the overall scale of a puppy, 0, 0, 0
// Variant parameters:
//   base, iris, nose   colours; w 1
//   pattern            colour; w: 0 none, 1 spots, 2 brindle, 3 merle
//   eye                eye x, eye y, 1 when the shader paints brows, eye size (head space)
//   bodyMarks, headMarks   three vec4 per mark: centre, radii, colour (see Mark)
#include "dog_export.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "dog_coat.h"
#include "dog_pose.h"

namespace bake {

namespace {

int8_t Snorm8(float v) { return int8_t(std::lround(std::clamp(v, -1.f, 1.f) * 127)); }
uint8_t Unorm8(float v) { return uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }

engine::ModelVertex Quantise(const DogVertex& v) {
  using engine::ToHalf;
  engine::ModelVertex q;
  q.position = {ToHalf(v.position.x), ToHalf(v.position.y), ToHalf(v.position.z), ToHalf(1)};
  const vec3 n = glm::normalize(v.normal);
  q.normal = {Snorm8(n.x), Snorm8(n.y), Snorm8(n.z), Snorm8(v.skin.w)};
  q.paint = {ToHalf(v.paint.x), ToHalf(v.paint.y), ToHalf(v.paint.z), ToHalf(v.paint.w)};
  q.overlay = {Unorm8(v.overlay.r), Unorm8(v.overlay.g), Unorm8(v.overlay.b), Unorm8(v.overlay.a)};
  q.skin = {uint8_t(v.skin.x), uint8_t(v.skin.y), Unorm8(v.skin.z), 0};
  return q;
}

engine::ModelLod ExportLod(const DogMesh& mesh) {
  if (mesh.vertices.size() > 65535) throw std::runtime_error("a mesh has too many vertices for 16-bit indices");
  engine::ModelLod lod;
  for (const DogVertex& v : mesh.vertices) lod.vertices.push_back(Quantise(v));
  lod.indices.assign(mesh.indices.begin(), mesh.indices.end());
  for (int piece = 0; piece < kPieceCount; ++piece)
    lod.parts.push_back({kPieceNames[piece], uint32_t(mesh.pieceStart[piece]),
                         uint32_t(mesh.pieceStart[piece + 1] - mesh.pieceStart[piece])});
  return lod;
}

std::vector<vec4> Flatten(const std::vector<Mark>& marks) {
  std::vector<vec4> values;
  for (const Mark& m : marks) values.insert(values.end(), {m.centre, m.radii, m.colour});
  return values;
}

}  // namespace

engine::Model ExportDog(const DogModel& m) {
  const Breed& b = *m.breed;
  engine::Model out;
  out.name = b.id;
  out.scale = b.size;
  out.bones = Skeleton(m);
  for (const DogMesh& mesh : m.lods) out.lods.push_back(ExportLod(mesh));
  const float bodyFurEdge = .014f + b.fur.chest * .008f;
  out.parameters = {
      {"mouth", {m.mouth}},
      {"noseShape", {{m.nose.x, m.nose.y, b.muzzle.nose, 0}}},
      {"tongue", {{b.tongue, b.head.wrinkles}}},
      {"face", {{b.muzzle.open, b.eyes.droop, bodyFurEdge, b.fur.length}}},
      {"puppySize", {{kPuppySize, 0, 0, 0}}},
  };
  for (const Coat& coat : b.coats) {
    const CoatPaint paint = PaintCoat(m, coat);
    const bool paintedBrows =
        std::ranges::any_of(coat.layers, [](const CoatLayer& l) { return l.marks.find("brows") != l.marks.npos; });
    out.variants.push_back({coat.name,
                            {{"base", {{coat.base, 1}}},
                             {"iris", {{coat.iris, 1}}},
                             {"nose", {{coat.nose, 1}}},
                             {"pattern", {paint.pattern}},
                             {"eye", {{m.eye.x, m.eye.y, paintedBrows ? 0.f : 1.f, b.eyes.size}}},
                             {"bodyMarks", Flatten(paint.marks[kBodyPiece])},
                             {"headMarks", Flatten(paint.marks[kHeadPiece])}}});
  }
  return out;
}

}  // namespace bake
