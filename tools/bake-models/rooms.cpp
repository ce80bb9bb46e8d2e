/*
 * Reads the rooms table, checks it, and bakes each room into models for its slot prop, its
 * decoration and its packing boxes, plus whole-room scenes. LoadRooms checks names and counts up
 * front, and the baking code then looks up slots, props and looks without testing again. BakeRooms
 * spreads the rooms over threads, each room building its own kits, and gathers the failures into
 * one exception at the end.
 */
#include "rooms.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "prop_catalogue.h"
#include "prop_export.h"
#include "prop_light.h"
#include "props.h"
#include "room_props.h"

namespace bake {

namespace {

using nlohmann::json;

constexpr int kSlotCount = 8;
constexpr uint32_t kRoomFloor = 0xfcecd0;

// The keys are the names a room's "slot" may use. The map is built once, on first use, and is only
// read afterwards, so the worker threads can share it without a lock.
const std::map<std::string, std::function<void(Kit&, uint32_t)>>& SlotBuilders() {
  static const std::map<std::string, std::function<void(Kit&, uint32_t)>> kBuilders = {
      {"check-in-desk", CheckInDesk},
      {"food-station", FoodStation},
      {"toy-basket", ToyBasket},
      {"bath-tub", BathTub},
      {"dog-bed", DogBed},
      {"ball-pool", [](Kit& k, uint32_t) { BallPool(k); }},
      {"swim-float", SwimFloat},
      {"treat-puzzle", TreatPuzzle},
      {"treadmill", Treadmill},
      {"leash-post", LeashPost},
  };
  return kBuilders;
}

// Returns a pointer into the catalogue, or null for an unknown name. LoadRooms turns null into an
// error; Place and CheckPlacement dereference it at once, so their placements must have been
// checked.
const PropRecipe* FindProp(const std::string& name) {
  for (const PropRecipe& r : PropCatalogue())
    if (name == r.name) return &r;
  return nullptr;
}

vec3 Triple(const json& j, const std::string& where) {
  if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number())
    throw std::runtime_error(where + ": a slot is not [x, z, heading]");
  // The vec3 holds x, z and heading in that order, so in slots and placements .y is the room's z
  // and .z is an angle in degrees.
  return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

engine::Model Lit(Kit& kit, const std::string& name) {
  // Light is baked into the kit before the export reads it, so call this once, after the last
  // piece has been added.
  BakePropLight(kit);
  return ExportProp(kit, name);
}

void Place(Kit& k, const std::vector<Placement>& placements) {
  for (const Placement& p : placements) k.At(p.at.x, p.at.y, p.at.z, [&] { FindProp(p.prop)->build(k); });
}

// A decoration must stay inside the room (anything past its sides pokes through the walls) and stand on the
// floor unless it hangs on a wall; throws naming the piece and what is wrong.
void CheckPlacement(const Placement& p, int look) {
  constexpr vec2 kInside{8.05f, 9.05f};  // the room's half size, walls' inner faces, in room units
  constexpr float kStands = .05f;        // how far above the floor a standing piece's foot may be
  constexpr float kNearWall = 1.2f;      // a piece this close to a side may hang on it
  Kit k;
  // Builds the piece in a scratch kit with its real position and turn, so the bounds are those of
  // the turned shape and not of its upright size.
  k.At(p.at.x, p.at.y, p.at.z, [&] { FindProp(p.prop)->build(k); });
  vec3 lo(1e9f), hi(-1e9f);
  for (const PropVertex& v : k.props.vertices) lo = glm::min(lo, v.position), hi = glm::max(hi, v.position);
  // Without vertices the bounds are still 1e9 and -1e9, and the height test below would report an
  // empty piece as floating.
  if (k.props.vertices.empty()) return;
  const std::string what = fmt::format("look {}'s {} at ({}, {})", look + 1, p.prop, p.at.x, p.at.y);
  // A piece at x = 7.5 reaching .5 to the side ends at 8.0 and passes; at 7.6 it ends at 8.1 and
  // is refused.
  if (std::max(-lo.x, hi.x) > kInside.x || std::max(-lo.z, hi.z) > kInside.y)
    throw std::runtime_error(
        what + fmt::format(" reaches through a wall (x {:.2f} .. {:.2f}, z {:.2f} .. {:.2f})", lo.x, hi.x, lo.z, hi.z));
  // Judged from where the piece is placed, not from its bounds: beyond 6.85 in x or 7.85 in z, on
  // either side, it may hang.
  const bool byWall = std::abs(p.at.x) > kInside.x - kNearWall || std::abs(p.at.y) > kInside.y - kNearWall;
  if (lo.y > kStands && !byWall) throw std::runtime_error(what + " floats above the floor");
}

BakedRoom Bake(const Room& room) {
  BakedRoom out{room.id, {}, {}};
  const auto& slot = SlotBuilders().at(room.slot);
  for (int look = 0; look < kLookCount; ++look) {
    Kit one;
    // Every look starts from an empty kit, since InLook already adds the trimmings of the lower
    // looks.
    InLook(one, look, room.hue, [&] { slot(one, room.hue); });
    out.files.push_back(Lit(one, fmt::format("{}-slot-{}", room.id, look)));
  }
  std::string faults;
  // The try is the loop's body, so one bad piece does not hide the next: all the room's faults are
  // joined and thrown together, before any decoration is lit.
  for (int look = 0; look < kLookCount; ++look)
    for (const Placement& p : room.decor[look]) try {
        CheckPlacement(p, look);
      } catch (const std::runtime_error& e) {
        faults += (faults.empty() ? "" : "; ") + std::string(e.what());
      }
  if (!faults.empty()) throw std::runtime_error(faults);
  for (int look = 0; look < kLookCount; ++look) {
    Kit decor;
    // Each decoration file is complete in itself: the one for look 2 holds the pieces of looks 0,
    // 1 and 2.
    for (int earlier = 0; earlier <= look; ++earlier) Place(decor, room.decor[earlier]);
    out.files.push_back(Lit(decor, fmt::format("{}-decor-{}", room.id, look)));
  }
  Kit boxes;
  PackingBoxes(boxes);
  out.files.push_back(Lit(boxes, room.id + "-unbuilt"));
  // The scenes put the pieces where the game will, so each look can be judged as a whole.
  for (int look = -1; look < kLookCount; ++look) {
    // Look -1 is the unbuilt room: boxes stand in every slot, and the decoration loop below does
    // not run because 0 is already past -1.
    Kit scene;
    scene.Mat({0, 0}, {8, 9}, .3f, 0, kRoomFloor);  // the floor, for scale
    for (vec3 s : room.slots)
      scene.At(s.x, s.y, s.z, [&] {
        if (look < 0)
          PackingBoxes(scene);
        else
          InLook(scene, look, room.hue, [&] { slot(scene, room.hue); });
      });
    for (int earlier = 0; earlier <= look; ++earlier) Place(scene, room.decor[earlier]);
    // Scene names and error messages count looks from 1, while the file names above count from 0.
    out.scenes.push_back(Lit(scene, look < 0 ? room.id + " unbuilt" : fmt::format("{} look {}", room.id, look + 1)));
  }
  return out;
}

}  // namespace

std::vector<Room> LoadRooms(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot open " + path);
  // With no slash in the path, npos + 1 wraps to 0 and the whole path is kept as the name.
  const std::string name = path.substr(path.find_last_of('/') + 1);
  json table;
  try {
    table = json::parse(file);
  } catch (const json::parse_error& e) {
    throw std::runtime_error(name + ": " + e.what());
  }
  const json hues = table.value("hues", json::object());
  std::vector<Room> rooms;
  for (const json& row : table.at("rooms")) {
    // The reference holds only for this pass, as the next emplace_back may move the rooms.
    Room& r = rooms.emplace_back();
    r.id = row.value("id", "");
    const std::string where = name + ", " + (r.id.empty() ? "a room with no id" : r.id);
    if (r.id.empty()) throw std::runtime_error(where + ": missing \"id\"");
    r.slot = row.value("slot", "");
    if (!SlotBuilders().contains(r.slot)) throw std::runtime_error(where + ": no slot prop \"" + r.slot + "\"");
    // The room names its hue and the "hues" table gives the colour. A name the table lacks ends in
    // the same error as a badly written colour.
    const std::string hex = hues.value(row.value("hue", ""), "");
    if (hex.size() != 7 || hex[0] != '#') throw std::runtime_error(where + ": unknown hue");
    // Drops the '#', so "#f4806f" becomes 0xf4806f, the packing the palette uses.
    r.hue = std::stoul(hex.substr(1), nullptr, 16);
    for (const json& s : row.value("slots", json::array())) r.slots.push_back(Triple(s, where));
    if (r.slots.size() != kSlotCount)
      throw std::runtime_error(where + fmt::format(": a room has {} slots", kSlotCount));
    const json decor = row.value("decor", json::array());
    // Bake indexes the decoration by look, so there must be a list for each one, even if it is
    // empty.
    if (decor.size() != kLookCount) throw std::runtime_error(where + fmt::format(": decor for {} looks", kLookCount));
    for (const json& look : decor) {
      std::vector<Placement>& placed = r.decor.emplace_back();
      for (const json& p : look) {
        if (!p.is_array() || p.size() != 4 || !p[0].is_string()) throw std::runtime_error(where + ": bad decoration");
        // Checked here so that the error can name the room, and because the pointer is used
        // untested later.
        if (!FindProp(p[0])) throw std::runtime_error(where + ": no prop \"" + p[0].get<std::string>() + "\"");
        placed.push_back({p[0], {p[1].get<float>(), p[2].get<float>(), p[3].get<float>()}});
      }
    }
  }
  return rooms;
}

std::vector<BakedRoom> BakeRooms(const std::vector<Room>& rooms, const std::string& folder, int threads) {
  // Sized before the threads start, so each writes only its own element and needs no lock. The
  // list of faults is shared and does.
  std::vector<BakedRoom> baked(rooms.size());
  std::mutex failing;
  std::vector<std::string> faults;
  if (!folder.empty()) std::filesystem::create_directories(folder);
  ParallelFor(int(rooms.size()), threads, [&](int i) {
    try {
      baked[i] = Bake(rooms[i]);
      if (!folder.empty())
        for (const engine::Model& m : baked[i].files) engine::WriteModel(folder + "/" + m.name + ".prop", m);
    } catch (const std::exception& e) {
      std::scoped_lock lock(failing);
      // Caught inside the job so the other rooms still get their turn. Faults are listed in the
      // order they occur, which can vary from run to run.
      faults.push_back(rooms[i].id + ": " + e.what());
    }
  });
  if (faults.empty()) return baked;
  std::string all = faults.front();
  for (size_t i = 1; i < faults.size(); ++i) all += "; " + faults[i];
  throw std::runtime_error(all);
}

}  // namespace bake
