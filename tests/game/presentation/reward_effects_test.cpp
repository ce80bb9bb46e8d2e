// The reward effects' timing: the coin burst's credits and clean-up, the banner's life, and the sheen.
#include <gmock/gmock.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/world_fixture.h"
#include "game/presentation/bonus_overlay.h"
#include "game/presentation/earn_effect.h"
#include "game/presentation/glow_animation.h"
#include "game/presentation/sparkle.h"

namespace paw {
namespace {

class RewardEffectsTest : public engine::testing::WorldTest {
 protected:
  engine::RectTransform& Rect(const std::string& name, engine::Object* parent = nullptr) {
    engine::Object& o = ActiveScene().CreateObject(name, parent);
    return o.ReplaceTransform<engine::RectTransform>();
  }
  double Now() { return world->GetClock().Time(); }
};

TEST_F(RewardEffectsTest, EachCreditArrivesOnItsOwnScheduleAndTheLayerClears) {
  engine::RectTransform& layer = Rect("EarnEffectCash");
  EarnEffect& effect = layer.GetObject().AddComponent<EarnEffect>();
  for (int i = 0; i < 10; ++i) {
    engine::RectTransform& icon = Rect("Coin", &layer.GetObject());
    icon.GetObject().AddComponent<engine::Image>();
    icon.GetObject().SetActive(false);
    effect.earningTransforms.push_back(&icon);
  }
  std::vector<std::pair<double, double>> credits;  // (time, amount)
  effect.earnCash = [&](Ombrix amount) { credits.push_back({Now(), amount.baseValue()}); };
  const double start = Now();
  effect.EarnAndAnimate(Ombrix(int64_t{100}));
  RunFor(0.5);
  effect.EarnAndAnimate(Ombrix(int64_t{250}));
  layer.GetObject().SetActive(false);
  layer.GetObject().SetActive(true);
  RunFor(1.5);
  ASSERT_EQ(credits.size(), 2u) << "hiding the layer does not lose a credit";
  EXPECT_NEAR(credits[0].first - start, 1.3, 0.02);
  EXPECT_NEAR(credits[1].first - start, 1.8, 0.02);
  EXPECT_DOUBLE_EQ(credits[1].second, 250);
  RunFor(0.5 + 1.4 + 1.0 - 1.5 + 0.05);
  for (auto* icon : effect.earningTransforms) EXPECT_FALSE(icon->GetObject().ActiveSelf());
}

TEST_F(RewardEffectsTest, TheBannerEntersBigHoldsAndLeaves) {
  engine::RectTransform& rect = Rect("BonusOverlay");
  BonusOverlay& banner = rect.GetObject().AddComponent<BonusOverlay>();
  banner.rect = &rect;
  banner.canvasGroup = &rect.GetObject().AddComponent<engine::CanvasGroup>();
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

TEST_F(RewardEffectsTest, ASheenDisabledInItsDelayStartsOneSweep) {
  engine::RectTransform& button = Rect("Button");
  button.SetSizeDelta({300, 100});
  engine::RectTransform& shine = Rect("Sheen", &button.GetObject());
  shine.SetSizeDelta({300, 100});
  engine::Image& image = shine.GetObject().AddComponent<engine::Image>();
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
  EXPECT_FLOAT_EQ(shine.AnchoredPosition().x, 50) << "the first delay was stopped with the sheen";
  RunFor(0.1 + 1.0 + 0.05);
  EXPECT_NEAR(shine.AnchoredPosition().x, -50, 0.5);
}

TEST_F(RewardEffectsTest, AGlowTintsItsPartsAndStopsWhenDisabled) {
  engine::RectTransform& root = Rect("Glow");
  root.GetObject().SetActive(false);
  GlowAnimation& glow = root.GetObject().AddComponent<GlowAnimation>();
  for (int i = 0; i < 2; ++i) {
    engine::RectTransform& spike = Rect("Spike", &root.GetObject());
    engine::Image& image = spike.GetObject().AddComponent<engine::Image>();
    image.SetAlpha(0.3f);
    glow.beamRoundSpikeRTs.push_back(&spike);
    glow.beamRoundSpikeImages.push_back(&image);
  }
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
  EXPECT_NE(turned, 0);
  root.GetObject().SetActive(false);
  EXPECT_FALSE(engine::IsTweening(*glow.beamRoundSpikeRTs[0]));
  EXPECT_FALSE(engine::IsTweening(*glow.beamCircleImages[0]));
}

}  // namespace
}  // namespace paw
