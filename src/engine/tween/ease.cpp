/*
 * Finds an ease by scanning a constant table for an exact, case-sensitive match.
 */
#include "engine/tween/ease.h"

#include <array>
#include <utility>

namespace engine {

std::optional<Ease> EaseFromName(std::string_view name) {
  // An ease added to the enum needs a row here too, with the array size raised to match; without
  // the row it still works in EaseValue but its name gives nullopt.
  static constexpr std::array<std::pair<std::string_view, Ease>, 14> kNames{{
      {"Linear", Ease::Linear},
      {"InSine", Ease::InSine},
      {"OutSine", Ease::OutSine},
      {"InOutSine", Ease::InOutSine},
      {"InQuad", Ease::InQuad},
      {"OutQuad", Ease::OutQuad},
      {"InOutQuad", Ease::InOutQuad},
      {"InCubic", Ease::InCubic},
      {"OutCubic", Ease::OutCubic},
      {"InOutCubic", Ease::InOutCubic},
      {"InBack", Ease::InBack},
      {"OutBack", Ease::OutBack},
      {"OutElastic", Ease::OutElastic},
      {"OutBounce", Ease::OutBounce},
  }};
  for (const auto& [n, e] : kNames) {
    if (n == name) return e;
  }
  return std::nullopt;
}

}  // namespace engine
