/*
 * Turns values and counts into fill sizes, colours and glow positions for the interface's meters.
 * Setters that can interrupt a running tween kill it first, so the newest value wins. The
 * milestone bar also acts outside its own drawing: it pays gems through its hook or the
 * GameManager and uses each bubble's active state as the record of what is still owed. The stack
 * and the ring remember their last value so that their shared glow pops on a change and not on a
 * repeat. The need meter clamps its value and passes it to a ProgressBar, adding the trend arrow
 * itself.
 */
#include "game/ui/progress.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "engine/tween/transform_tweens.h"
#include "game/core/color_manager.h"
#include "game/core/game_manager.h"
#include "game/presentation/earn_effect.h"
#include "game/ui/canvas_space.h"

namespace paw {

namespace {
// The smallest positive float: any change or value above zero counts, however small.
constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
// The fade ends 0.2 + 0.5 = 0.7 s after the pop, together with the growth.
constexpr float kGlowFadeDelay = 0.2f;
constexpr float kGlowFadeSeconds = 0.5f;
constexpr float kGlowGrowSeconds = 0.7f;
constexpr float kArrowMoveSeconds = 1;
// The arrow is gone at 0.5 + 0.5 = 1 s, just as its move ends.
constexpr float kArrowFadeDelay = 0.5f;
constexpr float kArrowFadeSeconds = 0.5f;
constexpr float kArrowTurn = 90;
const glm::vec4 kFalling{1, 0, 0, 1};
const glm::vec4 kRising{0, 1, 0, 1};
constexpr const char* kGemOriginType = "Quiz";
constexpr const char* kGemOriginID = "CorrectAnswer";
}  // namespace

// --- Bar --------------------------------------------------------------------------------------------

float ProgressBar::ShownFraction(float value) { return std::min(kSliver + (1 - kSliver) * value, 1.0f); }

// Runs from Awake or from the first SetProgress, whichever comes first, so an owner may set the
// bar before it awakes. The flag then keeps the late Awake from resetting a fill already set. The
// bar's width at that moment becomes the full width of the fill.
void ProgressBar::Initialize() {
  if (initialized) return;
  initialized = true;
  fillWidth = engine::RectOf(GetObject())->Size().x;
  if (progressFill != nullptr) progressFill->SetSizeDelta({0, progressFill->SizeDelta().y});
}

// The gradient is rebuilt from its keys on each call, so a change to `gradient` takes effect at
// the next SetProgress.
glm::vec4 ProgressBar::GradientAt(float f) const {
  engine::UiGradient eval;
  eval.SetKeys(gradient);
  return eval.Evaluate(f);
}

void ProgressBar::SetProgress(float value) {
  Initialize();
  if (progressFill == nullptr) return;
  // A smooth tween left from an earlier call would keep writing its own width over the one set
  // here.
  engine::KillTweens(*progressFill);
  const float f = ShownFraction(value);
  // ShownFraction(0) is still 0.05, so an empty bar comes from switching the fill off, tested on
  // the raw value. A value of 0.5 shows 0.05 + 0.95 * 0.5 = 0.525 of the bar.
  progressFill->GetObject().SetActive(value > kEpsilon);
  auto* image = dynamic_cast<engine::Image*>(progressFillImage);
  if (hasFillProperty && image != nullptr) {
    image->SetFillAmount(f);
  } else {
    progressFill->SetSizeWithCurrentAnchors(0, f * fillWidth);
  }
  if (hasGradient && progressFillImage != nullptr) progressFillImage->SetColor(GradientAt(f));
}

void ProgressBar::SetProgress(float value, bool smooth) {
  if (!smooth) {
    SetProgress(value);
    return;
  }
  Initialize();
  if (progressFill == nullptr) return;
  engine::KillTweens(*progressFill);
  const float f = ShownFraction(value);
  progressFill->GetObject().SetActive(value > kEpsilon);
  engine::RectTransform* fill = progressFill;
  // Starts from the width on screen, so a call during an earlier tween carries on from there
  // without a jump.
  engine::To<float>(
      *fill, [fill] { return fill->Size().x; }, [fill](float w) { fill->SetSizeWithCurrentAnchors(0, w); },
      f * fillWidth, kSmoothSeconds);
  // The colour blends straight from the present one to the final one; gradient keys in between are
  // not visited.
  if (hasGradient && progressFillImage != nullptr) engine::ColorTo(*progressFillImage, GradientAt(f), kSmoothSeconds);
}

void ProgressBar::SetProgress(const std::string& txtTime, float value) {
  if (timeText != nullptr) timeText->SetText(txtTime);
  SetProgress(value);
}

// --- World bar --------------------------------------------------------------------------------------

bool ProgressBarSprite::BoostShown() const {
  if (boostShown) return boostShown();
  // The boost colour while the speed boost's banner is up on the main screen.
  return GameManager::instance != nullptr && GameManager::instance->rewards.bannerShown;
}

void ProgressBarSprite::ProgressRoutine(float timeLength) {
  // The previous run's completion would otherwise hide the bar in the middle of this one.
  fillTween.Kill();
  // The colour is picked once per run: a boost that starts or ends later shows from the next run.
  fillSR.color = BoostShown() ? colorBoost : colorNormal;
  GetObject().SetActive(true);
  fillSR.size = {0, kFullSize.y};
  engine::Object* bar = &GetObject();
  // Linear, so the width reads as elapsed time: 3 s into a 10 s use the bar is 2.25 of its 7.5
  // units wide.
  fillTween = engine::To<glm::vec2>(engine::TweenTarget(&fillSR, bar), &fillSR.size, kFullSize, timeLength)
                  .Ease(engine::Ease::Linear)
                  .OnComplete([bar] { bar->SetActive(false); });
}

// Not clamped: the caller keeps the value within 0 to 1, or the bar outgrows its full size.
void ProgressBarSprite::SetProgress(float value) { fillSR.size = {kFullSize.x * value, kFullSize.y}; }

// --- Milestones -------------------------------------------------------------------------------------

bool ProgressMilestone::Pay(int gems, engine::Object& bubble) {
  // The hook replaces both the hub's payment and the gem burst; its result decides whether the
  // bubble is hidden.
  if (earnGem) return earnGem(gems, bubble);
  if (GameManager::instance == nullptr) return false;
  GameManager::instance->EarnGem(gems, kGemOriginType, kGemOriginID);
  if (earnEffect != nullptr) {
    const engine::RectTransform* root = UiRoot(bubble);
    const engine::RectTransform* rect = engine::RectOf(bubble);
    // Without a root or a rect to measure, the burst starts from (0, 0).
    earnEffect->Animate(root != nullptr && rect != nullptr ? RootPosition(*root, *rect) : glm::vec2(0));
  }
  return true;
}

// maxValue must not be 0, as the fractions divide by it. One call settles every milestone the
// count has passed: with requirements 3 and 6, a jump from 2 to 7 pays both.
void ProgressMilestone::SetProgress(int inputValue) {
  if (progressFill != nullptr) {
    progressFill->SetFillAmount(static_cast<float>(inputValue) / static_cast<float>(maxValue));
    progressFill->SetColor(colorFill);
  }
  if (progressFillRect != nullptr) {
    // A count past the maximum, such as 12 of 10, is held at 1 so the shape stays within its
    // parent.
    const float fraction = std::clamp(static_cast<float>(inputValue) / static_cast<float>(maxValue), 0.0f, 1.0f);
    progressFillRect->GetObject().SetActive(fraction > 0);
    progressFillRect->SetSizeWithCurrentAnchors(0, fraction * progressFillRect->ParentRect().Width());
    if (auto* g = progressFillRect->GetObject().GetComponent<engine::Graphic>()) g->SetColor(colorFill);
  }
  if (progressText != nullptr) progressText->SetText(std::to_string(inputValue) + "/" + std::to_string(maxValue));
  if (background != nullptr) background->SetColor(colorBG);
  for (Milestone& m : milestones) {
    bool unpaid = false;
    // An active bubble marks the gems as still owed. Paying hides it below, so a repeated call
    // with the same or a higher count does not pay twice; a count that falls under the requirement
    // shows it again and so re-arms it.
    if (inputValue >= m.requirement && m.rewardAmount > 0 && m.rewardBubble != nullptr &&
        m.rewardBubble->ActiveInHierarchy()) {
      unpaid = !Pay(m.rewardAmount, *m.rewardBubble);
    }
    const bool pending = inputValue < m.requirement;
    if (m.text != nullptr) {
      // An icon's label stays and takes the fill colour once reached; a quiz label disappears.
      if (type == Type::Icon) {
        m.text->SetColor(pending ? colorBG : colorFill);
      } else {
        m.text->GetObject().SetActive(pending);
      }
    }
    if (m.rewardBubble != nullptr) m.rewardBubble->SetActive(pending || unpaid);
    if (m.image != nullptr) m.image->SetColor(pending ? colorBG : colorFill);
  }
}

// --- Stack and ring ---------------------------------------------------------------------------------

void PopGlow(engine::RectTransform& glow, engine::Graphic& image, glm::vec2 at, float toScale) {
  // When pops follow each other quickly, the older fade's completion would switch the image off
  // during the newer pop.
  engine::KillTweens(glow);
  engine::KillTweens(image);
  image.SetEnabled(true);
  image.SetAlpha(1);
  engine::Graphic* shown = &image;
  engine::Fade(image, 0, kGlowFadeSeconds).Delay(kGlowFadeDelay).OnComplete([shown] { shown->SetEnabled(false); });
  glow.SetLocalScale(glm::vec3(1));
  glow.SetAnchoredPosition(at);
  engine::Scale(glow, toScale, kGlowGrowSeconds).Ease(engine::Ease::OutCubic);
}

void ProgressStack::SetProgress(int currentCount) {
  // Both stay white when there are neither custom colours nor a ColorManager.
  glm::vec4 fill{1}, noFill{1};
  if (hasCustomColor) {
    fill = customFillColor;
    noFill = customNoFillColor;
  } else if (ColorManager::instance != nullptr) {
    fill = ColorManager::instance->uiGeneratorStackFillColor;
    noFill = ColorManager::instance->uiGeneratorStackNoFillColor;
  }
  for (size_t i = 0; i < stacks.size(); ++i) {
    stacks[i]->SetColor(static_cast<int>(i) < currentCount ? fill : noFill);
  }
  constexpr float kStackGlowScale = 3;
  // The glow marks the last filled segment after a change in either direction: 2 to 4 pops at
  // index 3, 4 to 3 at index 2. The range check also keeps the index valid, so a count of 0 or one
  // beyond the row pops nothing.
  if (hasGlow && glowRT != nullptr && glowImage != nullptr && currentCount != lastCount && currentCount >= 1 &&
      currentCount <= static_cast<int>(stacks.size())) {
    PopGlow(*glowRT, *glowImage, stacks[currentCount - 1]->Rect().AnchoredPosition(), kStackGlowScale);
  }
  lastCount = currentCount;
}

// Uses SetFill rather than SetProgress, so emptying the ring at the start pops no glow.
void ProgressRing::Awake() { SetFill(0); }

void ProgressRing::SetFill(float value) {
  if (progressArc != nullptr) {
    // The style is copied, changed in one field and set back whole, which keeps the shape's other
    // settings.
    engine::ShapeStyle style = progressArc->Style();
    style.ringAmount = std::clamp(value, 0.0f, 1.0f);
    progressArc->SetStyle(style);
  }
  if (progressFill != nullptr) progressFill->SetFillAmount(value);
}

// The angle runs clockwise from the top, hence sine for x and cosine for y. With width 100, a
// value of 0.25 gives (50, 0), the ring's right edge; a straight bar gives (25, 0).
glm::vec2 ProgressRing::GlowPosition(bool radial, float value, float width) {
  if (!radial) return {width * value, 0};
  const float turn = 2 * std::numbers::pi_v<float> * value;
  return glm::vec2(std::sin(turn), std::cos(turn)) * (width / 2);
}

void ProgressRing::SetProgress(float value) {
  SetFill(value);
  constexpr float kRingGlowScale = 2;
  if (hasGlow && glowRT != nullptr && glowImage != nullptr && std::abs(value - lastProgress) > kEpsilon) {
    const float w = myRT != nullptr ? myRT->SizeDelta().x : 0;
    PopGlow(*glowRT, *glowImage, GlowPosition(radial, value, w), kRingGlowScale);
  }
  lastProgress = value;
}

// --- Need meter -------------------------------------------------------------------------------------

void BoxNeed::SetNeed(float value, float change, bool immediate) {
  // Even a need of 0 becomes 0.07, which the bar draws as 0.05 + 0.95 * 0.07 = 0.1165, so the fill
  // is not switched off.
  value = std::clamp(value, kLowest, 1.0f);
  if (meter != nullptr) meter->SetProgress(value, !immediate);
  if (arrowChange == nullptr || arrowChangeRT == nullptr) return;
  // A small change starts no arrow and lets one already moving finish.
  if (change >= -kTrend && change <= kTrend) return;
  const bool falling = change < -kTrend;
  engine::KillTweens(*arrowChangeRT);
  engine::KillTweens(*arrowChange);
  arrowChangeRT->SetLocalEulerAngles({0, 0, falling ? kArrowTurn : -kArrowTurn});
  arrowChangeRT->SetAnchoredPosition(falling ? positionRight : positionLeft);
  // Setting the colour also brings back full alpha, which the previous fade took away, so it must
  // follow the kills.
  arrowChange->SetColor(falling ? kFalling : kRising);
  engine::AnchorMove(*arrowChangeRT, falling ? positionLeft : positionRight, kArrowMoveSeconds);
  engine::Fade(*arrowChange, 0, kArrowFadeSeconds).Delay(kArrowFadeDelay);
}

}  // namespace paw
