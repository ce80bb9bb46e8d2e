// The guest profile: the hotel stays in view above a pink card that rises from the bottom. The card holds the
// round portrait with the YOUR DOG tag, the name and the breed button, the thought bubble with what the dog
// is doing, the age, sex and weight tiles, the greeting, the trait, quirk and favourite tiles, and further
// down (it scrolls) the needs and the mood. Arrows at the sides step through the guests, and while the
// player has never stroked a dog a paw shows how over the world.
#include <string>

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/cache.h"
#include "game/tables/game_tables.h"
#include "game/ui/button_animate.h"
#include "game/ui/indicator_manager.h"
#include "game/ui/panel.h"
#include "game/ui/panel_breed.h"
#include "game/ui/panel_client.h"
#include "game/ui/panel_stats.h"
#include "game/ui/progress.h"
#include "game/ui/ui_manager.h"
#include "game/world/camera_controller.h"
#include "game/world/client.h"
#include "game/world/client_manager.h"
#include "game/world/generator.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/portraits.h"
#include "scenes/panels/dog_panels.h"

namespace paw::panels {
namespace {

using kit::Tone;
constexpr float W = kit::kScreenWidth;
constexpr uint32_t kCardTop = 0xE2559E, kCardBottom = 0x7A2FB8;  // the profile's pink to violet
// The card stands 20 above the bottom, so it is 1010 - 20 = 990 high. The area that takes the
// stroking finger starts at this same height, so the two meet without overlapping.
constexpr float kCardTopY = 1010;                                // the card's top edge above the bottom
constexpr float kCardInset = 20;
// Three columns and two gaps take 3 * 310 + 2 * 22 = 974, the same width as the needs box below
// them. With 33 on each side that fills a card 1040 wide, so a change to one of these numbers has
// to be balanced in the others.
constexpr float kColumn = 310, kColumnGap = 22;  // the three tiles of a row
constexpr float kColumnsLeft = 33;               // from the card's left edge
constexpr float kAvatarDiameter = 300;
constexpr float kArrowY = 1360, kArrowDiameter = 124;
constexpr uint32_t kTileWell = 0x4A1470;  // the figure tiles, dark on the pink
constexpr uint32_t kNameHighlight = 0xFFD973;

engine::TextFormat Caption(float size, bool left = false) {
  engine::TextFormat f = kit::OnCream(size);
  if (left) f.align = engine::TextAlign::kLeft;
  return f;
}

// A dark figure tile: a gold caption over a white figure.
engine::Text& FigureTile(engine::Object& parent, std::string name, std::string caption, float x, float y) {
  engine::ShapeStyle tile = kit::WellStyle(0.35f, 30);
  tile.outlineColour = kit::Hex(kTileWell, 0.6f);
  tile.outlineWidth = 3;
  engine::Shape& box = kit::ShapeNode(parent, std::move(name), kit::At({0, 1}, {x, y}, {kColumn, 128}), tile);
  engine::TextFormat small = kit::OnCream(kit::type::kChip);
  kit::Label(box.GetObject(), "Caption", std::move(caption), kit::At({0.5f, 1}, {0, -12}, {kColumn - 20, 32}), small,
             kit::Hex(kit::colour::kSun));
  engine::TextFormat figure = kit::OnColour(kit::type::kHeading, kTileWell);
  return kit::Label(box.GetObject(), "Figure", "", kit::At({0.5f, 0}, {0, 12}, {kColumn - 20, 70}), figure);
}

// The two texts of a tile that change with the guest. The pointers own nothing: both texts belong
// to objects under the tile.
struct TraitTileParts {
  engine::Text* icon = nullptr;
  engine::Text* name = nullptr;
};
// A cream tile: a small caption, the picture on a pale disc, the word.
TraitTileParts TraitTile(engine::Object& parent, std::string name, std::string caption, float x, float y) {
  engine::Shape& box = kit::Box(parent, std::move(name), kit::At({0, 1}, {x, y}, {kColumn, 250}), 36);
  kit::Label(box.GetObject(), "Caption", std::move(caption), kit::At({0.5f, 1}, {0, -14}, {kColumn - 20, 32}),
             kit::OnCream(kit::type::kChip), kit::Hex(kit::colour::kSecondary));
  engine::ShapeStyle disc;
  disc.radius = engine::ShapeStyle::kPill;
  disc.faceTop = disc.faceBottom = kit::Hex(0xF3E6D6);
  kit::ShapeNode(box.GetObject(), "Disc", kit::At({0.5f, 1}, {0, -54}, {118, 118}), disc);
  TraitTileParts parts;
  engine::TextFormat picture = kit::OnCream(84);
  // The picture is an emoji or icon drawn as text, so its size is held at 84 instead of being
  // fitted to the box.
  picture.autoSize = false;
  parts.icon = &kit::Label(box.GetObject(), "Icon", "", kit::At({0.5f, 1}, {0, -58}, {118, 110}), picture);
  engine::TextFormat word = kit::OnCream(kit::type::kBody + 4);
  word.bold = true;
  parts.name = &kit::Label(box.GetObject(), "Name", "", kit::At({0.5f, 0}, {0, 16}, {kColumn - 20, 56}), word,
                           kit::Hex(kit::colour::kTextOnCream));
  return parts;
}

// One need of the table as a row: label, meter and change arrow side by side. The meter runs from
// 340 to 860 and the arrow starts at 870. The label is written once from the table, and the
// returned BoxNeed holds the parts that move with the guest.
BoxNeed& NeedRow(engine::Object& parent, const Need& need, int index, float y) {
  engine::RectTransform& row = kit::Node(parent, "Need" + std::to_string(index), kit::At({0, 1}, {30, y}, {930, 70}));
  BoxNeed& box = row.GetObject().AddComponent<BoxNeed>();
  engine::TextFormat label = Caption(kit::type::kSecondary, true);
  kit::Label(row.GetObject(), "Label", need.icon + " " + need.description, kit::At({0, 0.5f}, {0, 0}, {330, 64}), label,
             kit::Hex(kit::colour::kTextOnCream));
  kit::BarParts bar = kit::Bar(row.GetObject(), "Meter", kit::At({0, 0.5f}, {340, 0}, {520, 46}), Tone::Green);
  box.meter = bar.bar;
  box.fillImage = bar.fill;
  engine::Text& arrow = kit::Icon(row.GetObject(), "Arrow", "arrow-up", kit::At({0, 0.5f}, {870, 0}, {56, 56}));
  box.arrowChange = &arrow;
  box.arrowChangeRT = &arrow.Rect();
  // The two ends of the arrow's travel, 10 apart; it is built standing on the left one.
  box.positionLeft = {870, 0};
  box.positionRight = {880, 0};
  // Fully transparent at first, so a fresh row shows no change until something gives the arrow a
  // visible colour.
  arrow.SetColor(glm::vec4(1, 1, 1, 0));
  return box;
}

}  // namespace

// Builds the object tree once, hands the changing parts to PanelClient as pointers, gives it hooks
// for what it reads of the game, and last registers the panel with the UI manager. `w.tables` must
// be set, as the needs are read from it at once, and it must outlive the panel because hooks keep
// the pointer; `w.portraits` may be null. The returned component belongs to the panel's object.
PanelClient& BuildProfilePanel(engine::Object& canvasRoot, UIManager& ui, const DogPanelsWiring& w) {
  Panel& panel = MakePanel(canvasRoot, "PanelClient");
  panel.cullWorld = false;  // the dog shown stays in view above the card
  // The whole panel, arrows included, comes up from 1000 below its place. The fade is over at 0.25
  // s, before the slide ends at 0.4 s, so the last stretch is seen at full strength.
  panel.animationsShow = {{.animationType = Panel::AnimationType::Slide,
                           .fromPosition = {0, -1000},
                           .toPosition = {0, 0},
                           .animationEaseType = engine::Ease::OutCubic,
                           .animationTime = 0.4f},
                          {.fromAlpha = 0, .toAlpha = 1, .animationTime = 0.25f}};
  // Here the slide and the fade last equally long, so the panel has faded out just as it reaches
  // the bottom.
  panel.animationsHide = {{.animationType = Panel::AnimationType::Slide,
                           .fromPosition = {0, 0},
                           .toPosition = {0, -1000},
                           .animationEaseType = engine::Ease::InCubic,
                           .animationTime = 0.3f},
                          {.fromAlpha = 1, .toAlpha = 0, .animationTime = 0.3f}};
  engine::Object& o = panel.GetObject();
  PanelClient& profile = o.AddComponent<PanelClient>();
  // The callbacks below are stored and run long after this function has returned, so they capture
  // these pointers by value. The manager, the panel and the profile must therefore live as long as
  // the callbacks do.
  UIManager* manager = &ui;
  Panel* self = &panel;
  PanelClient* p = &profile;

  // The tint that deepens while a dog is stroked, behind everything.
  engine::ShapeStyle tint;
  // White faces, so that the colour set on the shape comes out as it is.
  tint.faceTop = tint.faceBottom = glm::vec4(1);
  engine::Shape& strokeBackground = kit::ShapeNode(o, "StrokeBackground", kit::Fill(), tint);
  strokeBackground.SetRaycastTarget(false);
  // Starts in the profile's stroke colour with zero alpha and switched off: deepening the tint is
  // then a matter of enabling it and raising the alpha. It takes no raycasts, or it would catch
  // the finger meant for the area below.
  strokeBackground.SetColor(
      glm::vec4(profile.strokeBackgroundColor.r, profile.strokeBackgroundColor.g, profile.strokeBackgroundColor.b, 0));
  strokeBackground.SetEnabled(false);
  profile.strokeBackground = &strokeBackground;
  // The world above the card takes the finger that strokes the dog.
  engine::ShapeStyle clear;
  // Nothing is drawn here, yet the shape takes raycasts. The arrows are made later in this
  // function because they stand inside this area and must lie above it to be pressed.
  clear.faceTop = clear.faceBottom = glm::vec4(0);
  kit::ShapeNode(o, "StrokeArea", kit::Fill({0, kCardTopY, 0, 0}), clear).SetRaycastTarget(true);

  // The card.
  engine::ShapeStyle cardStyle = kit::BoxStyle(kCardTop, kCardBottom, 56);
  cardStyle.outlineColour = kit::Hex(kit::colour::kInk);
  cardStyle.outlineWidth = kit::kLine;
  engine::Shape& card = kit::ShapeNode(
      o, "Card", kit::At({0.5f, 0}, {0, kCardInset}, {W - 2 * kCardInset, kCardTopY - kCardInset}), cardStyle);
  // The card catches touches itself, so a finger on its empty parts doesn't reach what lies
  // behind.
  card.SetRaycastTarget(true);
  profile.backgroundGradient = &card.GetObject().AddComponent<engine::UiGradient>();
  profile.backgroundGradient->SetAngle(-90);
  profile.color1 = kit::Hex(kCardTop);
  profile.color2 = kit::Hex(kCardBottom);
  // The paw pattern is optional: without the sprite no image comes back and the card keeps its
  // plain gradient.
  if (engine::Image* tile = kit::SpriteNode(card.GetObject(), "Paws", kit::Fill(), "tile-paws", true))
    tile->SetColor(glm::vec4(1, 1, 1, 0.08f));
  engine::Object& c = card.GetObject();
  const float cardHeight = kCardTopY - kCardInset;

  // The body scrolls: what the picture shows, then the needs and the mood below.
  kit::ScrollList body = kit::VerticalList(c, "Scroll", kit::Fill({0, 10, 0, 190}), {W - 2 * kCardInset, 1200});
  engine::ScrollRect* scroll = body.scroll;
  engine::RectTransform* content = body.content;
  // Returns the body to its top. The movement is stopped first, as a scroll still gliding would
  // carry the content away from the position just set.
  profile.resetScroll = [scroll, content] {
    scroll->StopMovement();
    content->SetAnchoredPosition({0, 0});
  };
  engine::Object& b = content->GetObject();

  // The thought bubble with the status under the thought.
  engine::ShapeStyle bubble = kit::BoxStyle(0xFFFFFF, 0xFFFFFF, 40);
  bubble.outlineColour = kit::Hex(kit::colour::kInk);
  bubble.outlineWidth = 4;
  engine::Shape& thought = kit::ShapeNode(b, "Thought", kit::At({0.5f, 1}, {0, -20}, {970, 148}), bubble);
  engine::TextFormat emoji = kit::OnCream(80);
  emoji.autoSize = false;
  profile.imageThoughts = &kit::Label(thought.GetObject(), "Emoji", "", kit::At({0, 0.5f}, {24, 0}, {112, 112}), emoji);
  engine::TextFormat thoughtText = Caption(kit::type::kBody + 4, true);
  thoughtText.bold = true;
  // The texts start at 160, past the emoji that ends at 24 + 112 = 136, and end at 950 inside the
  // 970 wide bubble.
  profile.textThoughts = &kit::Label(thought.GetObject(), "Text", "", kit::At({0, 1}, {160, -14}, {790, 70}),
                                     thoughtText, kit::Hex(kit::colour::kTextOnCream));
  profile.textStatus = &kit::Label(thought.GetObject(), "Status", "", kit::At({0, 0}, {160, 14}, {790, 50}),
                                   Caption(kit::type::kCaption, true), kit::Hex(kit::colour::kSecondary));

  // Age, sex and weight.
  const float row1 = -20 - 148 - 26;
  profile.textAge = &FigureTile(b, "Age", "AGE", kColumnsLeft, row1);
  profile.textSex = &FigureTile(b, "Sex", "SEX", kColumnsLeft + kColumn + kColumnGap, row1);
  profile.textWeight = &FigureTile(b, "Weight", "WEIGHT", kColumnsLeft + 2 * (kColumn + kColumnGap), row1);

  // The greeting.
  engine::TextFormat greeting = kit::OnCream(kit::type::kBody);
  // The greeting stands straight on the pink card, so it is white with a violet outline. Its
  // length varies, hence the wrapping and shrinking within 118.
  greeting.wrap = true;
  greeting.autoSize = true;
  greeting.outlineColor = kit::Hex(0x5A1A6E);
  greeting.outlineWidth = 0.12f;
  const float row2 = row1 - 128 - 14;
  profile.textBio = &kit::Label(b, "Bio", "", kit::At({0.5f, 1}, {0, row2}, {960, 118}), greeting, glm::vec4(1));

  // Trait, quirk and favourite.
  const float row3 = row2 - 118 - 16;
  TraitTileParts trait = TraitTile(b, "Trait", "TRAIT", kColumnsLeft, row3);
  TraitTileParts quirk = TraitTile(b, "Quirk", "QUIRK", kColumnsLeft + kColumn + kColumnGap, row3);
  TraitTileParts favourite = TraitTile(b, "Favourite", "FAVOURITE", kColumnsLeft + 2 * (kColumn + kColumnGap), row3);
  profile.imageTraitNeutral = trait.icon;
  profile.textTraitNeutral = trait.name;
  profile.imageTraitNegative = quirk.icon;
  profile.textTraitNegative = quirk.name;
  profile.imageFavouriteActivity = favourite.icon;
  profile.textFavouriteActivity = favourite.name;
  // The favourite's words may be longer than a single trait name, so this tile alone wraps and
  // shrinks them, down to size 20, to stay within its 56 high place.
  engine::TextFormat activity = favourite.name->Style();
  activity.fontSize = kit::type::kSecondary;
  activity.wrap = true;
  activity.autoSize = true;
  activity.minFontSize = 20;
  favourite.name->SetStyle(activity);

  // The needs and the mood.
  const float row4 = row3 - 250 - 26;
  // The rows are made once, from the table as it is now. `needRows` keeps the table's order, so a
  // row's index is the need's index.
  const std::vector<Need>& needs = w.tables->needs.needs;
  // 96 for the caption and top margin, 80 for each need and 90 for the mood at the foot. Four
  // needs, for example, give 96 + 320 + 90 = 506.
  const float needsHeight = 96 + 80 * static_cast<float>(needs.size()) + 90;
  engine::Shape& needsBox = kit::Box(b, "Needs", kit::At({0.5f, 1}, {0, row4}, {974, needsHeight}), 36);
  kit::Label(needsBox.GetObject(), "Caption", "NEEDS", kit::At({0.5f, 1}, {0, -14}, {400, 36}),
             kit::OnCream(kit::type::kChip), kit::Hex(kit::colour::kSecondary));
  for (size_t i = 0; i < needs.size(); ++i)
    profile.needRows.push_back(&NeedRow(needsBox.GetObject(), needs[i], static_cast<int>(i), -58 - 80.0f * i));
  // Anchored to the foot of the box, so the mood stays under the last need however many there are.
  engine::RectTransform& mood = kit::Node(needsBox.GetObject(), "Mood", kit::At({0, 0}, {30, 24}, {914, 64}));
  kit::Label(mood.GetObject(), "Label", "Mood", kit::At({0, 0.5f}, {0, 0}, {260, 60}), Caption(kit::type::kBody, true),
             kit::Hex(kit::colour::kTextOnCream));
  IndicatorMood& moodMeter = mood.GetObject().AddComponent<IndicatorMood>();
  kit::BarParts moodBar = kit::Bar(mood.GetObject(), "Meter", kit::At({0, 0.5f}, {340, 0}, {520, 46}), Tone::Green);
  moodBar.bar->hasGradient = true;
  // Colour stops along the meter's range: red when empty, yellow at half, green when full.
  moodBar.bar->gradient = {{0, kit::Hex(0xF04A3A)}, {0.5f, kit::Hex(0xFFC640)}, {1, kit::Hex(0x3CCB4A)}};
  moodMeter.meterMood = moodBar.bar;
  moodMeter.imageMood =
      &kit::Label(mood.GetObject(), "Face", "", kit::At({0, 0.5f}, {866, 0}, {64, 64}), kit::OnCream(48));
  // Ordered from the worst mood to the best, in the same direction as the meter's colours.
  moodMeter.moodSprites = {"😟", "🙂", "😄"};
  profile.moodIndicator = &moodMeter;
  // The scroll reaches as far as the content is high, so the height must cover the last box: with
  // four needs 746 + 506 + 30 = 1282, the 30 being a margin at the end.
  content->SetSizeDelta({W - 2 * kCardInset, -(row4 - needsHeight) + 30});

  // The head of the card: portrait, name, breed, close; over the scrolling body.
  engine::ShapeStyle ring;
  ring.radius = engine::ShapeStyle::kPill;
  ring.faceTop = kit::Hex(0xFFE89A);
  ring.faceBottom = kit::Hex(0xF2B43A);
  ring.outlineColour = kit::Hex(kit::colour::kInk);
  ring.outlineWidth = kit::kLine;
  ring.shadowColour = kit::Hex(kit::colour::kShadow, 0.35f);
  ring.shadowOffset = {0, -8};
  // The ring's top left corner is 150 above the card's edge, half its diameter, so its centre sits
  // right on the edge. It hangs on the card and not on the scrolled content, so it neither moves
  // nor gets cut with the body.
  engine::Shape& avatarRing =
      kit::ShapeNode(c, "Avatar", kit::At({0, 1}, {30, kAvatarDiameter / 2}, glm::vec2(kAvatarDiameter)), ring);
  engine::RectTransform& avatarWindow = kit::Node(avatarRing.GetObject(), "Window", kit::Fill({14, 14, 14, 14}));
  avatarWindow.GetObject().AddComponent<engine::Mask>();
  // The sky behind the dog is the same round shape in blue, without the outline and shadow that
  // the ring around it already has.
  engine::ShapeStyle windowShape = ring;
  windowShape.faceTop = kit::Hex(0xA8E4F0);
  windowShape.faceBottom = kit::Hex(0x5BB8D6);
  windowShape.outlineWidth = 0;
  windowShape.shadowColour = glm::vec4(0);
  kit::ShapeNode(avatarWindow.GetObject(), "Sky", kit::Fill(), windowShape);
  engine::RectTransform& avatarImage = kit::Node(avatarWindow.GetObject(), "Portrait", kit::Fill());
  // Has no sprite yet; the `showAvatar` hook sets it for the guest on show.
  profile.imageAvatar = &avatarImage.GetObject().AddComponent<engine::Image>();
  profile.imageAvatar->SetRaycastTarget(false);
  engine::Shape& tag =
      kit::Tag(c, "YourDog", kit::At({0, 1}, {52, -kAvatarDiameter / 2 + 20}, {256, 56}), "YOUR DOG", "heart");
  // The whole tag is kept, not its label, so that plate, heart and words can be shown or hidden
  // together.
  profile.indicatorYourClient = &tag.GetObject();
  engine::TextFormat nameFormat = kit::OnColour(kit::type::kTitle + 6, 0x4A1050);
  nameFormat.align = engine::TextAlign::kLeft;
  nameFormat.richText = false;  // the player's own name, as typed
  profile.textName = &kit::Label(c, "Name", "", kit::At({0, 1}, {360, -16}, {540, 96}), nameFormat);
  // The button's own label is left empty, as the breed needs an uneven place: the 92 kept free at
  // the right hold the info icon, 64 wide and 16 from the edge. The lip's height is left out
  // below, which centres the word on the face.
  kit::ButtonParts breedButton = kit::ToneButton(c, "ButtonBreed", kit::At({0, 1}, {370, -112}, {400, 104}),
                                                 Tone::Purple, "", [p] { p->SetBreedInfo(); });
  engine::TextFormat breedLabel = kit::OnColour(kit::type::kButton, kit::ColoursOf(Tone::Purple).line);
  profile.textInfo = &kit::Label(*breedButton.object, "Breed", "", kit::Fill({18, kit::kLip, 92, 0}), breedLabel);
  kit::Icon(*breedButton.object, "Info", "info", kit::At({1, 0.5f}, {-16, kit::kLip / 2}, {64, 64}));
  // On the card's top edge, 80 in from its right side. The main screen was hidden when the profile
  // opened, so closing has to show it again.
  kit::CloseButton(c, {W - 2 * kCardInset - 80, cardHeight}, [manager, self] {
    manager->Hide(self);
    manager->Show(manager->panelInGame);
  });
  (void)kNameHighlight;

  // The arrows at the sides of the world.
  kit::ButtonParts previous = kit::RoundButton(o, "ButtonPrevious", {83, kArrowY}, kArrowDiameter, Tone::Blue,
                                               "arrow-left", {}, [p] { p->SwitchDog(-1); });
  kit::ButtonParts next = kit::RoundButton(o, "ButtonNext", {W - 83, kArrowY}, kArrowDiameter, Tone::Blue,
                                           "arrow-right", {}, [p] { p->SwitchDog(1); });
  profile.buttonPrevious = previous.object;
  profile.buttonNext = next.object;
  profile.buttonPreviousAnimate = previous.animate;
  profile.buttonNextAnimate = next.animate;

  // The stroke hint: a hand that swings over the dog with its words.
  engine::RectTransform& hint = kit::Node(o, "StrokeHint", kit::Centre({430, 1460}, {10, 10}));
  profile.groupStroke = &hint.GetObject().AddComponent<engine::CanvasGroup>();
  // Without this the hint would take the very stroke it asks for, as it lies over the stroke area.
  profile.groupStroke->SetBlocksRaycasts(false);
  engine::Text& paw = kit::Icon(hint.GetObject(), "Paw", "hand", kit::Centre({5, 5}, {150, 150}));
  profile.pawRT = &paw.Rect();
  engine::TextFormat hintText = kit::OnColour(kit::type::kHeading);
  engine::Text& words = kit::Label(hint.GetObject(), "Words", "Stroke me!", kit::Centre({5, 5}, {360, 70}), hintText);
  profile.strokeTextRT = &words.Rect();
  hint.GetObject().SetActive(false);

  // What the profile reads of the game.
  const GameTables* tables = w.tables;
  scenes::PortraitLibrary* portraits = w.portraits;
  // Hands out a reference, so the fallback is a static empty list that outlives the call. The
  // written return type matters: a deduced one would drop the reference and return a copy.
  profile.hooks.pool = []() -> const std::vector<Client*>& {
    static const std::vector<Client*> kNone;
    return ClientManager::instance != nullptr ? ClientManager::instance->clientPool : kNone;
  };
  profile.hooks.roomCount = [] { return static_cast<int>(Generator::generators.size()); };
  // The generators are read at each call, so rooms added later count as well. An index past the
  // end gives an empty text: with three generators, 2 reads the last and 3 gives nothing. The
  // index is expected to be zero or more.
  profile.hooks.activityVerb = [](int room) {
    return room < static_cast<int>(Generator::generators.size()) ? Generator::generators[room]->activityVerb : "";
  };
  profile.hooks.favouriteText = [tables](int room) {
    return room < static_cast<int>(tables->clientBioFavourite.size()) ? tables->clientBioFavourite[room] : "";
  };
  profile.hooks.favouriteIcon = [](int room) {
    return room < static_cast<int>(Generator::generators.size()) ? kit::IconMarkup(Generator::generators[room]->icon)
                                                                 : std::string();
  };
  // Without a portrait library the image is left as it was. Otherwise the picture is looked up by
  // the dog's class and variation.
  profile.hooks.showAvatar = [tables, portraits](engine::Image& avatar, const Client& client) {
    if (portraits == nullptr) return;
    avatar.SetSprite(portraits->Get(PortraitKey(*tables, client.dog.typeClass, client.dog.typeVariation),
                                    scenes::PortraitSize::Avatar));
  };
  // A null client is stored as it comes, which leaves no guest in focus.
  profile.hooks.setFocus = [](Client* client) {
    if (ClientManager::instance != nullptr) ClientManager::instance->clientInFocus = client;
  };
  // The counterpart of the close button: the main screen goes before the profile comes.
  profile.hooks.show = [manager, self] {
    manager->Hide(manager->panelInGame);
    manager->Show(self);
  };
  // The focus on the previous guest is cancelled before the new one starts, so stepping through
  // the guests hands the camera from one to the next.
  profile.hooks.follow = [](Client& client, glm::vec3 offset) {
    if (CameraController* camera = CameraController::instance) {
      camera->CancelClientFocus();
      camera->StartClientFocus(client.GetTransform(), offset);
    }
  };
  profile.hooks.showBreed = [manager, self](int breed) { OpenBreedPage(*manager, breed, self); };
  profile.hooks.randomBit = [] { return engine::World::Current().GetRandom().Range(0, 2); };
  // The flag is kept in the cache under one key shared with the hook below, and reads as false
  // until it has been saved.
  profile.hooks.strokeDone = [] { return Cache::LoadBool(PanelClient::kStrokeDoneKey, false); };
  profile.hooks.saveStrokeDone = [] { Cache::SaveBool(PanelClient::kStrokeDoneKey, true); };
  profile.hooks.emojiPicture = [](const std::string& name) {
    return std::string(IndicatorManager::ThoughtEmoji(name));
  };
  profile.hooks.traitIcon = [](const Trait& trait) { return trait.icon; };
  // Runs for whichever guest leaves. The check comes first because showing the main screen with
  // the profile closed would bring it up over whatever panel is open then.
  profile.onGuestLeft = [manager, self](Client&) {
    if (!UIManager::IsOpen(self)) return;
    manager->Hide(self);
    manager->Show(manager->panelInGame);
  };

  // The manager is given the complete list: the panels it already holds, copied, with this one at
  // the end.
  std::vector<Panel*> panels = ui.allPanels;
  panels.push_back(&panel);
  ui.AdoptPanels(std::move(panels));
  ui.panelClient = &panel;
  return profile;
}

}  // namespace paw::panels
