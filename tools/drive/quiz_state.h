// The daily quiz as the driver's `state` shows it under "quiz": which box shows, the step and the score,
// whether a quiz can start, the stored next date and bank place, and the question asked.
#pragma once

#include <nlohmann/json.hpp>

namespace paw {
class UIManager;
}

namespace drive {

// Null when the interface has no quiz panel.
nlohmann::json QuizState(const paw::UIManager* ui);

}  // namespace drive
