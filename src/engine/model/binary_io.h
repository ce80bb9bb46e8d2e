// Little-endian byte streams for the baked model and animation files. A writer lives while one file is
// assembled; a reader borrows the bytes of one file while it is decoded and throws ModelFormatError on any
// read past the end, so a truncated file can never be half-read.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

struct ModelFormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class ByteWriter {
 public:
  template <class T>
  requires std::is_trivially_copyable_v<T>
  void Put(const T& value) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&value);
    myBytes.insert(myBytes.end(), bytes, bytes + sizeof(T));
  }

  template <class T>
  requires std::is_trivially_copyable_v<T>
  void PutArray(std::span<const T> values) {
    Put(uint32_t(values.size()));
    const auto* bytes = reinterpret_cast<const uint8_t*>(values.data());
    myBytes.insert(myBytes.end(), bytes, bytes + values.size_bytes());
  }

  void PutString(std::string_view text) { PutArray(std::span<const char>(text.data(), text.size())); }

  const std::vector<uint8_t>& Bytes() const { return myBytes; }

 private:
  std::vector<uint8_t> myBytes;
};

class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> bytes) : myBytes(bytes) {}

  template <class T>
  requires std::is_trivially_copyable_v<T> T Get() {
    T value;
    std::memcpy(&value, Take(sizeof(T)), sizeof(T));
    return value;
  }

  template <class T>
  requires std::is_trivially_copyable_v<T> std::vector<T> GetArray() {
    const uint32_t count = Get<uint32_t>();
    if (count > Remaining() / std::max<size_t>(sizeof(T), 1)) throw ModelFormatError("array runs past the end");
    std::vector<T> values(count);
    if (count) std::memcpy(values.data(), Take(count * sizeof(T)), count * sizeof(T));
    return values;
  }

  std::string GetString() {
    std::vector<char> chars = GetArray<char>();
    return {chars.begin(), chars.end()};
  }

  size_t Remaining() const { return myBytes.size() - myAt; }

 private:
  const uint8_t* Take(size_t count) {
    if (count > Remaining()) throw ModelFormatError("file ends early");
    const uint8_t* at = myBytes.data() + myAt;
    myAt += count;
    return at;
  }

  std::span<const uint8_t> myBytes;
  size_t myAt = 0;
};

// Fixed-size records (a multiple of 4 bytes, at most 256) and triangle lists, squeezed with meshoptimizer's
// codecs: a count, the encoded size, then the encoded bytes. Getting throws ModelFormatError when they do
// not decode.
void PutPackedRecords(ByteWriter& out, const void* records, size_t count, size_t recordSize);
void GetPackedRecords(ByteReader& in, std::vector<uint8_t>& bytes, size_t recordSize, size_t& count);
void PutPackedTriangles(ByteWriter& out, std::span<const uint16_t> indices);
std::vector<uint16_t> GetPackedTriangles(ByteReader& in);

template <class T>
void PutPacked(ByteWriter& out, std::span<const T> records) {
  PutPackedRecords(out, records.data(), records.size(), sizeof(T));
}

template <class T>
requires std::is_trivially_copyable_v<T> std::vector<T> GetPacked(ByteReader& in) {
  std::vector<uint8_t> bytes;
  size_t count = 0;
  GetPackedRecords(in, bytes, sizeof(T), count);
  std::vector<T> records(count);
  if (count) std::memcpy(records.data(), bytes.data(), count * sizeof(T));
  return records;
}

// Whole-file helpers; both throw ModelFormatError naming the path.
std::vector<uint8_t> ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, std::span<const uint8_t> bytes);

// What `decode` makes of the file's bytes; a ModelFormatError it throws is thrown again naming the path.
template <typename Decode>
auto DecodeFile(const std::string& path, Decode decode) {
  try {
    return decode(ReadFileBytes(path));
  } catch (const ModelFormatError& e) {
    throw ModelFormatError(path + ": " + e.what());
  }
}

}  // namespace engine
