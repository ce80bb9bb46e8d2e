// PrestigeManager: the hotel's six renovation levels, a component made with the game scene and destroyed
// with it. It knows which levels are reached, switches the hotel to a level (its rooms, its scenery and its
// walkable area follow the hub's level), renovates (rooms reset, cash to 500, the sequence), watches whether
// the next renovation is ready and affordable, derives the reached levels' income factor for the hub, and
// fills the renovate tab's level box. The timed renovation sequence is prestige_manager_sequence.cpp.
//
// Only "Prestige" (the current level) is saved; the levels' flags are rebuilt from it when the manager
// starts. What it reaches outside the progression (the guests, the interface, the camera, the services) comes
// in through `hooks`; an unset hook does nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/progression/renovation_rules.h"
#include "game/tables/room_records.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Image;
class Object;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace paw {

class ButtonAnimate;
class GameManager;
class Generator;
class UIManager;
class WallManager;
struct GameTables;

class PrestigeManager : public engine::Component {
 public:
  static constexpr int kCashAfterRenovation = 500;
  static inline PrestigeManager* instance = nullptr;
  // The game services' achievement for reaching renovation level `level` (from 2 on).
  static std::string AchievementName(int level) { return "achievementPrestige" + std::to_string(level); }

  // One level's authored record with the flags the game sets, and its objects in the world (either may be
  // null): the trees that stand on its building site until the site is ready, and the site's lit outline.
  struct PrestigeSetup {
    HotelLevel level;
    bool unlocked = false;
    bool indicatorShown = false;  // the camera has been sent to its site once since the last load
    engine::Object* trees = nullptr;
    engine::Object* indicatorOutline = nullptr;
  };

  // The level box of the renovate tab, as its layout made it; any part may be null.
  struct BoxPrestige {
    engine::Object* boxDone = nullptr;
    engine::Object* buttonRenovate = nullptr;
    ButtonAnimate* buttonAnimate = nullptr;
    engine::Text* textName = nullptr;
    engine::Text* textIncomeBonus = nullptr;
    engine::Text* textCostUnlock = nullptr;
    engine::Text* textHint = nullptr;                   // why the button is locked
    std::function<void(bool locked)> showButtonLocked;  // the button's grey look
    std::vector<engine::Graphic*> prestigeHighlights;   // one per level
    // The unlock tiles: each tile's object, its picture (a room's icon), its portrait (a breed's avatar;
    // may be null) and its text.
    struct Tile {
      engine::Object* object = nullptr;
      engine::Text* picture = nullptr;
      engine::Image* avatar = nullptr;
      engine::Text* text = nullptr;
    };
    std::vector<Tile> unlocks;
  };

  // The renovation overlay, as its layout made it (prestige_manager_sequence.cpp plays it).
  struct Overlay {
    engine::CanvasGroup* renovatingStarGroup = nullptr;
    std::vector<engine::RectTransform*> renovatingStars;  // one per level
    engine::RectTransform* renovatingStarGlow = nullptr;
    engine::Graphic* overlayBackground = nullptr;  // the flash behind the unlock group
    engine::Text* overlayText = nullptr;
    engine::RectTransform* overlayGroupIncome = nullptr;
    engine::RectTransform* overlayGroupUnlock = nullptr;
    engine::RectTransform* overlayGroupUnlockBox = nullptr;
    engine::RectTransform* overlayLockClamp = nullptr;
    engine::Graphic* overlayUnlockGlow = nullptr;
    std::vector<BoxPrestige::Tile> unlocksOverlay;
    std::vector<engine::CanvasGroup*> unlockGroups;  // one per tile
  };

  struct Hooks {
    std::function<void()> hideGuests;         // the guests, their conversations and the cars
    std::function<void()> refreshCards;       // the collection and the add-dog allowance
    std::function<bool()> renovatePageShown;  // the hub's refresh fills the level box only then
    std::function<bool()> mainScreenOrPopupOpen;
    std::function<void(const std::string& text)> showMessage;
    // Sends the camera to the next level's site, once it is ready and affordable.
    std::function<void(int levelIndex)> focusOnSite;
    std::function<void()> reloadBranding;  // the sign shows the new number of stars
    std::function<bool(const std::string& step)> tutorialHasShown;
    std::function<void(const std::string& step)> tutorialShow;
    std::function<bool()> dontAskRating;
    // The camera's moves: held still (drag and pinch off) or given back, put at once over a room's floor
    // at a size, and panned to the hotel's resting view at a size over seconds after a delay.
    std::function<void(bool enabled)> setCameraInput;
    std::function<void(engine::Object& floor, float size)> snapCamera;
    std::function<void(float size, float seconds, float delay)> panCameraHome;
    std::function<void()> hideRewardButtons;  // the instant rewards and the dividend coin, timers restarted
    std::function<void(float volume, float seconds)> fadeMusic;  // to a share of the music volume
    std::function<void()> focusOnSign;                           // the branding step's camera move
    // A dog's portrait by its "<breed model>-<coat index>"; unset or false leaves the tile's icon.
    std::function<bool(engine::Image& into, const std::string& dog)> showPortrait;
    // Opens the branding popup over a closed main screen, as a tap on the hotel's sign does: where a
    // renovation ends while the branding step has not been shown and that step opened no screen itself.
    std::function<void()> openBranding;
  };

  // `tables` must outlive the manager (its breeds fill the unlock tiles).
  PrestigeManager(GameManager& hub, const GameTables& tables);
  ~PrestigeManager() override;

  std::vector<PrestigeSetup> prestigeSetups;
  // The building site of the next level (moved to its position, shown while it is ready) and the price on
  // the renovation sign that shows while the cash is short; either may be null (the price is then written
  // on that sign's own label).
  engine::Transform* construction = nullptr;
  engine::Text* textCostUnlockIndicatorInsufficient = nullptr;
  BoxPrestige boxPrestige;
  Overlay overlay;
  Hooks hooks;
  UIManager* uiManager = nullptr;
  WallManager* wallManager = nullptr;  // takes each level's wall and floor theme; may be null
  engine::RoutineHandle routine;       // the running sequence

  // 1 + the highest reached level's index (1 when none is reached).
  int GetCurrentPrestige() const;
  // The load's part: every level up to `saved` is reached and its site needs no visit; nor does the next
  // one when the hub's loaded cash already pays for it. Touches no scene object, so it may run while the
  // hub loads, before anything has started.
  void MarkReachedLevels(int saved);
  // Shows level `prestige`: the rooms of higher levels stand aside, the hub's level follows (and the hotel's
  // scenery and walkable area with it), and the walls and floors take the level's theme.
  void SetPrestige(int prestige);
  // Renovates to `prestige` at once; a level outside 1..6 does nothing.
  void BeginPrestige(int prestige);
  // Pays the price of `prestige` and renovates when the cash suffices; otherwise nothing happens.
  void AttemptPrestigeUpgrade(int prestige);
  // The same for the next level; nothing at the top level.
  void AttemptPrestigeUpgradeNoReference();
  // The hub's refresh: the site, its marker and the camera's first visit, and the income factor.
  void CheckPrestigeAvailability();
  // Fill the level box (the hub's refresh while the renovate page shows, and the renovate tab's switch).
  void Refresh() { SetPrestigeMenuBox(); }
  void SetScrollerBoxes() { SetPrestigeMenuBox(); }
  void SetPrestigeMenuBox();
  // The level box's states: the top level reached, the next level as the target, a level further off (its
  // income factor hidden); each then fills the common part (Set: the title and the unlock tiles).
  void SetDone(const PrestigeSetup& setup);
  void SetAsTarget(const PrestigeSetup& setup);
  void SetAsLocked(const PrestigeSetup& setup);
  void Set(const PrestigeSetup& setup);
  // True when the current level's last listed room is built.
  bool SiteReady() const;

  // The sequence (prestige_manager_sequence.cpp).
  static engine::Routine BeginPrestigeRoutine(PrestigeManager* self);
  void AnimateRenovationStars();
  void SetUnlockOverlay();
  // The tiles of what a level opens: its rooms first, then its breeds, while tiles remain.
  void FillUnlockTiles(std::vector<BoxPrestige::Tile>& tiles, int levelNumber) const;
  int LevelCount() const { return static_cast<int>(prestigeSetups.size()); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void UnlockCallback();

  GameManager& hub_;
  const GameTables& tables_;
  std::vector<engine::Tween> highlightTweens_;
  int lastRenovationFrame_ = -1;
  bool started_ = false;
};

// The hotel's rooms as the renovation rules read them: each one's level and whether it is built, in room order.
std::vector<RoomProgress> RoomsProgress();

}  // namespace paw
