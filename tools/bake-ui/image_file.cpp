#include "image_file.h"

#include <fmt/core.h>

#include <exception>
#include <filesystem>

#include "engine/render/image.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace bake {

bool ReadPng(const std::string& path, Image& out) {
  int channels = 0;
  stbi_uc* pixels = stbi_load(path.c_str(), &out.width, &out.height, &channels, 4);
  if (!pixels) return false;
  out.channels = 4;
  out.pixels.assign(pixels, pixels + static_cast<size_t>(out.width) * out.height * 4);
  stbi_image_free(pixels);
  return true;
}

bool WritePng(const std::string& path, const Image& image) {
  return stbi_write_png(path.c_str(), image.width, image.height, image.channels, image.pixels.data(),
                        image.width * image.channels) != 0;
}

bool WritePixelsBeside(const std::string& pngPath, const Image& image) {
  const std::string path = std::filesystem::path(pngPath).replace_extension(".pixels").string();
  try {
    // Premultiplied, the form the game's atlas pages and its blending take, so that nothing is left to
    // do to the pixels at start; the PNG beside it keeps straight colour for review.
    engine::Bitmap raw{image.width, image.height, image.channels, image.pixels};
    engine::Premultiply(raw);
    engine::WritePixelFile(path, raw);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "bake-ui: {}\n", failure.what());
    return false;
  }
  return true;
}

}  // namespace bake
