// Reading and writing PNG files for the interface bake and its preview. Pixels are RGBA or grey, rows from
// the top.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

struct Image {
  int width = 0, height = 0, channels = 4;
  std::vector<uint8_t> pixels;
};

bool ReadPng(const std::string& path, Image& out);  // always four channels
bool WritePng(const std::string& path, const Image& image);
// The same pixels raw and premultiplied beside a sheet's PNG (same name, .pixels), which the game reads at
// start without decoding or converting; false, with the reason printed, when it cannot be written.
bool WritePixelsBeside(const std::string& pngPath, const Image& image);

}  // namespace bake
