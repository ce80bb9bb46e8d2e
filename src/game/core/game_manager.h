// GameManager: the game scene's hub, one component made with the game scene and destroyed with it. It
// holds the currencies and the income multipliers, loads the save when it wakes, ticks once a second
// (saving every minute), counts the days of play, pays the away bonus on return, runs the timed instant
// rewards and the dividend coin, and stores the last-seen time on pause and quit. Each concern is a source
// file of its own (game_manager_<concern>.cpp) with its state in a struct of its own. Its static helpers for text,
// chance and the calendar need no scene.
#pragma once

#include <chrono>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/routine/routine.h"
#include "engine/save/date_time.h"
#include "engine/scene/component.h"
#include "game/core/instant_reward_rules.h"
#include "game/core/ombrix.h"
#include "game/world/car_rules.h"

namespace engine {
class Graphic;
class Object;
class RectTransform;
class Text;
}  // namespace engine

namespace paw {

// A random source whose Range(a, b) draws a whole number from a (included) to b (excluded).
template <typename T>
concept WholeNumberRandom = requires(T& random) {
  { random.Range(1, 2) } -> std::convertible_to<int>;
};

struct GameTables;
class ButtonAnimate;
class CarManager;
class Client;
class HoleEffect;
class Tutorial;
class ProgressBar;
class UIManager;

class GameManager : public engine::Component {
 public:
  using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;

  // The three currencies and what multiplies the income (game_manager_economy.cpp).
  struct Economy {
    Ombrix cash = Ombrix(1000);
    int gem = 0;
    Ombrix totalIncomeRate;  // cash per second of all built rooms
    float multiplierGlobal = 1;
    float marketingBoost = 1;
    int64_t prestigeBoost = 1;  // the completed renovation levels' factor, set by the hotel levels
    int permanentX2Boost = 1;   // the staff's factor; the load raises it to 2
    float iconBoost = 1, iconBoostEffective = 1;
    int currentPrestige = 1;
  };

  // Cash on its way to the counter: credited when its flight ends, or at once on pause and quit.
  struct FlyingCash {
    struct Flight {
      uint64_t id;
      Ombrix amount;
    };
    std::vector<Flight> flights;
    uint64_t nextId = 1;
  };

  // The timed boosts (game_manager_boosts.cpp).
  struct Boosts {
    UtcTime marketingBoostExpiry = engine::MinDateTime(engine::DateTimeKind::Utc).fields;
    std::chrono::seconds marketingBoostTimeRemaining{0};
    int marketingBoostTier = 0;  // additive mode only
    float speedBoost = 1;        // 1.5 while the speed boost runs: room uses and walking go faster
    UtcTime speedBoostExpiry = engine::MinDateTime(engine::DateTimeKind::Utc).fields;
    std::chrono::seconds speedBoostTimeRemaining{0};
  };

  // The account's dates and the days of play (game_manager_days.cpp).
  struct Calendar {
    UtcTime userCreationDate{};
    engine::DateTime userLastLoginDay = engine::MinDateTime(engine::DateTimeKind::Local);
    std::chrono::microseconds timeSinceFirstLaunch{0};
    int userLoginDay = 0;      // whole days since the account was made
    int userDaysDistinct = 0;  // distinct local days on which the game was loaded
    bool dailyRewardPending = false;
    bool dailyRewardButtonShown = false;
    bool dailyRewardTodayClaimed = true;
    int dailyRewardDayToShow = 0;
  };

  // What the load reads for the other parts of the scene (game_manager_load.cpp): the tutorial's progress
  // until the tutorial overlay takes it over, the settings the settings panel applies, the quiz's date and
  // the hotel's name.
  struct Loaded {
    bool ftueStatusChecked = false;
    bool ftueDone = false;
    std::vector<std::string> instructionsShown;
    int volumeSound = 10, volumeMusic = 10;  // 0..10
    int frameRate = 60, frameRateMax = 60;   // frames per second
    int refreshRateSliderMax = 1;            // 2 offers a rate above 100 frames per second
    bool vibration = true, targetedAds = true, tapDogsToViewProfile = true, doubleTapToZoom = false;
    engine::DateTime quizNextDate = engine::MinDateTime(engine::DateTimeKind::Local);
    std::string hotelName;
  };

  // The away bonus and the tick (game_manager_lifecycle.cpp, game_manager_away.cpp).
  struct Lifecycle {
    int versionCode = 0;
    int dayLength = 180;  // seconds of one in-game day
    Ombrix awayBonusAmount;
    std::string awayBonusAmountText;
    int64_t ticks = 0;
    engine::RoutineHandle everySecond;
  };

  // The three instant rewards (cash, a bus of guests, a speed boost) and the dividend coin
  // (game_manager_rewards.cpp). The views are the main screen's; each may be null.
  struct InstantRewards {
    struct Button {
      engine::RectTransform* rect = nullptr;
      ButtonAnimate* animate = nullptr;
      bool shown = false;
    };
    Button cash, guests, complete;
    engine::RectTransform* speedBoostBanner = nullptr;
    bool bannerShown = false;
    ProgressBar* speedBoostTimeMeter = nullptr;
    engine::Text* speedBoostBottomText = nullptr;
    engine::Text* adBonusAmountText = nullptr;
    engine::Text* instantGuestCountText = nullptr;
    engine::RoutineHandle adInstantCashRoutine, adInstantGuestRoutine, adInstantCompleteRoutine, dividendBonusRoutine,
        busRoutine;
    Ombrix adBonusAmount;
    int instantGuestCount = 0;
    bool dividendShown = false;
    float heightOffset = 0;  // the views' anchored y where the stacking heights count from
  };

  // Calls into the parts of the scene that are built beside the hub; each may be empty.
  struct Hooks {
    std::function<Ombrix()> roomsIncomeRate;  // the production rates of the built rooms, summed
    std::function<void()> startNewEventDay;   // the dog show's daily reset
    std::function<void()> openWelcomeBack;    // closes every panel and opens the welcome-back panel
    // Opens the daily-reward calendar, which shows the away bonus afterwards when asked to. Without it the
    // away bonus is shown at once.
    std::function<void(bool checkAwayBonusAfterwards)> showDailyReward;
    // Rewrites the top bar's labels (cash, income per minute, gems, tickets) after every refresh.
    std::function<void()> refreshLabels;
    // Fly coins from a canvas point (the screen's centre when none) or gems from the screen's centre into
    // their counter; the hub credits the cash itself.
    std::function<void(std::optional<glm::vec2> canvasFrom)> animateEarnCash;
    std::function<void()> animateEarnGem;
    // Feeds the settings just loaded (`loaded`) through the settings panel's handlers, which apply them
    // without saving while the panel is closed.
    std::function<void()> applySettings;
    std::function<void()> showStaffHired;        // the interface shows the permanent staff as hired
    std::function<void(bool on)> setMultiTouch;  // the touch input's second finger; the hub turns it off
    std::function<int()> displayRefreshRate;     // Hz of the display now; empty off screen
    std::function<void()> quitApplication;       // ends the game through the app's normal quit
    // Shows room `index`'s world indicator and fades its sprite from alpha 0 to 1 over `seconds` (out-cubic),
    // stopping any fade already on it.
    std::function<void(int index, float seconds)> fadeGeneratorIndicatorIn;
    // Once a second: the missions' completion test, which also switches the mission button's look.
    std::function<void()> checkMissions;
    // The hotel levels' check after every change, before the multiplier is derived: the renovation site and
    // the reached levels' income factor (prestigeBoost).
    std::function<void()> checkPrestigeAvailability;
    // The load has read the saved level: the hotel levels mark every level up to it as reached, so that the
    // wake's refresh, and the away bonus of the start that follows, count their income factor.
    std::function<void(int savedLevel)> markReachedLevels;
    // The guests and slots the instant guests reward asks about; empty means no guests and no slots.
    std::function<GuestConditions()> guestConditions;
    std::function<void()> createClient;  // one ordinary guest at the default spawn
    // The bus: drives in to the kerb (arriving kBusDriveSeconds later), and away again.
    std::function<void()> busArrive, busArrived, busLeave;
    std::function<void(bool shown)> showDividend;            // the dividend coin in the world
    std::function<void(const Ombrix& amount)> dividendPaid;  // the amount shown where the coin was
    // The boost button and panel show the marketing boost's state; called after every refresh.
    std::function<void()> refreshMarketingBoostViews;
    std::function<void()> marketingBoostGranted;  // the banner and the panel after a grant
    std::function<void()> refreshDailyBadge;      // the main screen's mark of a day waiting to be claimed
  };

  // The first-time tutorial's two arrival scenes (game_manager_tutorial.cpp): what the running scene keeps,
  // and what it asks of the interface.
  struct ArrivalScenes {
    static constexpr glm::vec3 kCarFollowOffset{2, -0.01f, -0.1f};
    Client* client = nullptr;   // the scripted dog of the scene running
    double lastCameraStep = 0;  // seconds of game time when the camera last followed the car
    engine::RoutineHandle routine;
    // The cash icons flying into the counter from a world point (no cash is credited: the room use pays).
    std::function<void(glm::vec3 world)> flyCashFrom;
  };

  // The bonuses collected since the app started or the last claim that spent them (a mission's goal);
  // not saved.
  struct Collected {
    int dividendsCollected = 0;
    int instantCashCollected = 0;
  };

  // The scene's pieces that the hub places, shows or fades; each may be missing.
  struct Scenery {
    engine::Object* permanentX2BoostEmployee = nullptr;  // the staff figure of the doubled income
    engine::Object* awayProfitsBoostEmployee = nullptr;  // the staff figure of the longer away earnings
    engine::Object* hotelShell = nullptr;                // the outer shell shown over the building at first
    std::vector<engine::Graphic*> hotelShellElements;    // every picture under the shell
  };

  // `tables` must outlive the hub; `versionCode` is the build's, stored once for the first play.
  GameManager(const GameTables& tables, int versionCode);
  ~GameManager() override;

  static inline GameManager* instance = nullptr;

  Economy economy;
  FlyingCash flyingCash;
  Boosts boosts;
  Calendar calendar;
  Loaded loaded;
  Lifecycle lifecycle;
  Hooks hooks;
  InstantRewards rewards;
  Scenery scenery;
  Collected collected;
  ArrivalScenes arrivals;
  UIManager* uiManager = nullptr;
  Tutorial* tutorial = nullptr;      // the host's overlay; set by the scene
  HoleEffect* holeEffect = nullptr;  // the spotlight of the opening reveal; set by the scene  // the scene's interface,
                                     // through which every panel opens; set by the scene

  // Currencies. Each stores its value at once; a NaN amount changes nothing. Gems and tickets saturate at the
  // ends of int and never go below 0; negative amounts count as 0.
  void SetCash(const Ombrix& amount);
  void EarnCash(const Ombrix& amount);
  void SpendCash(const Ombrix& amount);  // never below 0; callers test the balance first
  void EarnGem(int amount, const std::string& originType, const std::string& originID);
  void SpendGem(int amount, const std::string& sinkType, const std::string& sinkID);
  void EarnTicket(int amount, const std::string& originType, const std::string& originID);
  void SpendTicket(int amount, const std::string& originType, const std::string& originID);
  // Credits `amount` once the coins have flown to the counter (kCashFlightSeconds) from the canvas point
  // `canvasFrom` (the screen's centre when none).
  void EarnCashAfterFlight(const Ombrix& amount, std::optional<glm::vec2> canvasFrom = std::nullopt);
  // Credits every amount still in flight now (before the save is written).
  void CreditFlyingCash();
  static constexpr double kCashFlightSeconds = 1.3;

  // Re-derives the income rate and the global multiplier after a change.
  void Refresh();
  float GetGlobalMultiplier() const;

  // The marketing boost: recomputed every second, extended by the "Boost2x" and "MarketingBoost" rewards.
  void RefreshMarketingBoost();
  void AddMarketingBoost();
  // The speed boost: five minutes a grant, without a cap.
  void AddSpeedBoost();
  void RefreshSpeedBoost();

  // The instant rewards' timers, buttons and grants (started when the hub wakes).
  // The bus's drive to the kerb takes as long as the road car's leg there.
  static constexpr double kBusDriveSeconds = kBusLegSeconds;
  static constexpr std::string_view kInstantCashPlacement = "InstantCash";
  static constexpr std::string_view kInstantGuestPlacement = "InstantGuest";
  static constexpr std::string_view kInstantCompletePlacement = "InstantComplete";
  void StartInstantRewardTimers();
  void ShowInstantCashButton();
  void ShowInstantGuestButton();
  void ShowInstantCompleteButton();
  void HideInstantCashButton(bool watchedAd);
  void HideInstantGuestButton(bool watchedAd);
  void HideInstantCompleteButton(bool watchedAd);
  void RearrangeAdInstantButtons();
  void GetAdInstantCash();
  void GetAdInstantGuest();
  void GetAdInstantComplete();
  Ombrix CalculateAdBonusAmount() const;
  void SetAdBonusAmount();
  void SetInstantGuestCount();
  void FocusOnBus();
  void SetBannerCompleteButton(bool status);
  void SetDividendBonusIndicator(bool status);
  // A tap on the dividend coin: pays income per second × 20 × 0.5..1.5 through the coins, which fly from the
  // canvas point `canvasFrom`.
  void CollectDividend(std::optional<glm::vec2> canvasFrom = std::nullopt);
  bool IncomeHighEnoughNow() const;

  // Loads the save in its fixed order; runs once more after wiping a save left inside the tutorial.
  void LoadSaveGame();
  // Days since the account was made; with `calculateDayStats` also counts a new day of play.
  void CalculateUserTime(bool calculateDayStats);
  // Today's calendar tile has been claimed: nothing waits until the next new day.
  void ClaimDailyReward();
  // The new dog-show day and the away bonus on return.
  void ShowAwayBonus();
  // Closes every panel and opens the daily-reward calendar, which shows the away bonus after its claim when
  // asked to; without a calendar the away bonus is shown at once when asked to.
  void ShowDailyReward(bool checkAwayBonusAfterwards);
  // Hides the hotel behind the dog show and opens it; nothing without an interface or a show.
  void ShowEvent();
  // Pays the away bonus times `awayMultiplier` ("AwayBonus2x" pays it twice) through the flying coins.
  void GetAwayBonus(int awayMultiplier);

  // The settings slider's position for a frame rate: 2 above 100 when the slider goes that far, 1 above 45,
  // else 0.
  // Refreshes the renovation level and answers whether the player may add another dog of their own (fewer
  // than min(3, renovation level)).
  bool CheckIfClientCanBeAdded();
  int GetRefreshRateIndex(int refreshRateInput) const;

  // Bound in the scene: fades the hotel's shell out (1 s), then puts it away 1.5 s later.
  void FadeHotelShell();
  // Started by the tutorial's steps: the car brings the first scripted guest, who checks in while the camera
  // follows, and the second walks in to the reception; each then shows the tutorial's next step.
  void FocusOnFirstClient();
  void FocusOnSecondClient();
  // Bound in the scene: ends the game.
  void QuitGame();
  // Bound in the scene: shows room `index`'s world indicator and fades it in over 1 s.
  void FadeGeneratorIndicatorIn(int index);

  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // The rich-text cash label: "-" for NaN, the plain text below 1000, otherwise the integer part of the
  // mantissa, "<size=75%>.", the truncated hundredths as two digits, "<size=100%> " and the power's name.
  static std::string FormatCashString(Ombrix amount);
  // The income label: the plain text of the income per minute (`perSecond` × 60) and "<size=85%> / min</size>".
  static std::string FormatIncomeString(const Ombrix& perSecond);
  // A count with thousands grouping, as the gem label shows it: 1240 is "1,240".
  static std::string FormatCountString(int64_t count);
  // Reads an amount from a digit text; every other character is ignored.
  static Ombrix OmbrixFromString(std::string_view text);
  // The text with its line breaks removed.
  static std::string KeepNumbersOnly(std::string_view text);

  // The text forms of the values in order, concatenated; a missing value (a null text or an empty
  // optional) adds nothing; a list of texts adds each of them. Numbers use their shortest text form, amounts
  // Ombrix::ToString.
  template <typename... Pieces>
  static std::string JoinStrings(const Pieces&... pieces) {
    std::string joined;
    (AppendText(joined, pieces), ...);
    return joined;
  }

  // Every space character removed (other blanks stay).
  static std::string RemoveWhitespace(std::string_view text);
  // The first character upper- or lower-cased (ASCII letters only).
  static std::string UppercaseFirst(std::string_view text);
  static std::string LowercaseFirst(std::string_view text);

  // True when percentage >= a whole number drawn uniformly from 1 to 100: 0 never, 100 always.
  template <WholeNumberRandom Random>
  static bool PercentChance(int percentage, Random& random) {
    constexpr int kLowest = 1, kHighest = 100;
    return percentage >= random.Range(kLowest, kHighest + 1);
  }

  // With the game's one generator.
  static bool PercentChance(int percentage);

  // Today at hour:00 when the local time now is still before it, otherwise tomorrow at that hour.
  // The hour is kept in 0..23.
  static std::chrono::local_seconds GetNextHour(int hour, std::chrono::local_seconds now);
  // From the game's clock.
  static std::chrono::local_seconds GetNextHour(int hour);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine EverySecond();
  engine::Routine AdInstantCashRoutine(int waitTimeBeforeCheck);
  engine::Routine AdInstantGuestRoutine(int waitTimeBeforeCheck);
  engine::Routine AdInstantCompleteRoutine(int waitTimeBeforeCheck);
  engine::Routine DividendBonusRoutine();
  engine::Routine BusRoutine();
  engine::Routine FirstClientRoutine();
  engine::Routine SecondClientRoutine();
  static engine::Routine CarLeaveRoutine(CarManager* cars);
  void FollowWithCamera(glm::vec3 point, float k, glm::vec3 offset);
  void ShowProfileBubble(Client& client);
  void ShowInstantButton(InstantRewards::Button& button);
  void HideInstantButton(InstantRewards::Button& button);
  void RestartTimer(InstantReward reward, int wait);
  bool VideoReady(std::string_view placement) const;
  engine::Routine CreditAfterFlight(uint64_t flight);
  engine::Routine PutShellAway(float seconds);
  void Tick();
  void CreditFlight(uint64_t flight);
  // The sum of the amounts in flight, which are then no longer flying.
  Ombrix TakeFlyingCash();
  // Last-seen time, the earnings reminder, flying cash, then the write: what pause and quit share.
  void StoreAndWrite();
  UtcTime UtcNow() const;
  std::chrono::local_seconds LocalNow() const;
  void StoreCash();

  const GameTables& tables_;

  static void AppendText(std::string& out, std::string_view text) { out += text; }
  static void AppendText(std::string& out, const char* text) {
    if (text != nullptr) out += text;
  }
  static void AppendText(std::string& out, const std::string& text) { out += text; }
  static void AppendText(std::string& out, std::span<const std::string> texts) {
    for (const std::string& text : texts) out += text;
  }
  static void AppendText(std::string& out, const Ombrix& amount) { out += amount.ToString(); }
  static void AppendText(std::string& out, char c) { out += c; }
  static void AppendText(std::string& out, bool value) { out += value ? "True" : "False"; }
  template <typename Number>
  requires std::is_arithmetic_v<Number>
  static void AppendText(std::string& out, Number value) {
    AppendNumber(
        out,
        static_cast<std::conditional_t<std::is_floating_point_v<Number>, double,
                                       std::conditional_t<std::is_signed_v<Number>, long long, unsigned long long>>>(
            value),
        std::is_same_v<Number, float>);
  }
  template <typename Value>
  static void AppendText(std::string& out, const std::optional<Value>& value) {
    if (value) AppendText(out, *value);
  }
  static void AppendNumber(std::string& out, long long value, bool);
  static void AppendNumber(std::string& out, unsigned long long value, bool);
  static void AppendNumber(std::string& out, double value, bool isFloat);
};

}  // namespace paw
