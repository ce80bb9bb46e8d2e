/*
 * Owns the GL objects behind geometry: Mesh keeps a vertex array with a vertex and an index
 * buffer, and StreamBuffer one buffer refilled over and over. Both remember how many bytes their
 * storage holds, so new data reuses it or grows it with room to spare. Ownership moves by leaving
 * zeros in the source, whose destructor then deletes nothing.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <utility>

#include "engine/render/draw_count.h"

namespace engine {

// Needs the target vertex array and the vertex buffer bound, since GL records the current
// GL_ARRAY_BUFFER with each attribute. A divisor of 0 advances per vertex, 1 per instance.
void ApplyLayout(const VertexLayout& layout, GLuint divisor) {
  for (const VertexAttribute& a : layout.attributes) {
    glEnableVertexAttribArray(a.location);
    glVertexAttribPointer(a.location, a.components, a.type, a.normalised ? GL_TRUE : GL_FALSE,
                          // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the buffer as a pointer
                          static_cast<GLsizei>(layout.stride), reinterpret_cast<const void*>(a.offset));
    glVertexAttribDivisor(a.location, divisor);
  }
}

Mesh::Mesh(const VertexLayout& layout, std::span<const std::byte> vertices, std::span<const uint32_t> indices) {
  indexType_ = GL_UNSIGNED_INT;
  indexCount_ = indices.size();
  Create(layout, vertices, indices.data(), indices.size_bytes());
}

Mesh::Mesh(const VertexLayout& layout, std::span<const std::byte> vertices, std::span<const uint16_t> indices) {
  indexType_ = GL_UNSIGNED_SHORT;
  indexCount_ = indices.size();
  Create(layout, vertices, indices.data(), indices.size_bytes());
}

void Mesh::Create(const VertexLayout& layout, std::span<const std::byte> vertices, const void* indices,
                  size_t indexBytes) {
  glGenVertexArrays(1, &array_);
  // Bound before the buffers so that the index buffer binding and the attributes are recorded in
  // this array.
  glBindVertexArray(array_);
  glGenBuffers(2, buffers_);
  glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexBytes), indices, GL_STATIC_DRAW);
  capacity_[0] = vertices.size();
  capacity_[1] = indexBytes;
  ApplyLayout(layout);
  glBindVertexArray(0);
}

namespace {

// A buffer grown for geometry made again takes this much more than it needs (a quarter), so that a few more
// props do not grow it a second time.
constexpr size_t kGrowthMargin = 4;

// Writes `bytes` into the bound `target` buffer of `capacity` bytes, growing it when they do not fit.
void WriteOver(GLenum target, const void* data, size_t bytes, size_t& capacity) {
  if (bytes > capacity) {
    // 1000 bytes that do not fit get storage for 1250, so a later 1200 fits. The new storage
    // starts undefined and the write below fills the part in use.
    capacity = bytes + bytes / kGrowthMargin;
    glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STATIC_DRAW);
  }
  if (bytes) glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace

void Mesh::Rewrite(const VertexLayout& layout, std::span<const std::byte> vertices, std::span<const uint32_t> indices) {
  // A mesh without GL objects has nothing to write into, and one with 16-bit indices would misread
  // 32-bit ones, so either is made anew. Otherwise `layout` is not applied again and must match
  // the one the mesh was made with.
  if (!array_ || indexType_ != GL_UNSIGNED_INT) {
    *this = Mesh(layout, vertices, indices);
    return;
  }
  indexCount_ = indices.size();
  // Must precede the index buffer binding below, which would otherwise change whichever vertex
  // array happens to be bound.
  glBindVertexArray(array_);
  glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
  WriteOver(GL_ARRAY_BUFFER, vertices.data(), vertices.size(), capacity_[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
  WriteOver(GL_ELEMENT_ARRAY_BUFFER, indices.data(), indices.size_bytes(), capacity_[1]);
  glBindVertexArray(0);
}

Mesh::Mesh(Mesh&& other) noexcept { *this = std::move(other); }

Mesh& Mesh::operator=(Mesh&& other) noexcept {
  if (this != &other) {
    this->~Mesh();
    array_ = std::exchange(other.array_, 0);
    buffers_[0] = std::exchange(other.buffers_[0], 0);
    buffers_[1] = std::exchange(other.buffers_[1], 0);
    capacity_[0] = std::exchange(other.capacity_[0], 0);
    capacity_[1] = std::exchange(other.capacity_[1], 0);
    indexCount_ = other.indexCount_;
    indexType_ = other.indexType_;
    unpack_ = other.unpack_;
  }
  return *this;
}

Mesh::~Mesh() {
  if (array_) glDeleteVertexArrays(1, &array_);
  if (buffers_[0]) glDeleteBuffers(2, buffers_);
  array_ = buffers_[0] = buffers_[1] = 0;
}

// The mesh must be bound already. GL wants the start in bytes: index 300 is byte 600 with 16-bit
// indices and 1200 with 32-bit ones.
void Mesh::DrawRange(size_t firstIndex, size_t indexCount) const {
  if (indexCount == 0) return;
  size_t indexSize = indexType_ == GL_UNSIGNED_INT ? 4 : 2;
  CountDrawCall();
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), indexType_,
                 // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the buffer as a pointer
                 reinterpret_cast<const void*>(firstIndex * indexSize));
}

StreamBuffer::StreamBuffer(StreamBuffer&& other) noexcept : target_(other.target_) { *this = std::move(other); }

StreamBuffer& StreamBuffer::operator=(StreamBuffer&& other) noexcept {
  if (this != &other) {
    if (id_) glDeleteBuffers(1, &id_);
    target_ = other.target_;
    id_ = std::exchange(other.id_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
  }
  return *this;
}

StreamBuffer::~StreamBuffer() {
  if (id_) glDeleteBuffers(1, &id_);
}

void StreamBuffer::Bind() const { glBindBuffer(target_, id_); }

// Replaces the whole contents and leaves the buffer bound. The GL buffer is made at the first
// write.
void StreamBuffer::Write(const void* data, size_t bytes) {
  if (!id_) glGenBuffers(1, &id_);
  glBindBuffer(target_, id_);
  // Doubling keeps a slowly growing stream from growing at every write: with a capacity of 1000,
  // 1001 bytes give 2000, while 5000 bytes give 5000.
  if (bytes > capacity_) capacity_ = std::max(bytes, capacity_ * 2);
  // Orphaning hands out fresh storage instead of waiting for last frame's draws to finish with the old.
  glBufferData(target_, static_cast<GLsizeiptr>(capacity_), nullptr, GL_DYNAMIC_DRAW);
  if (bytes) glBufferSubData(target_, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace engine
