/*
 * Turns the navigation input into bytes and back: both directions keep one field order, and
 * decoding checks the geometry before handing it over, so that every index names a vertex.
 */
#include "engine/model/nav_input_file.h"

#include "engine/model/binary_io.h"

namespace engine {

std::vector<uint8_t> EncodeNavInput(const NavBuildInput& input) {
  ByteWriter out;
  out.Put(kNavInputMagic);
  out.Put(kNavInputVersion);
  // The order of these arrays is the file's layout, so DecodeNavInput has to change with it, and
  // kNavInputVersion with both.
  out.PutArray(std::span<const glm::vec3>(input.vertices));
  out.PutArray(std::span<const uint32_t>(input.indices));
  out.PutArray(std::span<const NavObstacle>(input.obstacles));
  return out.Bytes();
}

NavBuildInput DecodeNavInput(std::span<const uint8_t> bytes) {
  ByteReader in(bytes);
  if (in.Get<uint32_t>() != kNavInputMagic) throw ModelFormatError("not a navigation input");
  if (in.Get<uint32_t>() != kNavInputVersion) throw ModelFormatError("navigation input of another version");
  NavBuildInput input;
  input.vertices = in.GetArray<glm::vec3>();
  input.indices = in.GetArray<uint32_t>();
  input.obstacles = in.GetArray<NavObstacle>();
  if (in.Remaining() != 0) throw ModelFormatError("navigation input carries bytes after its end");
  if (input.indices.size() % 3 != 0) throw ModelFormatError("navigation floor has a partial triangle");
  // An index equal to the vertex count is already out of range: with 4 vertices, 3 is the last one
  // allowed.
  for (uint32_t i : input.indices)
    if (i >= input.vertices.size()) throw ModelFormatError("navigation floor indexes a missing vertex");
  return input;
}

NavBuildInput ReadNavInput(const std::string& path) {
  return DecodeFile(path, [](std::span<const uint8_t> bytes) { return DecodeNavInput(bytes); });
}

void WriteNavInput(const std::string& path, const NavBuildInput& input) {
  const std::vector<uint8_t> bytes = EncodeNavInput(input);
  WriteFileBytes(path, bytes);
}

}  // namespace engine
