// The kit's cards and packs: the breed and reward cards of the collection and the sealed packs of the store.
#include <algorithm>

#include <glm/common.hpp>

#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "game/ui/progress.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/portraits.h"

namespace paw::kit {

namespace {

// Borrowed, not owned: the library has to outlive its use here. While it is null, cards and
// portraits go without pictures.
scenes::PortraitLibrary* gPortraits = nullptr;

// One row of colours and names for each CardLook. The reward field does double duty: being null or
// not, it also decides which of the two layouts ShowCard uses.
struct LookColours {
  uint32_t top, bottom, dark;
  const char* word;    // the caption
  const char* plate;   // the name plate sprite's suffix
  const char* reward;  // the reward's icon; null on breed cards
};
// Indexed by the numeric value of CardLook without a range check, so the rows must keep the order
// of the enum, and a new look needs its row at the same position.
constexpr LookColours kLooks[] = {
    {0x9BF0C0, 0x2DBE8C, 0x0C5648, "COMMON", "common", nullptr},
    {0x8FDCFF, 0x3488F5, 0x16307C, "RARE", "rare", nullptr},
    {0xF0A6FF, 0xA348F0, 0x45177F, "EPIC", "epic", nullptr},
    {0xFFEE8C, 0xFFA726, 0x70340A, "ICON", "icon", nullptr},
    {0xFFA9DC, 0xEC4A9E, 0x741450, "GEMS", "gem", "gem"},
    {0xB9F06A, 0x45B835, 0x16521F, "CASH", "cash", "cash-pile"},
    {0xFFC48C, 0xFF7A3D, 0x7A2410, "DOG SHOW TICKETS", "ticket", "ticket"},
};
const LookColours& ColoursOf(CardLook look) { return kLooks[static_cast<int>(look)]; }

// A locked card's window: its own bottom colour sunk toward a night blue.
constexpr uint32_t kLockedNight = 0x1C2460;
constexpr float kLockedTopMix = 0.3f, kLockedBottomMix = 0.6f;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kLevelInk = 0x66300A;  // the number on the gold star
constexpr glm::vec4 kMilestoneGreen{0.1f, 0.8f, 0.4f, 1};

// The card's anatomy in its own units, origin at its lower left (310 x 430).
constexpr float kFrameRadius = 31, kWindowRadius = 23;  // the outline grows the frame's to the card's 36
// Frame and window are centred in the card's 310 by 430. The outline adds 5 on each side of the
// frame, and 9 of the pale frame show around the window.
constexpr glm::vec2 kFrameSize{300, 420}, kWindowSize{282, 402};
// The sum of those two, 5 + 9, so the plate's lower left corner meets the window's.
constexpr float kWindowInset = 14;
constexpr float kCardShadowDrop = 12, kCardShadowBlur = 10, kCardShadowAlpha = 0.38f;
constexpr glm::vec2 kPortraitCentre{155, 275}, kPortraitSize{282};
constexpr glm::vec2 kRewardCentre{155, 279}, kRewardSize{200};
constexpr glm::vec2 kPlateSize{282, 150};
constexpr float kShineAlpha = 0.85f, kLockedShineAlpha = 0.15f, kLockedPortraitAlpha = 0.35f, kLockedTextAlpha = 0.8f;
constexpr float kFrameMix = 0.45f;     // the pale frame's bottom: the look's top toward white
constexpr float kPlateMix = 0.62f;     // a plate drawn without sprites: white to the look's top
constexpr float kBarTrackMix = 0.35f;  // the bar's track: the dark colour toward the bottom one

// Goes from a at 0 to b at 1, so the constants above state how far a colour moves toward the
// second one.
glm::vec4 Mix(uint32_t a, uint32_t b, float t) { return glm::mix(Hex(a), Hex(b), t); }

// A two-colour face with everything else at the style's defaults; callers add an outline or shadow
// where they want one.
engine::ShapeStyle Plain(glm::vec4 top, glm::vec4 bottom, float radius) {
  engine::ShapeStyle s;
  s.radius = radius;
  s.faceTop = top;
  s.faceBottom = bottom;
  return s;
}

}  // namespace

// Passing null turns the portraits off again for cards shown later.
void UsePortraits(scenes::PortraitLibrary* portraits) { gPortraits = portraits; }

// Returns null and creates no node when there is no library or it lacks the dog, so the caller
// must check before use.
engine::Image* Portrait(engine::Object& parent, std::string name, const Place& place, const std::string& dog) {
  if (gPortraits == nullptr || !gPortraits->Has(dog)) return nullptr;
  engine::RectTransform& rect = Node(parent, std::move(name), place);
  auto& image = rect.GetObject().AddComponent<engine::Image>();
  image.SetRaycastTarget(false);
  image.SetSprite(gPortraits->Get(dog));
  return &image;
}

// Puts the small portrait on an existing image. On false the image is left untouched and the
// caller decides what to show instead. On true the tint is reset to white, so a colour set earlier
// does not stain the picture.
bool ShowPortrait(engine::Image& image, std::string_view dog) {
  if (gPortraits == nullptr || !gPortraits->Has(dog, scenes::PortraitSize::Small)) return false;
  image.SetSprite(gPortraits->Get(dog, scenes::PortraitSize::Small));
  image.SetColor(glm::vec4(1));
  return true;
}

std::string CaptionOf(CardLook look) { return ColoursOf(look).word; }

// Creates the nodes for every look and state at once, and leaves ShowCard to fill, tint and hide
// them. This is what lets one card be shown again with different data. Later nodes lie over
// earlier ones, so the order runs from border to badges. Positions are in the card's own units and
// do not scale with the size of the place.
CardParts Card(engine::Object& parent, std::string name, const Place& place, const CardData& data) {
  CardParts card;
  engine::RectTransform& rect = Node(parent, std::move(name), place);
  card.object = &rect.GetObject();
  engine::Object& c = *card.object;
  const glm::vec2 middle = kCardSize * 0.5f;
  card.border = &ShapeNode(c, "Border", Centre(middle, kFrameSize), {});
  card.background = &ShapeNode(c, "Background", Centre(middle, kWindowSize), {});
  // May be null when there is no such sprite, so ShowCard checks it.
  card.shine = SpriteNode(c, "Shine", Centre(middle, kWindowSize), "card-shine");
  engine::RectTransform& avatar = Node(c, "Avatar", Centre(kPortraitCentre, kPortraitSize));
  // Made directly and not through Portrait, because the card needs an image even while it has no
  // dog to show.
  card.avatar = &avatar.GetObject().AddComponent<engine::Image>();
  card.avatar->SetRaycastTarget(false);
  card.rewardIcon = &Icon(c, "Reward", "gem", Centre(kRewardCentre, kRewardSize));
  const Place plate = At({0, 0}, {kWindowInset, kWindowInset}, kPlateSize);
  card.plate = SpriteNode(c, "Plate", plate, "card-plate-common");
  // Exactly one of plate and plateShape is set, and ShowCard styles whichever exists.
  if (card.plate == nullptr) card.plateShape = &ShapeNode(c, "Plate", plate, {});  // without sprites
  card.name = &Label(c, "Name", data.name, Centre({155, 124}, {258, 40}), OnCream(32));
  card.caption = &Label(c, "Caption", {}, Centre({155, 90}, {258, 30}), OnCream(26));
  card.progressBar = Bar(c, "Progress", Centre({155, 46}, {244, 42}), Tone::Green);

  // Tinted, so that the padlock takes the colour it is given (green as it opens); white leaves it as drawn.
  engine::Text& padlock = Icon(c, "Padlock", "padlock", Centre({31, 399}, {76, 76}));
  padlock.SetText("<sprite name=\"padlock\" tint=1>");
  card.lockBadge = &padlock.GetObject();
  engine::Text& star = Icon(c, "Level", "star", Centre({29, 403}, {86, 86}));
  card.levelBadge = &star.GetObject();
  // A child of the star, so hiding the badge hides the number as well.
  card.levelText = &Label(*card.levelBadge, "Number", {}, Fill({0, 8, 0, 0}), OnCream(33), Hex(kLevelInk));

  engine::Shape& chip = ShapeNode(c, "Count", Centre({273, 411}, {84, 54}), PillStyle(kWhite, kWhite, kWhite, 4));
  card.countBadge = &chip.GetObject();
  card.countText = &Label(*card.countBadge, "Text", {}, Fill({6, 0, 6, 0}), OnCream(36));
  // Must stay last, since it uses the parts created above.
  ShowCard(card, data);
  return card;
}

// Brings an existing card in line with the data. It may be called any number of times, so each
// property that differs between states is set in both directions; one set only in one branch would
// linger from the card's former content.
void ShowCard(CardParts& card, const CardData& data) {
  const LookColours& look = ColoursOf(data.look);
  const bool reward = look.reward != nullptr;
  // A reward card is never shown as locked, even if its data says so.
  const bool locked = data.locked && !reward;

  engine::ShapeStyle border =
      Plain(locked ? Mix(look.bottom, kLockedNight, kLockedTopMix) : Hex(kWhite),
            locked ? Mix(look.bottom, kLockedNight, kLockedTopMix) : Mix(look.top, kWhite, kFrameMix), kFrameRadius);
  border.outlineColour = Hex(locked ? colour::kInk : look.dark);
  // Half the difference between card and frame, (310 - 300) / 2 = 5, so the outline ends exactly
  // at the card's edge.
  border.outlineWidth = (kCardSize.x - kFrameSize.x) / 2;
  border.shadowColour = Hex(colour::kShadow, kCardShadowAlpha);
  border.shadowOffset = {0, -kCardShadowDrop};
  border.shadowBlur = kCardShadowBlur;
  card.border->SetStyle(border);
  card.background->SetStyle(locked ? Plain(Mix(look.bottom, kLockedNight, kLockedTopMix),
                                           Mix(look.bottom, kLockedNight, kLockedBottomMix), kWindowRadius)
                                   : Plain(Hex(look.top), Hex(look.bottom), kWindowRadius));
  if (card.shine != nullptr) card.shine->SetColor(glm::vec4(1, 1, 1, locked ? kLockedShineAlpha : kShineAlpha));

  // The library is asked first, so a dog without a portrait hides the avatar and leaves no stale
  // picture in view.
  const bool portrait = !reward && gPortraits != nullptr && !data.portrait.empty() && gPortraits->Has(data.portrait);
  card.avatar->GetObject().SetActive(portrait);
  if (portrait) {
    card.avatar->SetSprite(gPortraits->Get(data.portrait));
    card.avatar->SetColor(glm::vec4(1, 1, 1, locked ? kLockedPortraitAlpha : 1));
  }
  card.rewardIcon->GetObject().SetActive(reward);
  if (reward) card.rewardIcon->SetText(IconMarkup(look.reward));

  // Builds names such as card-plate-epic or, when locked, card-plate-epic-locked; each breed look
  // needs both sprites.
  if (card.plate != nullptr)
    ShowSprite(*card.plate, std::string("card-plate-") + look.plate + (locked ? "-locked" : ""));
  if (card.plateShape != nullptr)
    card.plateShape->SetStyle(
        locked ? Plain(Mix(look.dark, kLockedNight, 0.5f), Mix(look.dark, kLockedNight, 0.5f), kWindowRadius)
               : Plain(Hex(kWhite), Mix(look.top, kWhite, kPlateMix), kWindowRadius));

  const glm::vec4 ink = locked ? glm::vec4(1, 1, 1, kLockedTextAlpha) : Hex(look.dark);
  card.name->SetText(data.name);
  card.name->SetColor(locked ? glm::vec4(1, 1, 1, kLockedTextAlpha) : ink);
  // The card's own caption wins over LOCKED, and the look's word is used only when neither
  // applies.
  card.caption->SetText(!data.caption.empty() ? data.caption : locked ? "LOCKED" : CaptionOf(data.look));
  card.caption->SetColor(glm::vec4(glm::vec3(ink), kLockedTextAlpha));
  engine::RectTransform& nameRect = card.name->Rect();
  engine::RectTransform& captionRect = card.caption->Rect();
  // Rewards use a large name in place of the progress bar; the other branch restores the values
  // the nodes were built with, for a card that showed a reward before.
  if (reward) {
    nameRect.SetAnchoredPosition({155, 103});
    nameRect.SetSizeDelta({250, 76});
    card.name->SetFontSize(66);
    captionRect.SetAnchoredPosition({155, 47});
    card.caption->SetFontSize(28);
  } else {
    nameRect.SetAnchoredPosition({155, 124});
    nameRect.SetSizeDelta({258, 40});
    card.name->SetFontSize(32);
    captionRect.SetAnchoredPosition({155, 90});
    card.caption->SetFontSize(26);
  }

  BarParts& bar = card.progressBar;
  engine::Object& barObject = bar.bar->GetObject();
  // The bar shows on breed cards that have a goal or have finished. With neither, its old text
  // stays but is hidden.
  barObject.SetActive(!reward && (data.step > 0 || data.completed));
  // The two zero colours are replaced on the next line; only the outline and the shape of the pill
  // are taken from here.
  engine::ShapeStyle track = PillStyle(0, 0, locked ? colour::kInk : look.dark, 4);
  track.faceTop = track.faceBottom = data.completed ? Hex(look.dark) : Mix(look.dark, look.bottom, kBarTrackMix);
  barObject.GetComponent<engine::Shape>()->SetStyle(track);
  // Changes only the lower colour and keeps the rest of the fill as Bar made it.
  engine::ShapeStyle fill = bar.fill->Style();
  fill.faceBottom = kMilestoneGreen;
  bar.fill->SetStyle(fill);
  if (data.completed) {
    // A finished card shows no fill: the dark track becomes the backdrop for the text.
    bar.bar->SetProgress(0);
    bar.label->SetText("COMPLETED!");
    bar.label->SetFontSize(24);
  } else if (data.step > 0) {
    // Progress is capped at the goal: 12 of 10 gives a full bar and reads 10/10. The cast makes
    // this a float division, so 3 of 4 gives 0.75 and not 0.
    bar.bar->SetProgress(static_cast<float>(std::min(data.progress, data.step)) / data.step);
    bar.label->SetText(std::to_string(std::min(data.progress, data.step)) + "/" + std::to_string(data.step));
    bar.label->SetFontSize(28);
  }

  card.lockBadge->SetActive(locked);
  // The star and the padlock share the upper left corner, and these conditions never let both
  // show.
  card.levelBadge->SetActive(!locked && !reward && data.level > 0);
  card.levelText->SetText(std::to_string(data.level));
  // A single copy carries no count; the chip appears from x2 upwards.
  card.countBadge->SetActive(data.count > 1);
  if (data.count > 1) {
    engine::ShapeStyle chip = card.countBadge->GetComponent<engine::Shape>()->Style();
    chip.outlineColour = Hex(look.dark);
    card.countBadge->GetComponent<engine::Shape>()->SetStyle(chip);
    card.countText->SetText("x" + std::to_string(data.count));
    card.countText->SetColor(Hex(look.dark));
  }
}

namespace {
// A pack's sprite name, and the word and colours that stand in for the picture when the sprite
// cannot be had.
struct PackLook {
  const char* sprite;
  const char* word;
  uint32_t top, bottom, dark;
};
// Indexed by the numeric value of PackKind, so the rows must follow the order of the enum.
constexpr PackLook kPacks[] = {
    {"pack-standard", "STANDARD", 0x6FE0FF, 0x2380EE, 0x142A6B},
    {"pack-premium", "PREMIUM", 0xFF9BD8, 0xDD3590, 0x5E1148},
    {"pack-mega", "MEGA", 0xFFE864, 0xFF9617, 0x66300A},
    {"pack-mission", "MISSION", 0x9CF05A, 0x22A94A, 0x124A20},
};
constexpr glm::vec2 kPackBag{300, 420};
}  // namespace

// The torn picture is the same name with a suffix, as in pack-mega-torn, so every kind needs both
// sprites.
std::string PackSprite(PackKind kind, bool torn) {
  return std::string(kPacks[static_cast<int>(kind)].sprite) + (torn ? "-torn" : "");
}

// Returns the object of either the sprite or the drawn bag, so callers need not know which was
// made.
engine::Object& Pack(engine::Object& parent, std::string name, const Place& place, PackKind kind) {
  const PackLook& look = kPacks[static_cast<int>(kind)];
  // The name is copied here and not moved, because the fallback below still needs it when no image
  // comes back.
  if (engine::Image* image = SpriteNode(parent, name, place, PackSprite(kind)); image != nullptr)
    return image->GetObject();
  // Without sprites: the bag as a rounded box in the pack's colours with its name.
  engine::RectTransform& rect = Node(parent, std::move(name), place);
  // The fallback follows the size of the place: at half of kPackSize the margins are halved and
  // the name is set at 21, not 42.
  const glm::vec2 scale = place.size / kPackSize;
  engine::ShapeStyle bag = PillStyle(look.top, look.bottom, look.dark, kLine);
  bag.radius = 24;
  engine::Shape& face = ShapeNode(rect.GetObject(), "Bag", Fill(), bag);
  // The bag stretches with its parent, so a negative size delta makes it smaller by that much;
  // this leaves the same margin around it as the bag has within kPackSize.
  face.Rect().SetSizeDelta(-(kPackSize - kPackBag) * scale);
  Label(face.GetObject(), "Name", look.word, Fill({12, 0, 12, 0}), OnColour(42 * scale.y, look.dark));
  return rect.GetObject();
}

}  // namespace paw::kit
