// The reward effects' timing: the coin burst's credits, clean-up and origin on a tall screen, the banner's
// life and place, the light burst's parts, and the sheen.
#include <gmock/gmock.h>

#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/camera.h"
#include "engine/scene/world_fixture.h"
#include "game/presentation/bonus_overlay.h"
#include "game/presentation/earn_effect.h"
#include "game/presentation/glow_animation.h"
#include "game/presentation/sparkle.h"

namespace paw {
namespace {

// The tests build their scenes by hand and move the world's clock with Frames and RunFor.
// ActiveScene is made public because the free function Stars further down calls it through a
// reference to the fixture.
class RewardEffectsTest : public engine::testing::WorldTest {
 public:
  using WorldTest::ActiveScene;

 protected:
  // The new object's transform is replaced by a RectTransform at once, before components are
  // added, so what they are given to hold is the final transform.
  engine::RectTransform& Rect(const std::string& name, engine::Object* parent = nullptr) {
    engine::Object& o = ActiveScene().CreateObject(name, parent);
    return o.ReplaceTransform<engine::RectTransform>();
  }
  double Now() { return world->GetClock().Time(); }
  // A root canvas on a 9:21 screen: 1080 x 2520 units.
  engine::RectTransform& TallRoot() {
    // The screen size is static, so it outlives the test that sets it. The destructor below has to
    // put it back.
    engine::Camera::SetScreenSize({1080, 2520});
    engine::RectTransform& root = Rect("Canvas");
    root.GetObject().AddComponent<engine::Canvas>();
    Frames(1);
    return root;
  }
  // Later tests count on a height of 1920: the banner without a root canvas is expected at 1920 x
  // 0.25 = 480.
  ~RewardEffectsTest() override { engine::Camera::SetScreenSize({1080, 1920}); }
};

// An angle about z in -180..180.
float Turn(const engine::RectTransform& rect) { return std::fmod(rect.LocalEulerAngles().z + 540.0f, 360.0f) - 180.0f; }

// Two bursts overlap, and each credit has to land 1.3 s after its own call: the first at 1.3 s,
// the second at 0.5 + 1.3 = 1.8 s. A shared timer would merge or shift them.
TEST_F(RewardEffectsTest, EachCreditArrivesOnItsOwnScheduleAndTheLayerClears) {
  engine::RectTransform& layer = Rect("EarnEffectCash");
  EarnEffect& effect = layer.GetObject().AddComponent<EarnEffect>();
  for (int i = 0; i < 10; ++i) {
    engine::RectTransform& icon = Rect("Coin", &layer.GetObject());
    icon.GetObject().AddComponent<engine::Image>();
    // The icons begin hidden, as the last check expects to find them again once both bursts are
    // over.
    icon.GetObject().SetActive(false);
    effect.earningTransforms.push_back(&icon);
  }
  std::vector<std::pair<double, double>> credits;  // (time, amount)
  // The callback notes the clock at the moment of payment, so both the time and the amount of a
  // credit can be checked.
  effect.earnCash = [&](Ombrix amount) { credits.push_back({Now(), amount.baseValue()}); };
  const double start = Now();
  effect.EarnAndAnimate(Ombrix(int64_t{100}));
  RunFor(0.5);
  effect.EarnAndAnimate(Ombrix(int64_t{250}));
  // At 0.5 s neither credit has been paid yet, so switching the layer off and on here hits both
  // while they are pending.
  layer.GetObject().SetActive(false);
  layer.GetObject().SetActive(true);
  // This ends 2.0 s after the first call, past both due times.
  RunFor(1.5);
  ASSERT_EQ(credits.size(), 2u) << "hiding the layer does not lose a credit";
  EXPECT_NEAR(credits[0].first - start, 1.3, 0.02);
  EXPECT_NEAR(credits[1].first - start, 1.8, 0.02);
  EXPECT_DOUBLE_EQ(credits[1].second, 250);
  // The second burst is taken to need 0.5 + 1.4 + 1.0 = 2.9 s from its call, of which 1.5 s have
  // passed. The remaining 1.4 s and a margin of 0.05 s are run here.
  RunFor(0.5 + 1.4 + 1.0 - 1.5 + 0.05);
  for (auto* icon : effect.earningTransforms) EXPECT_FALSE(icon->GetObject().ActiveSelf());
}

TEST_F(RewardEffectsTest, ABurstWithoutAnOriginStartsAtTheCentreOfATallScreen) {
  engine::RectTransform& root = TallRoot();
  ASSERT_EQ(root.Size(), glm::vec2(1080, 2520));
  // The gem counter's layer, 100 below the top.
  engine::RectTransform& layer = Rect("EarnEffectGem", &root.GetObject());
  // Both anchors sit on the root's top edge at its middle, so the layer's own origin is far from
  // the screen's centre. An effect that started at the layer's zero would fail here.
  layer.SetAnchors({.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .anchoredPosition = {0, -100}});
  EarnEffect& effect = layer.GetObject().AddComponent<EarnEffect>();
  engine::RectTransform& icon = Rect("Gem", &layer.GetObject());
  icon.GetObject().AddComponent<engine::Image>();
  effect.earningTransforms.push_back(&icon);
  engine::RectTransform& glow = Rect("Glow", &layer.GetObject());
  effect.glowRT = &glow;
  effect.glow = &glow.GetObject().AddComponent<engine::Image>();
  Frames(1);
  effect.Animate();
  EXPECT_NEAR(icon.AnchoredPosition().x, 0, 1e-3);
  EXPECT_NEAR(icon.AnchoredPosition().y, -1160, 1e-3) << "the root's centre, 1260 - 100 below the layer";
  // The glow has to share the icons' starting point, which is converted into the layer's space in
  // the same way.
  EXPECT_EQ(glow.AnchoredPosition(), icon.AnchoredPosition());
  // The origin is measured from the root's centre. The layer stands 1260 - 100 = 1160 above that
  // centre, so a y of 1160 becomes 0 inside the layer while x stays 200.
  effect.Animate(glm::vec2(200, 1160));
  EXPECT_NEAR(icon.AnchoredPosition().x, 200, 1e-3) << "a point at the layer's height";
  EXPECT_NEAR(icon.AnchoredPosition().y, 0, 1e-3);
}

TEST_F(RewardEffectsTest, TheBannerSitsByTheHeightOfItsRoot) {
  engine::RectTransform& root = TallRoot();
  engine::RectTransform& rect = Rect("BonusOverlay", &root.GetObject());
  BonusOverlay& banner = rect.GetObject().AddComponent<BonusOverlay>();
  banner.rect = &rect;
  banner.canvasGroup = &rect.GetObject().AddComponent<engine::CanvasGroup>();
  banner.bonusOfferwall.screenPosY = 0.75f;
  banner.Show(banner.bonusOfferwall, 1);
  // The preset's height is a share of the root counted from the bottom, while the position counts
  // from the centre: (0.75 - 0.5) x 2520 = 630. A fixed 1920 would give 480.
  EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 2520 * 0.25f);
}

// The banner starts at three times its preset scale, 3 x 0.8 = 2.4, has shrunk to 0.8 by 0.6 s,
// and has hidden itself by 0.6 + 1.6 = 2.2 s.
TEST_F(RewardEffectsTest, TheBannerEntersBigHoldsAndLeaves) {
  engine::RectTransform& rect = Rect("BonusOverlay");
  BonusOverlay& banner = rect.GetObject().AddComponent<BonusOverlay>();
  banner.rect = &rect;
  banner.canvasGroup = &rect.GetObject().AddComponent<engine::CanvasGroup>();
  // Show is called on a hidden banner, so it has to work from that state and not count on the
  // object being active.
  rect.GetObject().SetActive(false);
  banner.bonusNewDog.screenPosY = 0.75f;
  banner.bonusNewDog.scale = 0.8f;
  banner.Show(banner.bonusNewDog, "REX IS IN THE HOTEL!", 1);
  EXPECT_FLOAT_EQ(rect.LocalScale().x, 2.4f);
  EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 1920 * 0.25f);
  RunFor(0.6);
  EXPECT_NEAR(rect.LocalScale().x, 0.8f, 1e-3);
  EXPECT_EQ(banner.bonusNewDog.bonusText, "REX IS IN THE HOTEL!") << "the custom text stays in the preset";
  RunFor(1.6);
  EXPECT_FALSE(rect.GetObject().ActiveSelf());
}

TEST_F(RewardEffectsTest, ABannerPresetWithAPictureShowsItInTheIconsPlace) {
  engine::RectTransform& rect = Rect("BonusOverlay");
  BonusOverlay& banner = rect.GetObject().AddComponent<BonusOverlay>();
  banner.rect = &rect;
  banner.canvasGroup = &rect.GetObject().AddComponent<engine::CanvasGroup>();
  banner.iconBonus = &Rect("Icon", &rect.GetObject()).GetObject().AddComponent<engine::Text>();
  banner.iconPicture = &Rect("Picture", &rect.GetObject()).GetObject().AddComponent<engine::Image>();
  engine::SpriteRef portrait;
  // The number only tells this sprite from an empty one; no texture is loaded for it.
  portrait.texture = 7;
  banner.bonusIconUnlock.picture = portrait;
  banner.Show(banner.bonusIconUnlock, "BOJI", 1);
  EXPECT_TRUE(banner.iconPicture->GetObject().ActiveSelf());
  EXPECT_EQ(banner.iconPicture->Sprite(), portrait);
  EXPECT_FALSE(banner.iconBonus->GetObject().ActiveSelf());
  // The next banner without a picture brings its icon back.
  banner.Show(banner.bonusNewDog, "REX IS IN THE HOTEL!", 1);
  // The picture and the icon share one place, so Show has to set both of them each time. Otherwise
  // the portrait of the previous preset would stay on the new banner.
  EXPECT_FALSE(banner.iconPicture->GetObject().ActiveSelf());
  EXPECT_TRUE(banner.iconBonus->GetObject().ActiveSelf());
}

TEST_F(RewardEffectsTest, ASheenDisabledInItsDelayStartsOneSweep) {
  engine::RectTransform& button = Rect("Button");
  button.SetSizeDelta({300, 100});
  engine::RectTransform& shine = Rect("Sheen", &button.GetObject());
  shine.SetSizeDelta({300, 100});
  engine::Image& image = shine.GetObject().AddComponent<engine::Image>();
  // The object is switched off while the component is added and wired, so the sheen first starts
  // with its references and delay in place.
  shine.GetObject().SetActive(false);
  SheenAnimation& sheen = shine.GetObject().AddComponent<SheenAnimation>();
  sheen.sheenRT = &shine;
  sheen.sheenImage = &image;
  sheen.delayInitial = 0.5f;
  shine.GetObject().SetActive(true);
  EXPECT_FLOAT_EQ(shine.AnchoredPosition().x, 50) << "a shine as wide as its parent starts at W/6";
  RunFor(0.2);
  shine.GetObject().SetActive(false);
  shine.GetObject().SetActive(true);
  RunFor(0.4);
  // It is now 0.6 s. The first delay would have run out at 0.5 s and the shine would already be
  // moving; the second still has 0.1 s to go.
  EXPECT_FLOAT_EQ(shine.AnchoredPosition().x, 50) << "the first delay was stopped with the sheen";
  RunFor(0.1 + 1.0 + 0.05);
  // The clock stands at 1.75 s, just past the sweep's end at 0.7 + 1.0 = 1.7 s.
  EXPECT_NEAR(shine.AnchoredPosition().x, -50, 0.5);
}

TEST_F(RewardEffectsTest, AGlowTintsItsPartsAndStopsWhenDisabled) {
  engine::RectTransform& root = Rect("Glow");
  root.GetObject().SetActive(false);
  GlowAnimation& glow = root.GetObject().AddComponent<GlowAnimation>();
  for (int i = 0; i < 2; ++i) {
    engine::RectTransform& spike = Rect("Spike", &root.GetObject());
    engine::Image& image = spike.GetObject().AddComponent<engine::Image>();
    // A faint part must stay faint: SetColor takes red, green and blue from the tint but keeps
    // this alpha, so opaque red becomes (1, 0, 0, 0.3).
    image.SetAlpha(0.3f);
    glow.beamRoundSpikeRTs.push_back(&spike);
    glow.beamRoundSpikeImages.push_back(&image);
  }
  // With this flag the circles ignore the tint and take customCircleColor whole, its alpha of 0.8
  // included.
  glow.hasCustomCircleColor = true;
  engine::RectTransform& circle = Rect("Circle", &root.GetObject());
  glow.beamCircleRTs.push_back(&circle);
  glow.beamCircleImages.push_back(&circle.GetObject().AddComponent<engine::Image>());
  glow.customCircleColor = glm::vec4(0, 0, 1, 0.8f);

  glow.SetColor(glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(glow.beamRoundSpikeImages[0]->Color(), glm::vec4(1, 0, 0, 0.3f)) << "keeps its own alpha";
  EXPECT_EQ(glow.beamCircleImages[0]->Color(), glow.customCircleColor);

  root.GetObject().SetActive(true);
  RunFor(3);
  const float turned = glow.beamRoundSpikeRTs[0]->LocalEulerAngles().z;
  // The first spike turns 36 degrees a second, so after 3 s it stands near 108, well away from
  // zero.
  EXPECT_NE(turned, 0);
  root.GetObject().SetActive(false);
  // Tweens are looked up by the object they move, so the turning rect and the fading image are
  // asked separately.
  EXPECT_FALSE(engine::IsTweening(*glow.beamRoundSpikeRTs[0]));
  EXPECT_FALSE(engine::IsTweening(*glow.beamCircleImages[0]));
}

// Stars in an area of `size`, not yet enabled.
StarAnimation& Stars(RewardEffectsTest& test, engine::RectTransform& area, glm::vec2 size, int count) {
  area.SetSizeDelta(size);
  // Adding the component to an inactive area gives the caller time to set burst, force or
  // playOnEnable before the stars start.
  area.GetObject().SetActive(false);
  StarAnimation& stars = area.GetObject().AddComponent<StarAnimation>();
  stars.RT = &area;
  for (int i = 0; i < count; ++i) {
    engine::Object& o = test.ActiveScene().CreateObject("Star", &area.GetObject());
    // The two lists run in parallel: index i in both means the same star, so they have to be
    // filled together.
    stars.starImageRTs.push_back(&o.ReplaceTransform<engine::RectTransform>());
    stars.starImages.push_back(&o.AddComponent<engine::Image>());
  }
  return stars;
}

// Each star starts at a random point of the area, flies 50 units away from the centre plus the
// force, then fades and shrinks back. The starts are recorded because the ends can only be worked
// out from them.
TEST_F(RewardEffectsTest, ABurstShootsEachStarOutwardsAndLeavesItTransparent) {
  engine::RectTransform& area = Rect("Burst");
  StarAnimation& stars = Stars(*this, area, {200, 100}, 6);
  stars.burst = true;
  stars.scaleFactor = 2;
  stars.force = {0, 30};
  stars.color = glm::vec4(1, 0.9f, 0.2f, 0.3f);
  area.GetObject().SetActive(true);
  std::vector<glm::vec2> starts;
  for (int i = 0; i < 6; ++i) {
    const engine::RectTransform& star = *stars.starImageRTs[i];
    starts.push_back(star.AnchoredPosition());
    // The area is 200 x 100 around its centre, so a start lies within 100 sideways and 50 up or
    // down.
    EXPECT_LE(std::abs(starts[i].x), 100);
    EXPECT_LE(std::abs(starts[i].y), 50);
    EXPECT_FLOAT_EQ(star.LocalScale().x, 0.2f);
    EXPECT_EQ(stars.starImages[i]->Color(), glm::vec4(1, 0.9f, 0.2f, 1)) << "the colour with full alpha";
  }
  RunFor(0.26);
  for (int i = 0; i < 6; ++i) {
    // A star that starts at (30, 40) has the direction (0.6, 0.8), so it ends at (30 + 30, 40 + 40
    // + 30) = (60, 110).
    const glm::vec2 end = starts[i] + 50.0f * glm::normalize(starts[i]) + stars.force;
    EXPECT_NEAR(glm::distance(stars.starImageRTs[i]->AnchoredPosition(), end), 0, 1e-2) << i;
    // A centre of 10 with a tolerance of 10.01 accepts any turn of up to 20 degrees either way.
    EXPECT_NEAR(std::abs(Turn(*stars.starImageRTs[i])), 10, 10.01f);
  }
  RunFor(0.5);
  for (int i = 0; i < 6; ++i) {
    EXPECT_FLOAT_EQ(stars.starImages[i]->Color().a, 0) << i;
    EXPECT_NEAR(stars.starImageRTs[i]->LocalScale().x, 0.2f, 1e-4) << i;
  }

  // A star at the very centre has no direction: only the force moves it.
  engine::RectTransform& point = Rect("Point");
  // An area of no size puts the star exactly at (0, 0). Normalising that vector would divide by
  // zero and give a position that is not a number, so the effect has to treat it apart.
  StarAnimation& one = Stars(*this, point, {0, 0}, 1);
  one.burst = true;
  one.force = {0, 30};
  point.GetObject().SetActive(true);
  RunFor(0.26);
  EXPECT_EQ(one.starImageRTs[0]->AnchoredPosition(), glm::vec2(0, 30));
}

TEST_F(RewardEffectsTest, TwinklingStarsStartInTurnAndRestartAfterEachLife) {
  engine::RectTransform& area = Rect("Twinkle");
  StarAnimation& stars = Stars(*this, area, {300, 300}, 6);  // a cycle of 6 x 0.2 = 1.2 s
  // Without playing on enable, the half second below has to leave the stars untouched until
  // Animate is called.
  stars.playOnEnable = false;
  area.GetObject().SetActive(true);
  RunFor(0.5);
  for (engine::Graphic* image : stars.starImages) EXPECT_FLOAT_EQ(image->Color().a, 1) << "nothing until Animate";
  stars.Animate();
  EXPECT_FLOAT_EQ(stars.starImages[0]->Color().a, 0);
  RunFor(0.15);
  EXPECT_GT(stars.starImages[0]->Color().a, 0);
  EXPECT_FLOAT_EQ(stars.starImages[1]->Color().a, 0) << "the next one waits 0.2 s";
  // This stops 1.1 s after Animate: the first star's life is over, and its next one begins at 1.2
  // s.
  RunFor(1.1 - 0.15);
  EXPECT_FLOAT_EQ(stars.starImages[0]->Color().a, 0) << "between two lives";
  RunFor(0.2);
  EXPECT_GT(stars.starImages[0]->Color().a, 0) << "back 1.2 s after it first began";

  // A cycle shorter than a life: the repeats wait for nothing.
  engine::RectTransform& few = Rect("Few");
  // Three stars make a cycle of 3 x 0.2 = 0.6 s, which is over before the first star's life is.
  // The wait between lives would come out negative, so it has to count as none.
  StarAnimation& three = Stars(*this, few, {300, 300}, 3);
  few.GetObject().SetActive(true);
  RunFor(1.05);
  EXPECT_GT(three.starImages[0]->Color().a, 0) << "restarted as soon as its life ended";
  few.GetObject().SetActive(false);
  const glm::vec2 stopped = three.starImageRTs[0]->AnchoredPosition();
  RunFor(0.5);
  EXPECT_EQ(three.starImageRTs[0]->AnchoredPosition(), stopped) << "disabled, the stars stay where they are";
}

TEST_F(RewardEffectsTest, EachGroupOfTheLightBurstKeepsItsOwnRules) {
  engine::RectTransform& root = Rect("Burst");
  root.GetObject().SetActive(false);
  GlowAnimation& glow = root.GetObject().AddComponent<GlowAnimation>();
  // Every group gets two parts because the rules depend on the index: the second part often has
  // another duration, angle or alpha. All start at alpha 0.5, so a changed value shows that the
  // effect set it.
  auto parts = [&](std::vector<engine::RectTransform*>& rects, std::vector<engine::Graphic*>& images) {
    for (int i = 0; i < 2; ++i) {
      engine::RectTransform& part = Rect("Part", &root.GetObject());
      part.SetSizeDelta({100, 100});
      rects.push_back(&part);
      images.push_back(&part.GetObject().AddComponent<engine::Image>());
      images.back()->SetAlpha(0.5f);
    }
  };
  parts(glow.beamRoundSpikeRTs, glow.beamRoundSpikeImages);
  parts(glow.beamCircleRTs, glow.beamCircleImages);
  parts(glow.beamStarLightRTs, glow.beamStarLightImages);
  parts(glow.beamLineRTs, glow.beamLineImages);
  parts(glow.beamGlowCircleRTs, glow.beamGlowCircleImages);
  engine::RectTransform& main = Rect("MainGlow", &root.GetObject());
  glow.beamGlowRT = &main;
  glow.beamGlowImage = &main.GetObject().AddComponent<engine::Image>();
  // Sizes are drawn at random from a range, so the checks test the limits, with half a unit to
  // spare for rounding and frame steps.
  auto within = [](float v, float low, float high) { return v >= low - 0.5f && v <= high + 0.5f; };

  root.GetObject().SetActive(true);
  // The dots start at (500 / T) square, T being 1.5 .. 2.5 s.
  for (engine::RectTransform* dot : glow.beamGlowCircleRTs) {
    // The longest time gives 500 / 2.5 = 200 and the shortest 500 / 1.5 = 333.3, which is written
    // as 1000 / 3.
    EXPECT_TRUE(within(dot->SizeDelta().x, 200, 1000.0f / 3)) << dot->SizeDelta().x;
  }
  RunFor(1);
  // At the end of their first leg, the first of each group.
  EXPECT_TRUE(within(glow.beamCircleRTs[0]->SizeDelta().x, 650, 849));
  EXPECT_TRUE(within(glow.beamStarLightRTs[0]->SizeDelta().x, 1200, 1299));
  EXPECT_TRUE(within(glow.beamStarLightRTs[0]->SizeDelta().y, 750, 849));
  EXPECT_TRUE(within(glow.beamLineRTs[0]->SizeDelta().x, 1400, 1599));
  EXPECT_TRUE(within(glow.beamLineRTs[0]->SizeDelta().y, 350, 449));
  EXPECT_NEAR(glow.beamStarLightImages[0]->Alpha(), 0.25f, 1e-3);
  EXPECT_NEAR(glow.beamStarLightImages[1]->Alpha(), 1, 1e-3);
  EXPECT_NEAR(glow.beamLineImages[0]->Alpha(), 0.5f, 1e-3);
  RunFor(1);
  EXPECT_TRUE(within(glow.beamCircleRTs[1]->SizeDelta().x, 550, 749)) << "the second circle takes two seconds";
  // At 2 s the first star light has finished its turn; by the rule quoted below, k = 0 gives 5
  // degrees in 2 s.
  EXPECT_NEAR(Turn(*glow.beamStarLightRTs[0]), 5, 0.05f);
  EXPECT_NEAR(Turn(*glow.beamLineRTs[0]), 5, 0.05f);
  // The spikes turn a whole round in 10 + 10k seconds, linearly.
  EXPECT_NEAR(Turn(*glow.beamRoundSpikeRTs[0]), 72, 0.5f);
  // After 2 s the first spike has done 2/10 of a round, 72 degrees, and the second 2/20, 36
  // degrees.
  EXPECT_NEAR(Turn(*glow.beamRoundSpikeRTs[1]), 36, 0.5f);
  RunFor(2);
  // For k = 1 that is -15 degrees after 4 s. If the angle reads back as 345, Turn makes it (345 +
  // 540) mod 360 - 180 = -15.
  EXPECT_NEAR(Turn(*glow.beamStarLightRTs[1]), -15, 0.05f) << "5 - 20k degrees in 2 + 2k s";
  RunFor(1);
  EXPECT_TRUE(within(main.SizeDelta().x, 1150, 1299));
  EXPECT_TRUE(within(main.SizeDelta().y, 900, 1099));
  RunFor(5);
  EXPECT_NEAR(Turn(*glow.beamRoundSpikeRTs[0]), 0, 0.5f) << "a whole round in ten seconds, and on";
  // Half a round lies on the seam of Turn's range: 179.9 stays positive while 180 becomes -180.
  // The absolute value accepts both.
  EXPECT_NEAR(std::abs(Turn(*glow.beamRoundSpikeRTs[1])), 180, 0.5f);
}

}  // namespace
}  // namespace paw
