// The effects over a slot in use: each room's own, drawn from the one sprite sheet, staying over the slot,
// a bursting look stopping once its pieces have flown while a look that keeps going keeps going, and in the
// world, hidden where a wall stands in front of them.
#include "scenes/world/use_effects.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include <fmt/format.h>

#include "engine/canvas/graphic.h"
#include "engine/render/render_target.h"
#include "engine/render/world_view.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "scenes/kit/screen_fixture.h"

namespace paw::testing {
namespace {

using scenes::UseBurst;
using scenes::UseLook;
using scenes::UseLookOf;

constexpr int kRooms = 10;
constexpr int kRestaurant = 2, kBaths = 4, kGym = 9;

// A wall nearer the camera than anything else, over the left half of the frame.
class WallLayer : public engine::WorldLayer {
 public:
  WallLayer() { drawOrder = -1; }
  void DrawWorld(const engine::WorldPass& pass) override {
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, pass.width / 2, pass.height);
    glClearColor(0.8f, 0.3f, 0.3f, 1);
    glClearDepthf(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glClearDepthf(1);
    glDisable(GL_SCISSOR_TEST);
  }
};

std::set<std::string> SpritesOf(const UseLook& look) {
  std::set<std::string> sprites;
  for (int i = 0; i < look.emitterCount; ++i) sprites.insert(look.emitters[i].sprite);
  return sprites;
}

// Every piece of every look, over its whole life and at the ends of its draws: near the slot (a room is
// some 700 canvas units across at the usual zoom), unseen as it starts and as it ends.
TEST(UseEffectsTest, EveryPieceStaysOverItsSlotAndFadesInAndOut) {
  for (int room = 1; room <= kRooms; ++room)
    for (int part = 0; part < (room == kRestaurant ? 2 : 1); ++part) {
      const UseLook& look = UseLookOf(room, part);
      for (int i = 0; i < look.emitterCount; ++i) {
        const scenes::UseEmitter& e = look.emitters[i];
        SCOPED_TRACE(fmt::format("room {} {}", room, e.sprite));
        for (float d : {-1.0f, 0.0f, 1.0f})
          for (float side : {-1.0f, 1.0f}) {
            for (int step = 0; step <= 20; ++step) {
              const scenes::UsePiece p = scenes::PieceAt(e, step / 20.0f, {d, d, d}, side);
              EXPECT_LT(std::abs(p.at.x), 250);
              EXPECT_LT(std::abs(p.at.y), 250);
              EXPECT_GE(p.alpha, 0);
              EXPECT_LE(p.alpha, 1);
              EXPECT_GT(p.scale, 0);
            }
            EXPECT_NEAR(scenes::PieceAt(e, 0, {d, d, d}, side).alpha, 0, 1e-4);
            EXPECT_NEAR(scenes::PieceAt(e, 1, {d, d, d}, side).alpha, 0, 1e-4);
          }
      }
    }
}

class UseEffectsScreenTest : public ScreenTest {
 protected:
  UseBurst& Effect(const UseLook& look, glm::vec2 at, uint32_t seed) {
    engine::RectTransform& rect = kit::Node(canvas->GetObject(), "Use", kit::At({0.5f, 0.5f}, at, {54, 54}));
    rect.SetLocalScale({1.35f, 1.35f, 1});
    rect.GetObject().SetActive(false);
    return UseBurst::Build(rect.GetObject(), look, seed);
  }
};

// The ten rooms side by side, each with pictures of its own, found on the sheet, all in one draw call. The
// picture is the review sheet of the effects.
TEST_F(UseEffectsScreenTest, EachRoomHasItsOwnLookAndAllDrawInOneCall) {
  Backdrop();
  const int bare = Draw();
  std::set<std::set<std::string>> looks;
  std::vector<UseBurst*> bursts;
  for (int room = 1; room <= kRooms + 1; ++room) {
    const UseLook& look = room > kRooms ? UseLookOf(kRestaurant, 1) : UseLookOf(room);
    EXPECT_TRUE(looks.insert(SpritesOf(look)).second) << "room " << room << " looks like another";
    int pieces = 0;
    for (int i = 0; i < look.emitterCount; ++i) pieces += look.emitters[i].count;
    const glm::vec2 at{-360.0f + 240 * ((room - 1) % 4), 620.0f - 520 * ((room - 1) / 4)};
    UseBurst& burst = Effect(look, at, static_cast<uint32_t>(room));
    EXPECT_EQ(static_cast<int>(burst.Images().size()), pieces) << "room " << room << ": a sprite is missing";
    bursts.push_back(&burst);
  }
  for (UseBurst* burst : bursts) {
    burst->GetObject().SetActive(true);
    burst->Burst();
  }
  RunFor(0.3);
  for (UseBurst* burst : bursts) burst->Burst();  // the clips' moments come again
  RunFor(0.25);
  EXPECT_LE(Draw("use-effects") - bare, 1);
}

TEST_F(UseEffectsScreenTest, ABurstStopsOnceItsPiecesHaveFlownAndAKeptLookGoesOn) {
  UseBurst& gym = Effect(UseLookOf(kGym), {-200, 0}, 1);
  UseBurst& baths = Effect(UseLookOf(kBaths), {200, 0}, 2);
  gym.GetObject().SetActive(true);
  baths.GetObject().SetActive(true);
  RunFor(0.5);
  EXPECT_EQ(gym.Shown(), 0) << "nothing before the clip's first moment";
  EXPECT_GT(baths.Shown(), 0);
  // A play's tilt leans the burst, and the effect stands straight again for the next.
  gym.GetTransform().SetLocalEulerAngles({0, 0, 20});
  gym.Burst();
  EXPECT_NEAR(gym.GetTransform().LocalEulerAngles().z, 0, 1e-3);
  RunFor(0.25);
  EXPECT_GT(gym.Shown(), 0);
  RunFor(3);
  EXPECT_EQ(gym.Shown(), 0);
  for (const engine::Image* piece : gym.Images()) EXPECT_EQ(piece->Color().a, 0);
  EXPECT_GT(baths.Shown(), 0);
  // Shown again later, the bath starts over at once.
  baths.GetObject().SetActive(false);
  baths.GetObject().SetActive(true);
  RunFor(0.1);
  EXPECT_GT(baths.Shown(), 0);
}

// Drawn in the world, the bath's bubbles show over the open floor and not through the wall in front.
TEST_F(UseEffectsScreenTest, InTheWorldAWallInFrontHidesTheEffect) {
  constexpr int kSize = 64;
  engine::ShareCanvasPages(&Renderer().Pages());
  engine::Object& eye = ActiveScene().CreateObject("Camera");
  eye.GetTransform().SetPosition({0, 0, -10});
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 1;
  auto& view = eye.AddComponent<engine::WorldView>();
  view.clearColour = {0.2f, 0.3f, 0.8f, 1};
  engine::Object& world = ActiveScene().CreateObject("World");
  world.AddComponent<WallLayer>();
  auto& effects = world.AddComponent<scenes::UseEffectsView>();
  UseBurst& baths = Effect(UseLookOf(kBaths), {0, 0}, 4);
  effects.Add(baths);
  auto picture = [&] {
    Renderer().SyncPages(Fonts().Pages());
    engine::RenderTarget screen(kSize, kSize);
    screen.Bind();
    engine::WorldView::DrawAll(0, 0, kSize, kSize);
    return screen.Read();
  };
  const engine::Bitmap bare = picture();
  baths.GetObject().SetActive(true);
  RunFor(1.5);
  // Pieces a hundred canvas units apart come out some three fifths of the frame apart, either side of the wall.
  baths.PlaceInWorld({0, 0.3f, 0}, 0.006f);
  const engine::Bitmap shown = picture();
  EXPECT_GT(effects.Drawn(), 0u);
  int hidden = 0, open = 0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      if (glm::ivec4(shown.At(x, y)) != glm::ivec4(bare.At(x, y))) ++(x < kSize / 2 ? hidden : open);
  EXPECT_EQ(hidden, 0) << "through the wall";
  EXPECT_GT(open, 20) << "over the open floor";
  // Pieces from two pages of the sheet (every other one shows a portrait, on a page of its own) are all drawn,
  // a call for each page.
  const size_t drawn = effects.Drawn();
  const std::vector<engine::Image*> pieces = baths.Images();
  const uint32_t ownPage = pieces.front()->Sprite().texture;
  for (size_t i = 0; i < pieces.size(); i += 2) ASSERT_TRUE(kit::ShowSprite(*pieces[i], "portrait-husky-0"));
  ASSERT_NE(pieces.front()->Sprite().texture, ownPage);
  picture();
  EXPECT_EQ(effects.Drawn(), drawn);
  engine::ShareCanvasPages(nullptr);
}

}  // namespace
}  // namespace paw::testing
