/*
 * Fills the stats panel's two pages from figures fetched through optional hooks, and keeps the
 * guests' moods current. A tab choice reaches ShowPage, through the tab control's callback once
 * Wire has set it or directly when there is no control; ShowPage then fills the chosen page. The
 * guests page reuses a growing pool of rows and starts a routine that averages each guest's needs
 * into a row mood and the rows into the overall one. That routine outlives a switch to the other
 * tab and is ended by OnDisable. The free functions at the top hold the wording and the
 * arithmetic, apart from any scene object.
 */
#include "game/ui/panel_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/routine/routine.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/game_manager.h"
#include "game/ui/progress.h"
#include "game/ui/tab_pages.h"
#include "game/world/client.h"

namespace paw {

// --- Text rules ---------------------------------------------------------------------------------------------

std::string CapacityHotelText(const CapacityFigures& f) {
  return "Our rooms are equipped to serve a maximum of <b><color=#FFD973>" + std::to_string(f.rooms) + " dogs</b>.";
}

std::string CapacityDogsText(const CapacityFigures& f) {
  return "Our hotel is certified to serve a maximum of <b><color=#FFD973>" + std::to_string(f.breeds) + " dogs</b>.";
}

// The lower of the two figures is the one to raise. On a tie the breeds are named, and
// CapacityTipBody makes the same test so that the short tip and its longer text agree.
std::string CapacityTipText(const CapacityFigures& f) {
  return f.rooms < f.breeds ? "Build/Upgrade more rooms\n<size=75%><alpha=#88>to increase capacity.</size>"
                            : "Unlock/Upgrade more dog breeds\n<size=75%><alpha=#88>to increase capacity.</size>";
}

std::string CapacityTipBody(const CapacityFigures& f) {
  std::string body = "Your total capacity is restricted by ";
  body += f.rooms < f.breeds
              ? "the lack of room in the hotel.<br><br><b><color=#00FF73>Upgrade rooms, build new rooms or renovate "
                "the hotel</color></b> to increase your overall capacity."
              : "the limited number of dogs you are allowed to have.<br><br><b><color=#00FF73>Unlock or upgrade "
                "more dog breeds</color></b> to increase your overall capacity.";
  return body;
}

float CapacityFill(const CapacityFigures& f) { return static_cast<float>(f.Capacity()) / kCapacityFullScale; }

// The marker starts one sliver into the bar and covers the rest in proportion: at capacity 0 it
// stands at width times kSliver, at the full scale at exactly width.
float CapacityMarkerX(const CapacityFigures& f, float width) {
  return width *
         (static_cast<float>(f.Capacity()) * (1 - ProgressBar::kSliver) / kCapacityFullScale + ProgressBar::kSliver);
}

std::string BreedsText(int unlocked, int countable) {
  std::string text = "<alpha=#99>You've unlocked:<alpha=#ff><br><b>" + std::to_string(unlocked) + " out of " +
                     std::to_string(countable);
  if (unlocked < countable) text += " </b>breeds<br><br><alpha=#99>Find dog cards to unlock more!";
  return text;
}

// With nothing to count the share is 0 rather than a division by zero. 2 of 3 rounds to 67.
std::string BreedsPercentText(int unlocked, int countable) {
  const float fill = countable > 0 ? static_cast<float>(unlocked) / static_cast<float>(countable) : 0;
  return std::to_string(static_cast<int>(std::lround(fill * 100))) +
         "<size=75%>%</size><br><size=75%><alpha=#77>UNLOCKED</size>";
}

std::string BoostText(double factor) {
  if (factor <= 1) return "-";
  char number[32];
  std::snprintf(number, sizeof number, "%.1f", factor);
  return std::string("<size=85%>x</size><size=50%> </size>") + number;
}

// The plural is just an added "s", so the item names passed in must form theirs that way.
std::string StackText(int stack, const std::string& itemName) {
  return std::to_string(stack) + " " + itemName + (stack >= 2 ? "s" : "");
}

std::string GroupHeader(const std::string& title, int count) {
  return title + "\n<size=55%><alpha=#99>" + std::to_string(count) + (count > 1 ? " DOGS" : " DOG");
}

// An empty list gives 0 instead of dividing by zero.
float OverallMood(const std::vector<float>& moods) {
  float sum = 0;
  for (float mood : moods)
    if (mood >= 0) sum += mood;
  return moods.empty() ? sum : sum / static_cast<float>(moods.size());
}

// Splits the mood range 0 to 1 into equal bands. With 5 faces, 0.5 gives floor(2.5) = 2; a mood of
// 1 gives 5, which the clamp brings back to 4, the last valid index. A negative mood takes the
// first face.
int MoodFace(float mood, int faces) {
  if (faces <= 0) return 0;
  return std::clamp(static_cast<int>(std::floor(static_cast<float>(faces) * mood)), 0, faces - 1);
}

// --- Mood meter and guest rows --------------------------------------------------------------------------

void IndicatorMood::SetMood(float moodValue) {
  // The meter goes first because its gradient decides currentColor, which the face and the extra
  // texts below then take. Without a meter or a gradient they keep the colour set before.
  if (meterMood != nullptr) {
    meterMood->SetProgress(moodValue, true);
    if (meterMood->hasGradient) currentColor = meterMood->GradientAt(moodValue);
  }
  if (imageMood != nullptr && !moodSprites.empty()) {
    imageMood->SetText(moodSprites[MoodFace(moodValue, static_cast<int>(moodSprites.size()))]);
    imageMood->SetColor(currentColor);
  }
  for (engine::Text* text : extraTexts)
    if (text != nullptr) text->SetColor(currentColor);
}

// Accepts null, which blanks the name and hides the portrait. The portrait shows only if
// showAvatar reports success; otherwise the icon takes its place, except on an add button, whose
// icon is left alone.
void GuestBox::Prepare(Client* c) {
  client = c;
  if (textName != nullptr) textName->SetText(c != nullptr ? c->dog.profile.name : std::string());
  const bool portrait = c != nullptr && imageAvatar != nullptr && showAvatar && showAvatar(*imageAvatar, *c);
  if (imageAvatar != nullptr) imageAvatar->GetObject().SetActive(portrait);
  if (iconAvatar != nullptr && !isAddButton) iconAvatar->GetObject().SetActive(!portrait);
  RefreshMood();
}

// The mood is the plain mean of the needs: 0.5 and 1 give 0.75. A guest without needs counts as
// fully content, and a row without a guest returns -1 and leaves its meter untouched.
float GuestBox::RefreshMood() {
  if (client == nullptr) return -1;
  const std::vector<float>& needs = client->needs.value;
  float mood = 1;
  if (!needs.empty()) {
    float sum = 0;
    for (float need : needs) sum += need;
    mood = sum / static_cast<float>(needs.size());
  }
  if (moodIndicator != nullptr) moodIndicator->SetMood(mood);
  return mood;
}

void GuestBox::Focus() {
  if (focus) focus(*this);
}

// --- The panel ------------------------------------------------------------------------------------------

void PanelStats::Wire() {
  // The callback holds this panel, so the panel must live as long as the tab control can call it.
  if (tabs == nullptr) return;
  tabs->onSelect = [this](int page, float seconds) { ShowPage(page, seconds); };
}

void PanelStats::SelectTab(Tab tab) { SelectTab(tab, TabPages::kSwitchSeconds, false); }

// With a tab control the page is filled by its onSelect callback, so Wire has to come first.
// Without one the page is filled at once, and forceRefresh makes no difference.
void PanelStats::SelectTab(Tab tab, float animationTime, bool forceRefresh) {
  if (tabs != nullptr)
    tabs->Select(static_cast<int>(tab), animationTime, forceRefresh);
  else
    ShowPage(static_cast<int>(tab), animationTime);
}

void PanelStats::Prepare(Tab selectedMenu) { SelectTabImmediate(selectedMenu, true); }

void PanelStats::ShowPage(int page, float seconds) {
  if (hooks.showTab) hooks.showTab(page, seconds);
  const bool guests = page == static_cast<int>(Tab::Guests);
  if (guests) {
    // The rows are filled before the routine starts, so that its first pass already finds the
    // present guests.
    FillGuests();
    auto& routines = engine::World::Current().Routines();
    // Choosing the guests page again while its routine runs would otherwise leave two loops
    // refreshing the same rows.
    if (refreshGuestsRoutine) routines.Kill(refreshGuestsRoutine);
    refreshGuestsRoutine = StartRoutine(RefreshGuestsRoutine(this));
  } else {
    FillStats();
  }
  if (hooks.designEvent) {
    hooks.designEvent("UI:GroupView:" + GameManager::RemoveWhitespace(GetObject().Name()) +
                      (guests ? ":MenuGuests" : ":MenuStats"));
  }
}

void PanelStats::FillStats() {
  const CapacityFigures f = hooks.capacity ? hooks.capacity() : CapacityFigures{};
  // The fill can exceed 1 when the capacity passes the full scale, so it is capped for the bar.
  if (progressBarCapacity != nullptr) progressBarCapacity->SetProgress(std::min(1.0f, CapacityFill(f)));
  if (indicatorCapacity != nullptr) indicatorCapacity->SetAnchoredPositionX(CapacityMarkerX(f, capacityBarWidth));
  auto set = [](engine::Text* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
  };
  set(textCapacity, std::to_string(f.Capacity()));
  set(textCapacityHotel, std::to_string(f.rooms));
  set(textCapacityDogs, std::to_string(f.breeds));
  set(textCapacityDescriptionHotel, CapacityHotelText(f));
  set(textCapacityDescriptionDogs, CapacityDogsText(f));
  set(textCapacityTip, CapacityTipText(f));

  const auto [unlocked, countable] = hooks.breeds ? hooks.breeds() : std::pair<int, int>{0, 0};
  const float share = countable > 0 ? static_cast<float>(unlocked) / static_cast<float>(countable) : 0;
  if (imageDogBreedsFill != nullptr) imageDogBreedsFill->SetProgress(share);
  if (hooks.breedsRing) hooks.breedsRing(share);
  set(textDogBreeds, BreedsText(unlocked, countable));
  set(textDogBreedsPercentage, BreedsPercentText(unlocked, countable));

  const Ombrix rate = hooks.totalIncomeRate ? hooks.totalIncomeRate() : Ombrix();
  set(textEarningRate, "<b>" + GameManager::FormatCashString(rate * 60.0) + "</b><size=50%> / min</size>");
  // The components are x for the icons, y for the campaign and z for the expert, and they
  // multiply. Boosts of 1, 2 and 1.5 give a total of 3.0, while the icons show a dash. Without the
  // hook all are 1 and every line shows a dash.
  const glm::vec3 boosts = hooks.boosts ? hooks.boosts() : glm::vec3(1);
  set(textBoostTotal, BoostText(static_cast<double>(boosts.x) * boosts.y * boosts.z));
  set(textBoostMarketingExpert, BoostText(boosts.z));
  set(textBoostMarketingCampaign, BoostText(boosts.y));
  set(textBoostIcons, BoostText(boosts.x));
  set(textAwayIncomeHours, "10 HOURS");
  if (hooks.fillRooms) hooks.fillRooms(generatorItems);
}

void PanelStats::FillGuests() {
  // All pooled rows are hidden first and then taken again from the front, so rows beyond the
  // present guest count stay hidden. The pool grows when needed and is not shrunk here.
  for (GuestBox* box : guestBoxes) box->GetObject().SetActive(false);
  int own = 0, others = 0;
  size_t next = 0;
  const std::vector<Client*> guests = hooks.guests ? hooks.guests() : std::vector<Client*>{};
  for (Client* client : guests) {
    if (next == guestBoxes.size()) {
      GuestBox* made = hooks.makeGuestBox ? hooks.makeGuestBox() : nullptr;
      // Without a new row the filling stops, and the headers below count only the guests placed so
      // far.
      if (made == nullptr) break;
      guestBoxes.push_back(made);
    }
    GuestBox& box = *guestBoxes[next++];
    const bool isOwn = client->dog.profile.isCustom;
    (isOwn ? own : others) += 1;
    if (hooks.placeGuestBox) hooks.placeGuestBox(box, isOwn);
    box.GetObject().SetActive(true);
    box.Prepare(client);
  }
  if (textHeaderYourClients != nullptr) textHeaderYourClients->SetText(GroupHeader("Your Dogs", own));
  if (textHeaderGuestClients != nullptr) textHeaderGuestClients->SetText(GroupHeader("Guests", others));
  const int level = hooks.currentLevel ? hooks.currentLevel() : 1;
  // Each own dog takes the place of one add button, and the level says how many places are open.
  // With 1 own dog, level 2 and 3 buttons, the first is hidden, the second reads ADD and the third
  // asks for a renovation.
  for (size_t a = 0; a < addButtonReferences.size(); ++a) {
    GuestBox& add = *addButtonReferences[a];
    const bool shown = static_cast<int>(a) >= own;
    add.GetObject().SetActive(shown);
    if (!shown) continue;
    if (hooks.placeGuestBox) hooks.placeGuestBox(add, true);
    const bool open = static_cast<int>(a) < level;
    if (add.textName != nullptr)
      add.textName->SetText(open ? "ADD" : "<size=80%>RENOVATION</size>\n<size=55%>REQUIRED</size>");
    if (add.button != nullptr) add.button->SetInteractable(open);
    if (add.group != nullptr) {
      add.group->SetAlpha(open ? 1.0f : 0.45f);
      add.group->SetBlocksRaycasts(open);
    }
    if (add.sheen != nullptr) add.sheen->SetActive(open);
    if (hooks.styleAddButton) hooks.styleAddButton(add, open);
  }
  if (hooks.afterFill) hooks.afterFill();
}

float PanelStats::RefreshMoods() {
  // Only the rows on show count: a hidden row still holds the guest it showed last, who may have left.
  std::vector<float> moods;
  for (GuestBox* box : guestBoxes) {
    const float mood = box->RefreshMood();
    if (box->GetObject().ActiveSelf()) moods.push_back(mood);
  }
  const float overall = OverallMood(moods);
  SetOverallMood(overall);
  return overall;
}

// Loops until it is killed, so whoever starts it must keep the handle. On the other tab it keeps
// waking but skips the work, and so picks up again when the guests page returns.
engine::Routine PanelStats::RefreshGuestsRoutine(PanelStats* self) {
  while (true) {
    if (self->tabs == nullptr || self->tabs->Selected() == static_cast<int>(Tab::Guests)) self->RefreshMoods();
    co_await engine::Seconds(kMoodRefreshSeconds);
  }
}

void PanelStats::SetOverallMood(float mood) {
  if (indicatorMoodOverall != nullptr) indicatorMoodOverall->SetMood(mood);
}

void PanelStats::ShowCapacityTip() {
  const CapacityFigures f = hooks.capacity ? hooks.capacity() : CapacityFigures{};
  if (hooks.showTip) hooks.showTip(CapacityTipBody(f));
}

void PanelStats::FocusOnGenerator(int generatorNo) {
  if (hooks.closePanel) hooks.closePanel();
  if (hooks.focusRoom) hooks.focusRoom(generatorNo);
}

// The panel closes before anything else opens, so each path below has to bring up its own screen
// or message.
void PanelStats::FocusGuest(GuestBox& box) {
  if (hooks.closePanel) hooks.closePanel();
  if (box.isAddButton) {
    if (hooks.openAddDog) hooks.openAddDog();
    return;
  }
  Client* client = box.client;
  // An active object is not enough: the needs routine must be running too for the guest to count
  // as present. The row's pointer is read here even after the guest has left, so the Client object
  // has to outlive the visit.
  const bool present = client != nullptr && client->GetObject().ActiveInHierarchy() &&
                       engine::World::Current().Routines().IsRunning(client->needs.needRoutine);
  if (present) {
    if (hooks.openProfile) hooks.openProfile(*client);
    return;
  }
  // The guest has gone: say so, and bring the main screen back rather than leave no screen at all.
  const std::string name = box.textName != nullptr ? box.textName->String() : std::string();
  if (hooks.showMessage) hooks.showMessage(name + std::string(kLeftSuffix));
  if (hooks.showMainScreen) hooks.showMainScreen();
}

void PanelStats::OnDisable() {
  if (refreshGuestsRoutine) engine::World::Current().Routines().Kill(refreshGuestsRoutine);
  // The handle is cleared so that the next ShowPage does not try to kill a routine that has
  // already ended.
  refreshGuestsRoutine = {};
}

}  // namespace paw
