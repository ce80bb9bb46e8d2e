/*
 * Checks a baked model against what the dog shaders can take, uploads its levels of detail and
 * resolves the look of each coat. All the work happens in the constructor, which throws on a model
 * that does not fit, so an object that exists has at least one level and one coat. The lookups
 * afterwards rely on that and only clamp their index. Each level points to a mesh in a vector of
 * the same object, which is why the two are filled side by side.
 */
#include "engine/render/dog_model.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// The part names the bake gives, in the order of DogPart.
constexpr const char* kPartNames[kDogPartCount] = {"body", "head", "eyes", "nose", "trim"};

// Null means the name is absent; a parameter that is present may still have no values, so callers
// look at both.
const std::vector<glm::vec4>* Find(const std::vector<ModelParameter>& parameters, std::string_view name) {
  for (const ModelParameter& p : parameters)
    if (p.name == name) return &p.values;
  return nullptr;
}

// The first value of a parameter of the coat, else of the model, else `fallback`.
glm::vec4 First(const ModelVariant* coat, const Model& model, std::string_view name, glm::vec4 fallback) {
  // An empty list on the coat counts as no value, and the search goes on to the model.
  const std::vector<glm::vec4>* values = coat ? Find(coat->parameters, name) : nullptr;
  if (!values || values->empty()) values = Find(model.parameters, name);
  return values && !values->empty() ? values->front() : fallback;
}

// Unlike First this does not turn to the model: a coat without the parameter has no marks.
std::vector<glm::vec4> All(const ModelVariant* coat, std::string_view name) {
  const std::vector<glm::vec4>* values = coat ? Find(coat->parameters, name) : nullptr;
  if (!values) return {};
  // Marks come three vectors each, and the shader holds so many.
  size_t count = std::min(values->size() / 3, static_cast<size_t>(kMaxDogMarks)) * 3;
  // Only whole marks are kept: 7 vectors give 7 / 3 = 2 marks, so 6 are copied and the last is
  // left out.
  return {values->begin(), values->begin() + static_cast<std::ptrdiff_t>(count)};
}

// Builds one coat's look, taking each value from the coat, then the model, then DogLook's own
// defaults. A null coat skips the first step and leaves both lists of marks empty.
DogLook LookOf(const Model& model, const ModelVariant* coat) {
  const DogLook defaults;
  DogLook look;
  look.base = First(coat, model, "base", defaults.base);
  look.iris = First(coat, model, "iris", defaults.iris);
  look.nose = First(coat, model, "nose", defaults.nose);
  look.pattern = First(coat, model, "pattern", defaults.pattern);
  look.eye = First(coat, model, "eye", defaults.eye);
  look.mouth = First(coat, model, "mouth", defaults.mouth);
  look.noseShape = First(coat, model, "noseShape", defaults.noseShape);
  look.tongue = First(coat, model, "tongue", defaults.tongue);
  look.face = First(coat, model, "face", defaults.face);
  look.bodyMarks = All(coat, "bodyMarks");
  look.headMarks = All(coat, "headMarks");
  return look;
}

}  // namespace

DogModel::DogModel(const Model& model) : name_(model.name), scale_(model.scale) {
  if (model.bones.size() > kMaxDogBones)
    throw std::runtime_error(fmt::format("the dog model \"{}\" has {} bones; the shader holds {}", model.name,
                                         model.bones.size(), kMaxDogBones));
  static_assert(sizeof(ModelVertex) == kDogVertexBytes, "the dog shader reads the baked vertex as it is");
  meshes_.reserve(model.lods.size());  // DogMesh points into meshes_, which must not move
  for (const ModelLod& lod : model.lods) {
    DogMesh mesh;
    // A copy, because the fourth skin byte of each vertex is overwritten below with its part's
    // number and the model is const.
    std::vector<ModelVertex> vertices = lod.vertices;
    constexpr uint8_t kNoPart = 0xff;
    // 0xff marks a vertex no part has claimed yet. It cannot be mistaken for a part, whose numbers
    // run from 0 to 4.
    for (ModelVertex& v : vertices) v.skin[3] = kNoPart;
    for (int part = 0; part < kDogPartCount; ++part) {
      // Parts are matched by name, so the order of the level's list does not matter, but their
      // index ranges must follow the order of kPartNames.
      auto found = std::ranges::find(lod.parts, std::string_view(kPartNames[part]), &ModelPart::name);
      if (found == lod.parts.end())
        throw std::runtime_error(
            fmt::format("the dog model \"{}\" has a level without its {} part", model.name, kPartNames[part]));
      mesh.parts[part] = {found->firstIndex, found->indexCount};
      // The renderer draws every part at once, so each starts where the last ended, and each vertex is one
      // part's, which it is told by.
      if (part > 0 && found->firstIndex != mesh.parts[part - 1].first + mesh.parts[part - 1].count)
        throw std::runtime_error(
            fmt::format("the dog model \"{}\" has its {} part out of order", model.name, kPartNames[part]));
      // Widened to size_t first, since a 32-bit sum could wrap round and pass the test. It must
      // come before the loop, which reads the indices unchecked.
      if (size_t{found->firstIndex} + found->indexCount > lod.indices.size())
        throw std::runtime_error(
            fmt::format("the dog model \"{}\" has its {} part past its indices", model.name, kPartNames[part]));
      for (uint32_t i = found->firstIndex; i < found->firstIndex + found->indexCount; ++i) {
        if (lod.indices[i] >= vertices.size())
          throw std::runtime_error(fmt::format("the dog model \"{}\" has an index past its vertices", model.name));
        // A reference into the copied vertex, so claiming it below changes what is uploaded.
        // Meeting the same vertex again within one part is fine, as triangles share corners;
        // meeting it from a second part is an error, because the byte holds one number.
        uint8_t& owner = vertices[lod.indices[i]].skin[3];
        if (owner != kNoPart && owner != part)
          throw std::runtime_error(fmt::format("the dog model \"{}\" shares a vertex between its {} and {} parts",
                                               model.name, kPartNames[owner], kPartNames[part]));
        owner = static_cast<uint8_t>(part);
      }
    }
    // Uploads only after every part has passed its checks, with the part numbers already written
    // into the vertices.
    meshes_.emplace_back(DogVertexLayout(), std::as_bytes(std::span(vertices)), std::span(lod.indices));
    mesh.mesh = &meshes_.back();
    lods_.push_back(mesh);
  }
  // Lod clamps to size() - 1, which would wrap round to a huge index if the list were empty.
  if (lods_.empty()) throw std::runtime_error(fmt::format("the dog model \"{}\" has no mesh", model.name));
  for (const ModelVariant& coat : model.variants) coats_.push_back(LookOf(model, &coat));
  // A model without variants still gets one look, from its own parameters and the defaults, so
  // Coat has something to return.
  if (coats_.empty()) coats_.push_back(LookOf(model, nullptr));
}

// With three levels, asking for level 7 gives level 2. The reference is good for as long as this
// object lives.
const DogMesh& DogModel::Lod(size_t level) const { return lods_[std::min(level, lods_.size() - 1)]; }

const DogLook& DogModel::Coat(size_t index) const { return coats_[std::min(index, coats_.size() - 1)]; }

}  // namespace engine
