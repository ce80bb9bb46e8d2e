/*
 * Holds the arithmetic behind the reference player, with no state kept between calls. ChooseOffer
 * scores each offer in seconds and names the one with the lowest score, NthSitting lays out when
 * the game is played, and Verdict holds a Moment against a Target from DesignTargets, on either
 * the played or the wall clock. PlayText and WallText turn the same seconds into text for the
 * report.
 */
#include "pacing/pacing_rules.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace pacing {
namespace {

constexpr double kMinute = 60;
constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;
constexpr double kFirstSitting = 90 * kMinute;
constexpr double kLaterSitting = 15 * kMinute;
constexpr double kSittingSpacing = 8 * kHour;

bool OpensSomething(Offer::Kind kind) { return kind == Offer::Kind::Build || kind == Offer::Kind::Renovate; }

}  // namespace

Choice ChooseOffer(const std::vector<Offer>& offers, double cash, double incomePerSecond) {
  Choice choice;
  double best = std::numeric_limits<double>::infinity();
  for (size_t i = 0; i < offers.size(); ++i) {
    const Offer& offer = offers[i];
    // Ends the search at once, even if an earlier offer scored better.
    if (offer.kind == Offer::Kind::Renovate && cash >= offer.cost) return {i, true};
    const double short_ = std::max(0.0, offer.cost - cash);
    // Nothing coming in: only what can be paid now is within reach.
    const double wait = short_ <= 0           ? 0
                        : incomePerSecond > 0 ? short_ / incomePerSecond
                                              : std::numeric_limits<double>::infinity();
    double payback = 0;
    // With 100 in cash and 10 a second, an upgrade costing 200 that adds 5 waits 10 and pays back
    // in 40, scoring 50; a room at 500 scores its wait of 40 and wins, so the player saves up.
    if (!OpensSomething(offer.kind))
      payback = offer.gain > 0 ? offer.cost / offer.gain : std::numeric_limits<double>::infinity();
    const double score = wait + payback;
    // Strictly lower, so a tie keeps the earlier offer and an infinite score is never picked; with
    // only those, the choice stays empty.
    if (score < best) {
      best = score;
      choice.offer = i;
    }
  }
  if (choice.offer) choice.buyNow = offers[*choice.offer].cost <= cash;
  return choice;
}

Sitting NthSitting(int index) {
  if (index <= 0) return {0, kFirstSitting};
  return {index * kSittingSpacing, kLaterSitting};
}

int DayOf(double wallSeconds) { return 1 + static_cast<int>(std::floor(wallSeconds / kDay)); }

std::string Verdict(const Target& target, const Moment& moment, double slack) {
  if (target.clock == Target::Clock::PlaySeconds) {
    const double low = target.low * (1 - slack), high = target.high * (1 + slack);
    return moment.play < low ? "early" : moment.play > high ? "late" : "ok";
  }
  const double days = moment.wall / kDay;  // days since the first start, as a fraction
  // Day 2 begins after one whole day, hence the minus one: day 2 to 3 with a slack of 0.1 allows
  // 0.9 to 3.3 days.
  const double low = (target.low - 1) * (1 - slack), high = target.high * (1 + slack);
  return days < low ? "early" : days > high ? "late" : "ok";
}

std::vector<Target> DesignTargets() {
  using C = Target::Clock;
  // "In the first sitting or on the first return": played by the end of the second sitting.
  const double firstReturnEnd = kFirstSitting + kLaterSitting;
  // The first field must match the text the player records, as results are looked up by it.
  return {
      {"End of the tutorial", C::PlaySeconds, 0, 4 * kMinute, "within 4 minutes"},
      {"Level 2", C::PlaySeconds, 20 * kMinute, 40 * kMinute, "after 20 to 40 minutes"},
      {"Level 3", C::PlaySeconds, 0, firstReturnEnd, "first sitting or first return"},
      {"Level 4", C::Day, 2, 3, "day 2 to 3"},
      {"Level 5", C::Day, 5, 8, "day 5 to 8"},
      {"Level 6", C::Day, 11, 16, "day 11 to 16"},
      {"Last room", C::Day, 15, 22, "day 15 to 22"},
      {"First breed from a card", C::PlaySeconds, 0, 30 * kMinute, "in the first 30 minutes"},
  };
}

std::string PlayText(double seconds) {
  const long total = std::lround(seconds);
  if (total < kHour) return fmt::format("{}m {:02}s", total / 60, total % 60);
  return fmt::format("{}h {:02}m {:02}s", total / 3600, (total / 60) % 60, total % 60);
}

std::string WallText(double seconds) {
  const long total = std::lround(seconds);
  const long inDay = total % static_cast<long>(kDay);
  return fmt::format("day {} {:02}:{:02}", DayOf(seconds), inDay / 3600, (inDay / 60) % 60);
}

}  // namespace pacing
