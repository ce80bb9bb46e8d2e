/*
 * Turns an amount into a save record and back, and brings out-of-range fields into range on
 * loading instead of rejecting them.
 */
#include "game/core/ombrix_save.h"

#include <algorithm>

namespace paw {

engine::SaveRecord SaveTypeOmbrix(const Ombrix& amount) { return {{"kPow", amount.kPow}, {"baseVal", amount.baseVal}}; }

std::optional<Ombrix> LoadTypeOmbrix(const engine::SaveRecord& record) {
  auto power = engine::RecordInt(record, "kPow");
  auto mantissa = engine::RecordInt(record, "baseVal");
  if (!power || !mantissa) return std::nullopt;
  Ombrix amount;
  amount.kPow = std::clamp<int64_t>(*power, -ombrix_detail::kMaxPow, ombrix_detail::kMaxPow);
  amount.baseVal = std::max<int64_t>(*mantissa, 0);
  // Runs after both limits, so it works on bounded fields.
  amount.Recalculate();
  return amount;
}

}  // namespace paw
