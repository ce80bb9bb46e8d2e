// pawtallow-bake-audio: renders one family of sounds from its recipe into Ogg Vorbis clips, or gathers the
// families' lists into the manifest.
//
//   pawtallow-bake-audio family RECIPE.json OUT_DIR LIST.json --font KEY=FILE...
//   pawtallow-bake-audio manifest OUT.json LIST.json...
#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/loudness.h"
#include "finish.h"
#include "fluid.h"
#include "recipe.h"
#include "render.h"

namespace {

using nlohmann::json;

constexpr std::string_view kStreamedFamily = "music";  // also in this tool's CMakeLists

// Clips are rendered, levelled and written one at a time, and the list comes last. The first
// failure throws out of the loop, so clips written before it stay on disk while the list file is
// not touched.
int BakeFamily(const std::string& recipePath, const std::string& outDir, const std::string& listPath,
               const std::map<std::string, std::string>& fonts) {
  const auto started = std::chrono::steady_clock::now();
  const bake::FamilyRecipe family = bake::ReadFamilyRecipe(recipePath);
  bake::FontPlayer player(fonts);
  json list = {{"family", family.family}, {"clips", json::array()}};
  for (const bake::ClipRecipe& clip : family.clips) {
    // Seeding from the file name gives a clip the same noise, phases and jitter on each bake,
    // whatever else the recipe holds. Renaming the clip or changing its index changes the seed,
    // and so may another standard library, whose std::hash can differ.
    const auto seed = static_cast<std::uint32_t>(std::hash<std::string>{}(clip.file));
    engine::Sound sound = bake::RenderClip(clip, player, seed);
    if (sound.Frames() == 0) throw std::runtime_error(fmt::format("{}: clip \"{}\" is silent", recipePath, clip.name));
    // Levelled before either write, so the Ogg and the WAV are made from the same samples.
    bake::Normalise(sound, family.loudnessDb, clip.loop);
    std::string error;
    if (!engine::WriteOggVorbis(outDir + "/" + clip.file + ".ogg", sound, family.quality, error)) {
      throw std::runtime_error(error);
    }
    // The game reads everything but the music (which streams) as WAV, without decoding.
    if (family.family != kStreamedFamily && !engine::WriteWav(outDir + "/" + clip.file + ".wav", sound, error)) {
      throw std::runtime_error(error);
    }
    // The length is measured after wrapping, trimming and fades, so it can differ from the
    // recipe's "seconds". It is rounded to milliseconds: 1.23456 is listed as 1.235.
    list["clips"].push_back({{"family", family.family},
                             {"index", clip.index},
                             {"name", clip.name},
                             {"clip", clip.file},
                             {"seconds", std::round(sound.Seconds() * 1000.0) / 1000.0},
                             {"loop", clip.loop}});
  }
  std::ofstream(listPath) << list.dump(1) << '\n';
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("bake-audio: %zu %s clips in %.1f s\n", family.clips.size(), family.family.c_str(), seconds);
  return 0;
}

// Joins the lists in argument order and keeps the clip order inside each. A list that cannot be
// parsed or lacks "clips" throws before the manifest is opened, so an existing manifest survives.
int Gather(const std::string& outPath, const std::vector<std::string>& lists) {
  json clips = json::array();
  for (const std::string& path : lists) {
    std::ifstream in(path);
    json list = json::parse(in);
    for (json& clip : list.at("clips")) clips.push_back(std::move(clip));
  }
  json manifest = {
      {"note", "Every baked clip by family and index. The game's effect list puts the music source at index 0."},
      {"clips", clips}};
  std::ofstream(outPath) << manifest.dump(1) << '\n';
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    if (args.size() >= 4 && args[0] == "family") {
      std::map<std::string, std::string> fonts;
      for (std::size_t i = 4; i + 1 < args.size(); i += 2) {
        // The first = splits the pair, so a path may hold more of them: gm=a=b.sf2 gives key gm
        // and file a=b.sf2. A key given twice keeps its last file.
        const auto equals = args[i + 1].find('=');
        if (args[i] != "--font" || equals == std::string::npos) throw std::runtime_error("expected --font KEY=FILE");
        fonts[args[i + 1].substr(0, equals)] = args[i + 1].substr(equals + 1);
      }
      return BakeFamily(args[1], args[2], args[3], fonts);
    }
    if (args.size() >= 2 && args[0] == "manifest") {
      return Gather(args[1], std::vector<std::string>(args.begin() + 2, args.end()));
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bake-audio: %s\n", error.what());
    return 1;
  }
  // Reached when no command matched or too few arguments came with it. Exit code 2 tells this
  // apart from a run that failed, which gives 1.
  std::fprintf(stderr,
               "usage: pawtallow-bake-audio family RECIPE.json OUT_DIR LIST.json [--font KEY=FILE]...\n"
               "       pawtallow-bake-audio manifest OUT.json LIST.json...\n");
  return 2;
}
