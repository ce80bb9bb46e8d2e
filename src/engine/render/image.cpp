/*
 * Moves pictures between files and Bitmaps in two formats: PNG through the stb libraries, and a
 * raw one with a 24-byte header followed by uncompressed rows. The raw readers all start in
 * OpenPixelFile, which checks the header and stops at the first pixel; they then read everything,
 * only measure the file, or seek to the rows of a block. The two Shape readers fill in the size
 * and leave the pixels empty, so Empty() is true of their results and At must not be called on
 * them. Failures to read or write are thrown as std::runtime_error.
 */
#include "engine/render/image.h"

#include <fmt/format.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_ONLY_PNG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

// The caller keeps x and y inside the picture, as nothing is checked here. In an RGBA picture 10
// wide, (3, 2) is at byte (2 * 10 + 3) * 4 = 92.
glm::u8vec4 Bitmap::At(int x, int y) const {
  const uint8_t* p = pixels.data() + (static_cast<size_t>(y) * width + x) * channels;
  if (channels == 1) return {p[0], p[0], p[0], 255};
  return {p[0], p[1], p[2], p[3]};
}

Bitmap ReadPng(const std::string& path) {
  Bitmap image;
  int fileChannels = 0;
  // The last argument makes stb expand whatever the file holds to RGBA. fileChannels receives the
  // file's own count, which is not used.
  stbi_uc* data = stbi_load(path.c_str(), &image.width, &image.height, &fileChannels, 4);
  if (!data) throw std::runtime_error(fmt::format("cannot read the picture {}: {}", path, stbi_failure_reason()));
  image.channels = 4;
  // stb owns the buffer it returns, so the pixels are copied into the Bitmap and the buffer is
  // given back to stb.
  image.pixels.assign(data, data + static_cast<size_t>(image.width) * image.height * 4);
  stbi_image_free(data);
  return image;
}

Bitmap ReadPngShape(const std::string& path) {
  Bitmap image;
  int fileChannels = 0;
  if (!stbi_info(path.c_str(), &image.width, &image.height, &fileChannels))
    throw std::runtime_error(fmt::format("cannot read the picture {}: {}", path, stbi_failure_reason()));
  // Four, whatever the file holds, to match what ReadPng would deliver.
  image.channels = 4;
  return image;
}

void WritePng(const std::string& path, const Bitmap& image) {
  // Level 5 writes about as small as the default in a third of the time.
  constexpr int kCompression = 5;
  // This is a global of stb, so it stays in force for later PNG writes anywhere in the program.
  stbi_write_png_compression_level = kCompression;
  if (image.Empty() || !stbi_write_png(path.c_str(), image.width, image.height, image.channels, image.pixels.data(),
                                       image.width * image.channels))
    throw std::runtime_error(fmt::format("cannot write the picture {}", path));
}

namespace {

// Spelled out as characters so that the array is exactly eight bytes; a string literal would add a
// terminating zero and shift the header.
constexpr char kPixelMagic[8] = {'P', 'A', 'W', 'P', 'I', 'X', 'E', 'L'};
constexpr size_t kPixelHeaderBytes = sizeof(kPixelMagic) + 4 * 4;
constexpr uint32_t kStraightAlpha = 0, kPremultipliedAlpha = 1;
// With both sides at the limit of 16384, four channels take 2^30 bytes, so sizes and file offsets
// still fit a 32-bit long.
constexpr uint32_t kPixelSideLimit = 1 << 14;  // texels; no texture we draw is larger

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Builds the number byte by byte, so the result does not depend on the machine's byte order: 0, 4,
// 0, 0 gives 1024. The bytes are widened to unsigned first because shifting a top byte of 128 or
// more by 24 would overflow an int.
uint32_t ReadLittle(const uint8_t* p) {
  return p[0] | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

void WriteLittle(uint8_t* p, uint32_t value) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

namespace {

// Opens a pixel file and reads its header into `image` (no pixels), leaving the file at its first row.
File OpenPixelFile(const std::string& path, Bitmap& image) {
  File file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) throw std::runtime_error(fmt::format("cannot open the picture {}", path));
  std::array<uint8_t, kPixelHeaderBytes> header{};
  // A file shorter than the header fails here too, with the same message as one with the wrong
  // first eight bytes.
  if (std::fread(header.data(), 1, header.size(), file.get()) != header.size() ||
      std::memcmp(header.data(), kPixelMagic, sizeof(kPixelMagic)) != 0)
    throw std::runtime_error(fmt::format("the picture {} is not a pixel file", path));
  const uint32_t width = ReadLittle(header.data() + 8), height = ReadLittle(header.data() + 12),
                 channels = ReadLittle(header.data() + 16), alpha = ReadLittle(header.data() + 20);
  // Checked before the numbers become ints and before a caller sizes a buffer by them, so a
  // damaged header cannot ask for a huge allocation.
  if (width == 0 || height == 0 || width > kPixelSideLimit || height > kPixelSideLimit ||
      (channels != 1 && channels != 4) || (alpha != kStraightAlpha && alpha != kPremultipliedAlpha))
    throw std::runtime_error(fmt::format("the picture {} has a bad size or format", path));
  image.width = static_cast<int>(width);
  image.height = static_cast<int>(height);
  image.channels = static_cast<int>(channels);
  // A one-channel picture has no alpha to multiply by, so its flag stays false even if the header
  // says 1.
  image.premultiplied = channels == 4 && alpha == kPremultipliedAlpha;
  return file;
}

}  // namespace

Bitmap ReadPixelFile(const std::string& path) {
  Bitmap image;
  File file = OpenPixelFile(path, image);
  image.pixels.resize(static_cast<size_t>(image.width) * image.height * image.channels);
  // After the expected bytes one more read must hit the end of the file. A 2 x 2 RGBA picture is
  // 24 + 16 = 40 bytes; at 39 the first test fails, at 41 the second.
  if (std::fread(image.pixels.data(), 1, image.pixels.size(), file.get()) != image.pixels.size() ||
      std::fgetc(file.get()) != EOF)
    throw std::runtime_error(fmt::format("the picture {} is cut short or too long", path));
  return image;
}

Bitmap ReadPixelFileShape(const std::string& path) {
  Bitmap image;
  File file = OpenPixelFile(path, image);
  const long pixelBytes = static_cast<long>(image.width) * image.height * image.channels;
  // The position at the end of the file is its length, so a truncated file is found without
  // reading any pixels.
  if (std::fseek(file.get(), 0, SEEK_END) != 0 ||
      std::ftell(file.get()) != static_cast<long>(kPixelHeaderBytes) + pixelBytes)
    throw std::runtime_error(fmt::format("the picture {} is cut short or too long", path));
  return image;
}

// Reads just the rows of the block, so the file's total length is not checked: damage outside the
// block goes unnoticed.
Bitmap ReadPixelBlock(const std::string& path, int x, int y, int width, int height) {
  Bitmap image;
  File file = OpenPixelFile(path, image);
  if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > image.width || y + height > image.height)
    throw std::runtime_error(fmt::format("the picture {} has no block {}x{} at ({}, {})", path, width, height, x, y));
  const size_t rowBytes = static_cast<size_t>(image.width) * image.channels;
  const size_t blockRow = static_cast<size_t>(width) * image.channels;
  Bitmap block;
  block.width = width;
  block.height = height;
  block.channels = image.channels;
  block.premultiplied = image.premultiplied;
  block.pixels.resize(blockRow * height);
  for (int row = 0; row < height; ++row) {
    // Skips the header, the full rows above and the pixels to the left. In an RGBA file 100 wide,
    // row 2 of a block at (10, 5) starts at 24 + 7 * 400 + 40 = 2864.
    const long at = static_cast<long>(kPixelHeaderBytes + (static_cast<size_t>(y) + row) * rowBytes +
                                      static_cast<size_t>(x) * image.channels);
    if (std::fseek(file.get(), at, SEEK_SET) != 0 ||
        std::fread(block.pixels.data() + blockRow * row, 1, blockRow, file.get()) != blockRow)
      throw std::runtime_error(fmt::format("the picture {} is cut short", path));
  }
  return block;
}

void WritePixelFile(const std::string& path, const Bitmap& image) {
  // Tested before the file is opened, since opening it for writing empties it: a bad Bitmap leaves
  // an existing file as it was.
  if (image.Empty() || image.pixels.size() != static_cast<size_t>(image.width) * image.height * image.channels)
    throw std::runtime_error(fmt::format("cannot write an empty or inconsistent picture to {}", path));
  std::array<uint8_t, kPixelHeaderBytes> header{};
  std::memcpy(header.data(), kPixelMagic, sizeof(kPixelMagic));
  WriteLittle(header.data() + 8, static_cast<uint32_t>(image.width));
  WriteLittle(header.data() + 12, static_cast<uint32_t>(image.height));
  WriteLittle(header.data() + 16, static_cast<uint32_t>(image.channels));
  WriteLittle(header.data() + 20, image.channels == 4 && image.premultiplied ? kPremultipliedAlpha : kStraightAlpha);
  File file(std::fopen(path.c_str(), "wb"), &std::fclose);
  // The flush brings out errors such as a full disk while they can still be reported; the closing
  // by `file` discards its result.
  if (!file || std::fwrite(header.data(), 1, header.size(), file.get()) != header.size() ||
      std::fwrite(image.pixels.data(), 1, image.pixels.size(), file.get()) != image.pixels.size() ||
      std::fflush(file.get()) != 0)
    throw std::runtime_error(fmt::format("cannot write the picture {}", path));
}

void Premultiply(Bitmap& image) {
  // Multiplying twice would darken see-through pixels again, so the flag makes a second call do
  // nothing.
  if (image.channels != 4 || image.premultiplied) return;
  image.premultiplied = true;
  for (size_t i = 0; i < image.pixels.size(); i += 4) {
    unsigned alpha = image.pixels[i + 3];
    // Most pixels of a sheet are opaque or empty, which need no arithmetic.
    if (alpha == 255) continue;
    if (alpha == 0) {
      image.pixels[i] = image.pixels[i + 1] = image.pixels[i + 2] = 0;
      continue;
    }
    // Adding 127 rounds to the nearest value: 200 at alpha 130 is 101.96 and gives 102, where
    // plain division would give 101. The result never exceeds alpha, as 255 gives alpha itself.
    for (int c = 0; c < 3; ++c) image.pixels[i + c] = static_cast<uint8_t>((image.pixels[i + c] * alpha + 127) / 255);
  }
}

}  // namespace engine
