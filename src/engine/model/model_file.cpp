/*
 * Reads and writes whole files and converts skinned models to and from bytes. EncodeModel checks
 * the model before writing it, and DecodeModel reads the fields in the same order and checks the
 * result, so both directions keep one set of rules on bones, indices and parts. The two sequences
 * must change together, or each later field is read from the wrong place. The file helpers here
 * also serve the animation files.
 */
#include "engine/model/model_file.h"

#include <algorithm>
#include <fstream>
#include <glm/gtc/packing.hpp>
#include <iterator>

#include "engine/model/binary_io.h"

namespace engine {

std::vector<uint8_t> ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) throw ModelFormatError("cannot open " + path);
  // One read of the whole file: a character at a time costs more than the decoding after it.
  const std::streamoff size = in.tellg();
  // The stream was opened at its end, so tellg gives the size, or -1 on failure, which must not
  // reach the cast below.
  if (size < 0) throw ModelFormatError("cannot read " + path);
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) throw ModelFormatError("cannot read " + path);
  return bytes;
}

void WriteFileBytes(const std::string& path, std::span<const uint8_t> bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  // A failed open or write leaves the stream in a failed state, so this one test covers both;
  // flushing first brings out errors that buffering would hide until the destructor.
  if (!out.flush()) throw ModelFormatError("cannot write " + path);
}

// A half float keeps 11 significant bits: whole numbers are exact up to 2048, and the largest
// finite value is 65504.
uint16_t ToHalf(float value) { return glm::packHalf1x16(value); }
float FromHalf(uint16_t half) { return glm::unpackHalf1x16(half); }

glm::vec3 RestPosition(const ModelVertex& v) {
  return {FromHalf(v.position[0]), FromHalf(v.position[1]), FromHalf(v.position[2])};
}

// Swapping with an empty temporary releases the memory, where clear() would keep the capacity.
// Pointers from FindParameter are dead afterwards, and it finds nothing more.
void Model::KeepSkeletonOnly() {
  std::vector<ModelLod>().swap(lods);
  std::vector<ModelParameter>().swap(parameters);
  std::vector<ModelVariant>().swap(variants);
}

int Model::BoneIndex(std::string_view wanted) const {
  for (size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == wanted) return int(i);
  return -1;
}

// Searches the model's own parameters, not those of its variants; null means there is none of that
// name.
const ModelParameter* Model::FindParameter(std::string_view wanted) const {
  for (const ModelParameter& p : parameters)
    if (p.name == wanted) return &p;
  return nullptr;
}

namespace {

void PutParameters(ByteWriter& out, const std::vector<ModelParameter>& parameters) {
  out.Put(uint32_t(parameters.size()));
  for (const ModelParameter& p : parameters) {
    out.PutString(p.name);
    out.PutArray(std::span<const glm::vec4>(p.values));
  }
}

// Counts are checked against what is left so that a corrupt count cannot ask for gigabytes.
uint32_t GetCount(ByteReader& in, size_t leastBytesEach) {
  uint32_t count = in.Get<uint32_t>();
  if (count > in.Remaining() / leastBytesEach) throw ModelFormatError("count runs past the end");
  return count;
}

std::vector<ModelParameter> ReadParameters(ByteReader& in) {
  // A parameter takes at least 8 bytes: the name's length and the number of values, 4 each.
  std::vector<ModelParameter> parameters(GetCount(in, 8));
  for (ModelParameter& p : parameters) {
    p.name = in.GetString();
    p.values = in.GetArray<glm::vec4>();
  }
  return parameters;
}

void Check(const Model& model) {
  if (model.bones.empty() || model.bones.size() > kModelMaxBones) throw ModelFormatError("bad bone count");
  // The first bone must be the only root, and bone 3, say, may have parent 0, 1 or 2. One forward
  // pass can then work out each parent before its children.
  for (size_t i = 0; i < model.bones.size(); ++i)
    if (model.bones[i].parent >= int(i) || (i > 0 && model.bones[i].parent < 0) ||
        (i == 0 && model.bones[0].parent != -1))
      throw ModelFormatError("bone " + model.bones[i].name + " comes before its parent");
  for (const ModelLod& lod : model.lods) {
    if (lod.indices.size() % 3) throw ModelFormatError("index count is not whole triangles");
    for (uint16_t i : lod.indices)
      if (i >= lod.vertices.size()) throw ModelFormatError("index out of range");
    // Both bone slots must name an existing bone, even where the second has no weight.
    for (const ModelVertex& v : lod.vertices)
      if (v.skin[0] >= model.bones.size() || v.skin[1] >= model.bones.size())
        throw ModelFormatError("vertex skinned to a missing bone");
    // Widened before adding: in 32 bits a firstIndex of 4294967295 plus a count of 1 would wrap to
    // 0 and pass.
    for (const ModelPart& part : lod.parts)
      if (size_t(part.firstIndex) + part.indexCount > lod.indices.size())
        throw ModelFormatError("part " + part.name + " runs past the index list");
  }
}

}  // namespace

std::vector<uint8_t> EncodeModel(const Model& model) {
  Check(model);
  ByteWriter out;
  out.Put(kModelMagic);
  out.Put(kModelVersion);
  out.PutString(model.name);
  out.Put(model.scale);
  out.Put(uint32_t(model.bones.size()));
  for (const ModelBone& bone : model.bones) {
    out.PutString(bone.name);
    out.Put(bone.parent);
    out.Put(bone.pivot);
  }
  out.Put(uint32_t(model.lods.size()));
  for (const ModelLod& lod : model.lods) {
    PutPacked(out, std::span<const ModelVertex>(lod.vertices));
    PutPackedTriangles(out, lod.indices);
    out.Put(uint32_t(lod.parts.size()));
    for (const ModelPart& part : lod.parts) {
      out.PutString(part.name);
      out.Put(part.firstIndex);
      out.Put(part.indexCount);
    }
  }
  PutParameters(out, model.parameters);
  out.Put(uint32_t(model.variants.size()));
  for (const ModelVariant& variant : model.variants) {
    out.PutString(variant.name);
    PutParameters(out, variant.parameters);
  }
  return out.Bytes();
}

Model DecodeModel(std::span<const uint8_t> bytes) {
  ByteReader in(bytes);
  if (in.Get<uint32_t>() != kModelMagic) throw ModelFormatError("not a model file");
  if (uint32_t version = in.Get<uint32_t>(); version != kModelVersion)
    throw ModelFormatError("model file version " + std::to_string(version) + ", expected " +
                           std::to_string(kModelVersion));
  Model model;
  model.name = in.GetString();
  model.scale = in.Get<float>();
  // The least a bone can take is 20 bytes: 4 for the name's length, 4 for the parent and 12 for
  // the pivot. The limit of kModelMaxBones is applied later, by Check.
  model.bones.resize(GetCount(in, 20));
  for (ModelBone& bone : model.bones) {
    bone.name = in.GetString();
    bone.parent = in.Get<int32_t>();
    bone.pivot = in.Get<glm::vec3>();
  }
  model.lods.resize(GetCount(in, 12));
  for (ModelLod& lod : model.lods) {
    lod.vertices = GetPacked<ModelVertex>(in);
    lod.indices = GetPackedTriangles(in);
    lod.parts.resize(GetCount(in, 12));
    for (ModelPart& part : lod.parts) {
      part.name = in.GetString();
      part.firstIndex = in.Get<uint32_t>();
      part.indexCount = in.Get<uint32_t>();
    }
  }
  model.parameters = ReadParameters(in);
  model.variants.resize(GetCount(in, 8));
  for (ModelVariant& variant : model.variants) {
    variant.name = in.GetString();
    variant.parameters = ReadParameters(in);
  }
  if (in.Remaining()) throw ModelFormatError("bytes left after the model");
  // Runs last because indices and skin weights can only be held against vertices and bones once
  // all are read.
  Check(model);
  return model;
}

Model ReadModel(const std::string& path) {
  return DecodeFile(path, [](std::span<const uint8_t> bytes) { return DecodeModel(bytes); });
}

// The model is encoded in full before the file is truncated, so a failed check costs no existing
// file.
void WriteModel(const std::string& path, const Model& model) { WriteFileBytes(path, EncodeModel(model)); }

}  // namespace engine
