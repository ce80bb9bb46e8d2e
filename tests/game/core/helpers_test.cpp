/*
 * Checks the static helpers of Extensions and GameManager, which need no hub: labels, modulo,
 * colours, the clipboard, shared asset loads, chances and calendar hours. Most are plain calls
 * compared with expected results. The chance and next-hour helpers can also take their generator
 * or clock from the current engine::World, so those tests build a world first. Small fakes stand
 * in for asset references and for the random source.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <glm/vec4.hpp>
#include <map>
#include <optional>
#include <vector>

#include "engine/scene/world.h"
#include "game/core/constants.h"
#include "game/core/extensions.h"
#include "game/core/game_manager.h"

namespace paw {
namespace {

using namespace std::chrono;

TEST(ExtensionsTest, ShortDurations) {
  struct Case {
    milliseconds span;
    const char* text;
  };
  // At most the two largest units are shown and the rest is cut, not rounded: 42,999 ms gives 42s.
  // Negative spans read as 0s.
  for (const auto& [span, text] : {
           Case{hours(24), "1d 0h"},
           Case{days(2) + hours(5) + minutes(59), "2d 5h"},
           Case{hours(3) + minutes(12) + seconds(9), "3h 12m"},
           Case{minutes(59) + seconds(59), "59m 59s"},
           Case{seconds(60), "1m 0s"},
           Case{milliseconds(42'999), "42s"},
           Case{milliseconds(0), "0s"},
           Case{seconds(-5), "0s"},
       }) {
    EXPECT_EQ(Extensions::ToStringShort(span), text);
  }
}

TEST(ExtensionsTest, ModIsNeverNegativeForAPositiveModulus) {
  struct Case {
    int x, m, result;
  };
  // In C++ -1 % 5 is -1, so the helper has to bring it up to 4. A modulus of 0 returns x
  // unchanged. The INT_MIN and INT_MAX cases would overflow if the remainder or the sum were taken
  // in plain int.
  for (auto [x, m, result] : {Case{-1, 5, 4}, Case{7, 5, 2}, Case{-10, 5, 0}, Case{3, 0, 3}, Case{INT_MIN, -1, 0},
                              Case{INT_MIN, INT_MAX, INT_MAX - 1}, Case{INT_MAX - 1, INT_MAX, INT_MAX - 1}}) {
    EXPECT_EQ(Extensions::Mod(x, m), result) << x << " mod " << m;
  }
}

TEST(ExtensionsTest, Colours) {
  glm::vec4 red{1, 0, 0, 0.5f};
  EXPECT_EQ(Extensions::SetAlpha(red, 0.25f), glm::vec4(1, 0, 0, 0.25f));
  // Without saturation only the brightness is left, here the largest channel, 1, so red turns
  // white. The alpha of 0.5 is not kept but becomes 1.
  EXPECT_EQ(Extensions::SetSaturation(red, 0), glm::vec4(1, 1, 1, 1));
  EXPECT_EQ(Extensions::SetBrightness(red, 0.5f), glm::vec4(0.5f, 0, 0, 1));
  // Brightness stays 0.8 and the lowest channel rises to 0.8 × (1 - 0.5) = 0.4. Blue keeps its
  // place two thirds of the way up: 0.4 + 0.4 × 2/3 = 0.6667.
  glm::vec4 teal = Extensions::SetSaturation(glm::vec4(0.2f, 0.8f, 0.6f, 1), 0.5f);
  EXPECT_NEAR(teal.r, 0.4f, 1e-5);
  EXPECT_NEAR(teal.g, 0.8f, 1e-5);
  EXPECT_NEAR(teal.b, 0.6666667f, 1e-5);
}

TEST(ExtensionsTest, ClipboardGoesToTheInstalledSink) {
  std::string copied;
  Extensions::CopyToClipboard("dropped");  // no sink yet
  Extensions::SetClipboard([&](std::string_view text) { copied = text; });
  Extensions::CopyToClipboard("PAWTALLOW-42");
  EXPECT_EQ(copied, "PAWTALLOW-42");
  // The sink holds a reference to the local string and would outlive it, so it is removed before
  // the test ends.
  Extensions::SetClipboard(nullptr);
}

// A load shared by every reference to one asset.
struct FakeLoad {
  bool done = false;
  // Starts at 1 for whoever began the load; the retain callback adds one for a caller that shares
  // it.
  int references = 1;
  // Keyed by owner, so attaching again under the same key replaces the callback instead of adding
  // a second.
  std::map<const void*, std::function<void(struct FakeHandle)>> completions;
};
struct FakeHandle {
  FakeLoad* load = nullptr;
  bool IsValid() const { return load != nullptr; }
  bool IsDone() const { return load->done; }
  template <typename Callback>
  void SetCompletion(const void* key, Callback callback) {
    load->completions[key] = callback;
  }
};
struct FakeReference {
  bool valid = true;
  FakeLoad* load = nullptr;
  FakeLoad storage;
  int loadsStarted = 0;
  bool IsValid() const { return valid; }
  bool HasHandle() const { return load != nullptr; }
  FakeHandle Handle() const { return {load}; }
  // The handle points into this reference's own storage, so the reference must stay in place while
  // handles are in use.
  FakeHandle LoadAsync() {
    ++loadsStarted;
    load = &storage;
    return {load};
  }
};

TEST(ExtensionsTest, AssetLoadsAreSharedAndCallOnce) {
  FakeReference reference;
  int calls = 0;
  auto retain = [](FakeHandle handle) { ++handle.load->references; };
  auto onLoaded = [&](FakeHandle) { ++calls; };
  int key = 0;
  Extensions::LoadAssetAsyncIfValid(reference, &key, retain, onLoaded);
  Extensions::LoadAssetAsyncIfValid(reference, &key, retain, onLoaded);  // shares, attaches once
  EXPECT_EQ(reference.loadsStarted, 1);
  EXPECT_EQ(reference.storage.references, 2);
  reference.storage.done = true;
  // Finishes the load by hand. Both calls used the same key, so one completion runs and the count
  // is 1.
  for (auto& [owner, completion] : reference.storage.completions) completion(FakeHandle{&reference.storage});
  EXPECT_EQ(calls, 1);
  Extensions::LoadAssetAsyncIfValid(reference, &key, retain, onLoaded);  // finished: called at once
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(reference.loadsStarted, 1);
}

TEST(GameManagerTextTest, JoinStrings) {
  const char* missing = nullptr;
  std::optional<int> none;
  // A null string and an empty optional add nothing to the text.
  EXPECT_EQ(GameManager::JoinStrings("Level ", missing, 3), "Level 3");
  // The parts are x, nothing, 2.5, 0.1, 1.50 k and True, joined without separators.
  EXPECT_EQ(GameManager::JoinStrings(std::string("x"), none, 2.5, 0.1f, Ombrix(1500), true), "x2.50.11.50 kTrue");
  std::vector<std::string> parts{"a", "", "b"};
  EXPECT_EQ(GameManager::JoinStrings(parts), "ab");
  // Only spaces are removed, both of the double one included; the tab stays.
  EXPECT_EQ(GameManager::RemoveWhitespace("Golden  Retriever\tPup"), "GoldenRetriever\tPup");
  EXPECT_EQ(GameManager::UppercaseFirst("cassie"), "Cassie");
  EXPECT_EQ(GameManager::LowercaseFirst("Rex"), "rex");
  EXPECT_EQ(GameManager::UppercaseFirst(""), "");
}

// Draws the scripted numbers in turn and records the ranges asked for.
struct ScriptedRandom {
  std::vector<int> draws;
  std::vector<std::pair<int, int>> ranges;
  size_t next = 0;
  int Range(int low, int high) {
    ranges.emplace_back(low, high);
    // Starts over when the script runs out. The list must not be empty, or the remainder would
    // divide by zero.
    return draws[next++ % draws.size()];
  }
};

TEST(GameManagerChanceTest, PercentChance) {
  // A draw wins when it is not above the percentage: at 50 percent, 50 wins and 51 loses.
  ScriptedRandom random{{1, 100, 50, 51}};
  EXPECT_FALSE(GameManager::PercentChance(0, random));   // draw 1
  EXPECT_TRUE(GameManager::PercentChance(100, random));  // draw 100
  EXPECT_TRUE(GameManager::PercentChance(50, random));   // draw 50
  EXPECT_FALSE(GameManager::PercentChance(50, random));  // draw 51
  EXPECT_EQ(random.ranges[0], std::make_pair(1, 101));   // 1 to 100, the upper bound excluded
}

TEST(GameManagerChanceTest, TheGamesGeneratorDecidesAndRepeatsFromItsSeed) {
  auto draw = [](uint64_t seed) {
    // A new world for each run restarts the generator from its seed. PercentChance is given no
    // generator here and uses this world's.
    engine::World world(std::make_unique<engine::VirtualClockSource>(), seed);
    std::vector<bool> outcomes;
    for (int i = 0; i < 64; ++i) outcomes.push_back(GameManager::PercentChance(50));
    EXPECT_FALSE(GameManager::PercentChance(0));
    EXPECT_TRUE(GameManager::PercentChance(100));
    return outcomes;
  };
  auto first = draw(11);
  EXPECT_EQ(first, draw(11));
  // Both outcomes must occur among the 64 draws, since a constant answer would also repeat from
  // its seed.
  EXPECT_NE(std::count(first.begin(), first.end(), true), 0);
  EXPECT_NE(std::count(first.begin(), first.end(), false), 0);
}

TEST(GameManagerCalendarTest, NextHourFromTheGamesClock) {
  auto source = std::make_unique<engine::VirtualClockSource>(sys_days(year(2026) / December / 29) + hours(10));
  engine::World world(std::move(source), 1);
  world.GetClock().SetLocalOffset(hours(2));  // 12:00 local
  // At exactly 12:00 the hour counts as past, so the next one is tomorrow. The same instant seen
  // as 11:00 local still gives today.
  EXPECT_EQ(GameManager::GetNextHour(12), local_days(year(2026) / December / 30) + hours(12));
  world.GetClock().SetLocalOffset(hours(1));  // 11:00 local
  EXPECT_EQ(GameManager::GetNextHour(12), local_days(year(2026) / December / 29) + hours(12));
}

TEST(GameManagerCalendarTest, NextHour) {
  local_days today = local_days(year(2026) / December / 29);
  EXPECT_EQ(GameManager::GetNextHour(12, today + hours(11) + minutes(59)), today + hours(12));
  EXPECT_EQ(GameManager::GetNextHour(12, today + hours(12)), today + days(1) + hours(12));
  local_days newYearsEve = local_days(year(2026) / December / 31);
  EXPECT_EQ(GameManager::GetNextHour(0, newYearsEve + hours(23)), local_days(year(2027) / January / 1));
  // An hour beyond the day is brought down to 23.
  EXPECT_EQ(GameManager::GetNextHour(30, today), today + hours(23));
}

TEST(GameManagerTextTest, IncomeAndCountLabels) {
  struct Case {
    Ombrix perSecond;
    const char* label;
  };
  // Income per second is multiplied by 60 before it is formatted: 1554.0891 × 60 = 93,245.3, shown
  // as 93.25 k.
  for (const auto& [perSecond, label] :
       {Case{Ombrix(), "0<size=85%> / min</size>"}, Case{Ombrix(10), "600<size=85%> / min</size>"},
        Case{Ombrix(1554.0891, 0), "93.25 k<size=85%> / min</size>"},
        Case{Ombrix(2.5, 2), "150.00 m<size=85%> / min</size>"}}) {
    EXPECT_EQ(GameManager::FormatIncomeString(perSecond), label) << label;
  }
  EXPECT_EQ(GameManager::FormatCountString(0), "0");
  EXPECT_EQ(GameManager::FormatCountString(999), "999");
  EXPECT_EQ(GameManager::FormatCountString(1240), "1,240");
  EXPECT_EQ(GameManager::FormatCountString(1'000'000), "1,000,000");
  // The lowest value has no positive counterpart in 64 bits, so the digits cannot be made by
  // simply negating it.
  EXPECT_EQ(GameManager::FormatCountString(INT64_MIN), "-9,223,372,036,854,775,808");
}

TEST(ConstantsTest, CashFragmentsMatchTheLabel) {
  // The splitter stands between the whole part and the decimals, and the currency fragment between
  // the decimals and the unit, so 1000 reads as 1, 00 and k around them.
  EXPECT_EQ(GameManager::FormatCashString(Ombrix(1000)), std::string("1") + std::string(Constants::stringCashSplitter) +
                                                             "00" + std::string(Constants::stringCashCurrency) + "k");
}

}  // namespace
}  // namespace paw
