// A baked, skinned model: a few levels of detail of one indexed triangle mesh, cut into parts that are drawn
// with different shaders, skinned to a small skeleton, plus named shader parameters for the model and for each
// of its colour variations. The bake tool writes it; the game reads it once when the model is first needed and
// keeps it while any instance is alive. Vertices decode to exactly what is uploaded (see ModelVertex); in the
// file they and the indices are squeezed with meshoptimizer's vertex and index codecs.
#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <string>
#include <vector>

namespace engine {

// The file begins with kModelMagic and kModelVersion; a reader refuses any other version.
inline constexpr uint32_t kModelMagic = 0x4d574150;  // "PAWM"
inline constexpr uint32_t kModelVersion = 2;         // 2: vertices and indices squeezed
inline constexpr size_t kModelMaxBones = 32;

// 28 bytes, interleaved. Attribute formats for glVertexAttribPointer:
//   position  4 x GL_HALF_FLOAT            rest position in model units; w is 1
//   normal    4 x GL_BYTE, normalised       rest normal; w is ambient occlusion, 0..1
//   paint     4 x GL_HALF_FLOAT            where the part's shader looks its colour up; w is part-specific
//   overlay   4 x GL_UNSIGNED_BYTE, norm.   a colour laid over the paint, alpha its strength
//   skin      4 x GL_UNSIGNED_BYTE          first bone, second bone, second bone's weight x 255, unused
struct ModelVertex {
  std::array<uint16_t, 4> position;
  std::array<int8_t, 4> normal;
  std::array<uint16_t, 4> paint;
  std::array<uint8_t, 4> overlay;
  std::array<uint8_t, 4> skin;
};
static_assert(sizeof(ModelVertex) == 28);

// A range of the index list drawn with one shader.
struct ModelPart {
  std::string name;
  uint32_t firstIndex = 0, indexCount = 0;
};

struct ModelLod {
  std::vector<ModelVertex> vertices;
  std::vector<uint16_t> indices;  // triangles, clockwise seen from outside (the world is left-handed)
  std::vector<ModelPart> parts;   // in drawing order, covering the index list
};

// Bones are ordered so that a parent comes before its children; the root's parent is -1.
struct ModelBone {
  std::string name;
  int32_t parent = -1;
  glm::vec3 pivot{0};  // the joint in rest pose, model units
};

// A named array of four-component shader values.
struct ModelParameter {
  std::string name;
  std::vector<glm::vec4> values;
};

struct ModelVariant {
  std::string name;
  std::vector<ModelParameter> parameters;
};

struct Model {
  std::string name;
  float scale = 1;  // model units to world units
  std::vector<ModelBone> bones;
  std::vector<ModelLod> lods;  // finest first
  std::vector<ModelParameter> parameters;
  std::vector<ModelVariant> variants;

  int BoneIndex(std::string_view name) const;
  const ModelParameter* FindParameter(std::string_view name) const;
  // Lets the meshes and coats go once they are uploaded (a DogModel holds them), keeping what posing the
  // dog needs: the name, the scale and the bones.
  void KeepSkeletonOnly();
};

// Both throw ModelFormatError when the bytes are not a model of this version or do not hold together
// (bones out of order, indices or parts out of range).
std::vector<uint8_t> EncodeModel(const Model& model);
Model DecodeModel(std::span<const uint8_t> bytes);

Model ReadModel(const std::string& path);
void WriteModel(const std::string& path, const Model& model);

// Conversions used on both sides of the file.
uint16_t ToHalf(float value);
float FromHalf(uint16_t half);
glm::vec3 RestPosition(const ModelVertex& vertex);

}  // namespace engine
