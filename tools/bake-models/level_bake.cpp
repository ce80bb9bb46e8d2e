/*
 * Turns the world and each level into lit pieces small enough for 16-bit indices, and draws them
 * for the contact sheets. BakeLevels builds a kit, Cut shares its triangles out among cells and
 * lights the cells in parallel, and the results are kept in memory and, given a folder, written
 * with a list and a navigation file per level. WriteLevelSheets takes those pieces, paints copies
 * of their vertices with a level's theme and renders them with the rooms' dressings. Up to the end
 * of lighting everything is in world coordinates; after it each piece has its own origin.
 */
#include "level_bake.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unordered_map>

#include "engine/model/binary_io.h"
#include "engine/model/nav_input_file.h"
#include "gfx.h"
#include "prop_export.h"
#include "prop_light.h"
#include "props.h"
#include "room_props.h"

namespace bake {

namespace {

constexpr float kLevelCell = 25, kWorldCell = 40;
constexpr float kShadowMargin = 8;                    // how far a neighbour's shadow may reach into a piece
constexpr float kPoolRadius = 6.5f, kPoolGlow = .9f;  // a lamp's pool of light on the ground at night
constexpr size_t kMaxVertices = 60000;                // below the 16-bit index limit, with room to spare

struct Triangles {
  std::vector<uint32_t> props, ground;  // first indices of triangles
};

// The triangle's middle on the ground plane, with z in the result's y; height plays no part. It
// alone decides which cell a triangle belongs to, so triangles are never cut and may stick out
// over a cell's edge.
vec2 Centroid(const PropMesh& m, uint32_t first) {
  vec3 c(0);
  for (int i = 0; i < 3; ++i) c += m.vertices[m.indices[first + i]].position;
  return vec2(c.x, c.z) / 3.f;
}

// Appends the triangles to `to`, keeping vertices shared among them but sharing none with what
// `to` already holds. Cut relies on this: what a second call adds lies wholly behind what the
// first one added, and can be chopped off again.
void Copy(const PropMesh& from, const std::vector<uint32_t>& triangles, PropMesh& to) {
  std::unordered_map<uint32_t, uint32_t> remap;
  for (uint32_t t : triangles)
    for (int i = 0; i < 3; ++i) {
      const uint32_t old = from.indices[t + i];
      auto [at, fresh] = remap.try_emplace(old, uint32_t(to.vertices.size()));
      if (fresh) to.vertices.push_back(from.vertices[old]);
      to.indices.push_back(at->second);
    }
}

// Cuts `whole` into cells of `cell` units over `area` (anything outside goes to the nearest cell), lights each
// with its neighbours' shadows, and splits a cell in four while it holds too much for one piece.
std::vector<BakedPiece> Cut(const Kit& whole, const Rect& area, float cell, const std::string& prefix, int threads) {
  struct Job {
    Rect rect;
    Triangles mine;
  };
  // Rounded up, so the last row and column may reach past the area: 90 units in cells of 40 make 3
  // cells.
  const glm::ivec2 grid = glm::ivec2(glm::ceil((area.hi - area.lo) / cell));
  std::vector<Job> jobs(size_t(grid.x) * grid.y);
  for (int j = 0; j < grid.y; ++j)
    for (int i = 0; i < grid.x; ++i)
      jobs[size_t(j) * grid.x + i].rect = {area.lo + vec2(i, j) * cell, area.lo + vec2(i + 1, j + 1) * cell};
  auto cellOf = [&](vec2 p) {
    const glm::ivec2 c = glm::clamp(glm::ivec2(glm::floor((p - area.lo) / cell)), glm::ivec2(0), grid - 1);
    return size_t(c.y) * grid.x + c.x;
  };
  for (uint32_t t = 0; t < whole.props.indices.size(); t += 3)
    jobs[cellOf(Centroid(whole.props, t))].mine.props.push_back(t);
  for (uint32_t t = 0; t < whole.ground.indices.size(); t += 3)
    jobs[cellOf(Centroid(whole.ground, t))].mine.ground.push_back(t);
  // Too full: four quarters instead.
  for (size_t n = 0; n < jobs.size(); ++n) {
    const Triangles& m = jobs[n].mine;
    // An estimate, as the vertices are not counted yet: it takes each to serve two corners or
    // more, so 40000 triangles, with 120000 corners, stand for 60000 vertices and are split. The
    // true count is checked once the piece is built.
    if ((m.props.size() + m.ground.size()) * 3 < kMaxVertices * 2) continue;
    const Rect r = jobs[n].rect;
    const vec2 mid = (r.lo + r.hi) * .5f;
    Job quarters[4] = {{{r.lo, mid}, {}},
                       {{{mid.x, r.lo.y}, {r.hi.x, mid.y}}, {}},
                       {{{r.lo.x, mid.y}, {mid.x, r.hi.y}}, {}},
                       {{mid, r.hi}, {}}};
    // Gives the index in `quarters`: 1 for the half with higher x, plus 2 for the half with higher
    // z. With the middle at (10, 10), the point (12, 4) falls in quarter 1.
    auto quarter = [&](vec2 p) { return (p.x >= mid.x ? 1 : 0) + (p.y >= mid.y ? 2 : 0); };
    for (uint32_t t : m.props) quarters[quarter(Centroid(whole.props, t))].mine.props.push_back(t);
    for (uint32_t t : m.ground) quarters[quarter(Centroid(whole.ground, t))].mine.ground.push_back(t);
    // `m` refers into `jobs`, so it must not be used from here on: this line replaces its job, and
    // push_back may move the whole vector.
    jobs[n] = std::move(quarters[0]);
    for (int q = 1; q < 4; ++q) jobs.push_back(std::move(quarters[q]));
    // Looks at the same index again, since the first quarter may still be too full; at 0 the
    // unsigned wrap is undone by the loop's ++n. The other quarters wait at the end of `jobs`,
    // which the loop also reaches.
    --n;
  }
  // Before the pieces are numbered, so that their names run from 0 without gaps.
  std::erase_if(jobs, [](const Job& j) { return j.mine.props.empty() && j.mine.ground.empty(); });
  // Casters near each job, found once.
  std::vector<BakedPiece> pieces(jobs.size());
  std::mutex failing;
  std::vector<std::string> faults;
  // Each call writes only its own element of `pieces`, so only `faults` needs the lock. Exceptions
  // are caught inside the call and the first one noted is thrown again on the calling thread after
  // the loop.
  ParallelFor(int(jobs.size()), threads, [&](int n) {
    try {
      const Job& job = jobs[n];
      Kit lit;
      Copy(whole.props, job.mine.props, lit.props);
      Copy(whole.ground, job.mine.ground, lit.ground);
      // Taken before the casters are added, to find the piece's own part again after lighting.
      const size_t ownVertices = lit.props.vertices.size(), ownIndices = lit.props.indices.size();
      const Rect reach{job.rect.lo - kShadowMargin, job.rect.hi + kShadowMargin};
      std::vector<uint32_t> casters;
      for (uint32_t t = 0; t < whole.props.indices.size(); t += 3) {
        const vec2 c = Centroid(whole.props, t);
        // The cell's own triangles are in the mesh already. For a cell from 0 to 25 this takes in
        // neighbours whose middles lie between -8 and 33.
        if (reach.Contains(c) && !job.rect.Contains(c)) casters.push_back(t);
      }
      Copy(whole.props, casters, lit.props);
      BakePropLight(lit);
      // The casters were there only to throw their shadows; their own pieces draw them.
      lit.props.vertices.resize(ownVertices), lit.props.indices.resize(ownIndices);
      // Up to here alpha could carry the mark for the light bake; from here on it means glow at
      // night, so a mark left in place would shine.
      for (PropVertex& v : lit.props.vertices)
        if (v.colour.a == kUnshadedMark) v.colour.a = 0;
      // Lamps' pools, laid on after the light: a ground vertex's glow only shows at night.
      for (PropVertex& v : lit.ground.vertices)
        for (vec3 lamp : whole.lamps) {
          // Measured in world coordinates, like the lamps, so this has to come before the vertices
          // move to the piece's origin.
          const float d = glm::length(vec2(v.position.x - lamp.x, v.position.z - lamp.z));
          // .9 under the lamp, about .64 at half the radius and 0 at its edge. The maximum keeps
          // overlapping pools from adding up beyond kPoolGlow.
          v.colour.a = std::max(v.colour.a, kPoolGlow * std::sqrt(1 - smoothstep(0.f, kPoolRadius, d)));
        }
      // A whole number of units near the cell's middle. Positions are stored as half floats, whose
      // steps grow with the distance from 0, so vertices near their origin keep more detail.
      const vec2 origin = glm::round((job.rect.lo + job.rect.hi) * .5f);
      for (PropMesh* m : {&lit.props, &lit.ground})
        for (PropVertex& v : m->vertices) v.position -= vec3(origin.x, 0, origin.y);
      if (lit.props.vertices.size() + lit.ground.vertices.size() > 65535)
        throw std::runtime_error("a piece has too many vertices");
      pieces[n] = {ExportProp(lit, fmt::format("{}-{}", prefix, n)), origin};
    } catch (const std::exception& e) {
      std::scoped_lock lock(failing);
      faults.push_back(prefix + ": " + e.what());
    }
  });
  if (!faults.empty()) throw std::runtime_error(faults.front());
  return pieces;
}

// A piece's vertices as the game paints them (it does so as it reads a level).
std::vector<engine::ModelVertex> Painted(const engine::ModelLod& lod, const paw::WallPaint* paint) {
  std::vector<engine::ModelVertex> vertices = lod.vertices;
  if (paint == nullptr) return vertices;
  for (engine::ModelVertex& v : vertices) {
    // paint[3] holds the group as a half float; groups outside 1 to kPaintGroups - 1 keep the
    // colour they were baked with.
    const int group = int(std::lround(engine::FromHalf(v.paint[3])));
    if (group <= 0 || group >= paw::kPaintGroups) continue;
    // The theme's colour times the vertex's paint, plus the baked colour: .8 of a .5 paint over a
    // baked 51 (.2) gives .6, stored as 153. Only the three colour channels change, so the glow in
    // the fourth survives.
    for (int c = 0; c < 3; ++c)
      v.overlay[c] = uint8_t(std::lround(
          std::clamp(engine::FromHalf(v.paint[c]) * (*paint)[group][c] + v.overlay[c] / 255.f, 0.f, 1.f) * 255));
  }
  return vertices;
}

void WriteText(const std::string& path, const std::string& text) {
  engine::WriteFileBytes(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace

BakedLevels BakeLevels(const std::vector<LevelPlan>& levels, const std::vector<Room>& rooms, const std::string& folder,
                       int threads) {
  BakedLevels out;
  {
    // In a block of its own, so that the world's uncut geometry is freed before the levels are
    // built.
    Kit world;
    BuildWorld(world);
    out.world = Cut(world, kWorldBounds, kWorldCell, "world", threads);
  }
  for (int n = 1; n <= int(levels.size()); ++n) {
    Kit level;
    BuildLevel(level, levels, n);
    out.levels.push_back(Cut(level, kHotelGrounds, kLevelCell, fmt::format("level-{}", n), threads));
  }
  // Without a folder the pieces are only returned, which is enough for the sheets.
  if (folder.empty()) return out;
  std::filesystem::create_directories(folder);
  auto write = [&](const BakedPiece& p, std::string& list) {
    engine::WriteModel(folder + "/" + p.model.name + ".prop", p.model);
    list += fmt::format("{}.prop {} {}\n", p.model.name, p.origin.x, p.origin.y);
  };
  // The world's pieces are written once, and their lines open every level's list, so a list alone
  // names all that a level has to load.
  std::string shared;
  for (const BakedPiece& p : out.world) write(p, shared);
  for (int n = 1; n <= int(levels.size()); ++n) {
    std::string list = shared;
    for (const BakedPiece& p : out.levels[n - 1]) write(p, list);
    engine::WriteNavInput(fmt::format("{}/level-{}.nav", folder, n), LevelNavigation(levels, n, rooms));
    // Written after the level's pieces and navigation, so that a list never names a file that is
    // still to come.
    WriteText(fmt::format("{}/level-{}.pieces", folder, n), list);
  }
  return out;
}

std::vector<paw::WallPaint> LoadThemePaints(const std::string& path) {
  using nlohmann::json;
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot open " + path);
  std::vector<paw::WallPaint> paints;
  try {
    const json table = json::parse(file);
    // Takes exactly seven characters, "#" and six hex digits, and hands Rgb the number: "#e9c46a"
    // becomes 0xe9c46a.
    const auto colour = [](const json& hex) {
      const std::string s = hex.get<std::string>();
      if (s.size() != 7 || s[0] != '#') throw std::runtime_error("a colour is not #rrggbb");
      return Rgb(uint32_t(std::stoul(s.substr(1), nullptr, 16)));
    };
    for (const json& level : table.at("levels")) {
      const json& theme = level.at("theme");
      const json& walls = theme.at("walls");
      paw::WallPaint& paint = paints.emplace_back();
      const auto set = [&](paw::PaintKind kind, int place, vec3 c) { paint[paw::PaintGroup(kind, place)] = c; };
      for (int place = paw::kPaintOutside; place <= paw::kPaintOffice; ++place) {
        set(paw::PaintKind::kPaperAcross, place, colour(walls.at("paper")));
        set(paw::PaintKind::kPaperAlong, place, colour(walls.at("paper")));
        set(paw::PaintKind::kTrim, place, Rgb(kWhite));
        set(paw::PaintKind::kStripe, place, colour(walls.at("stripe")));
        set(paw::PaintKind::kWainscot, place, colour(walls.at("wainscot")));
        set(paw::PaintKind::kCap, place, colour(walls.at("cap")));
        set(paw::PaintKind::kFloor, place, colour(theme.at("floor").at(0)));
        set(paw::PaintKind::kFloorAlternate, place, colour(theme.at("floor").at(1)));
      }
      set(paw::PaintKind::kTable, paw::kPaintOffice, colour(theme.at("table")));
      // Set after the loop over the places, so that these colours win wherever both set the same
      // group. Corridors and paths get one colour for both kinds of floor tile, which leaves them
      // without a pattern.
      const json& corridor = theme.at("corridor");
      set(paw::PaintKind::kFloor, paw::kPaintCorridors, colour(corridor.at("floor")));
      set(paw::PaintKind::kFloorAlternate, paw::kPaintCorridors, colour(corridor.at("floor")));
      set(paw::PaintKind::kRunner, paw::kPaintCorridors, colour(corridor.at("runner").at(0)));
      set(paw::PaintKind::kRunnerMiddle, paw::kPaintCorridors, colour(corridor.at("runner").at(1)));
      set(paw::PaintKind::kFloor, paw::kPaintPaths, colour(theme.at("path")));
      set(paw::PaintKind::kFloorAlternate, paw::kPaintPaths, colour(theme.at("path")));
    }
  } catch (const std::exception& e) {
    // Missing keys, bad colours and broken JSON all end here, where the file's name is put in
    // front of the message.
    throw std::runtime_error(path + ": " + e.what());
  }
  return paints;
}

// Draws the colour already baked into the vertices, without lighting it again. Alpha says how far
// a vertex goes over to the glow colour: with uGlow.a at 1, an alpha of .9 takes 90% of it; at 0,
// as by day, only the tint counts.
Program PieceSheetProgram() {
  static const char* kVertex = R"(
layout(location = 0) in vec4 aPosition;
layout(location = 3) in vec4 aColour;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform vec3 uTint;
uniform vec4 uGlow;  // colour, and how strongly glowing parts take it
out vec3 vColour;
void main() {
  gl_Position = uViewProjection * uModel * vec4(aPosition.xyz, 1);
  vColour = mix(aColour.rgb * uTint, uGlow.rgb, aColour.a * uGlow.a);
})";
  return Program(kVertex, ReadShader("prop.frag"));
}

// The order gives the shader's locations, so the lit colour is 3. Types and order must follow
// engine::ModelVertex, whose bytes are uploaded as they are.
const std::vector<Attribute>& PieceSheetLayout() {
  // Position, normal, texture and paint, lit colour: the model file's vertex.
  static const std::vector<Attribute> kLayout = {{4, GL_HALF_FLOAT, false},
                                                 {4, GL_BYTE, true},
                                                 {4, GL_HALF_FLOAT, false},
                                                 {4, GL_UNSIGNED_BYTE, true},
                                                 {4, GL_UNSIGNED_BYTE, false}};
  return kLayout;
}

void WriteLevelSheets(const std::string& folder, const std::vector<LevelPlan>& plans, const BakedLevels& baked,
                      const std::vector<Room>& rooms, const std::vector<BakedRoom>& dressings,
                      const std::vector<paw::WallPaint>& paints) {
  // The game's own view: orthographic, 35 degrees down, yaw 135; size 23 at rest, 12 and 40 at the zoom's ends.
  Program program = PieceSheetProgram();
  const std::vector<Attribute>& layout = PieceSheetLayout();
  // Keeps a pointer to the model for its parts, so the models must outlive the drawing.
  struct Uploaded {
    GLuint array;
    const engine::Model* model;
    mat4 place;
  };
  auto upload = [&](const engine::Model& m, mat4 place, const paw::WallPaint* paint = nullptr) {
    const engine::ModelLod& lod = m.lods.at(0);
    const std::vector<engine::ModelVertex> vertices = Painted(lod, paint);
    // Indices are 16-bit, hence two bytes each.
    return Uploaded{UploadMesh(vertices.data(), vertices.size() * sizeof(engine::ModelVertex),
                               sizeof(engine::ModelVertex), layout, lod.indices.data(), lod.indices.size() * 2),
                    &m, place};
  };
  auto pieceAt = [](const BakedPiece& p) { return Shift({p.origin.x, 0, p.origin.y}); };
  std::vector<Uploaded> world;
  for (const BakedPiece& p : baked.world) world.push_back(upload(p.model, pieceAt(p)));
  // By file name, pointing into `dressings`. The lookups below use at(), so a room without its
  // slot or decor model in the wanted look throws.
  std::map<std::string, const engine::Model*> dressing;
  for (const BakedRoom& r : dressings)
    for (const engine::Model& m : r.files) dressing[m.name] = &m;
  constexpr int kWidth = 540, kHeight = 960;
  Target target(kWidth, kHeight, 4);
  struct View {
    const char* name;
    vec3 lookAt;
    float halfHeight;
  };
  // Wide: the whole hotel at the zoom's far end; close: the entrance and reception at its near end.
  const View views[] = {{"wide", {-12, 0, -38}, 40}, {"close", {-30, 0, -6}, 12}, {"rest", {-20, 0, -16}, 23}};
  for (size_t n = 0; n < baked.levels.size(); ++n) {
    std::vector<Uploaded> level;
    const paw::WallPaint* paint = n < paints.size() ? &paints[n] : nullptr;
    for (const BakedPiece& p : baked.levels[n]) level.push_back(upload(p.model, pieceAt(p), paint));
    // Level 1 gets look 0, level 2 look 1 and so on; levels beyond the number of looks keep the
    // last one.
    const int look = std::min(int(n), kLookCount - 1);
    // Goes through the plans of all levels up to this one, as rooms from earlier levels are still
    // standing, and dresses them in this level's look.
    for (size_t l = 0; l <= n; ++l)
      for (const RoomPlan& plan : plans[l].rooms)
        for (const Room& room : rooms) {
          if (room.id != plan.id) continue;
          const mat4 centre = Shift({plan.centre.x, 0, plan.centre.y});
          const engine::Model* slot = dressing.at(fmt::format("{}-slot-{}", room.id, look));
          // A slot is x, z and a heading: the model is turned on the spot, moved to its slot, then
          // moved with the room.
          for (vec3 s : room.slots) level.push_back(upload(*slot, centre * Shift({s.x, 0, s.y}) * TurnY(s.z)));
          level.push_back(upload(*dressing.at(fmt::format("{}-decor-{}", room.id, look)), centre));
        }
    for (const View& v : views)
      for (bool night : {false, true}) {
        const Camera camera(v.lookAt, 135, 35, v.halfHeight, float(kWidth) / kHeight);
        target.Clear(night ? vec4(.12f, .14f, .3f, 1) : vec4(.81f, .9f, .89f, 1));
        program.Use();
        program.Set("uViewProjection", camera.viewProjection);
        program.Set("uTint", night ? vec3(.36f, .4f, .62f) : vec3(1));
        program.Set("uGlow", vec4(1, .86f, .62f, night ? 1 : 0));
        for (const auto* set : {&world, &level})
          for (const Uploaded& u : *set) {
            program.Set("uModel", u.place);
            glBindVertexArray(u.array);
            // The same level of detail that was uploaded; the ranges of another would not fit
            // these indices.
            for (const engine::ModelPart& part : u.model->lods[0].parts) DrawRange(part.firstIndex, part.indexCount);
          }
        target.Read().Save(fmt::format("{}/level-{}-{}-{}.png", folder, n + 1, v.name, night ? "night" : "day"));
      }
  }
}

}  // namespace bake
