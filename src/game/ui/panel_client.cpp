/*
 * Fills the profile card from one guest and keeps it current while the panel runs. Prepare makes
 * the guest current and writes the card; from then on Update compares the guest's status, thought
 * and needs with the shown copies and redraws just the part that differs. SwitchDog picks another
 * guest from the pool and goes back through Prepare. The stroke hint is a routine that Prepare and
 * OnEnable both start through StartHint, so either may come first, and that OnDisable ends at
 * once.
 */
#include "game/ui/panel_client.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "game/ui/button_animate.h"
#include "game/ui/dog_page_rules.h"
#include "game/ui/panel_stats.h"
#include "game/ui/progress.h"
#include "game/world/client.h"

namespace paw {
namespace {

constexpr float kBackgroundGone = 0.02f;  // below this alpha the stroke background is switched off

std::string ThoughtText(const Thought& thought) { return thought.text; }

}  // namespace

void PanelClient::Prepare(Client& client) {
  currentClient = &client;
  if (hooks.setFocus) hooks.setFocus(&client);
  const int rooms = hooks.roomCount ? hooks.roomCount() : 0;
  // bonusGeneratorNo counts from 1 and r from 0: with 4 rooms, 3 gives 2, while 0 gives 0 and 9
  // gives 3. The inner max keeps the upper bound from falling below the lower one when there are
  // no rooms, which std::clamp does not allow.
  const int r = std::clamp(client.dog.bonusGeneratorNo - 1, 0, std::max(0, rooms - 1));
  if (backgroundGradient != nullptr) backgroundGradient->SetColors(color1, color2);
  if (imageAvatar != nullptr && hooks.showAvatar) hooks.showAvatar(*imageAvatar, client);
  // The name may be the player's own: shown exactly as typed.
  if (textName != nullptr) textName->SetText(client.dog.profile.name);
  if (textInfo != nullptr) textInfo->SetText(client.dog.type);
  // Called once for each part of the greeting, so one part's choice does not fix another's;
  // without the hook every choice is true.
  auto draw = [this] { return hooks.randomBit ? hooks.randomBit() == 1 : true; };
  GreetingChoices choices;
  choices.hiThere = draw();
  choices.imName = draw();
  choices.whoLikes = draw();
  choices.thanks = draw();
  const std::string verb = hooks.activityVerb ? hooks.activityVerb(r) : std::string();
  if (textBio != nullptr) textBio->SetText(ProfileGreeting(client.dog.profile.name, client.dog.type, verb, choices));
  if (textAge != nullptr) textAge->SetText(ProfileAgeText(client.dog.profile.age));
  if (textSex != nullptr) textSex->SetText(client.dog.profile.sex != 0 ? "Female" : "Male");
  if (textWeight != nullptr) textWeight->SetText(ProfileWeightText(client.dog.weight));
  RefreshStatus(client.status);
  RefreshThought(client.thought.Current());
  if (client.dog.traitNeutral != nullptr) {
    if (textTraitNeutral != nullptr) textTraitNeutral->SetText(client.dog.traitNeutral->name);
    if (imageTraitNeutral != nullptr && hooks.traitIcon)
      imageTraitNeutral->SetText(hooks.traitIcon(*client.dog.traitNeutral));
  }
  if (client.dog.traitNegative != nullptr) {
    if (textTraitNegative != nullptr) textTraitNegative->SetText(client.dog.traitNegative->name);
    if (imageTraitNegative != nullptr && hooks.traitIcon)
      imageTraitNegative->SetText(hooks.traitIcon(*client.dog.traitNegative));
  }
  if (textFavouriteActivity != nullptr && hooks.favouriteText) textFavouriteActivity->SetText(hooks.favouriteText(r));
  if (imageFavouriteActivity != nullptr && hooks.favouriteIcon) imageFavouriteActivity->SetText(hooks.favouriteIcon(r));
  if (resetScroll) resetScroll();
  int active = 0;
  if (hooks.pool)
    for (const Client* dog : hooks.pool())
      if (dog != nullptr && dog->GetObject().ActiveSelf()) ++active;
  for (ButtonAnimate* arrow : {buttonPreviousAnimate, buttonNextAnimate}) {
    if (arrow == nullptr) continue;
    arrow->backgroundToColor = color1;
    arrow->Reset();
  }
  if (buttonPrevious != nullptr) buttonPrevious->SetActive(active >= 2);
  if (buttonNext != nullptr) buttonNext->SetActive(active >= 2);
  if (indicatorYourClient != nullptr) indicatorYourClient->SetActive(client.dog.profile.isCustom);
  RefreshNeeds(true);
  StartHint();
}

void PanelClient::StartHint() {
  if (hooks.strokeDone && hooks.strokeDone()) return;
  // Killing the earlier routine first keeps a second Prepare or a reopening from running two hints
  // on the same group.
  if (strokeTutorialRoutine) engine::World::Current().Routines().Kill(strokeTutorialRoutine);
  strokeTutorialRoutine = {};
  // A closed panel runs no routine: the hint starts when it opens.
  if (IsActiveAndEnabled()) strokeTutorialRoutine = StartRoutine(StrokeTutorialRoutine(this));
}

void PanelClient::OnEnable() {
  if (currentClient != nullptr) StartHint();
}

void PanelClient::RefreshStatus(const std::string& status) {
  shownStatus_ = status;
  if (textStatus != nullptr) textStatus->SetText(status);
}

void PanelClient::RefreshThought(const Thought& thought) {
  // Text and emoji are joined into one key so that a change in either counts. Update builds its
  // key the same way; if the two differed, it would see a new thought every frame and restart the
  // pop each time.
  shownThought_ = thought.text + '\n' + thought.emoji;
  if (textThoughts != nullptr) textThoughts->SetText(ThoughtText(thought));
  if (imageThoughts == nullptr) return;
  imageThoughts->SetText(hooks.emojiPicture ? hooks.emojiPicture(thought.emoji) : thought.emoji);
  engine::Transform& emoji = imageThoughts->GetObject().GetTransform();
  engine::KillTweens(emoji);
  emoji.SetLocalScale(glm::vec3(kThoughtPopFrom));
  engine::Scale(emoji, glm::vec3(1), kThoughtPopSeconds).Ease(engine::Ease::OutElastic).Unscaled();
}

void PanelClient::RefreshNeeds(bool immediate) {
  if (currentClient == nullptr) return;
  const std::vector<float>& values = currentClient->needs.value;
  if (shownNeeds_.size() != values.size()) shownNeeds_.assign(values.size(), -1);
  for (size_t i = 0; i < needRows.size() && i < values.size(); ++i) {
    if (needRows[i] == nullptr) continue;
    // A shown value of -1 marks a row with nothing shown yet, whose change is then given as 0.
    // With 0.5 shown and a new value of 0.75, the change is 0.25.
    const float change = shownNeeds_[i] < 0 ? 0 : values[i] - shownNeeds_[i];
    needRows[i]->SetNeed(values[i], change, immediate);
  }
  shownNeeds_ = values;
  if (moodIndicator != nullptr) moodIndicator->SetMood(currentClient->MoodNow());
}

void PanelClient::Update(float) {
  if (currentClient == nullptr) return;
  // A guest that has gone home takes its profile with it.
  if (!currentClient->GetObject().ActiveSelf()) {
    Client* gone = currentClient;
    // Cleared before the callbacks run, so they find no guest here and later updates return early:
    // each departure is reported once.
    currentClient = nullptr;
    if (hooks.setFocus) hooks.setFocus(nullptr);
    if (onGuestLeft) onGuestLeft(*gone);
    return;
  }
  if (currentClient->status != shownStatus_) RefreshStatus(currentClient->status);
  const Thought& thought = currentClient->thought.Current();
  if (thought.text + '\n' + thought.emoji != shownThought_) RefreshThought(thought);
  if (currentClient->needs.value != shownNeeds_) RefreshNeeds(false);
}

void PanelClient::SwitchDog(int offset) {
  if (currentClient == nullptr || !hooks.pool) return;
  const std::vector<Client*>& pool = hooks.pool();
  const auto found = std::find(pool.begin(), pool.end(), currentClient);
  const int a = found == pool.end() ? -1 : static_cast<int>(found - pool.begin());
  std::vector<bool> active;
  active.reserve(pool.size());
  // One flag per pool slot, null ones included, keeps the flags' indexes equal to the pool's, so
  // next can index the pool directly.
  for (const Client* dog : pool) active.push_back(dog != nullptr && dog->GetObject().ActiveSelf());
  const int next = SwitchDogIndex(active, a, offset);
  if (next < 0) return;
  Client& guest = *pool[next];
  // show comes before Prepare: if it opens the panel, OnEnable starts the hint for the guest
  // before, and Prepare then replaces that routine.
  if (hooks.show) hooks.show();
  Prepare(guest);
  if (hooks.follow) hooks.follow(guest, kFollowOffset);
}

void PanelClient::SetBreedInfo() {
  if (currentClient != nullptr && hooks.showBreed) hooks.showBreed(currentClient->dog.typeClass);
}

// --- The stroke hint ----------------------------------------------------------------------------------------

bool PanelClient::GuestBusy() const {
  // No guest counts as busy, which also keeps the later tests from reading through null.
  return currentClient == nullptr || currentClient->use.usingGenerator || currentClient->InSocializingGroup();
}

bool PanelClient::HintShown() const {
  return groupStroke != nullptr && groupStroke->GetObject().ActiveSelf() && groupStroke->Alpha() > 0;
}

// After the first 2 s, a free guest gets a cycle of about 6.7 s: 2.7 s shown, the fade-in
// included, then two polls of 2 s. A busy guest is looked at again after 2 s. The loop has no exit
// of its own and runs until the routine is killed.
engine::Routine PanelClient::StrokeTutorialRoutine(PanelClient* self) {
  co_await engine::Seconds(kHintFirstWait);
  while (true) {
    if (!self->GuestBusy()) {
      self->ShowHint();
      co_await engine::Seconds(kHintShown);
      if (self->groupStroke != nullptr) {
        engine::CanvasGroup* group = self->groupStroke;
        engine::KillTweens(*group);
        // The routine does not wait for this fade. At normal game speed its 0.3 s lie well within
        // the 4 s of polling that follow, so the group is off before the next ShowHint.
        engine::Fade(*group, 0, kHintFadeOut).Unscaled().Then([self, group] {
          self->StopHintMotion();
          group->GetObject().SetActive(false);
        });
      }
      co_await engine::Seconds(kHintPoll);
      co_await engine::Seconds(kHintPoll);
    } else {
      co_await engine::Seconds(kHintPoll);
    }
  }
}

// The paw needs both kills: its move is a tween on the RectTransform and its turn one on the
// Transform. The loops are endless, so without this they would run on behind a hidden group.
void PanelClient::StopHintMotion() {
  if (pawRT != nullptr) {
    engine::KillTweens(*pawRT);
    engine::KillTweens(pawRT->GetObject().GetTransform());
  }
  if (strokeTextRT != nullptr) engine::KillTweens(*strokeTextRT);
}

void PanelClient::ShowHint() {
  if (groupStroke == nullptr) return;
  engine::KillTweens(*groupStroke);
  StopHintMotion();
  groupStroke->GetObject().SetActive(true);
  groupStroke->SetAlpha(0);
  engine::Fade(*groupStroke, 1, kHintFadeIn).Unscaled();
  if (pawRT != nullptr) {
    engine::Transform& paw = pawRT->GetObject().GetTransform();
    pawRT->SetAnchoredPosition(kPawFrom);
    paw.SetLocalEulerAngles({0, 0, kPawTurnFrom});
    engine::LocalRotate(paw, {0, 0, kPawTurnTo}, kHintSwing)
        .Ease(engine::Ease::InOutSine)
        .Loops(-1, engine::Loop::Yoyo)
        .Unscaled();
    // At each end of its path the paw checks the guest: one that went into a room ends the hint.
    engine::AnchorMove(*pawRT, kPawTo, kHintSwing)
        .Ease(engine::Ease::InOutSine)
        .Loops(-1, engine::Loop::Yoyo)
        .Unscaled()
        .OnStepComplete([this] {
          // The paw reaches an end every second, so the check falls twice within the 2.7 s. The
          // slow hide leaves this tween alone inside its own callback and stops it when the 0.3 s
          // fade is done. It also kills the routine, so the hint stays away until StartHint runs
          // again.
          if (currentClient != nullptr && currentClient->use.usingGenerator) HideStrokeTutorial(false);
        });
  }
  if (strokeTextRT != nullptr) {
    strokeTextRT->SetAnchoredPosition(kHintTextFrom);
    engine::AnchorMove(*strokeTextRT, kHintTextTo, kHintSwing)
        .Ease(engine::Ease::InOutSine)
        .Loops(-1, engine::Loop::Yoyo)
        .Unscaled();
  }
}

void PanelClient::HideStrokeTutorial(bool immediate) {
  if (strokeTutorialRoutine) engine::World::Current().Routines().Kill(strokeTutorialRoutine);
  strokeTutorialRoutine = {};
  if (groupStroke == nullptr) return;
  engine::KillTweens(*groupStroke);
  if (immediate) {
    StopHintMotion();
    groupStroke->GetObject().SetActive(false);
    return;
  }
  engine::CanvasGroup* group = groupStroke;
  engine::Fade(*group, 0, kHintFadeOut).Unscaled().Then([this, group] {
    StopHintMotion();
    group->GetObject().SetActive(false);
  });
}

void PanelClient::FinishStrokeTutorial() {
  HideStrokeTutorial(false);
  if (hooks.saveStrokeDone) hooks.saveStrokeDone();
}

// Works by repeated calls, each covering the given share of what is left. With a factor of 0.5,
// alpha 0 goes to 0.225 and then to 0.3375 on its way to 0.45.
void PanelClient::ShowStrokeBackground(float factor) {
  if (strokeBackground == nullptr) return;
  strokeBackground->SetEnabled(true);
  const glm::vec4 now = strokeBackground->Color();
  strokeBackground->SetColor(now + (strokeBackgroundColor - now) * std::clamp(factor, 0.0f, 1.0f));
}

void PanelClient::FadeStrokeBackground(float factor) {
  if (strokeBackground == nullptr || !strokeBackground->Enabled()) return;
  glm::vec4 now = strokeBackground->Color();
  // With a factor below 1, a share of the rest never quite reaches 0, so the threshold ends the
  // fade. At 0.5, alpha 0.45 falls to about 0.014 in five calls and the sixth switches the graphic
  // off.
  if (now.a < kBackgroundGone) {
    strokeBackground->SetEnabled(false);
    return;
  }
  const glm::vec4 clear{now.r, now.g, now.b, 0};
  strokeBackground->SetColor(now + (clear - now) * std::clamp(factor, 0.0f, 1.0f));
}

void PanelClient::OnDisable() {
  HideStrokeTutorial(true);
  if (strokeBackground != nullptr) strokeBackground->SetEnabled(false);
}

}  // namespace paw
