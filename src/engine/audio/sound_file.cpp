/*
 * Turns Ogg Vorbis and WAV files into interleaved floats and back. Reading picks the decoder by
 * the file's first bytes, not its extension. Readers log their failures and return nothing, while
 * writers describe theirs in `error` and leave the reporting to the caller. One chunk walk serves
 * both ways of reading a WAV, so a full load and a look at the shape judge its format by the same
 * rules. The functions share no state: each opens its own file and keeps its decoder or encoder
 * only until it returns.
 */
#include "engine/audio/sound_file.h"

#include <spdlog/spdlog.h>
#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

constexpr int kDecodeChunkBytes = 16384;
constexpr int kEncodeChunkFrames = 4096;
constexpr std::uint16_t kWavPcm = 1;
constexpr std::uint16_t kWavFloat = 3;
constexpr std::uint16_t kWavExtensible = 0xFFFE;

// After a successful ov_fopen each way out goes through ov_clear, which also closes the file. When
// ov_fopen fails there is nothing to clear.
std::optional<Sound> ReadOgg(const std::filesystem::path& path) {
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) != 0) {
    spdlog::error("Sound file {} is not Ogg Vorbis", path.string());
    return std::nullopt;
  }
  const vorbis_info* info = ov_info(&file, -1);
  Sound sound;
  sound.sampleRate = static_cast<int>(info->rate);
  sound.channels = info->channels;
  const ogg_int64_t totalFrames = ov_pcm_total(&file, -1);
  // Only saves regrowing the vector. The total is negative when the length cannot be told, and
  // casting that to size_t would ask for a huge block.
  if (totalFrames > 0) sound.samples.reserve(static_cast<std::size_t>(totalFrames) * sound.channels);
  int section = 0;
  while (true) {
    float** channelData = nullptr;
    // Gives at most this many frames and often fewer, so a short read does not mean the end; only
    // 0 does.
    const long frames = ov_read_float(&file, &channelData, kDecodeChunkBytes, &section);
    if (frames == OV_HOLE) continue;  // a gap in the stream: the decoder resynchronises on its own
    if (frames < 0) {
      spdlog::error("Sound file {} is damaged", path.string());
      ov_clear(&file);
      return std::nullopt;
    }
    if (frames == 0) break;
    for (long i = 0; i < frames; ++i) {
      // The decoder keeps one array per channel while Sound interleaves them, so the frame loop is
      // the outer one: stereo becomes L0 R0 L1 R1.
      for (int c = 0; c < sound.channels; ++c) sound.samples.push_back(channelData[c][i]);
    }
  }
  ov_clear(&file);
  return sound;
}

// Copies the bytes instead of casting the pointer, since a field may lie at an address not aligned
// for T. The caller makes sure that sizeof(T) bytes are there.
template <typename T>
T ReadLittle(const char* bytes) {
  T value;
  std::memcpy(&value, bytes, sizeof(T));  // the platforms we ship on are little-endian, like WAV
  return value;
}

// A WAV file's format and where its samples lie, from its chunks. `bytes` holds the file from its start;
// `fileSize` is the whole file's length, which may be more than `bytes` holds when only the head was read.
struct WavLayout {
  std::uint16_t format = 0, channels = 0, bits = 0;
  std::uint32_t rate = 0;
  std::size_t data = 0, dataSize = 0;  // offset and length of the samples; no samples when dataSize is 0
  // Null when the layout can be used. It points at string literals, so it outlives the struct.
  const char* problem = nullptr;
};

// Needs the RIFF and WAVE tags checked beforehand, and `bytes` no longer than `fileSize`. When
// `problem` comes back null, channels, rate and bits are all nonzero, so callers may divide by
// them.
WavLayout ReadWavLayout(const std::vector<char>& bytes, std::size_t fileSize) {
  WavLayout wav;
  bool sawData = false;
  // Chunks begin after the 12 bytes of RIFF, length and WAVE. Each opens with a four-letter name
  // and a 4-byte length, hence the 8 bytes that must be present.
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::uint32_t size = ReadLittle<std::uint32_t>(&bytes[at + 4]);
    const std::size_t body = at + 8;
    // The subtraction cannot wrap, because body <= bytes.size() <= fileSize. Measuring against the
    // file and not `bytes` lets a data chunk longer than the head pass.
    if (size > fileSize - body) {
      wav.problem = "a chunk runs past the end";
      return wav;
    }
    if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && size >= 16 && body + 16 <= bytes.size()) {
      wav.format = ReadLittle<std::uint16_t>(&bytes[body]);
      wav.channels = ReadLittle<std::uint16_t>(&bytes[body + 2]);
      wav.rate = ReadLittle<std::uint32_t>(&bytes[body + 4]);
      wav.bits = ReadLittle<std::uint16_t>(&bytes[body + 14]);
      // An extensible header keeps the actual format code in the first two bytes of its sub-format
      // field, 24 bytes into the chunk. Taking it here lets the checks below deal with plain PCM
      // or float alone.
      if (wav.format == kWavExtensible && size >= 26 && body + 26 <= bytes.size())
        wav.format = ReadLittle<std::uint16_t>(&bytes[body + 24]);
    } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
      wav.data = body;
      wav.dataSize = size;
      sawData = true;
    }
    // Chunks start at even offsets: a 5-byte body is followed by a pad byte that its length does
    // not count.
    at = body + size + (size & 1);
  }
  if (!sawData || wav.channels == 0 || wav.rate == 0)
    wav.problem = "no format or no data";
  else if (!(wav.format == kWavPcm && wav.bits == 16) && !(wav.format == kWavFloat && wav.bits == 32))
    wav.problem = "only 16-bit PCM and 32-bit float are read";
  return wav;
}

std::optional<Sound> ReadWav(const std::filesystem::path& path, const std::vector<char>& bytes) {
  auto fail = [&](const char* why) -> std::optional<Sound> {
    spdlog::error("Sound file {}: {}", path.string(), why);
    return std::nullopt;
  };
  const WavLayout wav = ReadWavLayout(bytes, bytes.size());
  if (wav.problem) return fail(wav.problem);
  const std::uint16_t format = wav.format, channels = wav.channels, bits = wav.bits;
  const std::uint32_t rate = wav.rate;
  const char* data = bytes.data() + wav.data;
  const std::size_t dataSize = wav.dataSize;
  Sound sound;
  sound.sampleRate = static_cast<int>(rate);
  sound.channels = channels;
  if (format == kWavPcm && bits == 16) {
    // The division drops an odd last byte. Scaling by 32768 takes -32768 to exactly -1 and 32767
    // to just under 1.
    sound.samples.resize(dataSize / 2);
    for (std::size_t i = 0; i < sound.samples.size(); ++i)
      sound.samples[i] = ReadLittle<std::int16_t>(data + 2 * i) / 32768.0f;
  } else if (format == kWavFloat && bits == 32) {
    sound.samples.resize(dataSize / 4);
    std::memcpy(sound.samples.data(), data, sound.samples.size() * 4);
  } else {
    return fail("only 16-bit PCM and 32-bit float are read");
  }
  // Drops a last frame that was cut short: 5 stereo samples make 2 frames, so 4 samples stay.
  sound.samples.resize(sound.Frames() * channels);
  return sound;
}

}  // namespace

std::optional<Sound> ReadSoundFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    spdlog::error("Sound file {} is missing", path.string());
    return std::nullopt;
  }
  // Zero-filled, so a file of under four bytes matches neither tag and falls through to the error
  // at the end.
  std::array<char, 4> magic{};
  in.read(magic.data(), magic.size());
  if (std::memcmp(magic.data(), "OggS", 4) == 0) return ReadOgg(path);
  if (std::memcmp(magic.data(), "RIFF", 4) == 0) {
    // Read whole in one go: a character at a time costs more than the rest of the load.
    in.seekg(0, std::ios::end);
    // tellg gives -1 on failure, which becomes an empty buffer here instead of an enormous one.
    std::vector<char> bytes(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)));
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Keeps just what was read, so the parser does not take the buffer's zero fill for file
    // content.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() >= 12 && std::memcmp(&bytes[8], "WAVE", 4) == 0) return ReadWav(path, bytes);
  }
  spdlog::error("Sound file {} is neither Ogg Vorbis nor WAV", path.string());
  return std::nullopt;
}

std::optional<SoundShape> ReadSoundShape(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    spdlog::error("Sound file {} is missing", path.string());
    return std::nullopt;
  }
  // The head of the file holds the WAV chunks before the samples, or the Vorbis headers.
  constexpr std::size_t kHead = 4096;
  in.seekg(0, std::ios::end);
  const auto fileSize = static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0));
  in.seekg(0);
  std::vector<char> head(std::min(kHead, fileSize));
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  if (head.size() >= 4 && std::memcmp(head.data(), "OggS", 4) == 0) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
      spdlog::error("Sound file {} is not Ogg Vorbis", path.string());
      return std::nullopt;
    }
    const vorbis_info* info = ov_info(&file, -1);
    const ogg_int64_t frames = ov_pcm_total(&file, -1);
    const SoundShape shape{static_cast<int>(info->rate), info->channels,
                           info->rate > 0 && frames > 0 ? static_cast<double>(frames) / info->rate : 0.0};
    ov_clear(&file);
    return shape;
  }
  if (head.size() >= 12 && std::memcmp(head.data(), "RIFF", 4) == 0 && std::memcmp(&head[8], "WAVE", 4) == 0) {
    // Passing the real file size lets the data chunk's length be checked without its samples: for
    // a 10 MB file, 4096 bytes in memory are usually enough.
    WavLayout wav = ReadWavLayout(head, fileSize);
    // A problem seen in the head may only mean that the format or data chunk lies further on, so
    // the verdict waits for a walk over the whole file.
    if (wav.problem && head.size() < fileSize) {  // chunks longer than the head before the samples
      head.resize(fileSize);
      in.seekg(0);
      in.read(head.data(), static_cast<std::streamsize>(head.size()));
      wav = ReadWavLayout(head, fileSize);
    }
    if (wav.problem) {
      spdlog::error("Sound file {}: {}", path.string(), wav.problem);
      return std::nullopt;
    }
    // For 16-bit stereo at 44100 Hz, 176400 bytes are 88200 samples, 44100 frames, 1 second.
    const std::size_t frames = wav.dataSize / (wav.bits / 8u) / wav.channels;
    return SoundShape{static_cast<int>(wav.rate), wav.channels, static_cast<double>(frames) / wav.rate};
  }
  spdlog::error("Sound file {} is neither Ogg Vorbis nor WAV", path.string());
  return std::nullopt;
}

bool WriteOggVorbis(const std::filesystem::path& path, const Sound& sound, float quality, std::string& error) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) {
    error = "cannot write " + path.string();
    return false;
  }
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, sound.channels, sound.sampleRate, quality) != 0) {
    vorbis_info_clear(&info);
    std::fclose(out);
    error = "the encoder refuses this rate or channel count";
    return false;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 0x5057);  // any serial number will do for a file with one stream
  ogg_page page;
  ogg_packet packet;

  // Without `flush` a page comes out only once enough packets have gathered to fill it; with it,
  // whatever is waiting goes out as a page.
  auto writePages = [&](bool flush) {
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
      std::fwrite(page.header, 1, page.header_len, out);
      std::fwrite(page.body, 1, page.body_len, out);
    }
  };
  ogg_packet header, headerComment, headerCode;
  // A decoder needs these three packets first and in this order: identification, comments,
  // codebooks.
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &headerComment);
  ogg_stream_packetin(&stream, &headerCode);
  writePages(true);  // the audio must start on a fresh page

  // A chunk handed to the encoder may complete no block or several, and the bitrate layer may hold
  // packets back, so both are asked until they have no more.
  auto drain = [&] {
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        writePages(false);
      }
    }
  };
  const std::size_t frames = sound.Frames();
  for (std::size_t start = 0; start < frames; start += kEncodeChunkFrames) {
    const int count = static_cast<int>(std::min<std::size_t>(kEncodeChunkFrames, frames - start));
    // The encoder lends its own per-channel arrays, so the samples are de-interleaved straight
    // into them; vorbis_analysis_wrote then says how many frames were filled.
    float** buffer = vorbis_analysis_buffer(&dsp, count);
    for (int i = 0; i < count; ++i) {
      for (int c = 0; c < sound.channels; ++c) buffer[c][i] = sound.samples[(start + i) * sound.channels + c];
    }
    vorbis_analysis_wrote(&dsp, count);
    drain();
  }
  // Writing 0 frames marks the end of the stream. The encoder then gives up the tail it was
  // holding, and the flush writes the last page even if it is not full.
  vorbis_analysis_wrote(&dsp, 0);
  drain();
  writePages(true);

  // Taken down in reverse: the block and the dsp state refer to `info`, so it is cleared after
  // them.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  const bool ok = std::fclose(out) == 0;
  if (!ok) error = "cannot finish " + path.string();
  return ok;
}

// Builds the whole file in memory and opens the path only afterwards, so a refused sound leaves a
// file already there untouched.
bool WriteWav(const std::filesystem::path& path, const Sound& sound, std::string& error) {
  constexpr std::uint16_t kBits = 16;
  constexpr float kFullScale = 32767.0f;
  if (sound.channels <= 0 || sound.sampleRate <= 0) {
    error = "cannot write a sound without channels or rate to " + path.string();
    return false;
  }
  const auto channels = static_cast<std::uint16_t>(sound.channels);
  const auto rate = static_cast<std::uint32_t>(sound.sampleRate);
  const auto dataSize = static_cast<std::uint32_t>(sound.Frames() * channels * (kBits / 8));
  std::vector<char> bytes;
  bytes.reserve(44 + dataSize);
  // Writes as many bytes as its argument's type has, so the casts at the calls set the field
  // widths: `channels * (kBits / 8)` is an int and would take four bytes where the header has two.
  const auto put = [&bytes](auto value) {
    char raw[sizeof(value)];
    std::memcpy(raw, &value, sizeof(value));  // little-endian, like WAV
    bytes.insert(bytes.end(), raw, raw + sizeof(value));
  };
  const auto tag = [&bytes](const char* four) { bytes.insert(bytes.end(), four, four + 4); };
  tag("RIFF");
  // Counts what follows this field: the 44-byte header less its first 8 bytes, plus the samples.
  put(static_cast<std::uint32_t>(36 + dataSize));
  tag("WAVE");
  tag("fmt ");
  put(std::uint32_t{16});
  put(kWavPcm);
  put(channels);
  put(rate);
  // Bytes per second, then bytes per frame: 176400 and 4 for stereo at 44100 Hz.
  put(static_cast<std::uint32_t>(rate * channels * (kBits / 8)));
  put(static_cast<std::uint16_t>(channels * (kBits / 8)));
  put(kBits);
  tag("data");
  put(dataSize);
  // Runs over whole frames, not samples.size(), to match `dataSize`. A sample of 0.5 becomes
  // 16384, and -1 becomes -32767, so both signs scale alike.
  for (std::size_t i = 0; i < sound.Frames() * channels; ++i)
    put(static_cast<std::int16_t>(std::lround(std::clamp(sound.samples[i], -1.0f, 1.0f) * kFullScale)));
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushing pushes buffered bytes out now, so a failed open, write or flush shows up in this one
  // test.
  if (!out.flush()) {
    error = "cannot write " + path.string();
    return false;
  }
  return true;
}

}  // namespace engine
