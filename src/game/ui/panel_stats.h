// PanelStats, GuestBox and IndicatorMood: the statistics panel's behaviour. The Stats page shows the guest
// capacity and what limits it, the breeds unlocked, the earning rate, the boosts, the away-income limit and
// a row per built room; the Guests page lists every dog in the hotel (the player's own first) with a mood
// meter each, the overall mood, and add buttons for more own dogs. The two pages switch through TabPages.
// The rows are made on demand and kept as long as the panel (the scene); nothing here is saved. The text
// rules are free functions below, tested without a scene.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "game/core/ombrix.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Object;
class RectTransform;
class Text;
}  // namespace engine

namespace paw {

class Client;
class ProgressBar;
class TabPages;

inline constexpr float kCapacityFullScale = 80;  // guests that fill the capacity bar

// The figures behind the Stats page's capacity: breed capacity B, rooms' capacity R (the stacks of the
// built rooms), the capacity min(B, R).
struct CapacityFigures {
  int breeds = 0, rooms = 0;
  int Capacity() const { return breeds < rooms ? breeds : rooms; }
};
std::string CapacityHotelText(const CapacityFigures& f);
std::string CapacityDogsText(const CapacityFigures& f);
std::string CapacityTipText(const CapacityFigures& f);
std::string CapacityTipBody(const CapacityFigures& f);
// The capacity bar's fill and its marker's x over a bar of `width` (the marker is not capped).
float CapacityFill(const CapacityFigures& f);
float CapacityMarkerX(const CapacityFigures& f, float width);
// The breeds ring: U unlocked of N − 1 (type 0 does not count).
std::string BreedsText(int unlocked, int countable);
std::string BreedsPercentText(int unlocked, int countable);
// "x 2.0" as rich text, or "-" for a factor of 1 or less.
std::string BoostText(double factor);
// A room row's stack: "3 Desks", "1 Desk".
std::string StackText(int stack, const std::string& itemName);
// A group header: "Your Dogs\n<size=55%><alpha=#99>2 DOGS".
std::string GroupHeader(const std::string& title, int count);
// The mood of rows: the sum of the non-negative moods over the number of rows (the sum without rows).
float OverallMood(const std::vector<float>& moods);
// The face of a mood among `faces` (saddest first): floor(faces × m) clamped.
int MoodFace(float mood, int faces);

// A mood meter: a bar, a face and its glow, all in the meter's colour at that mood.
class IndicatorMood : public engine::Component {
 public:
  ProgressBar* meterMood = nullptr;
  engine::Text* imageMood = nullptr;     // the face, an inline sprite
  std::vector<std::string> moodSprites;  // inline sprites of the faces, saddest first
  std::vector<engine::Text*> extraTexts;
  glm::vec4 currentColor{1};

  void SetMood(float moodValue);
};

// One row of the guest list, or an add button of the own-dogs group.
class GuestBox : public engine::Component {
 public:
  bool isAddButton = false;
  Client* client = nullptr;
  engine::Text* textName = nullptr;
  engine::Text* iconAvatar = nullptr;    // the generic face, or the add button's plus
  engine::Image* imageAvatar = nullptr;  // the guest's own portrait, over the face once shown
  // Puts a guest's portrait into the row's image; false leaves the generic face.
  std::function<bool(engine::Image&, const Client&)> showAvatar;
  IndicatorMood* moodIndicator = nullptr;
  engine::Object* sheen = nullptr;
  engine::Button* button = nullptr;
  engine::CanvasGroup* group = nullptr;
  // The row's tap: what opens when the guest is still here, has left, or this is an add button.
  std::function<void(GuestBox&)> focus;

  void Prepare(Client* c);
  float RefreshMood();
  void Focus();
};

class PanelStats : public engine::Component {
 public:
  enum class Tab { Stats = 0, Guests = 1 };
  static constexpr float kMoodRefreshSeconds = 2;
  static constexpr std::string_view kLeftSuffix = " has just left the hotel!";

  struct ItemGenerator {
    engine::Object* objectItem = nullptr;
    engine::Text *textName = nullptr, *textLevel = nullptr, *textEarnings = nullptr, *textStacks = nullptr;
  };

  // Calls into the rest of the game; each may be empty.
  struct Hooks {
    std::function<CapacityFigures()> capacity;
    std::function<std::pair<int, int>()> breeds;   // unlocked and countable breed types
    std::function<Ombrix()> totalIncomeRate;       // per second
    std::function<glm::vec3()> boosts;             // icon, marketing, staff factors
    std::function<std::vector<Client*>()> guests;  // the active guests in pool order
    std::function<int()> currentLevel;
    std::function<void(const std::string&)> showMessage;
    std::function<void()> closePanel;
    std::function<void()> showMainScreen;
    std::function<void(Client&)> openProfile;  // the guest profile with the camera following
    std::function<void()> openAddDog;
    std::function<void(int generatorNo)> focusRoom;
    std::function<void(const std::string& body)> showTip;
    std::function<void(const std::string&)> designEvent;
    std::function<void(int page, float seconds)> showTab;
    // Makes a new guest row under the guests group; the own-dogs group takes it over when needed.
    std::function<GuestBox*()> makeGuestBox;
    std::function<void(GuestBox&, bool own)> placeGuestBox;  // moves a row to its group's end
    std::function<void(GuestBox&, bool open)> styleAddButton;
    // The rooms as the rows show them, in room order: built, name, level, per-minute text, stack text.
    std::function<void(std::vector<ItemGenerator>&)> fillRooms;
    std::function<void(float share)> breedsRing;  // the ring of unlocked breeds, when it is not a bar
    std::function<void()> afterFill;              // the list lays its rows out once they are placed
  };

  std::vector<ItemGenerator> generatorItems;
  std::vector<GuestBox*> guestBoxes;
  std::vector<GuestBox*> addButtonReferences;
  IndicatorMood* indicatorMoodOverall = nullptr;
  engine::Text *textHeaderYourClients = nullptr, *textHeaderGuestClients = nullptr;
  engine::RectTransform* progressCapacityFill = nullptr;
  ProgressBar* progressBarCapacity = nullptr;
  engine::RectTransform* indicatorCapacity = nullptr;
  float capacityBarWidth = 800;
  engine::Text *textCapacity = nullptr, *textCapacityHotel = nullptr, *textCapacityDogs = nullptr,
               *textCapacityDescriptionHotel = nullptr, *textCapacityDescriptionDogs = nullptr,
               *textCapacityTip = nullptr;
  ProgressBar* imageDogBreedsFill = nullptr;
  engine::Text *textDogBreeds = nullptr, *textDogBreedsPercentage = nullptr, *textEarningRate = nullptr;
  engine::Text *textBoostTotal = nullptr, *textBoostMarketingExpert = nullptr, *textBoostMarketingCampaign = nullptr,
               *textBoostIcons = nullptr, *textAwayIncomeHours = nullptr;
  TabPages* tabs = nullptr;  // page 0 stats, page 1 guests
  engine::RoutineHandle refreshGuestsRoutine;
  Hooks hooks;

  void Wire();
  void SelectTab(Tab tab);
  void SelectTab(Tab tab, float animationTime, bool forceRefresh);
  void SelectTabImmediate(Tab tab, bool forceRefresh) { SelectTab(tab, 0, forceRefresh); }
  void Prepare(Tab selectedMenu);
  void ShowCapacityTip();
  void FocusOnGenerator(int generatorNo);
  void SetOverallMood(float mood);
  void FillStats();
  void FillGuests();
  // One pass of the mood refresh over every row made so far; returns the overall mood.
  float RefreshMoods();
  // What a row's tap does (GuestBox::Focus).
  void FocusGuest(GuestBox& box);

 protected:
  void OnDisable() override;

 private:
  static engine::Routine RefreshGuestsRoutine(PanelStats* self);
  void ShowPage(int page, float seconds);
};

}  // namespace paw
