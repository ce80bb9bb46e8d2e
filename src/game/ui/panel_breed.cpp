/*
 * Fills and recolours the page of one breed from its record in the breed table. SetBreed does the
 * main work and ends by selecting the family tab; SelectRandomBreed goes through it, and OpenLink
 * uses the link it stored. SelectTab turns a pressed header into a group number for SelectGroup,
 * which keeps one group of meters active. OnEnable only resets the scroll and fits the layout to
 * the screen, so the breed's contents stay as SetBreed left them.
 */
#include "game/ui/panel_breed.h"

#include <charconv>

#include <glm/common.hpp>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "game/core/extensions.h"
#include "game/ui/dog_page_rules.h"
#include "game/ui/progress.h"

namespace paw {

// Parses exactly six hex digits and takes one byte per channel: "#ff8000" gives 1, about 0.502 and
// 0. Parsing stops at the first bad character, so "#12g456" fails the end check and comes out
// white.
glm::vec4 ColourFromHex(const std::string& hex) {
  if (hex.size() != 7 || hex[0] != '#') return glm::vec4(1);
  unsigned value = 0;
  const auto [end, error] = std::from_chars(hex.data() + 1, hex.data() + hex.size(), value, 16);
  if (error != std::errc() || end != hex.data() + hex.size()) return glm::vec4(1);
  return {static_cast<float>((value >> 16) & 0xFF) / 255, static_cast<float>((value >> 8) & 0xFF) / 255,
          static_cast<float>(value & 0xFF) / 255, 1};
}

glm::vec4 BreedHeaderColour(const BreedInfo& info) {
  // The mix is the midpoint of the two: pure red and pure blue give (0.5, 0, 0.5) before
  // saturation and brightness are set.
  const glm::vec4 mixed =
      glm::mix(ColourFromHex(info.colorGradient1), ColourFromHex(info.colorGradient2), PanelBreed::kHeaderMix);
  return Extensions::SetBrightness(Extensions::SetSaturation(mixed, PanelBreed::kHeaderSaturation),
                                   PanelBreed::kHeaderBrightness);
}

void PanelBreed::OnEnable() {
  if (resetScroll) resetScroll();
  if (layout != nullptr && hooks.screenSize) {
    const glm::vec2 screen = hooks.screenSize();
    // The aspect is width over height, 0.5 for a 1080 by 2160 screen. The same value stands in
    // when the height is zero, which avoids a division by zero.
    const BreedLayout fitted = BreedPageLayout(screen.y > 0 ? screen.x / screen.y : 0.5f);
    layout->SetSizeDelta(fitted.size);
    layout->GetObject().GetTransform().SetLocalScale({fitted.scale, fitted.scale, 1});
  }
}

void PanelBreed::SetBreed(int breed) {
  if (!hooks.types) return;
  const auto& types = hooks.types();
  // Breeds count from 1, so entry 0 of the table is never shown. An index out of range leaves the
  // page as it was.
  if (breed < 1 || breed >= static_cast<int>(types.size())) return;
  breedShown = breed;
  const BreedInfo& info = types[breed].info;
  if (imageDogPortrait != nullptr) {
    // A fade still running from the previous breed would raise the alpha again, even if the new
    // photo fails to load.
    engine::KillTweens(*imageDogPortrait);
    glm::vec4 clear = imageDogPortrait->Color();
    clear.a = 0;
    imageDogPortrait->SetColor(clear);
    // A photo that cannot be read leaves the portrait clear; the rest of the page still fills.
    if (hooks.loadPhoto && hooks.loadPhoto(*imageDogPortrait, breed))
      engine::Fade(*imageDogPortrait, 1, kPhotoFadeSeconds).Unscaled();
  }
  if (textName != nullptr) textName->SetText(info.name);
  if (textOrigin != nullptr) textOrigin->SetText(info.origin);
  if (textHeight != nullptr) textHeight->SetText(RangeText(info.height, "in"));
  if (textWeight != nullptr) textWeight->SetText(RangeText(info.weight, "lbs"));
  if (textLifeExpectancy != nullptr) textLifeExpectancy->SetText(RangeText(info.lifeExpectancy, "years"));
  // Swatches and breed colours need not match in number: with 3 swatches and 2 colours the third
  // is hidden, and colours beyond the last swatch are left out.
  for (size_t i = 0; i < colors.size(); ++i) {
    const bool shown = info.colors.size() > i;
    if (colors[i].object != nullptr) colors[i].object->SetActive(shown);
    if (!shown) continue;
    if (colors[i].colour != nullptr) colors[i].colour->SetColor(ColourFromHex(info.colors[i].color));
    if (colors[i].name != nullptr) colors[i].name->SetText(info.colors[i].name);
  }
  if (marks != nullptr) marks->SetText(info.marks);
  if (textCoat != nullptr) textCoat->SetText(info.coat);
  if (textAbout != nullptr) textAbout->SetText(info.textAbout);
  // Meters and ratings are paired by index, so the record needs a value for each meter slot in
  // use.
  for (size_t i = 0; i < meters.size(); ++i)
    if (meters[i] != nullptr) meters[i]->SetProgress(info.values[i]);
  link = info.link;
  const glm::vec4 cover = ColourFromHex(info.colorBackgroundGradient2);
  if (imageCover != nullptr) imageCover->SetColor(cover);
  if (imageCoverGradient != nullptr) imageCoverGradient->SetColor(cover);
  if (backgroundGradient) backgroundGradient(ColourFromHex(info.colorBackgroundGradient1), cover);
  if (layoutBackgroundGradient)
    layoutBackgroundGradient(ColourFromHex(info.colorGradient1), ColourFromHex(info.colorGradient2));
  const glm::vec4 header = BreedHeaderColour(info);
  for (engine::Graphic* image : imageHeaders)
    if (image != nullptr) image->SetColor(header);
  // Must be set before SelectGroup, which paints the chosen tab's text with it.
  colorTextTabSelected = header;
  SelectGroup(Family);
}

void PanelBreed::SelectTab(engine::RectTransform* header) {
  for (int i = 0; i < kGroups; ++i) {
    // The null test keeps a null argument from matching a header that has no rect.
    if (headers[i].rect != nullptr && headers[i].rect == header) {
      SelectGroup(i);
      return;
    }
  }
}

void PanelBreed::SelectGroup(int group) {
  if (group < 0 || group >= kGroups) return;
  groupShown_ = group;
  for (int i = 0; i < kGroups; ++i) {
    Header& h = headers[i];
    // The fade is stopped for the chosen group too, before the skip below, so that selecting it
    // twice does not leave two fades on it.
    if (h.group != nullptr) engine::KillTweens(*h.group);
    if (i == group) continue;
    if (h.group != nullptr) {
      h.group->SetAlpha(0);
      h.group->GetObject().SetActive(false);
    }
    if (h.image != nullptr) h.image->SetColor(colorTabNonSelected);
    if (h.text != nullptr) h.text->SetColor(colorTextTabNonSelected);
  }
  Header& chosen = headers[group];
  if (chosen.text != nullptr) chosen.text->SetColor(colorTextTabSelected);
  if (chosen.image != nullptr) chosen.image->SetColor(colorTabSelected);
  if (chosen.group != nullptr) {
    chosen.group->GetObject().SetActive(true);
    // The fade starts from the present alpha: a group hidden earlier comes up from 0, while the
    // one already shown in full stays as it is.
    engine::Fade(*chosen.group, 1, kGroupFadeSeconds).Unscaled();
  }
}

// rfind with position 0 tests for a prefix. The match is case-sensitive, and an empty link or one
// starting with "http:" opens nothing.
void PanelBreed::OpenLink() {
  // Only web pages and mail go out, and only through the platform's own opener, never a shell.
  const bool web = link.rfind("https:", 0) == 0 || link.rfind("mailto:", 0) == 0;
  if (web && hooks.openUrl) hooks.openUrl(link);
}

void PanelBreed::SelectRandomBreed() {
  if (!hooks.types) return;
  const int count = static_cast<int>(hooks.types().size());
  if (count < 2) return;
  // The upper bound is exclusive: a table of 5 entries gives breeds 1 to 4. Without a random
  // source breed 1 is shown.
  const int breed = hooks.randomRange ? hooks.randomRange(1, count) : 1;
  SetBreed(breed);
}

}  // namespace paw
