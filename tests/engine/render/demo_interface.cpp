/*
 * Turns packed colours and a few tones into shape styles, and draws a fixed sheet of them through
 * a batcher. Button styles are the common base: the sheet takes one and overrides single fields to
 * get its box, bar fill, toggle and knob. Order matters there, as later shapes lie over earlier
 * ones. The sheet neither begins nor ends the batch, so that is left to its caller. The disc field
 * stands apart and touches no batcher.
 */
#include "demo_interface.h"

#include <algorithm>
#include <cmath>

namespace engine::testing {

// Bits above the low 24 are ignored; 0xFF8000 gives about (1, 0.5, 0).
glm::vec4 Colour(uint32_t rgb, float alpha) {
  return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
}

ShapeStyle ButtonStyle(const Tone& tone, float height, ButtonState state) {
  const Tone& t = state == ButtonState::kLocked ? kGrey : tone;
  ShapeStyle s;
  // Corners grow with the face up to 44: a height of 104 gives 31.2, one of 400 is capped.
  s.radius = std::min(0.3f * height, 44.0f);
  s.faceTop = Colour(t.top);
  s.faceBottom = Colour(t.bottom);
  s.outlineColour = Colour(t.line);
  s.outlineWidth = 5;
  s.lipColour = Colour(t.lip);
  s.lipHeight = 12;
  s.rimColour = glm::vec4(1, 1, 1, 0.7f);
  s.rimBottomAlpha = 0.12f;
  s.rimWidth = 4;
  // A pressed face is mixed 35% towards the lip, so the lip colour must be set by now. The early
  // return leaves shadow, gloss and glint at the style's defaults.
  if (state == ButtonState::kPressed) {
    s.faceSink = 9;
    s.faceTop = glm::mix(s.faceTop, s.lipColour, 0.35f);
    s.faceBottom = glm::mix(s.faceBottom, s.lipColour, 0.35f);
    return s;
  }
  s.shadowColour = Colour(0x170A33, 0.3f);
  s.shadowOffset = {0, -10};
  s.shadowBlur = 8;
  if (state == ButtonState::kLocked) return s;
  s.glossHeight = 0.44f;
  s.glossTopAlpha = 0.36f;
  s.glossBottomAlpha = 0.10f;
  s.glint = 0.85f;
  return s;
}

std::vector<uint8_t> DiscField(int cell, float radius) {
  std::vector<uint8_t> field(static_cast<size_t>(cell) * cell);
  for (int y = 0; y < cell; ++y)
    for (int x = 0; x < cell; ++x) {
      // Signed distance from the pixel's centre to the edge, positive inside: 6 inside stores 192,
      // 12 or more outside stores 0.
      float d = radius - std::hypot(x + 0.5f - cell / 2.0f, y + 0.5f - cell / 2.0f);
      field[y * cell + x] = static_cast<uint8_t>(std::clamp(128 + d * 128 / 12, 0.0f, 255.0f));
    }
  return field;
}

void DrawDemoInterface(Batcher& b) {
  const Placement screen;
  ShapeStyle ground;
  ground.faceTop = Colour(0x5560F5);
  ground.faceBottom = Colour(0x34188E);
  b.Shape(screen, {0, 0}, {1080, 1920}, ground);

  const Tone tones[] = {kGreen, kGold, kBlue, kPurple, kRed};
  const ButtonState states[] = {ButtonState::kRest, ButtonState::kPressed, ButtonState::kLocked};
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < 5; ++i) {
      glm::vec2 low(40 + i * 204, 1700 - row * 150);
      b.Shape(screen, low, low + glm::vec2(184, 104), ButtonStyle(tones[i], 104, states[row]));
    }

  ShapeStyle box = ButtonStyle(kCream, 400);
  box.radius = 48;
  box.glossHeight = 0;
  box.glint = 0;
  box.outlineColour = Colour(0x2A1848);
  b.Shape(screen, {40, 900}, {1040, 1320}, box);

  ShapeStyle track;
  track.faceTop = track.faceBottom = Colour(0xEBD0A8);
  track.ringThickness = 30;
  b.Shape(screen, {90, 960}, {390, 1260}, track);
  // Inset 4 on each side of the track, the width of its own outline.
  ShapeStyle arc = track;
  arc.faceTop = Colour(0x8FEB45);
  arc.faceBottom = Colour(0x32B42E);
  arc.outlineColour = Colour(0x124A20);
  arc.outlineWidth = 4;
  arc.ringThickness = 22;
  arc.ringAmount = 0.62f;
  b.Shape(screen, {94, 964}, {386, 1256}, arc);

  ShapeStyle bar;
  bar.radius = ShapeStyle::kPill;
  bar.faceTop = bar.faceBottom = Colour(0x2F1B5C);
  bar.outlineColour = Colour(0x2A1848);
  bar.outlineWidth = 4;
  b.Shape(screen, {460, 1150}, {980, 1200}, bar);
  ShapeStyle fill = ButtonStyle(kGreen, 50);
  fill.radius = ShapeStyle::kPill;
  fill.lipHeight = 6;
  fill.shadowColour = glm::vec4(0);
  fill.glint = 0;
  // Covers 300 of the bar's 520 units from the same left end.
  b.Shape(screen, {460, 1150}, {760, 1200}, fill);

  ShapeStyle toggle = ButtonStyle(kGreen, 70);
  toggle.radius = ShapeStyle::kPill;
  b.Shape(screen, {460, 1000}, {620, 1070}, toggle);
  ShapeStyle knob = ButtonStyle(kCream, 70);
  knob.radius = ShapeStyle::kPill;
  knob.glossHeight = 0;
  // Overhangs the toggle by 4 above and below and by 6 on the right.
  b.Shape(screen, {552, 996}, {626, 1074}, knob);
}

}  // namespace engine::testing
