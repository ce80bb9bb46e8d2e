/*
 * Renders review pictures of the props in their places and joins them into two labelled sheets.
 * WritePlaceShots describes each picture as a function that fills a Kit, and Shoot lights,
 * exports, uploads and draws that kit, then reads the image back. Dog figures can be posed into
 * the same picture as Actors, which only point at models and clips owned elsewhere. The renderers
 * are created once and kept between pictures, so the GL context must stay the same throughout.
 */
#include "place_shots.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>

#include "dog_clips.h"
#include "dog_draw.h"
#include "dog_export.h"
#include "engine/model/skeleton_pose.h"
#include "gfx.h"
#include "prop_export.h"
#include "prop_light.h"
#include "props.h"
#include "sheets.h"
#include "show_props.h"
#include "stage_props.h"

namespace bake {

namespace {

constexpr int kShotSize = 800;

// The show's pieces where the games put them, in the show's frame (the boards at y 0).
void ShowSet(Kit& k, bool audience) {
  ShowStage(k);
  if (audience) ShowAudience(k, false);
  k.At(-4, -4, 0, [&] { ShowHoop(k); });               // 3 ahead of the jumping dog at z -7
  // A heading of h degrees faces (sin h, cos h) in x and z, so -45 gives (-.71, .71). The second
  // component of these vec2 values is the world's z.
  const vec2 singer(-3.5f, -.2f), ahead(-.71f, .71f);  // the singing dog, turned -45 degrees
  // The microphone lands .9 ahead of the singer, at about (-4.14, .44). The sheet goes 1.9 ahead
  // and then sideways, since (.9, .9) is at right angles to `ahead`, which keeps it out of the
  // line between dog and microphone.
  const vec2 mic = singer + ahead * .9f, sheet = singer + ahead * 1.9f + vec2(.9f, .9f);
  // 135 is the singer's -45 plus 180, so the microphone is turned back towards the dog.
  k.At(mic.x, mic.y, 135, [&] { ShowMicrophone(k); });
  k.At(sheet.x, sheet.y, 160, [&] { ShowNoteSheet(k); });
  k.Within(Shift({singer.x - .3f, 2.2f, singer.y + .5f}), [&] { ShowNote(k); });
}

// One posed dog in a picture: `clip` is looked up by name in `clips` and sampled at `time`, and
// `heading` is in degrees about y. The pointers are not owned, so the model, source and clips must
// outlive the call to Shoot.
struct Actor {
  const engine::Model* model;
  const DogModel* source;
  std::string clip;
  float time;
  vec3 at;
  float heading;
  const engine::AnimationSet* clips;
};

Image Shoot(const std::function<void(Kit&)>& build, vec3 lookAt, float yaw, float pitch, float halfHeight,
            const std::vector<Actor>& actors = {}) {
  // The order matters: the light is baked from the finished geometry, and the export takes the lit
  // result.
  Kit kit;
  build(kit);
  BakePropLight(kit);
  const engine::Model model = ExportProp(kit, "shot");
  const engine::ModelLod& lod = model.lods.at(0);
  // Must follow the fields of engine::ModelVertex in order and format, as the vertices are
  // uploaded as raw bytes. The five attributes take 8 + 4 + 8 + 4 + 4 = 28 bytes.
  const std::vector<Attribute> layout = {{4, GL_HALF_FLOAT, false},
                                         {4, GL_BYTE, true},
                                         {4, GL_HALF_FLOAT, false},
                                         {4, GL_UNSIGNED_BYTE, true},
                                         {4, GL_UNSIGNED_BYTE, false}};
  const GLuint array = UploadMesh(lod.vertices.data(), lod.vertices.size() * sizeof(engine::ModelVertex),
                                  sizeof(engine::ModelVertex), layout, lod.indices.data(), lod.indices.size() * 2);
  // Built on the first call and reused by later ones, so it needs a current context by then.
  static Program program(ReadShader("prop.vert"), ReadShader("prop.frag"));
  Target target(kShotSize, kShotSize, 4);
  target.Clear();
  program.Use();
  program.Set("uViewProjection", Camera(lookAt, yaw, pitch, halfHeight, 1).viewProjection);
  glBindVertexArray(array);
  for (const engine::ModelPart& part : lod.parts) DrawRange(part.firstIndex, part.indexCount);
  if (!actors.empty()) {
    static DogRenderer renderer;
    // Each DogDraw keeps a plain pointer to its GpuDog. Holding the dogs by unique_ptr leaves them
    // where they are when this vector grows, and they must live until both draw calls below are
    // done.
    std::vector<std::unique_ptr<GpuDog>> uploaded;
    std::vector<DogDraw> draws;
    for (const Actor& a : actors) {
      uploaded.push_back(std::make_unique<GpuDog>(*a.model, *a.source));
      engine::SkeletonPose pose;
      engine::SampleClip(*a.clips->Find(a.clip), a.time, kBoneCount, pose);
      // The reference `d` holds only until the next emplace_back, which may move the draws, so its
      // skin is filled in within the same pass.
      DogDraw& d =
          draws.emplace_back(DogDraw{uploaded.back().get(), 0, kGame, {}, pose.curves.at(0), pose.curves.at(1), 0});
      // Read from right to left: the model is scaled, turned on the spot and only then moved to
      // its place. Turning after the shift would swing it round the world's origin.
      engine::ComputeSkin(a.model->bones, pose, Shift(a.at) * TurnY(a.heading) * Stretch(vec3(a.model->scale)), d.skin);
    }
    const Camera camera(lookAt, yaw, pitch, halfHeight, 1);
    renderer.DrawBlobShadows(draws, camera);
    // The direction is made from the camera's axes, so the light keeps to the same side of the
    // picture at any yaw. The three weights give a length of about 1.1, hence the normalize.
    renderer.Draw(draws, camera, glm::normalize(-camera.right * .55f + camera.up * .62f - camera.forward * .72f));
  }
  return target.Read();
}

}  // namespace

void WritePlaceShots(const std::string& folder, const std::vector<BakedFigure>& figures, const DogModel* guest) {
  std::filesystem::create_directories(folder);
  std::vector<Tile> shots;
  shots.push_back({Shoot([](Kit& k) { ShowSet(k, false); }, {-4, 1.8f, -2.5f}, 125, 12, 6.5f),
                   "show, from the stage camera's side"});
  shots.push_back({Shoot([](Kit& k) { ShowSet(k, true); }, {-8, 0, -3}, 200, 40, 13), "show, the whole set"});
  for (bool cheering : {false, true})
    shots.push_back({Shoot([cheering](Kit& k) { ShowAudience(k, cheering); }, {-15.5f, .4f, -3}, -90, 8, 2.4f),
                     cheering ? "the audience cheering" : "the audience"});
  shots.push_back({Shoot(PhotoScene, {0, .8f, 0}, -90, 6, 1.2f), "photo scene, through its camera"});
  shots.push_back({Shoot(PhotoScene, {0, .8f, 0}, 135, 30, 3.2f), "photo scene"});
  shots.push_back({Shoot(
                       [](Kit& k) {
                         ConstructionSite(k);
                         k.At(21, 0, 0, [&] { ConstructionOutline(k); });
                       },
                       {10, 2, 0}, 135, 35, 15),
                   "construction site, and a plot's outline"});
  shots.push_back(
      {Shoot(
           [](Kit& k) {
             BrandedSign(k);
             // The rightmost Shift acts first: the stars are spaced in the shelf's own frame at x
             // -.4, 0 and .4, then tilted together and raised by 1.2.
             for (int i = 0; i < 3; ++i)  // three stars on the shelf, as at the third level
               k.Within(Shift({0, 1.2f, 0}) * TurnX(-12) * Shift({.4f * i - .4f, .72f, .42f}), [&] { SignStar(k); });
           },
           {0, 2.3f, 0}, 160, 10, 4.2f),
       "hotel sign, three stars"});
  Grid(shots, 3, kShotSize / 2).Save(folder + "/places-shots.png");

  // The figures at work among the props, as the game's camera sees them.
  auto figure = [&](const std::string& id, const std::string& clip, float t, vec3 at, float heading) {
    // Has to loop by reference, because the Actor keeps the addresses of members of `f`; a copy
    // would be gone once the lambda returns.
    for (const BakedFigure& f : figures)
      if (f.id == id) return Actor{&f.exported, &f.model, clip, t, at, heading, &f.clips.set};
    throw std::runtime_error("no figure " + id);
  };
  // Without figures just the first sheet is written. Leaving here also keeps the lookups below
  // from throwing; with a list that has figures but lacks one of these ids, they do throw.
  if (figures.empty()) return;
  std::vector<Actor> actors = {
      figure("receptionist", "type", .3f, {0, 0, -1.3f}, 0), figure("porter", "push", .2f, {6, 0, -1.9f}, 0),
      figure("housekeeper", "sweep", .3f, {-5.5f, 0, 2.2f}, 30), figure("host", "talk", .6f, {1.8f, 0, 4}, -20)};
  // Declared outside the `if` because the guest's Actor points at them until the picture is drawn.
  engine::Model guestModel;
  engine::AnimationSet guestClips;
  if (guest) {
    guestModel = ExportDog(*guest);
    guestClips = BakeClips(*guest, false).set;
    actors.push_back({&guestModel, guest, "idle", 1, {-1, 0, 4.5f}, 40, &guestClips});
  }
  std::vector<Tile> work;
  // The props stand where the actors' positions expect them: the desk at the origin with the
  // receptionist 1.3 behind it, and the cart at x 6 with the porter 1.9 behind, both facing +z.
  work.push_back({Shoot(
                      [](Kit& k) {
                        OfficeDesk(k);
                        k.At(6, 0, 0, [&] { LuggageCart(k); });
                        k.At(-6, -1.5f, 0, [&] { Sofa(k, kTeal, kButter); });
                      },
                      {.5f, 1.2f, 1}, 135, 35, 6, actors),
                  "figures at work"});
  Grid(work, 1, kShotSize).Save(folder + "/figures-at-work.png");
}

}  // namespace bake
