/*
 * Squeezes fixed-size records and triangle indices with meshoptimizer into a byte stream; the
 * getters read the pieces back in the order they were put and throw when the codec refuses them.
 */
#include "engine/model/binary_io.h"

#include <meshoptimizer.h>

namespace engine {

namespace {
constexpr size_t kMostRecords = 1 << 24;  // far beyond any model; stops a corrupt count asking for gigabytes
}  // namespace

void PutPackedRecords(ByteWriter& out, const void* records, size_t count, size_t recordSize) {
  // Sized for the worst case, then cut to the length the encoder returns.
  std::vector<uint8_t> encoded(meshopt_encodeVertexBufferBound(count, recordSize));
  encoded.resize(meshopt_encodeVertexBuffer(encoded.data(), encoded.size(), records, count, recordSize));
  out.Put(uint32_t(count));
  out.PutArray(std::span<const uint8_t>(encoded));
}

void GetPackedRecords(ByteReader& in, std::vector<uint8_t>& bytes, size_t recordSize, size_t& count) {
  count = in.Get<uint32_t>();
  const std::vector<uint8_t> encoded = in.GetArray<uint8_t>();
  // Squeezed records can take fewer bytes than they decode to, so the bytes left say little about
  // the count; this cap has to come before the resize.
  if (count > kMostRecords) throw ModelFormatError("too many records");
  bytes.resize(count * recordSize);
  if (meshopt_decodeVertexBuffer(bytes.data(), count, recordSize, encoded.data(), encoded.size()) != 0)
    throw ModelFormatError("records do not decode");
}

void PutPackedTriangles(ByteWriter& out, std::span<const uint16_t> indices) {
  size_t vertices = 0;
  // The sum is an int, so index 65535 gives 65536 vertices instead of wrapping to 0.
  for (uint16_t i : indices) vertices = std::max<size_t>(vertices, i + 1);
  std::vector<uint8_t> encoded(meshopt_encodeIndexBufferBound(indices.size(), vertices));
  encoded.resize(meshopt_encodeIndexBuffer(encoded.data(), encoded.size(), indices.data(), indices.size()));
  out.Put(uint32_t(indices.size()));
  out.PutArray(std::span<const uint8_t>(encoded));
}

std::vector<uint16_t> GetPackedTriangles(ByteReader& in) {
  const uint32_t count = in.Get<uint32_t>();
  const std::vector<uint8_t> encoded = in.GetArray<uint8_t>();
  // Whether each index has a vertex is not known here; DecodeModel checks that afterwards.
  if (count % 3 || count > kMostRecords) throw ModelFormatError("index count is not whole triangles");
  std::vector<uint16_t> indices(count);
  if (meshopt_decodeIndexBuffer(indices.data(), count, encoded.data(), encoded.size()) != 0)
    throw ModelFormatError("indices do not decode");
  return indices;
}

}  // namespace engine
