// The scoring rule the four dog-show games share: a hit scores 1, a perfect hit also the new combo count,
// and a hit that is not perfect resets the combo. One value lives for one run of a game.
#pragma once

#include <algorithm>

namespace paw {

struct ShowScore {
  static constexpr int kLoudestComboSound = 15;  // the combo sounds go up to this step

  int score = 0;
  int combo = 0;

  void Hit(bool perfect) {
    if (perfect) {
      ++combo;
      score += 1 + combo;
    } else {
      score += 1;
      combo = 0;
    }
  }
  // Which combo sound a perfect hit plays.
  int ComboSoundStep() const { return std::min(combo, kLoudestComboSound); }
};

}  // namespace paw
