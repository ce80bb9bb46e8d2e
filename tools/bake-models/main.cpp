// bake-models: sculpts every breed in the breed table into its meshes, clips, statue and portraits, builds the
// props and the rooms, and on request draws contact sheets for review. Each output needs only its own inputs:
//   --breeds FILE with --out DIR (meshes, clips, statues) and --portraits DIR
//   --props DIR
//   --room-table FILE with --rooms DIR; --sheets DIR needs both tables
//   --level-table FILE and --room-table FILE with --levels DIR (the hotel's pieces and navigation); with --sheets, the
//   levels' pictures, painted with the themes of the game's level table when --theme-table FILE names it
//   --breeds FILE with --figures DIR (the host, the receptionist and the staff); with --sheets, their pictures, and
//   with --portraits, the host's
//   --threads N (2 by default), --only ID,... (some breeds), --report (every clip's checks)
#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>

#include "ambient_bake.h"
#include "breed.h"
#include "dog_bake.h"
#include "dog_model.h"
#include "engine/model/model_file.h"
#include "figure_sheets.h"
#include "figures.h"
#include "hotel_levels.h"
#include "icons.h"
#include "level_bake.h"
#include "place_shots.h"
#include "portraits.h"
#include "prop_bake.h"
#include "prop_sheet.h"
#include "room_props.h"
#include "rooms.h"
#include "sheets.h"
#include "stage_props.h"
#include "statue.h"

namespace bake {
namespace {

struct Options {
  std::string breeds, out, sheets, portraits, props, rooms, roomTable, levels, levelTable, themeTable, figures;
  std::set<std::string> only;
  int threads = 2;
  bool report = false;  // print every clip's checks, not only the failing ones
};

Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--report") {
      o.report = true;
      continue;
    }
    if (i + 1 >= argc) throw std::runtime_error("missing value after " + flag);
    const std::string value = argv[++i];
    if (flag == "--breeds")
      o.breeds = value;
    else if (flag == "--out")
      o.out = value;
    else if (flag == "--sheets")
      o.sheets = value;
    else if (flag == "--portraits")
      o.portraits = value;
    else if (flag == "--props")
      o.props = value;
    else if (flag == "--rooms")
      o.rooms = value;
    else if (flag == "--room-table")
      o.roomTable = value;
    else if (flag == "--levels")
      o.levels = value;
    else if (flag == "--theme-table")
      o.themeTable = value;
    else if (flag == "--level-table")
      o.levelTable = value;
    else if (flag == "--figures")
      o.figures = value;
    else if (flag == "--threads")
      o.threads = std::stoi(value);
    else if (flag == "--only")
      for (size_t at = 0; at <= value.size();) {
        size_t comma = std::min(value.find(',', at), value.size());
        o.only.insert(value.substr(at, comma - at));
        at = comma + 1;
      }
    else
      throw std::runtime_error("unknown option " + flag);
  }
  const bool needsBreeds = !o.out.empty() || !o.sheets.empty() || !o.portraits.empty() || !o.figures.empty();
  if ((needsBreeds && o.breeds.empty()) || (!needsBreeds && o.props.empty() && o.rooms.empty() && o.levels.empty()) ||
      (!o.levels.empty() && (o.levelTable.empty() || o.roomTable.empty())) ||
      ((!o.rooms.empty() || !o.sheets.empty()) && o.roomTable.empty()))
    throw std::runtime_error(
        "usage: bake-models [--breeds FILE [--out DIR] [--portraits DIR] [--figures DIR]] [--props DIR] [--room-table "
        "FILE "
        "[--rooms DIR] [--sheets DIR]] [--level-table FILE [--levels DIR] [--theme-table FILE]] [--threads N] [--only "
        "IDS] [--report]");
  return o;
}

int Run(const Options& o) {
  const auto start = std::chrono::steady_clock::now();
  std::vector<Breed> breeds = o.breeds.empty() ? std::vector<Breed>{} : LoadBreeds(o.breeds);
  if (!o.only.empty()) std::erase_if(breeds, [&](const Breed& b) { return !o.only.contains(b.id); });
  const bool wantsDogs = !o.out.empty() || !o.sheets.empty() || !o.portraits.empty();
  BakedDogs dogs = wantsDogs ? BakeDogs(breeds, o.out, o.threads, o.report) : BakedDogs{};
  std::vector<BakedFigure> figures;
  if (!o.figures.empty() || !o.sheets.empty() || !o.portraits.empty())
    figures =
        BakeFigures(LoadBreeds(o.breeds), o.figures, o.threads, dogs.faults);  // all of them, whatever --only says
  if (o.report)
    for (const BakedFigure& f : figures)
      for (const ClipCheck& c : f.clips.checks)
        dogs.notes.push_back(fmt::format("figure {}, {}: a foot slides {:.4f} and it sinks {:.4f} below the floor",
                                         f.id, c.clip, c.slide, c.sink));
  const std::vector<DogModel>& models = dogs.models;
  for (const std::string& n : dogs.notes) std::printf("bake-models: %s\n", n.c_str());
  for (const std::string& f : dogs.faults) std::fprintf(stderr, "bake-models: %s\n", f.c_str());
  if (!dogs.faults.empty()) return 1;
  if (!o.out.empty())
    for (const engine::Model& statue : BakeIconStatues(models))
      engine::WriteModel(o.out + "/statues/" + statue.name + ".prop", statue);
  std::vector<engine::Model> props;
  if (!o.props.empty() || !o.sheets.empty()) props = BakeProps(o.props, o.threads);
  std::vector<BakedRoom> rooms;
  if (!o.rooms.empty() || !o.sheets.empty()) rooms = BakeRooms(LoadRooms(o.roomTable), o.rooms, o.threads);
  BakedLevels levels;
  std::vector<LevelPlan> plans;
  if (!o.levels.empty() || (!o.sheets.empty() && !o.levelTable.empty())) {
    plans = LoadLevels(o.levelTable);
    levels = BakeLevels(plans, LoadRooms(o.roomTable), o.levels, o.threads);
    if (!o.levels.empty()) WritePerches(o.levels, plans);
  }
  if (!o.sheets.empty() || !o.portraits.empty()) {
    CreateContext();
    if (!o.sheets.empty()) std::filesystem::create_directories(o.sheets);
    if (!o.sheets.empty() && !levels.levels.empty())
      WriteLevelSheets(o.sheets, plans, levels, LoadRooms(o.roomTable), rooms,
                       o.themeTable.empty() ? std::vector<paw::WallPaint>{} : LoadThemePaints(o.themeTable)),
          WriteWorldSheets(o.sheets, levels);
    Studio studio(models, dogs.clips);
    if (!o.sheets.empty()) {
      WriteSheets(o.sheets, studio);
      WritePropSheet(o.sheets + "/props.png", props);
      WritePropSheet(o.sheets + "/places.png", SpecialPlaces(props), 2);
      WritePlaceShots(o.sheets, figures, models.empty() ? nullptr : &models.front());
      WriteAmbientSheets(o.sheets, BakeAmbientProps("", o.threads));
      std::vector<engine::Model> scenes;
      for (const BakedRoom& room : rooms) scenes.insert(scenes.end(), room.scenes.begin(), room.scenes.end());
      WritePropSheet(o.sheets + "/rooms.png", scenes, kLookCount + 1);
      std::vector<engine::Model> statues;
      statues.reserve(models.size());
      for (const DogModel& m : models) statues.push_back(BakeStatue(m));
      for (engine::Model& icon : BakeIconStatues(models)) statues.push_back(std::move(icon));
      WritePropSheet(o.sheets + "/statues.png", statues, 5);
    }
    if (!o.portraits.empty()) WritePortraits(o.portraits, studio), WriteIconPortraits(o.portraits, studio);
    if (!o.sheets.empty()) WriteFigureSheets(o.sheets, figures);
    if (!o.portraits.empty()) WriteHostPortraits(o.portraits, figures);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("bake-models: %zu breeds, %zu figures, %zu props, %zu rooms and %zu levels in %.1f s\n", breeds.size(),
              figures.size(), props.size(), rooms.size(), levels.levels.size(), seconds);
  return 0;
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
  try {
    return bake::Run(bake::Parse(argc, argv));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bake-models: %s\n", e.what());
    return 1;
  }
}
