// The reference player's choices and the pacing the design asks of the hotel, free of any scene: which
// purchase a sensible player makes next, when a player sits down, and how a measured time compares with
// its target. Plain values; the pacing tool makes them fresh at every look at the game.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pacing {

// One thing the player could buy now or save up for. Amounts are cash as doubles (the hotel's largest
// prices, near 1e81, are far inside a double's range); `gain` is the income per second it adds.
struct Offer {
  enum class Kind { Build, Renovate, Level, Stack, Speed };
  Kind kind = Kind::Level;
  int room = 0;  // place in the hotel's room list; unused for a renovation
  double cost = 0;
  double gain = 0;
};

// What the player does about the offers: buy one now, save up for one, or nothing is on offer.
struct Choice {
  std::optional<size_t> offer;  // index into the offers
  bool buyNow = false;
};

// The sensible player weighs each offer by how long it takes to have it paid for: the wait until the cash
// suffices at the present income, plus (for an upgrade) the time its extra income takes to earn its price
// back. A new room or a renovation opens what upgrades cannot, so it counts by its wait alone, and a
// renovation that can be paid is taken at once. Buys now when the best offer needs no wait.
Choice ChooseOffer(const std::vector<Offer>& offers, double cash, double incomePerSecond);

// The sittings of the reference player: a first one of 90 minutes, then one of 15 minutes every 8 hours
// of the wall clock, counted from the first start.
struct Sitting {
  double start = 0;   // seconds of the wall clock since the first start
  double length = 0;  // seconds played
};
Sitting NthSitting(int index);

// Where a measured moment lies against the design: a span of play time (the first sitting's targets) or
// of days since the first start (day 1 is the first 24 hours).
struct Target {
  enum class Clock { PlaySeconds, Day };
  std::string what;
  Clock clock = Clock::PlaySeconds;
  double low = 0;  // inclusive; play seconds, or the first day number allowed
  double high = 0;
  std::string text;  // the target as the design words it
};

// The moment something was first reached.
struct Moment {
  double wall = 0;  // seconds of the wall clock since the first start
  double play = 0;  // seconds played since the first start
};

// "ok", "early" or "late", with `slack` widening the target on both sides by that share of its bounds
// (for days: of its day count).
std::string Verdict(const Target& target, const Moment& moment, double slack);

// The design's targets for the rooms and levels, in the order they come.
std::vector<Target> DesignTargets();

// "1h 05m 10s" and "day 3 17:05" (the hours and minutes of that day since the first start's hour).
std::string PlayText(double seconds);
std::string WallText(double seconds);
int DayOf(double wallSeconds);

}  // namespace pacing
