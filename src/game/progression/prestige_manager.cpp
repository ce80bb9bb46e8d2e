/*
 * Keeps which renovation levels are reached and brings the rooms, the building site, its signs and
 * the level box in line with that. At load the saved level becomes flags, and Start then shows the
 * level and opens the way for the availability check. A renovation goes from
 * AttemptPrestigeUpgrade, which takes the price, to BeginPrestige, which saves, rewrites the
 * flags, resets the rooms and starts the sequence. The check and the level box both work from
 * GetCurrentPrestige, so the flags must be right before either runs.
 */
#include "game/progression/prestige_manager.h"

#include <algorithm>

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/text/unicode.h"
#include "game/core/cache.h"
#include "game/core/constants.h"
#include "game/core/game_manager.h"
#include "game/core/remote_config.h"
#include "game/presentation/audio_manager.h"
#include "game/progression/renovation_rules.h"
#include "game/services/analytics_manager.h"
#include "game/services/attribution_manager.h"
#include "game/services/game_services_manager.h"
#include "game/tables/game_tables.h"
#include "game/ui/button_animate.h"
#include "game/ui/indicator_manager.h"
#include "game/ui/ui_manager.h"
#include "game/world/generator.h"
#include "game/world/wall_manager.h"

namespace paw {
namespace {

constexpr float kHighlightFrom = 0.1f, kHighlightTo = 0.5f, kHighlightSeconds = 0.75f;
constexpr float kSignRise = 3;  // world units: the renovation signs float this far over the site

// These two helpers take null, so the code below can pass on layout and scene parts that may be
// absent without a check at each call.
void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->SetText(value);
}

void SetActive(engine::Object* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

// The caption is dimmed and at half size; full alpha is restored before the bold factor.
std::string IncomeText(const std::string& factor) {
  return "<alpha=#77><size=50%>INCOME RATE</size><alpha=#ff>\n<b>" + factor + "</b>";
}

}  // namespace

std::vector<RoomProgress> RoomsProgress() {
  std::vector<RoomProgress> rooms;
  rooms.reserve(Generator::generators.size());
  for (const Generator* room : Generator::generators) rooms.push_back({room->generatorPrestige, room->unlocked});
  return rooms;
}

PrestigeManager::PrestigeManager(GameManager& hub, const GameTables& tables) : hub_(hub), tables_(tables) {
  // Each setup holds its own copy of the level record, so the bonuses written later by the
  // availability check do not touch the tables. The tween list gets one slot per level.
  for (const HotelLevel& level : tables.levels) prestigeSetups.push_back({level});
  highlightTweens_.resize(prestigeSetups.size());
  instance = this;
}

PrestigeManager::~PrestigeManager() {
  // Cleared only while it still points here, so destroying an old manager does not unregister a
  // newer one.
  if (instance == this) instance = nullptr;
}

void PrestigeManager::OnDestroy() {
  // The highlight tweens loop without end, so they have to be stopped by hand.
  for (engine::Tween& tween : highlightTweens_) tween.Kill();
}

void PrestigeManager::MarkReachedLevels(int saved) {
  // The inner max keeps the clamp's bounds in order when there are no levels. With six levels, a
  // saved 0 becomes 1 and a saved 9 becomes 6.
  saved = std::clamp(saved, 1, std::max(LevelCount(), 1));
  for (int i = 0; i < LevelCount(); ++i) {
    prestigeSetups[i].unlocked = i < saved;
    prestigeSetups[i].indicatorShown = i < saved;
  }
  // `saved` counts levels from 1, so as an index it is already the next level: with 2 saved,
  // indices 0 and 1 are reached and index 2 is the one looked at.
  if (saved < LevelCount() && hub_.economy.cash > prestigeSetups[saved].level.costUnlock) {
    prestigeSetups[saved].indicatorShown = true;
  }
}

void PrestigeManager::Start() {
  // The load has read "Prestige" into the hub (and has marked the levels through its hook, where the scene
  // wires one); the scenery, the walkable area and the walls follow it now.
  const int saved = std::clamp(hub_.economy.currentPrestige, 1, std::max(LevelCount(), 1));
  MarkReachedLevels(saved);
  SetPrestige(saved);
  // Set before the refresh, because until then CheckPrestigeAvailability stops at its early return
  // and leaves the site alone.
  started_ = true;
  hub_.Refresh();
}

// Read from the flags and not from the hub's level, so code that changes level must write the
// flags before it relies on this.
int PrestigeManager::GetCurrentPrestige() const {
  int current = 1;
  for (int i = 0; i < LevelCount(); ++i) {
    if (prestigeSetups[i].unlocked) current = i + 1;
  }
  return current;
}

// Changes the hub's level and what is shown, but neither the save nor the `unlocked` flags; those
// are the caller's part.
void PrestigeManager::SetPrestige(int prestige) {
  if (!RenovationTargetValid(prestige, LevelCount())) return;
  // The hotel's scenery, its walkable area and its walls follow the hub's level (the hotel world reloads
  // the level's bake when it changes); the rooms of higher levels stand aside.
  hub_.economy.currentPrestige = prestige;
  for (Generator* room : Generator::generators) {
    room->GetObject().SetActive(room->generatorPrestige <= prestige);
    room->RefreshShownValues();
  }
  // The level just shown is no longer a building site, so its outline goes out.
  SetActive(prestigeSetups[prestige - 1].indicatorOutline, false);
  // Only the next level's plot may keep its grove (the availability check decides); a renovation downward
  // must not leave one standing on a level now out of reach.
  for (int i = 0; i < LevelCount(); ++i) {
    // Index `prestige` is the next level. At the top level no index matches, so every grove is
    // hidden.
    if (i != prestige) SetActive(prestigeSetups[i].trees, false);
  }
  // Both signs belong to the site of the level before the switch; the next availability check
  // shows the right one again.
  if (IndicatorManager* signs = IndicatorManager::instance) {
    signs->Hide(Indicator::Type::Renovation, true);
    signs->Hide(Indicator::Type::RenovationInsufficient, true);
  }
  // The price the short-of-cash sign asks: the next level's (the top level's own at the top).
  const HotelLevel& priced = prestigeSetups[std::min(prestige, LevelCount() - 1)].level;
  engine::Text* price = textCostUnlockIndicatorInsufficient;
  if (price == nullptr && IndicatorManager::instance != nullptr &&
      IndicatorManager::instance->indicatorRenovationInsufficient != nullptr) {
    price = IndicatorManager::instance->indicatorRenovationInsufficient->text;
  }
  SetText(price, std::string(Constants::cashSprite) + GameManager::FormatCashString(priced.costUnlock));
  // Themes count from 0, so level 1 takes theme 0.
  if (wallManager != nullptr) wallManager->SetTheme(prestige - 1);
}

// Takes no payment, so a direct call renovates for free. The flags are written before SetPrestige
// and the room resets, so whatever asks for the current level on the way gets the new one.
void PrestigeManager::BeginPrestige(int prestige) {
  if (!RenovationTargetValid(prestige, LevelCount())) return;
  Cache::SaveInt("Prestige", prestige);
  const std::vector<bool> reached = LevelsReachedAfter(prestige, LevelCount());
  for (int i = 0; i < LevelCount(); ++i) {
    prestigeSetups[i].unlocked = reached[i];
    // Cleared for every level, so the next site gets its camera visit and sound again, also after
    // a renovation downward.
    prestigeSetups[i].indicatorShown = false;
  }
  SetPrestige(prestige);
  if (hooks.hideGuests) hooks.hideGuests();
  for (Generator* room : Generator::generators) {
    // A soft reset keeps the rooms built, but never those of a level now out of reach: hidden, they would
    // still earn and take guests.
    if (RemoteConfig::resetOnRenovation == 1 || room->generatorPrestige > prestige) {
      room->Reset();
    } else {
      room->ResetSoft();
    }
    room->RefreshShownValues();
  }
  // The balance is replaced, not added to: whatever was left after paying the price becomes 500.
  hub_.SetCash(Ombrix(kCashAfterRenovation));
  if (uiManager != nullptr) uiManager->Show(uiManager->panelRenovation);
  // A sequence still running from an earlier renovation is stopped first, so that two never play
  // over the same overlay.
  if (routine) GetWorld().Routines().Kill(routine);
  routine = StartRoutine(BeginPrestigeRoutine(this), engine::RoutineLife::kKeepOnDisable);
  if (Cache::instance != nullptr) Cache::instance->syncInQueue = true;
  if (hooks.refreshCards) hooks.refreshCards();
  AnalyticsManager::Event("Prestige:Prestige" + std::to_string(prestige));
  AttributionManager::EventCustom("Prestige" + std::to_string(prestige), "");
  if (prestige >= 2 && GameServicesManager::instance != nullptr) {
    GameServicesManager::instance->UnlockAchievement(AchievementName(prestige));
  }
}

void PrestigeManager::AttemptPrestigeUpgrade(int prestige) {
  if (!RenovationTargetValid(prestige, LevelCount())) return;
  const Ombrix& price = prestigeSetups[prestige - 1].level.costUnlock;
  if (!(hub_.economy.cash >= price)) return;
  // Must come before BeginPrestige, which sets the cash to 500; taken afterwards, the price would
  // come out of that sum.
  hub_.SpendCash(price);
  BeginPrestige(prestige);
}

void PrestigeManager::AttemptPrestigeUpgradeNoReference() {
  const int current = GetCurrentPrestige();
  // The top level has no successor, so the request ends here.
  if (current >= LevelCount()) return;
  AttemptPrestigeUpgrade(current + 1);
}

bool PrestigeManager::SiteReady() const {
  const std::vector<RoomProgress> rooms = RoomsProgress();
  // Before the rooms stand in the scene (the hub's first refreshes at load) nothing is ready yet.
  if (rooms.empty()) return false;
  return RenovationSiteReady(rooms, GetCurrentPrestige());
}

// Puts the next level's site into one of three states: not ready (grove, no signs), ready but
// short of cash (site and progress sign), or ready and affordable (site and renovation sign). It
// may run at every refresh, so whatever should happen once is guarded by a flag.
void PrestigeManager::CheckPrestigeAvailability() {
  // Until Start the site and its signs are left alone (Start's own refresh makes the first check), but the
  // income factor of the levels the load has marked counts at once: the wake's refresh derives the income
  // that the start's away bonus pays from.
  if (!started_) {
    hub_.economy.prestigeBoost =
        PrestigeBoost(LevelBonuses(tables_.levels, RemoteConfig::prestigeMultipliers), GetCurrentPrestige());
    return;
  }
  // The current level counts from 1, so as an index it names the next level: at level 2,
  // prestigeSetups[2] is level 3.
  const int c = GetCurrentPrestige();
  const bool ready = SiteReady();
  IndicatorManager* signs = IndicatorManager::instance;
  if (c < LevelCount()) {
    PrestigeSetup& next = prestigeSetups[c];
    const glm::vec3 at{next.level.position[0], next.level.position[1], next.level.position[2]};
    if (construction != nullptr) {
      construction->SetPosition(at);
      construction->GetObject().SetActive(ready);
    }
    SetActive(next.indicatorOutline, ready);
    const bool affordable = hub_.economy.cash >= next.level.costUnlock;
    const glm::vec3 signAt = at + glm::vec3(0, kSignRise, 0);
    if (ready && affordable) {
      // An unset hook counts as no: without mainScreenOrPopupOpen, neither the visit nor the
      // tutorial ever starts.
      const bool hudOrPopup = hooks.mainScreenOrPopupOpen && hooks.mainScreenOrPopupOpen();
      const bool tutorialDone = hooks.tutorialHasShown && hooks.tutorialHasShown("PRESTIGE");
      // The flag is set only once the main screen or a popup is open. Until then each check tries
      // again, so the visit is put off and not lost.
      if (!next.indicatorShown && hudOrPopup) {
        next.indicatorShown = true;
        // On level 1 before the tutorial has been shown, the camera move and the message are left
        // out, as the tutorial step below takes their place. The flag and the sound still go
        // ahead.
        if (c > 1 || tutorialDone) {
          if (hooks.focusOnSite) hooks.focusOnSite(c);
          if (hooks.showMessage) hooks.showMessage("Renovation available!");
        }
        if (AudioManager::instance != nullptr) AudioManager::instance->SoundGeneratorAvailable();
      }
      // Outside the one-time block, so the step is asked for at each check until tutorialHasShown
      // says yes.
      if (c == 1 && hudOrPopup && !tutorialDone && hooks.tutorialShow) hooks.tutorialShow("PRESTIGE");
      if (signs != nullptr) {
        // The two signs exclude each other, so each branch hides the one it does not show.
        signs->Hide(Indicator::Type::RenovationInsufficient, true);
        signs->Show(Indicator::Type::Renovation, signAt, "", nullptr, 1);
      }
    } else if (ready && signs != nullptr) {
      signs->Hide(Indicator::Type::Renovation, true);
      signs->Show(Indicator::Type::RenovationInsufficient, signAt, "", nullptr, 1);
      if (signs->indicatorRenovationInsufficient != nullptr) {
        signs->indicatorRenovationInsufficient->SetProgress(
            RenovationProgress(hub_.economy.cash, next.level.costUnlock));
      }
    } else if (signs != nullptr) {
      signs->Hide(Indicator::Type::Renovation, true);
      signs->Hide(Indicator::Type::RenovationInsufficient, true);
    }
    // The grove is the reverse of the construction site: one stands while the other is hidden.
    SetActive(next.trees, !ready);
  } else if (LevelCount() > 0) {
    if (construction != nullptr) construction->GetObject().SetActive(false);
    SetActive(prestigeSetups[c - 1].indicatorOutline, false);
  }
  std::vector<int> bonuses = LevelBonuses(tables_.levels, RemoteConfig::prestigeMultipliers);
  // The factors are copied into the setups so that the level box shows the same numbers the hub's
  // income is derived from. The loop ends at the shorter of the two lists.
  for (int i = 0; i < LevelCount() && i < static_cast<int>(bonuses.size()); ++i) {
    prestigeSetups[i].level.multiplierBonus = bonuses[i];
  }
  hub_.economy.prestigeBoost = PrestigeBoost(bonuses, c);
  // Comes last because the box reads the bonuses written just above.
  if (hooks.renovatePageShown && hooks.renovatePageShown()) Refresh();
}

// Safe to call at every refresh: the running highlight and the button's popping are started only
// when they are not already going. At the top level it fills the done state and returns before any
// price or cash check.
void PrestigeManager::SetPrestigeMenuBox() {
  const int c = GetCurrentPrestige();
  if (LevelCount() == 0) return;
  if (c >= LevelCount()) {
    SetDone(prestigeSetups[c - 1]);
    for (size_t i = 0; i < boxPrestige.prestigeHighlights.size(); ++i) {
      // The tween is stopped before the alpha is set, or its next step would overwrite the full
      // alpha.
      if (i < highlightTweens_.size()) highlightTweens_[i].Kill();
      if (boxPrestige.prestigeHighlights[i] != nullptr) boxPrestige.prestigeHighlights[i]->SetAlpha(1);
    }
    return;
  }
  const PrestigeSetup& next = prestigeSetups[c];
  SetAsTarget(next);
  SetText(boxPrestige.textCostUnlock,
          std::string(Constants::cashSprite) + GameManager::FormatCashString(next.level.costUnlock));
  for (size_t i = 0; i < boxPrestige.prestigeHighlights.size(); ++i) {
    engine::Graphic* highlight = boxPrestige.prestigeHighlights[i];
    if (highlight == nullptr || i >= highlightTweens_.size()) continue;
    if (static_cast<int>(i) == c) {
      // A running pulse is left alone, since starting it at every refill would throw the highlight
      // back to its lowest alpha.
      if (!highlightTweens_[i].IsActive()) {
        highlight->GetObject().SetActive(true);
        highlight->SetAlpha(kHighlightFrom);
        // Fades from 0.1 to 0.5 in 0.75 s and back again, so a full pulse lasts 1.5 s.
        highlightTweens_[i] = engine::Fade(*highlight, kHighlightTo, kHighlightSeconds)
                                  .Ease(engine::Ease::InOutSine)
                                  .Loops(-1, engine::Loop::Yoyo)
                                  .Unscaled();
      }
    } else {
      highlightTweens_[i].Kill();
      highlight->GetObject().SetActive(false);
    }
  }
  const Generator* last = nullptr;
  for (const Generator* room : Generator::generators) {
    // There is no break, so the last listed room of the current level wins. A level without rooms
    // leaves null, which counts as ready.
    if (room->generatorPrestige == c) last = room;
  }
  const bool siteReady = last == nullptr || last->unlocked;
  const bool canRenovate = hub_.economy.cash >= next.level.costUnlock && siteReady;
  if (boxPrestige.showButtonLocked) boxPrestige.showButtonLocked(!canRenovate);
  // The missing room is named before the missing cash. `last` can be read here because siteReady
  // is false only when a room was found.
  SetText(boxPrestige.textHint, !siteReady     ? "Build the " + last->name + " first"
                                : !canRenovate ? std::string("Earn more cash to renovate")
                                               : std::string());
  if (ButtonAnimate* button = boxPrestige.buttonAnimate) {
    button->SetState(canRenovate);
    // StartPopping and StopPopping are called only on a change, as this runs at each refill.
    if (canRenovate && !button->popping) button->StartPopping();
    if (!canRenovate && button->popping) button->StopPopping();
  }
}

void PrestigeManager::SetDone(const PrestigeSetup& setup) {
  SetActive(boxPrestige.boxDone, true);
  SetActive(boxPrestige.buttonRenovate, false);
  // SetPrestigeMenuBox returns early at the top level without writing a hint, so an old one has to
  // be cleared here.
  SetText(boxPrestige.textHint, "");
  SetText(boxPrestige.textIncomeBonus, IncomeText("x" + std::to_string(setup.level.multiplierBonus)));
  Set(setup);
}

// Leaves the hint, the price and the button's state to SetPrestigeMenuBox, which works them out
// afterwards. A bonus of 3 reads "x3".
void PrestigeManager::SetAsTarget(const PrestigeSetup& setup) {
  SetActive(boxPrestige.boxDone, false);
  SetActive(boxPrestige.buttonRenovate, true);
  SetText(boxPrestige.textIncomeBonus, IncomeText("x" + std::to_string(setup.level.multiplierBonus)));
  Set(setup);
}

// A level further off than the next one: what it opens is shown, its income factor is not.
void PrestigeManager::SetAsLocked(const PrestigeSetup& setup) {
  SetActive(boxPrestige.boxDone, false);
  SetActive(boxPrestige.buttonRenovate, false);
  SetText(boxPrestige.textIncomeBonus, IncomeText("????"));
  Set(setup);
}

void PrestigeManager::Set(const PrestigeSetup& setup) {
  SetText(boxPrestige.textName, "<size=75%>LEVEL </size>" + std::to_string(setup.level.number));
  FillUnlockTiles(boxPrestige.unlocks, setup.level.number);
}

void PrestigeManager::FillUnlockTiles(std::vector<BoxPrestige::Tile>& tiles, int levelNumber) const {
  // All tiles are hidden first, so none keeps showing what another level opened.
  for (BoxPrestige::Tile& tile : tiles) SetActive(tile.object, false);
  // Shared by both loops below through the lambda's reference capture, so breeds carry on where
  // the rooms stopped. With four tiles, three rooms and two breeds, the second breed is left out.
  size_t next = 0;
  // `dog` names the breed's portrait; a room has none and shows its icon.
  auto fill = [&](const std::string& sprite, const std::string& dog, const std::string& kind, const std::string& name) {
    if (next >= tiles.size()) return;
    BoxPrestige::Tile& tile = tiles[next++];
    // The order of the tests matters: the avatar is dereferenced only after its null check, and
    // the hook is called only when it is set. A false from any of them leaves the icon, so the
    // picture and the avatar are never both shown.
    const bool portrait =
        !dog.empty() && tile.avatar != nullptr && hooks.showPortrait && hooks.showPortrait(*tile.avatar, dog);
    if (tile.avatar != nullptr) tile.avatar->GetObject().SetActive(portrait);
    if (tile.picture != nullptr) tile.picture->GetObject().SetActive(!portrait);
    SetText(tile.picture, "<sprite name=\"" + sprite + "\">");
    SetText(tile.text,
            "<alpha=#77><size=80%>" + kind + "</size><alpha=#ff>\n<b>" + engine::ToUpperUnicode(name) + "</b>");
    SetActive(tile.object, true);
  };
  for (const Generator* room : Generator::generators) {
    if (room->generatorPrestige == levelNumber) fill(room->icon, "", "NEW AREA", room->name);
  }
  for (const BreedType& breed : tables_.types) {
    // A breed unlocked by another method is skipped even when its typePrestige matches the level.
    if (breed.unlockMethod == UnlockMethod::Prestige && breed.typePrestige == levelNumber) {
      // The avatar of its first colour variation.
      fill("dogs", breed.model + "-0", "NEW BREED", breed.name);
    }
  }
}

}  // namespace paw
