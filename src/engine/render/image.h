// CPU pictures: decoding PNG files into pixels and writing pixels out as PNG (the driver's screenshots and
// the tests' pictures). A Bitmap is a plain value; rows run from the top of the picture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {

struct Bitmap {
  int width = 0;
  int height = 0;
  int channels = 4;  // 1 (grey or a distance field) or 4 (RGBA)
  std::vector<uint8_t> pixels;
  // RGBA only: the colour is already multiplied by alpha (the form the renderer blends); straight when false.
  bool premultiplied = false;

  bool Empty() const { return pixels.empty(); }
  // RGBA of a pixel counted from the top-left; a one-channel image repeats its value in r, g and b.
  glm::u8vec4 At(int x, int y) const;
};

// Throws std::runtime_error naming the file when it cannot be read or is not a picture.
Bitmap ReadPng(const std::string& path);
// The picture's size as ReadPng would give it (four channels), read from the file's header alone: no pixels.
// Throws as ReadPng does.
Bitmap ReadPngShape(const std::string& path);
// Throws std::runtime_error naming the file when it cannot be written.
void WritePng(const std::string& path, const Bitmap& image);

// Our own file of raw pixels, for big pictures read at start that would take long to decode from PNG: the
// eight bytes "PAWPIXEL", then width, height, channels and the alpha form (0 straight, 1 premultiplied) as
// little-endian 32-bit numbers, then the rows from the top, uncompressed. A sheet baked premultiplied goes
// to the GPU as it is read. Both throw std::runtime_error naming the file when it is unreadable, short, or
// not such a file.
Bitmap ReadPixelFile(const std::string& path);
// Only the file's size and form, checked against its length (no pixels).
Bitmap ReadPixelFileShape(const std::string& path);
// Only a block of `width` x `height` pixels at (x, y) from the top left, for a picture that is used a part at
// a time; also throws when the block does not lie inside the picture.
Bitmap ReadPixelBlock(const std::string& path, int x, int y, int width, int height);
void WritePixelFile(const std::string& path, const Bitmap& image);

// Multiplies colour by alpha in place, as the renderer's blending expects (RGBA images only), and marks the
// image so; an image that is premultiplied already is left as it is.
void Premultiply(Bitmap& image);

}  // namespace engine
