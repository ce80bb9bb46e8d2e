/*
 * Builds the vehicles, pigeon, clouds and house as models, and draws picture sheets by which
 * people can judge them, the world and the weather atlas. BakeAmbientProps runs a list of recipes
 * in parallel and returns the props in the list's order; WriteAmbientSheets takes that result and
 * sorts it by name and bones. WriteWorldSheets draws the baked world from fixed views.
 * WritePerches checks the places where pigeons may stand, adds corner posts of the first level
 * that keep their height, and writes them all as JSON. The sheets use OpenGL, so they need a
 * current context.
 */
#include "ambient_bake.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/gtc/quaternion.hpp>
#include <mutex>
#include <stdexcept>

#include "engine/model/binary_io.h"
#include "engine/model/skeleton_pose.h"
#include "gfx.h"
#include "houses.h"
#include "label.h"
#include "pigeons.h"
#include "prop_export.h"
#include "prop_light.h"
#include "props.h"
#include "rig.h"
#include "vehicles.h"
#include "weather.h"

namespace bake {

namespace {

// One prop to bake. `build` fills an empty Kit, and the Rig too if `rigged` is set, which also
// picks the exporter; `pigeon` asks for animation clips on top.
struct Recipe {
  std::string name;
  std::function<void(Kit&, Rig&)> build;
  bool rigged;
  bool pigeon = false;
};

std::vector<Recipe> Recipes() {
  std::vector<Recipe> out;
  // The lambda copies `look`, because it is called long after this loop's reference is gone.
  for (const VehicleLook& look : VehicleLooks())
    out.push_back({look.name, [look](Kit& k, Rig& r) { RiggedCar(k, r, look); }, true});
  out.push_back({kBusName, [](Kit& k, Rig& r) { RiggedBus(k, r, kCoral); }, true});
  out.push_back({"pigeon", [](Kit& k, Rig& r) { RiggedPigeon(k, r); }, true, true});
  // Needs as many names as kCloudShapes, since a missing one would be a null pointer.
  // WriteAmbientSheets finds the clouds by the prefix "cloud", so new names must keep it.
  const char* clouds[kCloudShapes] = {"cloud", "cloud-long", "cloud-small"};
  for (int i = 0; i < kCloudShapes; ++i) out.push_back({clouds[i], [i](Kit& k, Rig&) { CloudShape(k, i); }, false});
  out.push_back({"house", [](Kit& k, Rig&) { House(k, 0); }, false});  // as the world's neighbours stand
  return out;
}

}  // namespace

// Bakes each recipe as a job of its own. A job that throws does not stop the others: its message
// is kept, and after all have ended the first one recorded is thrown. Props that passed may have
// been written by then, but the weather atlas is written only when none failed. An empty folder
// writes nothing and just returns the props.
std::vector<AmbientProp> BakeAmbientProps(const std::string& folder, int threads) {
  const std::vector<Recipe> recipes = Recipes();
  std::vector<AmbientProp> out(recipes.size());
  std::mutex failing;
  std::vector<std::string> faults;
  ParallelFor(int(recipes.size()), threads, [&](int i) {
    const Recipe& r = recipes[i];
    try {
      Kit kit;
      Rig rig;
      r.build(kit, rig);
      // Light goes into the kit before the export below turns it into a model.
      BakePropLight(kit);
      // Jobs write to separate slots of a vector sized beforehand, so this needs no lock, unlike
      // the shared fault list.
      AmbientProp& p = out[i];
      p.model = r.rigged ? ExportRigged(kit, rig, r.name) : ExportProp(kit, r.name);
      // The clips are made for the exported bones, so they have to follow the export.
      if (r.pigeon) p.clips = PigeonClips(p.model.bones);
      std::vector<std::string> found = CheckRigged(p.model, p.clips.clips.empty() ? nullptr : &p.clips);
      // Thrown before the files are written, so a prop that fails the check writes none.
      if (!found.empty()) throw std::runtime_error(found.front());
      if (!folder.empty()) {
        engine::WriteModel(folder + "/" + r.name + ".prop", p.model);
        if (!p.clips.clips.empty()) engine::WriteAnimations(folder + "/" + r.name + ".anim", p.clips);
      }
    } catch (const std::exception& e) {
      std::scoped_lock lock(failing);
      faults.push_back(r.name + ": " + e.what());
    }
  });
  if (!faults.empty()) throw std::runtime_error(faults.front());
  if (!folder.empty()) WriteWeatherAtlas(folder);
  return out;
}

namespace {

constexpr glm::u8vec4 kInkLabel = {0x5b, 0x43, 0x52, 255};

// Draws models into square tiles of a sheet, each framed by `frame` (a shared one keeps scale across tiles).
class Sheet {
 public:
  // Models are drawn at twice the tile size and halved when pasted, which smooths edges. Each row
  // is a tile plus a label strip of a seventh of it, and rows are rounded up: 5 models in 4
  // columns of 320 make 2 rows of 365 pixels.
  Sheet(int columns, int count, int tile)
      : myColumns(columns),
        myTile(tile),
        myLabel(tile / 7),
        myTarget(tile * 2, tile * 2, 4),
        myImage(columns * tile, ((count + columns - 1) / columns) * (tile + tile / 7), {0xcf, 0xe6, 0xe4, 255}),
        myProgram(kVertex, ReadShader("prop.frag")) {}

  // Draws the first level of detail into tile `at`, counted along the rows from 0. The mesh is
  // uploaded for this one picture and its vertex array deleted again.
  void Draw(int at, const engine::Model& m, vec3 centre, float halfHeight, bool night, const std::string& label) {
    // Has to follow the fields of engine::ModelVertex in order and type, as the mesh is uploaded
    // as raw bytes. The shader below reads entries 0 and 3, position and colour.
    static const std::vector<Attribute> layout = {{4, GL_HALF_FLOAT, false},
                                                  {4, GL_BYTE, true},
                                                  {4, GL_HALF_FLOAT, false},
                                                  {4, GL_UNSIGNED_BYTE, true},
                                                  {4, GL_UNSIGNED_BYTE, false}};
    const engine::ModelLod& lod = m.lods.at(0);
    const GLuint array = UploadMesh(lod.vertices.data(), lod.vertices.size() * sizeof(engine::ModelVertex),
                                    sizeof(engine::ModelVertex), layout, lod.indices.data(), lod.indices.size() * 2);
    const Camera camera(centre, 135, 35, halfHeight, 1);
    myTarget.Clear(night ? vec4(.12f, .14f, .3f, 1) : vec4(.81f, .9f, .89f, 1));
    myProgram.Use();
    myProgram.Set("uViewProjection", camera.viewProjection);
    myProgram.Set("uTint", night ? vec3(.36f, .4f, .62f) : vec3(1));
    // The fourth number switches the glow on at night and off by day.
    myProgram.Set("uGlow", vec4(1, .86f, .62f, night ? 1 : 0));
    glBindVertexArray(array);
    for (const engine::ModelPart& part : lod.parts) DrawRange(part.firstIndex, part.indexCount);
    glDeleteVertexArrays(1, &array);
    // With 4 columns of 320, tile 5 lands at x 320, y 365.
    const int x = at % myColumns * myTile, y = at / myColumns * (myTile + myLabel);
    myImage.Paste(myTarget.Read().Shrunk(2), x, y);
    DrawLabel(myImage, label, x + myTile / 2, y + myTile + myLabel * 2 / 3, myLabel * .42f,
              night ? glm::u8vec4(0xf4, 0xea, 0xff, 255) : kInkLabel);
  }
  void Save(const std::string& path) const { myImage.Save(path); }

 private:
  // The colour's alpha is not opacity here but how far a vertex glows: at night alpha 1 gives the
  // glow colour alone, untouched by the tint, and alpha 0 the tinted paint.
  static constexpr const char* kVertex = R"(
layout(location = 0) in vec4 aPosition;
layout(location = 3) in vec4 aColour;
uniform mat4 uViewProjection;
uniform vec3 uTint;
uniform vec4 uGlow;
out vec3 vColour;
void main() {
  gl_Position = uViewProjection * vec4(aPosition.xyz, 1);
  vColour = mix(aColour.rgb * uTint, uGlow.rgb, aColour.a * uGlow.a);
})";
  int myColumns, myTile, myLabel;
  Target myTarget;
  Image myImage;
  Program myProgram;
};

// Centre of the box around the model at rest, which keeps it in the middle of its tile whatever
// its origin.
vec3 Middle(const engine::Model& m) {
  vec3 lo(1e9f), hi(-1e9f);
  for (const engine::ModelVertex& v : m.lods[0].vertices)
    lo = min(lo, engine::RestPosition(v)), hi = max(hi, engine::RestPosition(v));
  return (lo + hi) * .5f;
}

// One default pose for each bone, so that a caller changes just the bones it wants to move.
std::vector<engine::BonePose> Rest(const engine::Model& m) { return std::vector<engine::BonePose>(m.bones.size()); }

}  // namespace

// Writes the vehicles by day and night, their moving parts, the pigeon's clips, the clouds and the
// weather atlas. The lists point into `props`, which must stay unchanged during the call.
void WriteAmbientSheets(const std::string& folder, const std::vector<AmbientProp>& props) {
  std::vector<const AmbientProp*> vehicles, clouds;
  const AmbientProp* pigeon = nullptr;
  // Names are tested before bones, so the pigeon cannot be taken for a vehicle by its skeleton. A
  // prop that fits no group is left out of the sheets.
  for (const AmbientProp& p : props) {
    if (p.model.name == "pigeon")
      pigeon = &p;
    else if (p.model.name.starts_with("cloud"))
      clouds.push_back(&p);
    else if (!p.model.bones.empty() && p.model.BoneIndex("body") >= 0)
      vehicles.push_back(&p);
  }
  for (bool night : {false, true}) {
    Sheet sheet(4, int(vehicles.size()), 320);
    for (size_t i = 0; i < vehicles.size(); ++i) {
      const engine::Model& m = vehicles[i]->model;
      // The bus gets a wider frame than the cars, so its scale differs from theirs.
      const bool bus = m.name == kBusName;
      sheet.Draw(int(i), m, Middle(m), bus ? 6.5f : 4.2f, night, m.name);
    }
    sheet.Save(folder + (night ? "/vehicles-night.png" : "/vehicles-day.png"));
  }
  {  // Every moving part moved: wheels a quarter turn on, doors open; shown beside the rest pose.
    std::vector<const AmbientProp*> moving;
    for (const AmbientProp* v : vehicles)
      if (v->model.name == "taxi" || v->model.name == "car-hatch" || v->model.name == kBusName) moving.push_back(v);
    Sheet sheet(2, int(moving.size() * 2), 360);
    int at = 0;
    for (const AmbientProp* v : moving) {
      const engine::Model& m = v->model;
      std::vector<engine::BonePose> pose = Rest(m);
      // Parts are found by bone name, so renaming a bone in a rig would silently leave that part
      // at rest here.
      for (size_t b = 0; b < m.bones.size(); ++b) {
        const std::string& n = m.bones[b].name;
        if (n.starts_with("wheel")) pose[b].rotation = glm::angleAxis(glm::radians(45.f), vec3(1, 0, 0));
        if (n == "door-right" || n == "door-front")
          pose[b].rotation = glm::angleAxis(glm::radians(70.f), vec3(0, 1, 0));
        if (n == "door-left") pose[b].rotation = glm::angleAxis(glm::radians(70.f), vec3(0, 1, 0));
        if (n == "body") pose[b].offset = {0, .08f, 0};
      }
      const float half = m.name == kBusName ? 6.5f : 4.2f;
      sheet.Draw(at++, m, Middle(m), half, false, m.name + " at rest");
      // Framed by the middle of the rest model, not the posed one, so that both tiles line up and
      // an open door does not shift the picture.
      sheet.Draw(at++, Posed(m, pose), Middle(m), half, false, m.name + " doors, wheels");
    }
    sheet.Save(folder + "/vehicle-parts.png");
  }
  if (pigeon) {  // each clip as a strip of six frames at one scale
    constexpr int kFrames = 6;
    const auto& clips = pigeon->clips.clips;
    Sheet sheet(kFrames, int(clips.size()) * kFrames, 200);
    int at = 0;
    for (const engine::Clip& c : clips)
      for (int f = 0; f < kFrames; ++f) {
        // A loop's end is its start again, so it is divided by 6 and the end left out; a clip that
        // plays once is divided by 5 to show its last pose. For 1.2 seconds the steps are 0.2, up
        // to 1.0, or 0.24, up to 1.2.
        const float t = c.Duration() * f / (c.looping ? kFrames : kFrames - 1);
        engine::SkeletonPose pose;
        engine::SampleClip(c, t, pigeon->model.bones.size(), pose);
        // The view rises with the first bone, so a bird that leaves the ground stays in its tile.
        sheet.Draw(at++, Posed(pigeon->model, pose.bones), {0, .4f + pose.bones[0].offset.y, -.05f}, .55f, false,
                   fmt::format("{} {:.2f}", c.name, t));
      }
    sheet.Save(folder + "/pigeon-clips.png");
  }
  {
    Sheet sheet(3, int(clouds.size()), 320);
    for (size_t i = 0; i < clouds.size(); ++i)
      sheet.Draw(int(i), clouds[i]->model, Middle(clouds[i]->model), 5.5f, false, clouds[i]->model.name);
    sheet.Save(folder + "/clouds.png");
  }
  {  // the atlas over a dusk blue, so that white shows
    const Image atlas = WeatherAtlas();
    Image shown(atlas.width, atlas.height, {0x3a, 0x4a, 0x7a, 255});
    for (size_t i = 0; i < atlas.pixels.size(); ++i) {
      const float a = atlas.pixels[i].a / 255.f;
      glm::u8vec4& d = shown.pixels[i];
      // The atlas colour is added as it is, already multiplied by its alpha. White at alpha 128 is
      // stored as 128, and over the red of 58 gives 58 * 0.498 + 128, about 156.
      d = glm::u8vec4(glm::vec4(d) * (1 - a) + glm::vec4(atlas.pixels[i]));
      d.a = 255;
    }
    shown.Save(folder + "/weather.png");
  }
}

}  // namespace bake

namespace bake {

// Uploads each piece once and draws them all for nine views by day and by night, 18 pictures in
// all.
void WriteWorldSheets(const std::string& folder, const BakedLevels& levels) {
  std::vector<BakedPiece> world = levels.world;
  // Only the last level is added to the world. `uploaded` points into this vector, so it must not
  // grow after this line.
  if (!levels.levels.empty()) world.insert(world.end(), levels.levels.back().begin(), levels.levels.back().end());
  Program program = PieceSheetProgram();
  const std::vector<Attribute>& layout = PieceSheetLayout();
  std::vector<std::pair<GLuint, const BakedPiece*>> uploaded;
  for (const BakedPiece& p : world) {
    const engine::ModelLod& lod = p.model.lods.at(0);
    uploaded.push_back({UploadMesh(lod.vertices.data(), lod.vertices.size() * sizeof(engine::ModelVertex),
                                   sizeof(engine::ModelVertex), layout, lod.indices.data(), lod.indices.size() * 2),
                        &p});
  }
  constexpr int kWidth = 540, kHeight = 960;
  Target target(kWidth, kHeight, 4);
  struct View {
    const char* name;
    vec3 lookAt;
    float halfHeight;
  };
  // The rig's corners at the zoom's far end, then closer looks at the streets and gardens.
  const View views[] = {
      {"corner-road", {-44, 0, 9}, 40}, {"corner-back", {41, 0, -96}, 40}, {"corner-left", {-44, 0, -96}, 40},
      {"corner-right", {41, 0, 9}, 40}, {"crossing", {-40, 0, 20}, 23},    {"kerb", {-52, 0, -118}, 12},
      {"houses", {-66, 0, 40}, 14},     {"pond", {105, 0, -130}, 12},      {"playground", {-105, 0, -110}, 12}};
  for (const View& v : views)
    for (bool night : {false, true}) {
      // The cast matters: 540 / 960 in integers would be 0.
      const Camera camera(v.lookAt, 135, 35, v.halfHeight, float(kWidth) / kHeight);
      target.Clear(night ? vec4(.12f, .14f, .3f, 1) : vec4(.81f, .9f, .89f, 1));
      program.Use();
      program.Set("uViewProjection", camera.viewProjection);
      program.Set("uTint", night ? vec3(.36f, .4f, .62f) : vec3(1));
      program.Set("uGlow", vec4(1, .86f, .62f, night ? 1 : 0));
      for (auto [array, piece] : uploaded) {
        // Pieces are modelled around their own origin, a point on the ground plane whose second
        // coordinate is the world's z.
        program.Set("uModel", Shift({piece->origin.x, 0, piece->origin.y}));
        glBindVertexArray(array);
        for (const engine::ModelPart& part : piece->model.lods[0].parts) DrawRange(part.firstIndex, part.indexCount);
      }
      target.Read().Save(fmt::format("{}/world-{}-{}.png", folder, v.name, night ? "night" : "day"));
    }
  for (auto [array, piece] : uploaded) glDeleteVertexArrays(1, &array);
}

// The top of the highest piece within `reach` of a point, seen from above, or a height below the ground
// when there is none.
vec3 HighestNear(const Kit& k, vec2 at, float reach) {
  // The result is the vertex itself, so it can lie up to `reach` to the side of the point asked
  // for; PostPerches relies on that to notice a top that moves sideways.
  vec3 top{at.x, -1, at.y};
  for (const PropVertex& v : k.props.vertices)
    if (v.position.y > top.y && glm::length(vec2(v.position.x, v.position.z) - at) < reach) top = v.position;
  return top;
}

// The corner posts of the first level's rooms: pigeons seen over the hotel, not only along its edges. A post
// is taken only where it stands as high at every level (a wall with nothing behind it is built taller
// until a later level opens a room there, and a bird would be left standing on air).
std::vector<Perch> PostPerches(const std::vector<LevelPlan>& levels) {
  constexpr float kReach = .6f, kSameHeight = .05f, kLowest = .9f;
  std::vector<vec2> corners;
  std::vector<float> headings;
  // Without this, front() below would be called on an empty list.
  if (levels.empty()) return {};
  for (const RoomPlan& room : levels.front().rooms)
    for (float x : {-1.f, 1.f})
      for (float z : {-1.f, 1.f}) {
        corners.push_back(room.centre + room.size * .5f * vec2(x, z));
        // Corner (1, 1) gives atan2(-1, -1), or -135 degrees, and corner (-1, -1) gives 45.
        // Heading 0 looks along +z, and the diagonal is used whatever the room's shape.
        headings.push_back(glm::degrees(std::atan2(-x, -z)));  // looking into the room
      }
  // One list for each corner, with its top at level 1, 2 and so on.
  std::vector<std::vector<vec3>> tops(corners.size());
  for (int n = 1; n <= int(levels.size()); ++n) {
    Kit level;
    BuildLevel(level, levels, n);
    for (size_t i = 0; i < corners.size(); ++i) tops[i].push_back(HighestNear(level, corners[i], kReach));
  }
  std::vector<Perch> perches;
  for (size_t i = 0; i < corners.size(); ++i) {
    const vec3 first = tops[i].front();
    // Every level is compared with the first, not with the one before, so small changes cannot add
    // up unseen.
    const bool steady = std::all_of(tops[i].begin(), tops[i].end(), [&](vec3 t) {
      return std::abs(t.y - first.y) < kSameHeight && glm::length(vec2(t.x - first.x, t.z - first.z)) < kSameHeight;
    });
    // A corner with no post reads -1 at each level and would count as steady; the lowest height
    // rules it out.
    if (steady && first.y > kLowest) perches.push_back({first, headings[i], "idle", 6});
  }
  return perches;
}

void WritePerches(const std::string& folder, const std::vector<LevelPlan>& levels) {
  Kit world;
  BuildWorld(world);
  // Counts the world's own perches only, before the corner posts are added.
  if (world.perches.size() < 8) throw std::runtime_error("the world has too few perches for its pigeons");
  std::printf("bake-models: the world has %zu prop and %zu ground triangles and %zu perches\n",
              world.props.indices.size() / 3, world.ground.indices.size() / 3, world.perches.size());
  // A perch off the ground must have something under the bird's feet: a vertex of the world's props close
  // below it. A misplaced one would leave a pigeon standing on air.
  constexpr float kReach = .7f, kBelow = .45f, kAbove = .15f;
  for (const Perch& p : world.perches) {
    // A perch on the ground needs no prop beneath it.
    if (p.at.y < .05f) continue;
    // For a perch at height 2 a vertex between 1.55 and 2.15 will do, less than 0.7 away to the
    // side. The margin above allows for a perch set slightly into its prop.
    const bool held = std::any_of(world.props.vertices.begin(), world.props.vertices.end(), [&](const PropVertex& v) {
      const float dy = p.at.y - v.position.y;
      return dy > -kAbove && dy < kBelow && glm::length(vec2(v.position.x - p.at.x, v.position.z - p.at.z)) < kReach;
    });
    if (!held)
      throw std::runtime_error(
          fmt::format("the perch at {:.1f}, {:.1f}, {:.1f} has nothing under it", p.at.x, p.at.y, p.at.z));
  }
  const std::vector<Perch> posts = PostPerches(levels);
  std::printf("bake-models: %zu of the first level's corner posts take pigeons\n", posts.size());
  // Added after the check above, which looks at the world's props alone; these heights were taken
  // from real vertices of the levels.
  world.perches.insert(world.perches.end(), posts.begin(), posts.end());
  std::string json = "{\n  \"perches\": [\n";
  for (size_t i = 0; i < world.perches.size(); ++i) {
    const Perch& p = world.perches[i];
    // Doubled braces print as single ones. The comma is left off the last entry, as JSON allows
    // none there, and the clip name goes in unescaped, so it must hold no quotes or backslashes.
    json +=
        fmt::format("    {{\"at\": [{:.2f}, {:.2f}, {:.2f}], \"heading\": {:.0f}, \"clip\": \"{}\", \"stay\": {}}}{}\n",
                    p.at.x, p.at.y, p.at.z, p.heading, p.clip, p.stay, i + 1 < world.perches.size() ? "," : "");
  }
  json += "  ]\n}\n";
  engine::WriteFileBytes(folder + "/perches.json",
                         std::span(reinterpret_cast<const uint8_t*>(json.data()), json.size()));
}

}  // namespace bake
