// A GPU texture made from pixels or a PNG file. Owns its GL name; move-only. Lives as long as what draws with
// it (an atlas page, a sprite sheet, the ground light map) and needs the GL context it was made in.
#pragma once

#include <cstdint>
#include <string>

#include "engine/render/gl.h"
#include "engine/render/image.h"

namespace engine {

enum class TextureFormat : uint8_t {
  R8,     // one channel: distance fields, masks
  Rgba8,  // colour with premultiplied alpha
};

struct TextureOptions {
  bool mipmaps = false;  // minify through mipmaps; pictures drawn much smaller than their size need them
  bool smooth = true;    // linear filtering; off for pixel-exact lookups
  bool repeat = false;   // wrap instead of clamping to the edge
};

class Texture {
 public:
  Texture() = default;
  // Rows from the top of the picture, tightly packed; null pixels leave the texture undefined (to be updated).
  Texture(int width, int height, TextureFormat format, const void* pixels, TextureOptions options = {});
  // Premultiplies a straight image's alpha (one baked premultiplied goes up as it is); a one-channel image
  // becomes an R8 texture.
  static Texture FromImage(const Bitmap& image, TextureOptions options = {});
  // Throws std::runtime_error naming the file.
  static Texture FromPng(const std::string& path, TextureOptions options = {});

  Texture(Texture&& other) noexcept;
  Texture& operator=(Texture&& other) noexcept;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  // Replaces a block of pixels (rows from the top, this texture's format) and rebuilds mipmaps if it has any.
  void Update(int x, int y, int width, int height, const void* pixels);

  GLuint Id() const { return id_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  TextureFormat Format() const { return format_; }
  explicit operator bool() const { return id_ != 0; }

 private:
  GLuint id_ = 0;
  int width_ = 0;
  int height_ = 0;
  TextureFormat format_ = TextureFormat::Rgba8;
  bool mipmaps_ = false;
};

}  // namespace engine
