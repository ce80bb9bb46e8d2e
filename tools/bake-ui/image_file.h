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

}  // namespace bake
