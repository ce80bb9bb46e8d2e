// Draws skinned dogs: one mesh per breed and level of detail, posed by a palette of bone matrices, with the
// coat and face painted per pixel from uniforms (marks, pattern, mouth, eyes), so a coat or an expression
// costs no texture and stays crisp on a coarse mesh. Meshes are uploaded once; a frame sets only bones and
// uniforms. One DogRenderer lives as long as the GL context.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/program.h"

namespace engine {

// The baked model vertex, 28 bytes: position 4 x half float (w = 1); normal 4 x signed byte, normalised (w is
// ambient occlusion, 0..1); paint 4 x half float (where the coat is looked up; w = 1 on ears and tail);
// overlay 4 x unsigned byte, normalised (a colour over the paint, alpha its strength); skin 4 x unsigned byte
// (first bone, second bone, second bone's weight times 255, and the part, which DogModel writes).
const VertexLayout& DogVertexLayout();
inline constexpr size_t kDogVertexBytes = 28;

// Each part of a dog mesh is painted its own way; parts come in this order in the index list, one after
// another, and each vertex carries its part in the skin's unused fourth byte.
enum class DogPart : uint8_t { kBody, kHead, kEye, kNose, kTrim };
inline constexpr int kDogPartCount = 5;
inline constexpr int kMaxDogBones = 32;
inline constexpr int kMaxDogMarks = 16;  // a mark is three vec4: centre, radii, colour

struct IndexRange {
  uint32_t first = 0;
  uint32_t count = 0;
};

// What the bake says about a breed and one of its coats, by the bake's parameter names.
struct DogLook {
  glm::vec4 base{1};                 // coat colour ("base")
  glm::vec4 iris{0.5f};              // "iris"
  glm::vec4 nose{0.2f};              // "nose"
  glm::vec4 pattern{0};              // colour; w: 0 none, 1 spots, 2 brindle, 3 merle ("pattern")
  glm::vec4 eye{0};                  // head space x, y; z: 1 paints brows; w: eye size ("eye")
  glm::vec4 mouth{0};                // lip height, half width, corner lift, depth where painting starts ("mouth")
  glm::vec4 noseShape{0};            // x, y, size ("noseShape")
  glm::vec4 tongue{0};               // colour; w: forehead wrinkles ("tongue")
  glm::vec4 face{0};                 // breed's mouth opening, lid droop, body fur edge ("face")
  std::vector<glm::vec4> bodyMarks;  // "bodyMarks"
  std::vector<glm::vec4> headMarks;  // "headMarks"
};

struct DogMesh {
  const Mesh* mesh = nullptr;
  std::array<IndexRange, kDogPartCount> parts;
};

struct DogDraw {
  const DogMesh* mesh = nullptr;
  const DogLook* look = nullptr;
  std::span<const glm::mat4> skin;  // one matrix a bone, rest pose to world; at most kMaxDogBones
  float mouthOpen = -1;             // negative: the breed's own
  float eyesShut = 0;
};

class DogRenderer {
 public:
  // Throws ShaderError naming the part whose shader failed.
  DogRenderer();
  // `toKey` points toward the key light (the sun, a little turned for faces).
  void Draw(std::span<const DogDraw> dogs, const ViewCamera& camera, glm::vec3 toKey);
  // The dogs' shapes in one flat `tint` (straight alpha) where the world drawn so far hides them by more
  // than `margin` world units, as behind a wall. Drawn before Draw, which covers the tint where a dog is
  // in plain view; overlapping shapes add up.
  void DrawHidden(std::span<const DogDraw> dogs, const ViewCamera& camera, glm::vec4 tint, float margin);

 private:
  std::shared_ptr<Program> program_;  // every part, told apart by the vertex
  std::shared_ptr<Program> hidden_;
};

}  // namespace engine
