// The kit's colours, the button anatomy of its shapes, and its text styles.
#include <algorithm>

#include "scenes/kit/kit_internal.h"

namespace paw::kit {

namespace {

// Rows are found by the numeric value of Tone, so their order must match the enum, and a new tone
// needs its row at the same position.
constexpr ToneColours kTones[] = {
    {0x8FEB45, 0x32B42E, 0x1E8429, 0x124A20},  // green
    {0xFFE259, 0xFFA51F, 0xD26E0C, 0x66300A},  // gold
    {0x5CD2FF, 0x2587F2, 0x1A5AC0, 0x142A6B},  // blue
    {0xC590FF, 0x8848EE, 0x602EBD, 0x32166E},  // purple
    {0xFF8678, 0xEE3853, 0xB01E45, 0x5C1132},  // red
    {0xCBC6DA, 0xA09AB8, 0x7A7396, 0x4A4468},  // grey
    {0xFFFDF6, 0xFFEDCE, 0xE0B586, 0x2A1848},  // cream
};

// Anatomy, per the style sheet (the corners and shadow are in kit_internal.h).
constexpr float kRimWidth = 4;
constexpr float kRimTop = 0.7f, kRimBottom = 0.12f;
constexpr float kGloss = 0.44f, kGlossTop = 0.36f, kGlossBottom = 0.10f;
constexpr float kGlint = 0.85f;
// Outline, drop and tracking are shares of the font size, so they scale with the text: at size 100
// the outline is 9.5 wide.
constexpr float kTextOutline = 0.095f;  // em
constexpr float kTextDrop = 0.07f;      // em
constexpr float kTracking = 0.03f;      // em

}  // namespace

glm::vec4 Hex(uint32_t rgb, float alpha) {
  // Each byte is shifted down, masked and scaled to 0..1, so 0xFFD968 becomes about (1, 0.85,
  // 0.41). Bits above the low 24 are ignored; alpha comes from its own argument.
  return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
}

const ToneColours& ColoursOf(Tone tone) { return kTones[static_cast<int>(tone)]; }

engine::ShapeStyle ButtonStyle(Tone tone, float height, bool locked) {
  // Locked overrides the tone, so a locked button is grey whatever colour was asked for, and it
  // also goes without gloss and glint below.
  const ToneColours& t = ColoursOf(locked ? Tone::Grey : tone);
  engine::ShapeStyle s;
  // Corners grow with the height up to a cap: a height of 120 gives 36, and from about 147 upward
  // the radius stays at 44.
  s.radius = std::min(kButtonRadiusShare * height, kMaxButtonRadius);
  s.faceTop = Hex(t.top);
  s.faceBottom = Hex(t.bottom);
  s.outlineColour = Hex(t.line);
  s.outlineWidth = kLine;
  s.lipColour = Hex(t.lip);
  s.lipHeight = kLip;
  s.rimColour = glm::vec4(1, 1, 1, kRimTop);
  s.rimBottomAlpha = kRimBottom;
  s.rimWidth = kRimWidth;
  s.shadowColour = Hex(colour::kShadow, kShadowAlpha);
  s.shadowOffset = kShadowOffset;
  s.shadowBlur = kShadowBlur;
  if (!locked) {
    s.glossHeight = kGloss;
    s.glossTopAlpha = kGlossTop;
    s.glossBottomAlpha = kGlossBottom;
    s.glint = kGlint;
  }
  return s;
}

engine::ShapeStyle PillStyle(uint32_t top, uint32_t bottom, uint32_t line, float lineWidth) {
  engine::ShapeStyle s;
  s.radius = engine::ShapeStyle::kPill;
  s.faceTop = Hex(top);
  s.faceBottom = Hex(bottom);
  s.outlineColour = Hex(line);
  s.outlineWidth = lineWidth;
  return s;
}

engine::ShapeStyle BoxStyle(uint32_t top, uint32_t bottom, float radius) {
  // Starts from a cream button to inherit its outline, rim, lip and shadow. The height passed
  // affects nothing but the radius, which is replaced below along with the face colours.
  engine::ShapeStyle s = ButtonStyle(Tone::Cream, 2 * radius);
  s.faceTop = Hex(top);
  s.faceBottom = Hex(bottom);
  s.radius = radius;
  // A zero gloss height and glint leave a matt panel that does not look like something to press.
  s.glossHeight = 0;
  s.glint = 0;
  s.lipHeight = kLip;
  return s;
}

engine::ShapeStyle WellStyle(float alpha, float radius) {
  engine::ShapeStyle s;
  s.radius = radius;
  // Alpha applies to the face alone, and an alpha of 0 makes it fully clear; TabPagesView uses
  // that to hide a tab's own face.
  s.faceTop = s.faceBottom = Hex(colour::kWell, alpha);
  return s;
}

engine::TextFormat OnColour(float size, uint32_t line) {
  engine::TextFormat f;
  f.fontSize = size;
  f.autoSize = true;
  // The lower limit of auto-sizing never exceeds the requested size, so text asked for below kChip
  // keeps its size as its own minimum.
  f.minFontSize = std::min(size, type::kChip);
  f.wrap = false;
  f.characterSpacing = kTracking;
  f.outlineColor = Hex(line);
  f.outlineWidth = kTextOutline;
  f.dropColor = Hex(line);
  f.dropOffset = kTextDrop;
  return f;
}

// Unlike OnColour, this sets no outline or drop and leaves wrapping at its default, so a one-line
// label must turn wrap off itself, as Tag does.
engine::TextFormat OnCream(float size) {
  engine::TextFormat f;
  f.fontSize = size;
  f.autoSize = true;
  f.minFontSize = std::min(size, type::kChip);
  f.characterSpacing = kTracking;
  return f;
}

}  // namespace paw::kit
