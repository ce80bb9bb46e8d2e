// The saved form of an amount: a record with "kPow" and then "baseVal", both 64-bit whole numbers.
#pragma once

#include <optional>

#include "engine/save/save_file.h"
#include "game/core/ombrix.h"

namespace paw {

engine::SaveRecord SaveTypeOmbrix(const Ombrix& amount);
// Nothing unless both fields are whole numbers. A loaded amount is normalised and never NaN or negative.
std::optional<Ombrix> LoadTypeOmbrix(const engine::SaveRecord& record);

}  // namespace paw
