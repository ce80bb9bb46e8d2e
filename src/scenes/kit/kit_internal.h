// What the kit's own files share: the button anatomy's shadow and corners, the press sound, and the button
// and placing helpers that the buttons, bars, popups and panels are made from. The rest of the game includes
// kit.h.
#pragma once

#include <functional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "scenes/kit/kit.h"

namespace paw::kit {

constexpr float kMaxButtonRadius = 44;
constexpr float kButtonRadiusShare = 0.3f;
constexpr float kShadowAlpha = 0.3f;
constexpr glm::vec2 kShadowOffset{0, -10};
constexpr float kShadowBlur = 8;

// Padding that brings a rectangle of `size` to the finger's minimum each way.
glm::vec4 TouchPad(glm::vec2 size);

// The button sound, when there is an audio manager.
void PlayPress();

// A button's object: a rectangle, its face, a Button and its press feedback, with a touch area padded to the
// minimum and the press sound.
ButtonParts MakeButton(engine::Object& parent, std::string name, const Place& place, const engine::ShapeStyle& style,
                       std::function<void()> onClick);

// Moves a label down while its button is pressed.
void SinkWithPress(ButtonParts& parts, engine::Text& label);

// Puts an existing rectangle where a Place says.
void Replace(engine::RectTransform& rect, const Place& place);

}  // namespace paw::kit
