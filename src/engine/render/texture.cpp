/*
 * Owns a GL texture name from creation to deletion and fills it from raw pixels, a bitmap or a
 * PNG. FromPng() goes through FromImage(), which picks the format and premultiplies colour by
 * alpha where needed, into the constructor, which fixes storage and sampling. The constructor and
 * Update() share one upload path and leave the texture bound.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace engine {
namespace {

GLenum PixelFormatOf(TextureFormat format) { return format == TextureFormat::R8 ? GL_RED : GL_RGBA; }
GLenum StorageOf(TextureFormat format) { return format == TextureFormat::R8 ? GL_R8 : GL_RGBA8; }

// Our pixels come top row first, while GL counts rows from the bottom. Textures are stored as given, so a
// texture coordinate v = 0 is the picture's top row; the batcher and meshes use that convention.
void Upload(int x, int y, int width, int height, TextureFormat format, const void* pixels) {
  // Rows are tightly packed: GL's default alignment of 4 would take a 3-pixel R8 row as 4 bytes
  // and skew the picture.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, PixelFormatOf(format), GL_UNSIGNED_BYTE, pixels);
}

}  // namespace

Texture::Texture(int width, int height, TextureFormat format, const void* pixels, TextureOptions options)
    : width_(width), height_(height), format_(format), mipmaps_(options.mipmaps) {
  glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  // A full chain down to one pixel: 256 by 64 gives bit_width(256) = 9 levels, 256 to 1 along the
  // longer side.
  int levels = options.mipmaps ? std::bit_width(static_cast<unsigned>(std::max(width, height))) : 1;
  glTexStorage2D(GL_TEXTURE_2D, levels, StorageOf(format), width, height);
  GLint magnify = options.smooth ? GL_LINEAR : GL_NEAREST;
  GLint minify = options.mipmaps ? (options.smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST) : magnify;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
  GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  // Without pixels the storage exists, but its contents are undefined until Update() fills them.
  if (pixels) {
    Upload(0, 0, width, height, format, pixels);
    if (mipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
  }
}

Texture Texture::FromImage(const Bitmap& image, TextureOptions options) {
  if (image.channels == 1) return Texture(image.width, image.height, TextureFormat::R8, image.pixels.data(), options);
  if (image.premultiplied)
    return Texture(image.width, image.height, TextureFormat::Rgba8, image.pixels.data(), options);
  // The caller's bitmap is const, so premultiplying works on a copy.
  Bitmap premultiplied = image;
  Premultiply(premultiplied);
  return Texture(image.width, image.height, TextureFormat::Rgba8, premultiplied.pixels.data(), options);
}

Texture Texture::FromPng(const std::string& path, TextureOptions options) { return FromImage(ReadPng(path), options); }

Texture::Texture(Texture&& other) noexcept { *this = std::move(other); }

Texture& Texture::operator=(Texture&& other) noexcept {
  if (this != &other) {
    if (id_) glDeleteTextures(1, &id_);
    // The source is left with name 0, so its destructor deletes nothing.
    id_ = std::exchange(other.id_, 0);
    width_ = other.width_;
    height_ = other.height_;
    format_ = other.format_;
    mipmaps_ = other.mipmaps_;
  }
  return *this;
}

Texture::~Texture() {
  if (id_) glDeleteTextures(1, &id_);
}

void Texture::Update(int x, int y, int width, int height, const void* pixels) {
  glBindTexture(GL_TEXTURE_2D, id_);
  Upload(x, y, width, height, format_, pixels);
  // The smaller levels are derived from level 0, so even a small rectangle rebuilds the whole
  // chain.
  if (mipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace engine
