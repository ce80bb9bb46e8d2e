// The DOGS panel: the bone plaque over the ADD YOUR DOG and BREEDS tabs. BREEDS is a well of breed cards,
// three to a row, each with an info button that opens the breed's page. ADD YOUR DOG is the creator: the
// stage tabs, the dog's live preview on its light, the page of the current stage (breed tiles and coat
// colours, the age slider, the sex switch, trait and quirk chips, the name field) and the next button; then
// the summary book, whose cover turns to show the dog's photo and details, with the add and edit buttons.
// Where the hotel has no place for another own dog, the page says why instead.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/common.hpp>

#include "engine/anim/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/collection/card.h"
#include "game/collection/card_progress_rules.h"
#include "game/collection/card_rules.h"
#include "game/core/cache.h"
#include "game/core/game_manager.h"
#include "game/core/plain_text.h"
#include "game/presentation/audio_manager.h"
#include "game/presentation/bonus_overlay.h"
#include "game/tables/game_tables.h"
#include "game/ui/button_animate.h"
#include "game/ui/panel.h"
#include "game/ui/panel_add_dogs.h"
#include "game/ui/panel_breed.h"
#include "game/ui/panel_client.h"
#include "game/ui/tab_pages.h"
#include "game/ui/ui_manager.h"
#include "game/world/camera_controller.h"
#include "game/world/client.h"
#include "game/world/client_manager.h"
#include "game/world/saved_guests.h"
#include "platform/word_filter.h"
#include "scenes/hud/main_screen.h"
#include "scenes/kit/dog_preview.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/portraits.h"
#include "scenes/kit/tab_pages_view.h"
#include "scenes/panels/dog_panels.h"
#include "scenes/panels/progression_panels.h"

namespace paw::panels {
namespace {

using kit::Tone;
// Builds the panel where the player browses breeds and makes a dog of their own, then wires it to
// the game. PanelAddDogs keeps the choices and the flow; the code here creates the objects, fills
// that component's pointers and gives it hooks. A tap calls the creator, which calls back through
// hooks such as showPreview, previewAge and takePhoto to restyle the parts kept in CreatorView.
// The builders run in order: tabs, gallery, stages, summary, hooks, and last the first tab
// selection. The hooks keep plain pointers to the tables, the hub and the audio, so these must
// outlive the panel.
constexpr float W = kit::kScreenWidth;
constexpr float H = kit::kScreenHeight;
constexpr float kTabsFromTop = 392;
constexpr glm::vec2 kTabsSize{940, 112};
constexpr float kPagesTop = 470, kPagesBottom = 1740;  // from the top of the screen
// 1740 - 470 = 1270, the height within which the creator's parts below are measured.
constexpr float kPageHeight = kPagesBottom - kPagesTop;
// The creator's two looks, and the gallery's.
constexpr uint32_t kCreatorTop = 0x2FB8C9, kCreatorBottom = 0x1A5FA8;
constexpr uint32_t kBreedsTop = 0x2AA7B8, kBreedsBottom = 0x173F9E;
// The gallery: three cards a row.
constexpr float kCardScale = 0.9f;
constexpr float kCardStepX = 338, kCardStepY = 412;
// The creator's parts, from the page's top.
constexpr float kStageTabsY = 46;
constexpr glm::vec2 kSummarySize{860, 930};
constexpr float kSummaryLift = 160;
constexpr glm::vec2 kStageTabSize{140, 70};
constexpr float kPreviewTop = 96, kPreviewHeight = 430;
// The preview ends at 96 + 430 = 526, so the stage page starts 14 below it and ends at 1070. On
// the 1270 high page that leaves 200 for the NEXT button, which is 160 high and stands 20 above
// the foot. Change these numbers together.
constexpr float kStageTop = 540, kStageHeight = 530;
constexpr glm::vec2 kNextSize{560, 160};
constexpr glm::vec2 kPreviewPhoto{400, 400};
// The preview's light at the three ages, and the puppy's and old dog's proportions.
constexpr glm::vec4 kLightPuppy{1.0f, 0.93f, 0.8f, 1}, kLightPeak{1, 1, 1, 1}, kLightOld{0.86f, 0.86f, 0.95f, 1};
constexpr glm::vec2 kScalePuppy{0.62f, 0.7f}, kScaleOld{1.0f, 0.94f};
// The summary photo's camera from the dog's eyes (model units, the dog facing it) and its field of view
// (degrees), for a grown dog and for a puppy.
constexpr glm::vec3 kPhotoFromEyes{0, -0.1f, 4.4f}, kPhotoFromEyesPuppy{0, -0.05f, 3.6f};
constexpr float kPhotoView = 24, kPhotoViewPuppy = 20;

// A choice button together with the index it stands for. The value is a breed index from 1, or a
// coat or trait index from 0, and RefreshChoices compares it with the creator's matching index to
// find the chosen tile. Tiles are copied into the vectors, which is fine as they just point to
// parts owned by the scene.
struct Tile {
  kit::ButtonParts button;
  engine::Text* label = nullptr;
  int value = 0;
};

// The creator's view: what the panel's hooks restyle.
struct CreatorView {
  std::vector<Tile> breeds;  // one a breed, from index 1
  std::vector<Tile> colours;
  std::vector<Tile> neutral, negative;
  engine::Image* previewPhoto = nullptr;  // the portrait, while the live dog cannot be drawn
  engine::RawImage* previewView = nullptr;
  kit::DogPreview* preview = nullptr;
  engine::Shape* previewLight = nullptr;
  engine::Image* summaryPhoto = nullptr;  // the portrait, while the live dog cannot be drawn
  engine::RawImage* summaryView = nullptr;
  kit::DogPreview* photo = nullptr;
  // Runs in step with cardViews: entry k of both belongs to the same gallery slot, so the two must
  // be filled together.
  std::vector<kit::CardParts> cards;
  std::vector<Card*> cardViews;  // what each gallery card stands for: its breed's card, for the info button
  // Null when the sheet has no object called "Background"; colourTabs then leaves the colours
  // alone.
  engine::Shape* sheet = nullptr;
};

// Text that wraps and shrinks from the given size down to 18 to fit its box.
engine::TextFormat Small(float size) {
  engine::TextFormat f = kit::OnCream(size);
  f.wrap = true;
  f.autoSize = true;
  f.minFontSize = 18;
  return f;
}

// The height goes into the style, so it has to match the height the tile was built with: 118 for
// breeds, 110 for coats and 96 for traits. If a tile's size changes, the number passed in
// RefreshChoices must change too.
void SetTone(kit::ButtonParts& parts, Tone tone, float height) {
  if (parts.face != nullptr) parts.face->SetStyle(kit::ButtonStyle(tone, height));
}

// Gathers what one gallery card shows: the fixed facts from the breed's table entry, and the level
// and progress worked out from how many of its cards the player holds. It changes no game state.
kit::CardData GalleryCard(const GameTables& tables, int breed, const CardCollection& cards, bool unlocked) {
  const BreedType& type = tables.types[breed];
  kit::CardData data;
  // A card type other than epic or rare gets the common look.
  data.look = type.cardType == CardType::BreedEpic   ? kit::CardLook::Epic
              : type.cardType == CardType::BreedRare ? kit::CardLook::Rare
                                                     : kit::CardLook::Common;
  data.name = type.info.name;
  data.caption = type.info.origin;
  data.portrait = PortraitKey(tables, breed, 0);
  data.locked = !unlocked;
  const int count = GetCardCount(cards, type.cardID);
  for (const CardTypeClass& kind : tables.cardTypes) {
    // Card types of another kind, or without milestones, are passed over. If none is left, the
    // level, progress and step keep the defaults of CardData.
    if (kind.type != type.cardType || kind.milestones.empty()) continue;
    const CardProgress progress = CardMilestoneProgress(kind.milestones, count);
    data.level = progress.newLevel;
    data.completed = IsCardCompleted(kind, count);
    data.progress = progress.newSegment.value;
    data.step = progress.newSegment.step;
  }
  // A breed that no card brings says what does.
  if (!unlocked && type.unlockMethod == UnlockMethod::DailyStreak) {
    // While such a breed is locked this replaces the origin: a requirement of 7 gives "DAY 7 LOGIN
    // REWARD". The step goes back to 0, undoing what the milestones wrote, since collecting cards
    // does not bring this breed. Once it is unlocked the origin shows again.
    data.caption = "DAY " + std::to_string(type.typeDailyStreakRequirement) + " LOGIN REWARD";
    data.step = 0;
  } else if (!unlocked && type.unlockMethod == UnlockMethod::Prestige) {
    data.caption = "HOTEL LEVEL " + std::to_string(type.typePrestige);
    data.step = 0;
  }
  return data;
}

// Makes one empty card for each breed up front. Which breed a card shows is decided later by the
// fillGallery hook, so the order can change without building anything again.
void BuildGalleryPage(engine::Object& page, UIManager& ui, Panel& self, PanelAddDogs& creator,
                      const std::shared_ptr<CreatorView>& view, const GameTables& tables) {
  kit::Well(page, "Well", kit::Fill({16, 10, 16, 0}), 0.4f);
  // Entry 0 of the types is not offered as a breed, so there is one card fewer than there are
  // entries.
  const int count = static_cast<int>(tables.types.size()) - 1;
  // Rounds up, so a part-filled last row still gets its space: 7 breeds give 9 / 3 = 3 rows, and a
  // content height of 30 + 412 * 3 = 1266.
  const int rows = (count + 2) / 3;
  kit::ScrollList list = kit::VerticalList(page, "Breeds", kit::Fill({16, 16, 16, 6}),
                                           {W - 32, 30 + kCardStepY * static_cast<float>(rows)});
  engine::ScrollRect* scroll = list.scroll;
  engine::RectTransform* content = list.content;
  // The motion is stopped first, because a swipe still gliding would carry the content away from
  // the top again.
  creator.resetGalleryScroll = [scroll, content] {
    scroll->StopMovement();
    content->SetAnchoredPosition({0, 0});
  };
  creator.breedsScrollerContent = &content->GetObject();
  UIManager* manager = &ui;
  Panel* panel = &self;
  CreatorView* v = view.get();
  for (int k = 0; k < count; ++k) {
    // The middle of the card, with k % 3 - 1 giving -1, 0 or 1 for the left, middle and right
    // column. Card 4 is in the middle column of row 1, so its y is -20 - 412 - 206 = -638.
    const float x = (W - 32) / 2 + kCardStepX * static_cast<float>(k % 3 - 1);
    const int row = k / 3;
    const float y = -20 - kCardStepY * static_cast<float>(row) - kCardStepY / 2;
    // The place is anchored at the content's top left, so half the card's size is taken off to
    // turn the middle into a corner.
    engine::RectTransform& slot =
        kit::Node(content->GetObject(), "Card" + std::to_string(k),
                  kit::At({0, 1}, {x - kit::kCardSize.x / 2, y + kit::kCardSize.y / 2}, kit::kCardSize));
    slot.GetObject().GetTransform().SetLocalScale({kCardScale, kCardScale, 1});
    // Starts with blank data; fillGallery writes the real content.
    kit::CardParts card = kit::Card(slot.GetObject(), "View", kit::Fill(), kit::CardData{});
    // A long origin shrinks onto its one line.
    engine::TextFormat origin = card.caption->Style();
    origin.wrap = false;
    origin.autoSize = true;
    origin.minFontSize = 16;
    card.caption->SetStyle(origin);
    // The info button opens the breed's page, which comes back here.
    Card& info = card.object->AddComponent<Card>();
    info.origin = Card::Origin::Breeds;
    info.hooks.showBreed = [manager, panel](int breed) { OpenBreedPage(*manager, breed, panel); };
    // The callback reads the card's ID when tapped, not now. That is why one button goes on
    // working after fillGallery gives the card another breed.
    kit::RoundButton(*card.object, "ButtonInfo", {282, 402}, 72, Tone::Blue, "info", {},
                     [c = &info] { c->ShowBreed(); });
    view->cardViews.push_back(&info);
    view->cards.push_back(card);
  }
  const GameTables* t = &tables;
  // The order lists breed indices, and card k shows order[k]. With {3, 1} the first card shows
  // breed 3, the second breed 1, and the rest are hidden. Entries beyond the number of cards are
  // left out.
  creator.hooks.fillGallery = [v, t](const std::vector<int>& order) {
    const ClientManager* clients = ClientManager::instance;
    // Stands in when there is no client manager. It is static so that it is still there for the
    // reference below on each call.
    static const CardCollection kNone;
    const CardCollection& cards = clients != nullptr ? clients->Cards() : kNone;
    for (size_t k = 0; k < v->cards.size(); ++k) {
      const bool shown = k < order.size();
      // The slot is switched, not the card inside it, since the slot is what takes up the place in
      // the grid.
      v->cards[k].object->Parent()->SetActive(shown);
      if (!shown) continue;
      const int breed = order[k];
      v->cardViews[k]->ID = t->types[static_cast<size_t>(breed)].cardID;
      // Without a client manager the gallery shows its breeds as locked.
      const bool unlocked = clients != nullptr && clients->IsUnlocked(breed);
      kit::ShowCard(v->cards[k], GalleryCard(*t, breed, cards, unlocked));
    }
  };
}

// The live dog moves with the breed's own animations, which its pooled dogs carry; null without them.
const engine::AnimatorController* BreedController(int breed) {
  // Takes the controller from the first pooled dog of this breed that has one. The pool is
  // searched again at each call, so a breed whose dogs join the pool later is found then.
  if (const ClientManager* clients = ClientManager::instance)
    for (const Client* dog : clients->clientPool)
      if (dog->dog.typeClass == breed && dog->animator != nullptr && dog->animator->Controller() != nullptr)
        return dog->animator->Controller();
  // Callers take null as the sign to show the flat portrait instead of the live dog.
  return nullptr;
}

// A chip: a cream tile with a label that turns gold when chosen.
Tile Chip(engine::Object& parent, std::string name, const kit::Place& place, std::string text,
          std::function<void()> onClick) {
  // The button gets no text of its own; a separate label is laid over it because it needs the
  // wrapping, shrinking style. The value stays 0 here, and the caller sets it.
  Tile tile;
  tile.button = kit::ToneButton(parent, std::move(name), place, Tone::Cream, "", std::move(onClick));
  tile.label = &kit::Label(*tile.button.object, "Text", std::move(text), kit::Fill({10, kit::kLip, 10, 4}),
                           Small(kit::type::kCaption), kit::Hex(kit::colour::kTextOnCream));
  return tile;
}

// Lays out the scrolling breed tiles, four to a row, with the three coat swatches in a fixed strip
// below them. The tiles come out without names or tones, which RefreshChoices fills in later.
void BuildBreedStage(engine::Object& page, PanelAddDogs& creator, CreatorView& view, const GameTables& tables,
                     scenes::PortraitLibrary* portraits) {
  PanelAddDogs* c = &creator;
  const int count = static_cast<int>(tables.types.size()) - 1;
  constexpr float kTileW = 238, kTileH = 118, kGap = 12;
  // Rounds up as in the gallery: 9 breeds give 12 / 4 = 3 rows, and a content height of 130 * 3 +
  // 10 = 400.
  const int rows = (count + 3) / 4;
  kit::ScrollList list = kit::VerticalList(page, "BreedList", kit::Fill({20, 140, 20, 0}),
                                           {W - 80, (kTileH + kGap) * static_cast<float>(rows) + 10});
  for (int i = 0; i < count; ++i) {
    // Columns are 250 apart and rows 130. Tile 5 is column 1 of row 1, which puts its corner at
    // 254 across and 134 down.
    const float x = 4 + (kTileW + kGap) * static_cast<float>(i % 4);
    const int row = i / 4;
    const float y = -4 - (kTileH + kGap) * static_cast<float>(row);
    Tile tile = Chip(list.content->GetObject(), "Breed" + std::to_string(i + 1),
                     kit::At({0, 1}, {x, y}, {kTileW, kTileH}), "", [c, i] {
                       // The position passed here counts from 0, while the tile's value and its
                       // portrait use the index into the types, one higher: the first tile is
                       // position 0 and types[1]. The breed is selected first, then its coats are
                       // shown.
                       c->SelectCharacter(i);
                       c->ShowVariations(i);
                     });
    // The name beside the portrait.
    tile.label->GetObject().SetActive(false);
    engine::TextFormat entry = Small(kit::type::kCaption);
    entry.align = engine::TextAlign::kLeft;
    entry.wrap = false;  // one word a line (EntryLines), shrunk until the longest fits
    tile.label = &kit::Label(*tile.button.object, "Entry", "",
                             kit::At({0, 0.5f}, {104, kit::kLip / 2}, {kTileW - 114, kTileH - 30}), entry,
                             kit::Hex(kit::colour::kTextOnCream));
    engine::RectTransform& avatar =
        kit::Node(*tile.button.object, "Avatar", kit::At({0, 0.5f}, {8, kit::kLip / 2}, {92, 92}));
    auto& image = avatar.GetObject().AddComponent<engine::Image>();
    // The portrait lies over the button, so it must not catch the tap meant for the tile.
    image.SetRaycastTarget(false);
    // Without a portrait library the image is left without a picture, and the tile still works.
    if (portraits != nullptr)
      image.SetSprite(portraits->Get(PortraitKey(tables, i + 1, 0), scenes::PortraitSize::Small));
    tile.value = i + 1;
    view.breeds.push_back(tile);
  }
  // The chosen breed's coats.
  kit::Label(page, "ColoursCaption", "COLOUR", kit::At({0, 0}, {40, 78}, {200, 40}),
             kit::OnColour(kit::type::kCaption));
  // Three swatches are made whatever the breed, at 240, 500 and 760 across. RefreshChoices hides
  // those the chosen breed has no coat for, so up to three coats can be picked.
  for (int v = 0; v < 3; ++v) {
    Tile swatch = Chip(page, "Colour" + std::to_string(v), kit::At({0, 0}, {240 + 260.0f * v, 20}, {250, 110}), "",
                       [c, v] { c->SetVariation(v); });
    swatch.value = v;
    view.colours.push_back(swatch);
  }
}

// Both lists go through one local function, so the traits and the quirks differ in their start
// height, their caption and the setter they call.
void BuildTraitStage(engine::Object& page, PanelAddDogs& creator, CreatorView& view, const GameTables& tables) {
  PanelAddDogs* c = &creator;
  constexpr float kChipW = 238, kChipH = 96, kGap = 12;
  auto grid = [&](const std::vector<Trait>& traits, std::vector<Tile>& into, float top, const char* caption,
                  bool neutral) {
    kit::Label(page, std::string(caption) + "Caption", caption, kit::At({0, 1}, {40, -top}, {400, 40}),
               kit::OnColour(kit::type::kCaption));
    for (size_t i = 0; i < traits.size(); ++i) {
      const float x = 42 + (kChipW + kGap) * static_cast<float>(i % 4);
      const size_t row = i / 4;
      // Under its caption each list has rows 108 apart. For the quirks, which start at 270, chip 5
      // sits in row 1 at -270 - 44 - 108 = -422, and in column 1 at 42 + 250 = 292 across.
      const float y = -top - 44 - (kChipH + kGap) * static_cast<float>(row);
      const int index = static_cast<int>(i);
      // The tap's callback captures its values by copy, because it runs long after the local
      // function and its parameters are gone.
      Tile chip = Chip(page, std::string(caption) + std::to_string(i), kit::At({0, 1}, {x, y}, {kChipW, kChipH}),
                       traits[i].icon + " " + traits[i].name, [c, index, neutral] {
                         if (neutral)
                           c->SetNeutralTrait(index);
                         else
                           c->SetNegativeTrait(index);
                         // The tiles change tone in RefreshChoices, so a tap asks for it once the
                         // new index is stored. The hook is checked because BuildAddDogsPanel sets
                         // it later than these chips are made.
                         if (c->refreshChoices) c->refreshChoices();
                       });
      chip.value = index;
      into.push_back(chip);
    }
  };
  // The start heights leave room for two rows in each list: the traits end at 44 + 108 + 96 = 248,
  // before the quirks at 270, and the quirks end at 518 within the 530 high page. More than 8
  // entries in a list would run past that.
  grid(tables.traits.traitsNeutral, view.neutral, 0, "TRAIT", true);
  grid(tables.traits.traitsNegative, view.negative, 270, "QUIRK", false);
}

// A breed's entry with each word of its name on a line of its own, so that a long name shrinks to fit its
// tile instead of breaking inside a word.
std::string EntryLines(const BreedType& breed, bool unlocked) {
  std::string text = BreedEntryText(breed, unlocked);
  // Limits the replacement to the leading name and never past the end of the text. With "Great
  // Dane" in front, the space at position 5 becomes a line break, while spaces after the tenth
  // character stay as they are.
  const size_t nameEnd = std::min(breed.name.size(), text.size());
  std::replace(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(nameEnd), ' ', '\n');
  return text;
}

// Restyles the tiles from the creator's choices.
void RefreshChoices(PanelAddDogs& creator, CreatorView& view, const GameTables& tables) {
  // Reads the four indices from the creator and restyles everything from them, keeping no state of
  // its own. It can therefore be called after a change to one choice or several.
  const ClientManager* clients = ClientManager::instance;
  for (Tile& tile : view.breeds) {
    // Without a client manager the tiles count as unlocked, so the creator can still be used.
    const bool unlocked = clients == nullptr || clients->IsUnlocked(tile.value);
    const bool chosen = tile.value == creator.characterIndex;
    tile.label->SetText(EntryLines(tables.types[tile.value], unlocked));
    tile.button.button->SetInteractable(unlocked);
    // The order of the tests matters: the chosen breed is gold even when it is locked, an open one
    // cream, and a locked one grey.
    SetTone(tile.button, chosen ? Tone::Gold : unlocked ? Tone::Cream : Tone::Grey, 118);
  }
  // characterIndex has to be a valid index into the types before this runs.
  const BreedType& breed = tables.types[creator.characterIndex];
  for (Tile& tile : view.colours) {
    // A breed with two coats shows swatches 0 and 1 and hides swatch 2. The hidden one is skipped,
    // because there is no variation to read its name from.
    const bool shown = tile.value < static_cast<int>(breed.variations.size());
    tile.button.object->SetActive(shown);
    if (!shown) continue;
    tile.label->SetText(breed.variations[tile.value].name);
    SetTone(tile.button, tile.value == creator.variationIndex ? Tone::Gold : Tone::Cream, 110);
  }
  for (Tile& tile : view.neutral)
    SetTone(tile.button, tile.value == creator.neutralTraitIndex ? Tone::Gold : Tone::Cream, 96);
  for (Tile& tile : view.negative)
    SetTone(tile.button, tile.value == creator.negativeTraitIndex ? Tone::Gold : Tone::Cream, 96);
}

// Builds the book as two full-size sheets, the open page first and the cover after it, so the
// cover lies on top. The creator receives pointers to the book, both sheets and the texts, and is
// the one that turns and fills them.
void BuildSummary(engine::Object& parent, PanelAddDogs& creator, CreatorView& view, const std::filesystem::path& dogs) {
  // The book flies in to rest 100 below the middle of its place, which is lifted so that the book stands
  // midway between the tabs and the add and edit buttons, clear of both.
  engine::RectTransform& place =
      kit::Node(parent, "SummaryPlace", kit::At({0.5f, 0.5f}, {0, kSummaryLift}, kSummarySize));
  engine::RectTransform& book = kit::Node(place.GetObject(), "Summary", kit::At({0.5f, 0.5f}, {0, -100}, kSummarySize));
  engine::Object& b = book.GetObject();
  b.AddComponent<engine::CanvasGroup>();
  creator.groupSummary = &b;
  // The open page: the photo and the six details.
  engine::Shape& left = kit::Box(b, "PageLeft", kit::Fill(), 48);
  creator.summaryPageLeft = &left.Rect();
  // BuildAddDogsPanel fetches this group without a null check to set the page's alpha, so it has
  // to be added here.
  left.GetObject().AddComponent<engine::CanvasGroup>();
  engine::Object& l = left.GetObject();
  engine::ShapeStyle frame = kit::BoxStyle(0xA8E4F0, 0x5BB8D6, 40);
  frame.outlineColour = kit::Hex(kit::colour::kInk);
  frame.outlineWidth = kit::kLine;
  engine::Shape& photoFrame = kit::ShapeNode(l, "Photo", kit::At({0.5f, 1}, {0, -36}, {400, 400}), frame);
  engine::RectTransform& photo = kit::Node(photoFrame.GetObject(), "Picture", kit::Fill({10, 10, 10, 10}));
  // The portrait and the live view below fill the same frame. The takePhoto hook switches on one
  // of them and switches off the other.
  view.summaryPhoto = &photo.GetObject().AddComponent<engine::Image>();
  view.summaryPhoto->SetRaycastTarget(false);
  // The photo is the live dog seen close up, still, a little turned toward the camera.
  engine::RectTransform& live = kit::Node(photoFrame.GetObject(), "Dog3D", kit::Fill({10, 10, 10, 10}));
  view.summaryView = &live.GetObject().AddComponent<engine::RawImage>();
  view.summaryView->SetRaycastTarget(false);
  // The preview takes a reference to the animator, so the animator is added to the object before
  // it.
  auto& animator = live.GetObject().AddComponent<engine::Animator>();
  view.photo = &live.GetObject().AddComponent<kit::DogPreview>(dogs, *view.summaryView, animator);
  view.photo->turntable = false;
  view.photo->popIn = false;
  view.photo->facing = -20;
  view.photo->cameraTurn = {4.5f, 180, 0};
  // Steps from the dogs' folder to the one beside it: "models/dogs" becomes
  // "models/props/photo-scene.prop".
  view.photo->backdrop = dogs.parent_path() / "props" / "photo-scene.prop";
  engine::TextFormat nameFormat = kit::OnCream(kit::type::kTitle);
  nameFormat.richText = false;  // the player's own name, as typed
  creator.textSummaryName = &kit::Label(l, "Name", "", kit::At({0.5f, 1}, {0, -448}, {760, 80}), nameFormat,
                                        kit::Hex(kit::colour::kTextOnCream));
  // Pairs a caption with the address of the creator's pointer, so the loop below can make each
  // label and store it in its field in one step. A new detail needs just one more entry.
  struct Line {
    const char* caption;
    engine::Text** text;
  };
  const Line lines[] = {{"BREED", &creator.textSummaryBreed},
                        {"COLOUR", &creator.textSummaryVariation},
                        {"SEX", &creator.textSummarySex},
                        {"AGE", &creator.textSummaryAge},
                        {"TRAITS", &creator.textSummaryTraits}};
  for (size_t i = 0; i < std::size(lines); ++i) {
    // Rows are 64 apart: the first is at -534 and the fifth at -534 - 256 = -790. With a height of
    // 60 that one ends at 850, inside the 930 high page.
    const float y = -534 - 64.0f * static_cast<float>(i);
    engine::TextFormat caption = kit::OnCream(kit::type::kCaption);
    caption.align = engine::TextAlign::kRight;
    kit::Label(l, std::string(lines[i].caption) + "Caption", lines[i].caption, kit::At({0, 1}, {40, y}, {250, 60}),
               caption, kit::Hex(kit::colour::kSecondary));
    engine::TextFormat value = kit::OnCream(kit::type::kBody);
    value.align = engine::TextAlign::kLeft;
    // Long values, such as a pair of trait names, shrink to stay on their 500 wide line.
    value.autoSize = true;
    *lines[i].text = &kit::Label(l, std::string(lines[i].caption), "", kit::At({0, 1}, {320, y}, {500, 60}), value,
                                 kit::Hex(kit::colour::kTextOnCream));
  }
  // The cover, which turns away.
  engine::ShapeStyle coverStyle = kit::BoxStyle(0xF08AC4, 0xB04C9E, 48);
  coverStyle.outlineColour = kit::Hex(kit::colour::kInk);
  coverStyle.outlineWidth = kit::kLine;
  engine::Shape& cover = kit::ShapeNode(b, "PageCover", kit::Fill(), coverStyle);
  creator.summaryPageCover = &cover.Rect();
  cover.GetObject().AddComponent<engine::CanvasGroup>();
  kit::Icon(cover.GetObject(), "Paw", "paw", kit::Centre({430, 560}, {300, 300}));
  kit::Label(cover.GetObject(), "Title", "MEET YOUR DOG", kit::Centre({430, 330}, {760, 100}),
             kit::OnColour(kit::type::kTitle, 0x6A1A5E));
  // The book sleeps until the creator switches to the summary.
  b.SetActive(false);
}

}  // namespace

// Builds the name under which the portrait library finds a picture: model "corgi" with variation 2
// gives "corgi-2". A breed outside the table gives an empty key instead of reading past the end.
// The variation is not checked against the breed's coats.
std::string PortraitKey(const GameTables& tables, int breed, int variation) {
  if (breed < 0 || breed >= static_cast<int>(tables.types.size())) return {};
  return tables.types[breed].model + "-" + std::to_string(variation);
}

// Needs the tables, which are used without a null check. The portraits, the hub and the audio may
// be null: pictures are then left out, and the hooks that depend on the hub or the audio stay
// unset.
PanelAddDogs& BuildAddDogsPanel(engine::Object& canvasRoot, UIManager& ui, const hud::MainScreen& screen,
                                const DogPanelsWiring& w) {
  Panel& panel = MakePanel(canvasRoot, "PanelAddDogs");
  panel.animationsShow = Panel::FadeInAnimations();
  panel.animationsHide = Panel::FadeOutAnimations();
  engine::Object& o = panel.GetObject();
  PanelAddDogs& creator = o.AddComponent<PanelAddDogs>();
  creator.panelName = o.Name();
  creator.touch = w.touch;
  UIManager* manager = &ui;
  Panel* self = &panel;
  PanelAddDogs* c = &creator;
  const GameTables& tables = *w.tables;
  // The lambdas below hold the plain pointer v, not the shared one. The Bindings component on the
  // panel's object keeps the view alive, so v is valid for as long as that component exists.
  auto view = std::make_shared<CreatorView>();
  CreatorView* v = view.get();
  o.AddComponent<kit::Bindings>().keepAlive = view;  // the view lives as long as the panel

  kit::SheetParts sheet = kit::Sheet(o, kCreatorTop, kCreatorBottom, "DOGS", [manager, self] {
    manager->Hide(self);
    manager->Show(manager->panelInGame);
  });
  view->sheet = o.Find("Background") != nullptr ? o.Find("Background")->GetComponent<engine::Shape>() : nullptr;
  kit::TabPagesParts tabs =
      kit::TabPagesView(o, o, kit::TopCentre({W / 2, kTabsFromTop}, kTabsSize),
                        {kit::IconMarkup("plus") + " ADD YOUR DOG", kit::IconMarkup("dogs") + " BREEDS"}, o,
                        kit::Band(kPagesTop, kPagesBottom), nullptr);
  creator.tabs = tabs.pages;
  tabs.pages->swipeBlocked = [] { return true; };  // a swipe on the creator moves between its stages
  tabs.pages->onSelect = [c](int tab, float seconds) { c->OnTabShown(tab, seconds); };
  // The pages come in the order of the labels above: 0 is the creator and 1 the gallery. Swapping
  // the labels means swapping these two as well.
  creator.menuAddYourDog = tabs.pageObjects[0];
  creator.menuBreeds = tabs.pageObjects[1];
  BuildGalleryPage(*tabs.pageObjects[1], ui, panel, creator, view, tables);
  // The gallery's portraits are read while the scene loads, so the first opening of the gallery does not.
  if (w.portraits != nullptr)
    for (int breed = 1; breed < static_cast<int>(tables.types.size()); ++breed)
      w.portraits->Get(PortraitKey(tables, breed, 0));

  // --- The creator's page ---
  engine::Object& page = *tabs.pageObjects[0];
  // Closed: why, in a cream box.
  engine::Shape& closed = kit::Box(page, "Unavailable", kit::At({0.5f, 1}, {0, -120}, {900, 620}), 56);
  // This box and the "Available" group below share the page. The creator gets a pointer to each,
  // so it can show the one that fits.
  creator.groupAddYourDogUnavailable = &closed.GetObject();
  engine::TextFormat big = kit::OnCream(220);
  big.autoSize = false;
  creator.imageAddYourDogUnavailable =
      &kit::Label(closed.GetObject(), "Icon", "", kit::At({0.5f, 1}, {0, -50}, {300, 260}), big);
  engine::TextFormat reason = kit::OnCream(kit::type::kDisplay);
  reason.wrap = true;
  reason.autoSize = true;
  creator.textAddYourDogUnavailable = &kit::Label(closed.GetObject(), "Text", "", kit::Fill({40, 40, 40, 330}), reason,
                                                  kit::Hex(kit::colour::kTextOnCream));
  // Despite the field names these are pieces of text markup, which fit the icon above because that
  // icon is a label and not an image.
  creator.spriteRenovation = kit::IconMarkup("hammer");
  creator.spriteCheckmark = kit::IconMarkup("tick");

  engine::RectTransform& open = kit::Node(page, "Available", kit::Fill());
  creator.groupAddYourDogAvailable = &open.GetObject();
  engine::RectTransform& customization = kit::Node(open.GetObject(), "Customization", kit::Fill());
  customization.GetObject().AddComponent<engine::CanvasGroup>();
  creator.groupCustomization = &customization.GetObject();
  // The stage tabs, the preview and the stage's page are a fixed picture: on a screen taller than 9:16 it
  // keeps the middle of the page, over NEXT on the page's foot.
  engine::Object& cz =
      kit::Node(customization.GetObject(), "Picture", kit::At({0.5f, 0.5f}, {0, 0}, {W, kPageHeight})).GetObject();

  // The preview: the dog on its light.
  engine::ShapeStyle light = kit::BoxStyle(0xFFFFFF, 0xE6F4FF, 60);
  light.outlineColour = kit::Hex(kit::colour::kInk);
  light.outlineWidth = kit::kLine;
  engine::Shape& stage =
      kit::ShapeNode(cz, "Preview", kit::At({0.5f, 1}, {0, -kPreviewTop}, {1000, kPreviewHeight}), light);
  view->previewLight = &stage;
  engine::ShapeStyle floor;
  floor.radius = engine::ShapeStyle::kPill;
  floor.faceTop = floor.faceBottom = kit::Hex(0x1A0C40, 0.12f);
  kit::ShapeNode(stage.GetObject(), "Floor", kit::At({0.5f, 0}, {0, 26}, {460, 70}), floor);
  engine::RectTransform& photo = kit::Node(stage.GetObject(), "Dog", kit::At({0.5f, 0}, {0, 20}, kPreviewPhoto));
  // The flat portrait and the live view share the stage, and showPreview switches on one of them
  // at a time.
  view->previewPhoto = &photo.GetObject().AddComponent<engine::Image>();
  view->previewPhoto->SetRaycastTarget(false);
  view->previewPhoto->SetPreserveAspect(true);
  // The live dog, drawn in 3D into a square view standing on the floor.
  engine::RectTransform& live = kit::Node(stage.GetObject(), "Dog3D", kit::At({0.5f, 0}, {0, 6}, {420, 420}));
  view->previewView = &live.GetObject().AddComponent<engine::RawImage>();
  view->previewView->SetRaycastTarget(false);
  auto& animator = live.GetObject().AddComponent<engine::Animator>();
  view->preview =
      &live.GetObject().AddComponent<kit::DogPreview>(w.assets / "models" / "dogs", *view->previewView, animator);
  engine::TextFormat ageBig = kit::OnColour(kit::type::kHeading);
  creator.textAge = &kit::Label(stage.GetObject(), "Age", "", kit::At({0, 1}, {30, -24}, {300, 60}), ageBig);
  creator.textAge->Rect().SetAnchoredPosition({30, -24});

  // The stage tabs and pages.
  const char* stageNames[] = {"Breed", "Age", "Sex", "Traits", "Name"};
  // The order of the names fixes the stage numbers. The code below fills stages[0] to stages[4] by
  // number, and PanelAddDogs::kNameStage must match the place of "Name".
  for (int i = 0; i < 5; ++i) {
    PanelAddDogs::Stage s;
    s.name = stageNames[i];
    // The name is the one stage that starts as not done, since the others already have a value
    // that can be kept.
    s.done = i != PanelAddDogs::kNameStage;
    // The first tab stands in the middle, and the others follow to its right, one step apart. The
    // vertical part comes to -46 + 46 = 0, so the tabs hang from the top edge of the picture.
    kit::ButtonParts tab = kit::ToneButton(
        cz, std::string("Stage") + stageNames[i],
        kit::At({0.5f, 1}, {static_cast<float>(i) * PanelAddDogs::kStageTabStep, -kStageTabsY + 46}, kStageTabSize),
        Tone::Blue, UpperAscii(stageNames[i]), [c, i] { c->SelectStage(i); }, kit::type::kChip);
    tab.object->AddComponent<engine::CanvasGroup>().SetAlpha(i == 0 ? 1 : PanelAddDogs::kStageTabDimmed);
    s.tabButtonRT = engine::RectOf(*tab.object);
    engine::RectTransform& stagePage =
        kit::Node(cz, std::string("Page") + stageNames[i], kit::At({0.5f, 1}, {0, -kStageTop}, {W, kStageHeight}));
    // One stage page is awake at a time, starting with the breed.
    stagePage.GetObject().SetActive(i == 0);
    s.tabGroupRT = &stagePage;
    creator.stages.push_back(s);
  }
  // The stage pages are filled after the loop, when all five entries exist in creator.stages.
  BuildBreedStage(creator.stages[0].tabGroupRT->GetObject(), creator, *view, tables, w.portraits);
  // Age.
  engine::Object& agePage = creator.stages[1].tabGroupRT->GetObject();
  kit::Label(agePage, "Caption", "HOW OLD IS YOUR DOG?", kit::At({0.5f, 1}, {0, -40}, {900, 60}),
             kit::OnColour(kit::type::kHeading));
  creator.sliderAge = &kit::PawSlider(agePage, "SliderAge", kit::At({0.5f, 1}, {0, -200}, {860, 100}), 0.4f,
                                      [c](float value) { c->SelectAge(value); });
  creator.sliderAge->SetRange(0, 100);
  // The range is set first so that the starting age is not held to some other range. Setting it
  // without notice keeps SelectAge from running now, before the preview's hooks are assigned
  // further down.
  creator.sliderAge->SetValueWithoutNotify(creator.inputAgeLast);
  kit::Label(agePage, "Young", "PUPPY", kit::At({0, 1}, {110, -320}, {240, 50}), kit::OnColour(kit::type::kCaption));
  kit::Label(agePage, "Old", "20 YEARS", kit::At({1, 1}, {-110, -320}, {240, 50}), kit::OnColour(kit::type::kCaption));
  // Sex.
  engine::Object& sexPage = creator.stages[2].tabGroupRT->GetObject();
  kit::Label(sexPage, "Caption", "BOY OR GIRL?", kit::At({0.5f, 1}, {0, -40}, {900, 60}),
             kit::OnColour(kit::type::kHeading));
  kit::ButtonParts sex = kit::ToneButton(
      sexPage, "ButtonSex", kit::At({0.5f, 1}, {0, -160}, {520, 150}), Tone::Purple, "", [c] { c->SwitchSex(); },
      kit::type::kTitle);
  // A characterSex of 1 reads "Female", and another value reads "Male". This is just the starting
  // text, taken from the creator's present choice.
  creator.textSex =
      &kit::Label(*sex.object, "Text", creator.characterSex == 1 ? "Female" : "Male", kit::Fill({20, kit::kLip, 20, 0}),
                  kit::OnColour(kit::type::kTitle, kit::ColoursOf(Tone::Purple).line));
  creator.buttonSexRT = engine::RectOf(*sex.object);
  kit::Label(sexPage, "Hint", "Tap to switch", kit::At({0.5f, 1}, {0, -330}, {600, 50}),
             kit::OnColour(kit::type::kCaption));
  // Traits.
  BuildTraitStage(creator.stages[3].tabGroupRT->GetObject(), creator, *view, tables);
  // Name.
  engine::Object& namePage = creator.stages[4].tabGroupRT->GetObject();
  kit::Label(namePage, "Caption", "WHAT IS YOUR DOG CALLED?", kit::At({0.5f, 1}, {0, -40}, {900, 60}),
             kit::OnColour(kit::type::kHeading));
  engine::ShapeStyle glow = kit::PillStyle(0xFFD973, 0xFFB020, 0xFFD973, 0);
  // The face is made fully transparent so that the 14 wide outline is what remains. It has the
  // same place as the name field, so it shows as a ring around it.
  glow.faceTop = glow.faceBottom = glm::vec4(0);
  glow.outlineColour = kit::Hex(kit::colour::kSun);
  glow.outlineWidth = 14;
  engine::Shape& highlight = kit::ShapeNode(namePage, "HighlightName", kit::At({0.5f, 1}, {0, -150}, {800, 120}), glow);
  highlight.GetObject().AddComponent<engine::CanvasGroup>();
  highlight.GetObject().SetActive(false);
  creator.highlightName = &highlight.GetObject();
  creator.inputFieldName = &kit::Field(namePage, "InputName", kit::At({0.5f, 1}, {0, -150}, {800, 120}),
                                       "Your dog's name", [c](const std::string& text) { c->ValidateName(text); });
  creator.inputFieldName->SetCharacterLimit(kDogNameMaxCharacters);
  auto& nameBindings = creator.inputFieldName->GetObject().AddComponent<kit::Bindings>();
  // Checks the name at each change of the text, in addition to the callback given to the field
  // above. The subscription is stored on the field's own object, so it ends together with the
  // field.
  nameBindings.subscriptions.push_back(
      creator.inputFieldName->onValueChanged.Subscribe([c](const std::string& text) { c->ValidateName(text); }));
  engine::TextFormat error = kit::OnColour(kit::type::kBody, 0x8E1F3A);
  creator.nameErrorText =
      &kit::Label(namePage, "NameError", "", kit::At({0.5f, 1}, {0, -300}, {900, 60}), error, kit::Hex(0xFFD0D8));
  creator.nameErrorText->GetObject().SetActive(false);

  // The next button under the stages.
  kit::ButtonParts next =
      kit::TwoLineButton(customization.GetObject(), "ButtonNext", kit::At({0.5f, 0}, {0, 20}, kNextSize), Tone::Green,
                         "NEXT", "Select Age", [c] { c->SelectNextTab(); });
  creator.buttonNext = next.object;
  creator.buttonNextAnimate = next.animate;
  creator.buttonNextSubText = next.caption;
  // Built inside the customization group and then moved up beside it. The group's alpha and active
  // state no longer reach the button, and the creator handles it separately through buttonNext.
  creator.buttonNext->SetParent(&open.GetObject());

  // The summary and its buttons.
  BuildSummary(open.GetObject(), creator, *view, w.assets / "models" / "dogs");
  // The open page starts invisible under the closed cover, and the creator brings it in when the
  // cover turns.
  creator.summaryPageLeft->GetObject().GetComponent<engine::CanvasGroup>()->SetAlpha(0);
  kit::ButtonParts add = kit::ToneButton(open.GetObject(), "ButtonAdd", kit::At({0.5f, 0}, {170, 20}, {500, 130}),
                                         Tone::Green, "ADD DOG", [c] { c->SelectAddClient(); });
  creator.buttonAdd = add.object;
  // Lies exactly over "ButtonAdd" and calls the same method, so just one of the two may be awake
  // at a time. They differ in what they show: plain words or a gem price.
  kit::ButtonParts addGems =
      kit::ToneButton(open.GetObject(), "ButtonAddWithGems", kit::At({0.5f, 0}, {170, 20}, {500, 130}), Tone::Green, "",
                      [c] { c->SelectAddClient(); });
  kit::Icon(*addGems.object, "Gem", "gem", kit::At({0, 0.5f}, {40, kit::kLip / 2}, {80, 80}));
  engine::TextFormat price = kit::OnColour(kit::type::kHeading, kit::ColoursOf(Tone::Green).line);
  creator.buttonAddWithGemsText = &kit::Label(*addGems.object, "Price", "", kit::Fill({130, kit::kLip, 20, 0}), price);
  creator.buttonAddWithGems = addGems.object;
  kit::ButtonParts edit = kit::ToneButton(open.GetObject(), "ButtonEdit", kit::At({0.5f, 0}, {-290, 20}, {340, 130}),
                                          Tone::Blue, "EDIT", [c] { c->SwitchGroup(c->groupCustomization); });
  // EDIT leads back to the customization group; the choices stay in the creator.
  creator.buttonEdit = edit.object;
  // All three buttons belong to the summary, so they sleep while the stages are shown.
  add.object->SetActive(false);
  addGems.object->SetActive(false);
  edit.object->SetActive(false);

  // The view's hooks.
  const GameTables* t = &tables;
  scenes::PortraitLibrary* portraits = w.portraits;
  // Set after the tiles exist, since RefreshChoices goes through the lists the stage builders
  // filled.
  creator.refreshChoices = [c, v, t] { RefreshChoices(*c, *v, *t); };
  // Left empty on purpose of layout: the coat swatches are part of the breed page and need no
  // showing or hiding of their own.
  creator.showColours = [](bool) {};
  // Shows the live dog if a controller is found for the breed, and the portrait otherwise. The
  // preview is told the breed and coat in both cases, and the portrait is fetched just when it is
  // going to be seen.
  creator.hooks.showPreview = [v, t, portraits](int breed, int variation) {
    const engine::AnimatorController* controller = BreedController(breed);
    const bool live = controller != nullptr;
    v->preview->Show(t->types[breed].model, variation, controller);
    v->previewView->GetObject().SetActive(live);
    v->previewPhoto->GetObject().SetActive(!live);
    if (portraits != nullptr && !live)
      v->previewPhoto->SetSprite(portraits->Get(PortraitKey(*t, breed, variation), scenes::PortraitSize::Photo));
  };
  creator.hooks.previewAge = [v](const CreatorAge& age) {
    // A puppy is smaller and rounder; an old dog a little lower; the light warms for the young and cools
    // with age.
    const glm::vec2 scale = glm::mix(glm::mix(glm::vec2(1), kScalePuppy, age.scaleToPuppy), kScaleOld, age.scaleToOld);
    // The blend toward the puppy comes first and the one toward old age on top of it. Halfway to a
    // puppy, with no old age, the scale is 0.81 by 0.85, so the 400 square photo becomes 324 by
    // 340.
    v->previewPhoto->Rect().SetSizeDelta(kPreviewPhoto * scale);
    // The model's depth follows its width, so the dog gets rounder or slimmer evenly from all
    // sides.
    v->preview->scale = glm::vec3(scale.x, scale.y, scale.x);
    v->preview->adultMultiplier = age.adultMultiplier;
    v->preview->animationSpeed = age.animationSpeed;
    // Two blends in a row: lightPuppyToPeak goes from the warm light to plain white, then
    // lightPeakToOld goes from that to the cool one. With 1 and 0 the light is plain white.
    const glm::vec4 shade =
        glm::mix(glm::mix(kLightPuppy, kLightPeak, age.lightPuppyToPeak), kLightOld, age.lightPeakToOld);
    v->previewLight->SetColor(shade);
  };
  // Sets up the summary picture for the finished dog, with the same choice between live view and
  // portrait as showPreview. The months serve just to choose the camera.
  creator.hooks.takePhoto = [v, t, portraits](int breed, int variation, int months) {
    const engine::AnimatorController* controller = BreedController(breed);
    const bool live = controller != nullptr;
    v->photo->Show(t->types[breed].model, variation, controller);
    // The body's size is copied from the preview, so previewAge must have run for the current age
    // before the photo is taken.
    v->photo->scale = v->preview->scale;
    v->photo->adultMultiplier = v->preview->adultMultiplier;
    // The photographer faces the dog's eyes, whatever its size; a puppy is taken from closer in, with a
    // narrower view, as the photographer kneels to it.
    constexpr int kMonthsPerYear = 12;
    // 11 months still counts as a puppy, and 12 months as grown.
    const bool puppy = months < kMonthsPerYear;
    // Comes after Show and the scale, because the place of the eyes depends on the model and its
    // size.
    v->photo->AimAtEyes(puppy ? kPhotoFromEyesPuppy : kPhotoFromEyes);
    v->photo->fieldOfView = puppy ? kPhotoViewPuppy : kPhotoView;
    v->summaryView->GetObject().SetActive(live);
    v->summaryPhoto->GetObject().SetActive(!live);
    if (portraits != nullptr && !live)
      v->summaryPhoto->SetSprite(portraits->Get(PortraitKey(*t, breed, variation), scenes::PortraitSize::Photo));
  };
  creator.hooks.colourTabs = [v](int tab, float) {
    if (v->sheet == nullptr) return;
    // Starts from the sheet's current style and changes the two face colours, so its other
    // settings survive the switch between tabs.
    engine::ShapeStyle style = v->sheet->Style();
    style.faceTop = kit::Hex(tab == PanelAddDogs::TabBreeds ? kBreedsTop : kCreatorTop);
    style.faceBottom = kit::Hex(tab == PanelAddDogs::TabBreeds ? kBreedsBottom : kCreatorBottom);
    v->sheet->SetStyle(style);
  };
  creator.hooks.showPhoto = [v](bool on) { v->photo->backdropShown = on; };
  // Empty, so the creator can call it and nothing happens in this view.
  creator.hooks.customizationInput = [](bool) {};
  (void)sheet;

  // The game's side.
  GameManager* hub = w.hub;
  AudioManager* audio = w.audio;
  // The return type is written out as a reference. Without it the lambda would return a copy of
  // the vector, and a reference to that copy would be dangling as soon as the call ended.
  creator.hooks.types = [t]() -> const std::vector<BreedType>& { return t->types; };
  creator.hooks.traitsNeutral = [t]() -> const std::vector<Trait>& { return t->traits.traitsNeutral; };
  creator.hooks.traitsNegative = [t]() -> const std::vector<Trait>& { return t->traits.traitsNegative; };
  // Gives the creator the manager's own list, not a copy, so changes reach the game directly. The
  // manager is looked up at each call, and null means there is none at that moment.
  creator.hooks.ownDogs = []() -> std::vector<ClientProfile>* {
    return ClientManager::instance != nullptr ? &ClientManager::instance->customClients : nullptr;
  };
  creator.hooks.unlocked = [](int breed) {
    return ClientManager::instance != nullptr && ClientManager::instance->IsUnlocked(breed);
  };
  // Without a hub these four hooks stay empty, so code that uses them has to allow for that.
  if (hub != nullptr) {
    creator.hooks.hotelLevel = [hub] { return hub->economy.currentPrestige; };
    creator.hooks.gems = [hub] { return hub->economy.gem; };
    creator.hooks.spendGem = [hub](int amount, const std::string& sink, const std::string& id) {
      hub->SpendGem(amount, sink, id);
    };
    creator.hooks.refreshHub = [hub] { hub->CheckIfClientCanBeAdded(); };
  }
  creator.hooks.openGemStore = [manager] {
    manager->HideAllPanels();
    OpenStore(*manager, false);
  };
  creator.hooks.showMessage = [manager](const std::string& text) { manager->ShowMessage(text); };
  creator.hooks.hasBadWord = [](const std::string& text) { return platform::ContainsBadWord(text); };
  // Returns null when there is no client manager, and the creator has to be ready for that. The
  // profile is passed by address, just for the length of the call.
  creator.hooks.createClient = [](const ClientProfile& profile) -> Client* {
    ClientManager* clients = ClientManager::instance;
    return clients != nullptr ? clients->CreateClient(std::nullopt, &profile) : nullptr;
  };
  // Converts and saves the whole list under one key, not just the dog that was added, so the
  // caller must pass all the player's own dogs.
  creator.hooks.saveOwnDogs = [](const std::vector<ClientProfile>& dogs) {
    std::vector<engine::SaveRecord> records;
    records.reserve(dogs.size());
    for (const ClientProfile& dog : dogs) records.push_back(SaveTypeClientProfile(dog));
    Cache::File.SaveRecordList(kCustomClientsKey, records);
  };
  // Leaves the creator for the new dog's page. Prepare runs before Show, so the page opens with
  // this dog already filled in. The camera then turns to the dog, even if there is no client
  // panel.
  creator.hooks.showNewDog = [manager, self](Client& client) {
    manager->Hide(self);
    if (manager->panelClient != nullptr) {
      if (auto* profile = manager->panelClient->GetObject().GetComponent<PanelClient>()) profile->Prepare(client);
      manager->Show(manager->panelClient);
    }
    constexpr glm::vec3 kNewDogOffset{-6, 0, 6};
    if (CameraController* camera = CameraController::instance)
      camera->StartClientFocus(client.GetTransform(), kNewDogOffset);
  };
  BonusOverlay* banner = screen.bonusOverlay;
  creator.hooks.banner = [banner](const std::string& text) {
    // Without the overlay the call does nothing, so the creator need not check for it.
    if (banner != nullptr) banner->Show(banner->bonusNewDog, text, 1);
  };
  if (audio != nullptr) {
    creator.hooks.boostSound = [audio] { audio->SoundBoost(); };
    creator.hooks.whoosh = [audio] { audio->SoundWhoosh(1); };
    creator.hooks.swipeFeedback = [audio] { audio->VibrateLight(); };
  }
  // The manager's function is looked up when the event happens, so it may be set after this panel
  // is built. The tutorial hook below works the same way, and answers false while no function is
  // set.
  creator.hooks.designEvent = [manager](const std::string& name) {
    if (manager->designEvent) manager->designEvent(name);
  };
  creator.hooks.tutorialShown = [manager](const std::string& step) {
    return manager->tutorial.hasShown && manager->tutorial.hasShown(step);
  };

  // Works on a copy of the panel list, adds this one and hands the result back, so the panels
  // already registered are kept.
  std::vector<Panel*> panels = ui.allPanels;
  panels.push_back(&panel);
  ui.AdoptPanels(std::move(panels));
  ui.panelAddDogs = &panel;
  // The pages start on the creator, as the scene was made; nobody has looked at it yet, so no view of it is
  // counted.
  auto onSelect = std::move(tabs.pages->onSelect);
  // The callback is held aside in a local during this call, so the pages take their places without
  // OnTabShown running. It has to be put back straight after, or later tab changes would not reach
  // the creator.
  tabs.pages->SelectImmediate(PanelAddDogs::TabAddYourDog, true);
  tabs.pages->onSelect = std::move(onSelect);
  return creator;
}

}  // namespace paw::panels
