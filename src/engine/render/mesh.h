// GPU meshes: a vertex array with its vertex and index buffers, uploaded from interleaved vertices described
// by a VertexLayout. A Mesh lives as long as the model or scenery it draws; move-only. One whose geometry is
// made again now and then (the rooms' props) is rewritten in place, in the buffers it already has.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/gl.h"

namespace engine {

// One attribute of an interleaved vertex: its shader location, component count, GL type (GL_FLOAT,
// GL_HALF_FLOAT, GL_UNSIGNED_BYTE, ...), whether integers read as 0..1 (or -1..1), and its byte offset.
struct VertexAttribute {
  GLuint location = 0;
  GLint components = 4;
  GLenum type = GL_FLOAT;
  bool normalised = false;
  size_t offset = 0;
};

struct VertexLayout {
  size_t stride = 0;
  std::vector<VertexAttribute> attributes;
};

// Points the bound vertex array's attributes at the bound GL_ARRAY_BUFFER. Integer attributes that are not
// normalised still arrive as floats (glVertexAttribPointer), which is what the shaders expect.
void ApplyLayout(const VertexLayout& layout, GLuint divisor = 0);

class Mesh {
 public:
  Mesh() = default;
  Mesh(const VertexLayout& layout, std::span<const std::byte> vertices, std::span<const uint32_t> indices);
  Mesh(const VertexLayout& layout, std::span<const std::byte> vertices, std::span<const uint16_t> indices);
  template <class Vertex, class Index>
  static Mesh Of(const VertexLayout& layout, std::span<const Vertex> vertices, std::span<const Index> indices) {
    return Mesh(layout, std::as_bytes(vertices), indices);
  }
  Mesh(Mesh&& other) noexcept;
  Mesh& operator=(Mesh&& other) noexcept;
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;
  ~Mesh();

  // Replaces the geometry of a mesh made with 32-bit indices, or makes it when it has none yet. Each buffer
  // is written over where the new contents fit, and otherwise grown with a margin, so that geometry made
  // again at about the same size asks neither side for new storage.
  void Rewrite(const VertexLayout& layout, std::span<const std::byte> vertices, std::span<const uint32_t> indices);

  void Bind() const { glBindVertexArray(array_); }
  // Draws triangles from `firstIndex`; the mesh must be bound.
  void DrawRange(size_t firstIndex, size_t indexCount) const;
  void Draw() const { DrawRange(0, indexCount_); }
  size_t IndexCount() const { return indexCount_; }
  explicit operator bool() const { return array_ != 0; }
  // How the positions as stored (packed small, such as 16-bit fractions of the mesh's box) map to the
  // model's own units; identity for a mesh that stores them as they are. Its drawer puts it before the
  // model's matrix.
  const glm::mat4& Unpack() const { return unpack_; }
  void SetUnpack(const glm::mat4& unpack) { unpack_ = unpack; }

 private:
  void Create(const VertexLayout& layout, std::span<const std::byte> vertices, const void* indices, size_t indexBytes);
  GLuint array_ = 0;
  GLuint buffers_[2] = {0, 0};
  size_t capacity_[2] = {0, 0};  // bytes each buffer holds
  size_t indexCount_ = 0;
  GLenum indexType_ = GL_UNSIGNED_INT;
  glm::mat4 unpack_{1};
};

// A vertex or index buffer rewritten every frame. It grows to the largest size asked for and then stays, so a
// steady frame allocates nothing on either side.
class StreamBuffer {
 public:
  explicit StreamBuffer(GLenum target = GL_ARRAY_BUFFER) : target_(target) {}
  StreamBuffer(StreamBuffer&& other) noexcept;
  StreamBuffer& operator=(StreamBuffer&& other) noexcept;
  StreamBuffer(const StreamBuffer&) = delete;
  StreamBuffer& operator=(const StreamBuffer&) = delete;
  ~StreamBuffer();

  // Binds the buffer and replaces its contents.
  void Write(const void* data, size_t bytes);
  void Bind() const;
  GLuint Id() const { return id_; }

 private:
  GLenum target_;
  GLuint id_ = 0;
  size_t capacity_ = 0;
};

}  // namespace engine
