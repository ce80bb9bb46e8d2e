// The breed page: the breed's colours behind a cream page; its photo in a round window at the top with the
// name and origin, three fact tiles (height, weight, life), the coat colours as swatches, marks and coat,
// four rating tabs (family, physical, social, character) of paw meters, the text about the breed and the
// READ MORE link; a dice button shows another breed, and the close button goes back where the page came from.
#include <string>

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/text.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/services/native_manager.h"
#include "game/tables/game_tables.h"
#include "game/ui/panel.h"
#include "game/ui/panel_breed.h"
#include "game/ui/progress.h"
#include "game/ui/ui_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/portraits.h"
#include "scenes/panels/dog_panels.h"

namespace paw::panels {
namespace {

using kit::Tone;
// The canvas measures y upwards from the bottom, so a place given as a distance from the screen's
// top is written H minus that distance, as the two buttons under the page do.
constexpr float W = kit::kScreenWidth;
constexpr float H = kit::kScreenHeight;
// The scrolling part is 60 narrower than this, 30 in from either side, so the boxes inside it are
// laid out for a width of 800.
constexpr float kPageWidth = 860;
constexpr float kPageTop = 150, kPageHeight = 1750;  // where the page stands on a 9:16 screen
constexpr float kPhotoSize = 380;
constexpr float kInfoTop = 545;  // from the layout's top, where the scrolling part starts
// A starting height for the scroll list. The builder replaces it once the blocks are placed and
// their real total is known.
constexpr float kContentHeight = 2200;
constexpr float kRowGap = 24;

// One rating: its caption and the index of the tab it belongs to. The group is used directly as an
// index into the page's headers, so it must lie below PanelBreed::kGroups.
struct RatingRow {
  const char* label;
  int group;
};
// The fourteen ratings in the tables' order, with the tab each sits under.
constexpr RatingRow kRatings[14] = {
    {"Good with family", PanelBreed::Family},    {"Good with dogs", PanelBreed::Social},
    {"Good with children", PanelBreed::Family},  {"Hair shedding", PanelBreed::Physical},
    {"Need for grooming", PanelBreed::Physical}, {"Drooling", PanelBreed::Physical},
    {"Good with strangers", PanelBreed::Social}, {"Protective nature", PanelBreed::Family},
    {"Playfulness", PanelBreed::Character},      {"Adaptability", PanelBreed::Social},
    {"Ease of learning", PanelBreed::Character}, {"Barking", PanelBreed::Social},
    {"Energy", PanelBreed::Character},           {"Need for activity", PanelBreed::Physical}};
// Both name arrays are read by tab index, so their order must follow the PanelBreed group values
// used in kRatings. These names go into the object names, such as "HeaderFAMILY".
constexpr const char* kGroupNames[PanelBreed::kGroups] = {"FAMILY", "PHYSICAL", "SOCIAL", "CHARACTER"};
// The words shown on the tabs. The last differs from its object name: the CHARACTER tab reads
// NATURE.
constexpr const char* kGroupLabels[PanelBreed::kGroups] = {"FAMILY", "PHYSICAL", "SOCIAL", "NATURE"};

// Takes the format by value, so the caller's own copy keeps its alignment.
engine::TextFormat Left(engine::TextFormat f) {
  f.align = engine::TextAlign::kLeft;
  return f;
}

// A label in the cream boxes' text style. The returned text matters for labels whose words change
// with the breed; fixed captions ignore it.
engine::Text& CreamLabel(engine::Object& parent, std::string name, std::string text, const kit::Place& place,
                         float size, uint32_t colour = kit::colour::kTextOnCream, bool left = false) {
  engine::TextFormat f = kit::OnCream(size);
  if (left) f = Left(f);
  return kit::Label(parent, std::move(name), std::move(text), place, f, kit::Hex(colour));
}

// A fact tile: a small caption over a figure with its unit.
engine::Text& FactTile(engine::Object& parent, std::string name, std::string caption, float x, float top) {
  // Tiles are 260 wide and the callers step x by 270, which leaves gaps of 10 and ends the third
  // at 540 + 260 = 800, the content's full width.
  engine::Shape& tile = kit::Box(parent, std::move(name), kit::At({0, 1}, {x, -top}, {260, 150}), 32);
  CreamLabel(tile.GetObject(), "Caption", std::move(caption), kit::At({0.5f, 1}, {0, -14}, {240, 36}),
             kit::type::kCaption, kit::colour::kSecondary);
  // The figure starts empty and is returned, so the page can write the breed's value into it.
  // Wrapping lets a long value use the 96 units of height.
  engine::TextFormat figure = kit::OnCream(kit::type::kBody);
  figure.wrap = true;
  return kit::Label(tile.GetObject(), "Figure", "", kit::At({0.5f, 0}, {0, 12}, {240, 96}), figure,
                    kit::Hex(kit::colour::kTextOnCream));
}

}  // namespace

// Builds the page once and registers it with the UI manager; breeds are filled in later through
// the pointers and hooks stored on the page. The callbacks hold plain pointers to the panel, the
// manager and the wiring's services, so those must outlive the page. The tables must be set by the
// time the hooks run, while portraits and the native manager may be null.
PanelBreed& BuildBreedPanel(engine::Object& canvasRoot, UIManager& ui, const DogPanelsWiring& w) {
  Panel& panel = MakePanel(canvasRoot, "PanelBreed");
  panel.animationsShow = Panel::FadeInAnimations();
  panel.animationsHide = Panel::FadeOutAnimations();
  engine::Object& o = panel.GetObject();
  PanelBreed& page = o.AddComponent<PanelBreed>();
  UIManager* manager = &ui;
  Panel* self = &panel;

  // The breed's two colours behind everything.
  engine::Shape& ground = kit::ShapeNode(o, "Background", kit::Fill(), {});
  ground.SetRaycastTarget(true);
  engine::Shape* groundShape = &ground;
  // Works on a copy of the current style and sets it back, so a change of breed touches the two
  // face colours and leaves the rest of the style alone.
  page.backgroundGradient = [groundShape](glm::vec4 bottom, glm::vec4 top) {
    engine::ShapeStyle style = groundShape->Style();
    style.faceBottom = bottom;
    style.faceTop = top;
    groundShape->SetStyle(style);
  };
  if (engine::Image* tile = kit::SpriteNode(o, "Paws", kit::Fill(), "tile-paws", true))
    tile->SetColor(glm::vec4(1, 1, 1, 0.06f));

  // The layout: a page of its own width, scaled to the screen's aspect when it opens. It scales about its
  // middle, which keeps the 9:16 picture's place in the middle of what a cut-out leaves, so on a taller screen
  // the page neither slides under the notch nor leaves all the spare height below it.
  const float pageMiddle = H / 2 - (kPageTop + kPageHeight / 2);
  // Half the top inset is taken off because a cut-out of 100, say, moves the middle of the
  // remaining height down by 50. The page's own middle lies 150 + 875 = 1025 below the screen's
  // top.
  engine::RectTransform& layout =
      kit::Node(o, "Layout", kit::At({0.5f, 0.5f}, {0, pageMiddle - kit::TopInset() / 2}, {kPageWidth, kPageHeight}));
  page.layout = &layout;
  engine::Object& l = layout.GetObject();
  engine::ShapeStyle sheet = kit::BoxStyle(0xFFFFFF, 0xFFFFFF, 56);
  // The sheet starts 170 below the layout's top while the photo starts at the top itself, so the
  // 380 photo stands 170 above the sheet's edge and overlaps it by 210. White is a placeholder
  // until the breed's wash is set.
  engine::Shape& sheetShape = kit::ShapeNode(l, "Sheet", kit::Fill({0, 170, 0, 170}), sheet);
  engine::Shape* sheetPaint = &sheetShape;
  // The layout's colours are pale washes of the breed's, so the cream boxes stand out on them.
  page.layoutBackgroundGradient = [sheetPaint](glm::vec4 bottom, glm::vec4 top) {
    engine::ShapeStyle style = sheetPaint->Style();
    style.faceBottom = bottom;
    style.faceTop = top;
    sheetPaint->SetStyle(style);
  };

  // The photo in a round window at the top, over a disc of the breed's colour.
  engine::ShapeStyle disc;
  // This style is also the base for the shine and the photo's window below, so a change here
  // reaches them unless they override it.
  disc.radius = engine::ShapeStyle::kPill;
  disc.faceTop = disc.faceBottom = glm::vec4(1);
  disc.outlineColour = kit::Hex(kit::colour::kInk);
  disc.outlineWidth = kit::kLine;
  disc.shadowColour = kit::Hex(kit::colour::kShadow, 0.3f);
  disc.shadowOffset = {0, -8};
  engine::Shape& cover = kit::ShapeNode(l, "Cover", kit::At({0.5f, 1}, {0, 0}, glm::vec2(kPhotoSize)), disc);
  page.imageCover = &cover;
  // The copy keeps the round shape but drops the outline and shadow, which would otherwise be
  // drawn twice. It fades from half white at the top to nothing at the foot.
  engine::ShapeStyle ring = disc;
  ring.outlineWidth = 0;
  ring.shadowColour = glm::vec4(0);
  ring.faceTop = glm::vec4(1, 1, 1, 0.5f);
  ring.faceBottom = glm::vec4(1, 1, 1, 0);
  page.imageCoverGradient = &kit::ShapeNode(cover.GetObject(), "Shine", kit::Fill({14, 14, 14, 14}), ring);
  page.imageCoverGradient->SetRaycastTarget(false);
  // Inset by the outline's width, so the photo does not cover the disc's ink line.
  engine::RectTransform& photoRect =
      kit::Node(cover.GetObject(), "Photo", kit::Fill({kit::kLine, kit::kLine, kit::kLine, kit::kLine}));
  photoRect.GetObject().AddComponent<engine::Mask>();
  // The window must be the bare disc: an outline or shadow would add to the shape that frames the
  // portrait.
  engine::ShapeStyle maskShape = disc;
  maskShape.outlineWidth = 0;
  maskShape.shadowColour = glm::vec4(0);
  kit::ShapeNode(photoRect.GetObject(), "Window", kit::Fill(), maskShape).SetRaycastTarget(false);
  engine::RectTransform& photoImage = kit::Node(photoRect.GetObject(), "Portrait", kit::Fill());
  page.imageDogPortrait = &photoImage.GetObject().AddComponent<engine::Image>();
  page.imageDogPortrait->SetRaycastTarget(false);

  // The name and origin under the photo.
  engine::TextFormat name = kit::OnColour(kit::type::kDisplay - 8);
  // Measured from the layout's top, the name takes 384 to 480 and the origin 472 to 520, which
  // leaves 25 before the scrolling part at kInfoTop. Changing the photo's size moves both texts
  // but not kInfoTop.
  page.textName = &kit::Label(l, "Name", "", kit::At({0.5f, 1}, {0, -kPhotoSize - 4}, {780, 96}), name);
  page.textOrigin = &CreamLabel(l, "Origin", "", kit::At({0.5f, 1}, {0, -kPhotoSize - 92}, {700, 48}), kit::type::kBody,
                                kit::colour::kTextOnCream);

  // The rest scrolls.
  kit::ScrollList info =
      kit::VerticalList(l, "ScrollInfo", kit::Fill({30, 190, 30, kInfoTop}), {kPageWidth - 60, kContentHeight});
  engine::ScrollRect* scroll = info.scroll;
  engine::RectTransform* content = info.content;
  // Movement is stopped before the position is set; otherwise a glide left from the last breed
  // could carry the content away from the top again.
  page.resetScroll = [scroll, content] {
    scroll->StopMovement();
    content->SetAnchoredPositionY(0);
  };
  engine::Object& c = content->GetObject();
  // The running distance from the content's top. Each block is placed at it and then adds its own
  // height and a gap: 8 for the tiles, 182 for the colours, 356 for the coat, 580 for the ratings,
  // 1124 for the text and 1708 for the button. A block's height therefore appears twice, in its
  // size and in the step after it, and the two must agree.
  float top = 8;
  page.textHeight = &FactTile(c, "Height", "HEIGHT", 0, top);
  page.textWeight = &FactTile(c, "Weight", "WEIGHT", 270, top);
  page.textLifeExpectancy = &FactTile(c, "Life", "LIFE", 540, top);
  top += 150 + kRowGap;

  // Swatches of the coat colours.
  engine::Shape& colours = kit::Box(c, "Colours", kit::At({0.5f, 1}, {0, -top}, {800, 150}), 36);
  CreamLabel(colours.GetObject(), "Caption", "COLOURS", kit::At({0.5f, 1}, {0, -10}, {400, 36}), kit::type::kCaption,
             kit::colour::kSecondary);
  // Slots start at 20, 280 and 540 and are 250 wide, so the last ends at 790 inside the 800 box.
  for (int i = 0; i < 3; ++i) {
    engine::RectTransform& slot =
        kit::Node(colours.GetObject(), "Swatch" + std::to_string(i), kit::At({0, 0}, {20 + 260.0f * i, 14}, {250, 84}));
    engine::ShapeStyle dot;
    dot.radius = engine::ShapeStyle::kPill;
    dot.faceTop = dot.faceBottom = glm::vec4(1);
    dot.outlineColour = kit::Hex(kit::colour::kInk);
    dot.outlineWidth = 4;
    engine::Shape& spot = kit::ShapeNode(slot.GetObject(), "Colour", kit::At({0, 0.5f}, {0, 0}, {64, 64}), dot);
    engine::TextFormat label = Left(kit::OnCream(kit::type::kCaption));
    label.autoSize = true;
    label.wrap = true;
    // The name starts 10 past the 64 dot and its 176 width ends at the slot's edge, 74 + 176 =
    // 250.
    engine::Text& text = kit::Label(slot.GetObject(), "Name", "", kit::At({0, 0.5f}, {74, 0}, {176, 80}), label,
                                    kit::Hex(kit::colour::kTextOnCream));
    // The slot's object goes along with its dot and name, so the page can treat a swatch as one
    // piece.
    page.colors.push_back({&slot.GetObject(), &spot, &text});
  }
  top += 150 + kRowGap;

  // Marks and coat.
  engine::Shape& coatBox = kit::Box(c, "Coat", kit::At({0.5f, 1}, {0, -top}, {800, 200}), 36);
  CreamLabel(coatBox.GetObject(), "MarksCaption", "MARKS", kit::At({0, 1}, {30, -12}, {300, 36}), kit::type::kCaption,
             kit::colour::kSecondary, true);
  // Shared by the marks and the coat text. Their box has a fixed height, so longer text shrinks,
  // down to size 22, instead of pushing the lines below it.
  engine::TextFormat body = Left(kit::OnCream(kit::type::kSecondary));
  body.wrap = true;
  body.autoSize = true;
  body.minFontSize = 22;
  page.marks = &kit::Label(coatBox.GetObject(), "Marks", "", kit::At({0, 1}, {30, -46}, {740, 62}), body,
                           kit::Hex(kit::colour::kTextOnCream));
  CreamLabel(coatBox.GetObject(), "CoatCaption", "COAT", kit::At({0, 1}, {30, -108}, {300, 36}), kit::type::kCaption,
             kit::colour::kSecondary, true);
  page.textCoat = &kit::Label(coatBox.GetObject(), "CoatText", "", kit::At({0, 1}, {30, -138}, {740, 58}), body,
                              kit::Hex(kit::colour::kTextOnCream));
  top += 200 + kRowGap;

  // The four rating tabs and their meters.
  engine::Shape& ratings = kit::Box(c, "Ratings", kit::At({0.5f, 1}, {0, -top}, {800, 520}), 36);
  engine::Object& r = ratings.GetObject();
  PanelBreed* breedPage = &page;
  // Tabs are 186 wide at steps of 193, from 14 to 779 across the box.
  for (int g = 0; g < PanelBreed::kGroups; ++g) {
    kit::ButtonParts header =
        kit::ToneButton(r, std::string("Header") + kGroupNames[g], kit::At({0, 1}, {14 + 193.0f * g, -16}, {186, 80}),
                        Tone::Cream, kGroupLabels[g], nullptr, kit::type::kCaption);
    engine::RectTransform* rect = engine::RectOf(*header.object);
    // Bound after the button is made, because the callback needs the header's rect. The same rect
    // is stored in page.headers, which ties the tab pressed to its entry.
    kit::Bind(*header.object, header.button->onClick, [breedPage, rect] { breedPage->SelectTab(rect); });
    // The groups share one area, starting at 110, just below the tabs that end at 96. They lie on
    // top of one another, so they need their canvas groups to be shown one at a time.
    engine::RectTransform& groupRect =
        kit::Node(r, std::string("Group") + kGroupNames[g], kit::Fill({24, 20, 24, 110}));
    auto& group = groupRect.GetObject().AddComponent<engine::CanvasGroup>();
    page.headers[g] = {rect, header.face, header.label, &group};
    page.imageHeaders.push_back(header.face);
  }
  // Counts the rows already placed in each tab, so ratings listed in table order still stack
  // without holes inside their own tab.
  int rows[PanelBreed::kGroups] = {0, 0, 0, 0};
  for (int i = 0; i < 14; ++i) {
    const int g = kRatings[i].group;
    engine::Object& group = page.headers[g].group->GetObject();
    // "Protective nature" is the third Family rating, so its count is 2 and y is -10 - 192 = -202.
    // The fullest tabs hold four rows, the last at -298, which fits the group's 390 height; a
    // fifth would not.
    const float y = -10 - 96.0f * static_cast<float>(rows[g]++);
    CreamLabel(group, std::string("Label") + std::to_string(i), kRatings[i].label, kit::At({0, 1}, {0, y}, {360, 72}),
               kit::type::kSecondary, kit::colour::kTextOnCream, true);
    // Meters are stored by rating index, not by tab, so meters[i] matches the i-th rating of the
    // tables whichever tab shows it.
    page.meters[i] = &kit::StackRow(group, "Meter" + std::to_string(i), kit::At({1, 1}, {0, y}, {380, 70}), 5);
  }
  page.colorTabSelected = kit::Hex(0xFFFFFF);
  page.colorTabNonSelected = kit::Hex(0xB9A6D6);
  page.colorTextTabNonSelected = kit::Hex(0xFFFFFF, 0.9f);
  top += 520 + kRowGap;

  // The text about the breed, as tall as it needs.
  engine::Shape& about = kit::Box(c, "About", kit::At({0.5f, 1}, {0, -top}, {800, 560}), 36);
  CreamLabel(about.GetObject(), "Caption", "ABOUT", kit::At({0.5f, 1}, {0, -14}, {400, 36}), kit::type::kCaption,
             kit::colour::kSecondary);
  engine::TextFormat aboutText = Left(kit::OnCream(kit::type::kSecondary));
  aboutText.wrap = true;
  aboutText.verticalAlign = engine::TextVerticalAlign::kTop;
  aboutText.lineSpacing = 0.15f;
  // The top inset of 60 clears the caption, which ends at 50.
  page.textAbout = &kit::Label(about.GetObject(), "Text", "", kit::Fill({30, 24, 30, 60}), aboutText,
                               kit::Hex(kit::colour::kTextOnCream));
  top += 560 + kRowGap;
  kit::ButtonParts more = kit::ToneButton(c, "ButtonReadMore", kit::At({0.5f, 1}, {0, -top}, {420, 110}), Tone::Blue,
                                          "READ MORE", [breedPage] { breedPage->OpenLink(); });
  (void)more;
  top += 110 + kRowGap;
  // Here top has reached 1842, so the content becomes 1862 tall with a margin of 20 under the
  // button. A block added above must advance top, or the end of the list cannot be scrolled to.
  content->SetSizeDelta({kPageWidth - 60, top + 20});

  // The dice and the close button under the page.
  kit::RoundButton(o, "ButtonRandomBreed", {W / 2 + 250, H - 1826}, 124, Tone::Blue, "dogs", {},
                   [breedPage] { breedPage->SelectRandomBreed(); });
  // panelBefore is read for the Show call before it is cleared. Clearing it keeps a later close
  // from returning to a panel that belonged to this visit; without one, the game's own panel is
  // shown.
  kit::CloseButton(o, {W / 2, H - 1826}, [manager, self] {
    manager->Hide(self);
    manager->Show(manager->panelBefore != nullptr ? manager->panelBefore : manager->panelInGame);
    manager->panelBefore = nullptr;
  });

  // The pointers are copied out of the wiring so that the hooks do not hold a reference to w,
  // which may be gone when they run.
  const GameTables* tables = w.tables;
  scenes::PortraitLibrary* portraits = w.portraits;
  // The return type is spelled out because a lambda would otherwise return the vector by value,
  // and the caller's reference would point at a temporary.
  page.hooks.types = [tables]() -> const std::vector<BreedType>& { return tables->types; };
  // Returns false, leaving the photo's sprite as it was, when there is no portrait library or the
  // portrait has no texture. The caller learns from this whether a picture was set.
  page.hooks.loadPhoto = [tables, portraits](engine::Image& photo, int breed) {
    if (portraits == nullptr) return false;
    const engine::SpriteRef sprite = portraits->Get(PortraitKey(*tables, breed, 0), scenes::PortraitSize::Avatar);
    if (sprite.texture == 0) return false;
    photo.SetSprite(sprite);
    return true;
  };
  NativeManager* native = w.native;
  // The fallback instance is looked up when the link is opened, so a manager created after this
  // page is still found. With neither, the call does nothing.
  page.hooks.openUrl = [native](const std::string& url) {
    NativeManager* opener = native != nullptr ? native : NativeManager::instance;
    if (opener != nullptr) opener->OpenURL(url);
  };
  // Draws from the current world's generator at the time of the call, so picking a random breed
  // advances that generator.
  page.hooks.randomRange = [](int low, int high) { return engine::World::Current().GetRandom().Range(low, high); };
  page.hooks.screenSize = [] { return engine::Camera::ScreenSize(); };

  // The manager takes a whole list, so the existing panels are copied and this one is added at the
  // end.
  std::vector<Panel*> panels = ui.allPanels;
  panels.push_back(&panel);
  ui.AdoptPanels(std::move(panels));
  ui.panelBreed = &panel;
  return page;
}

// Opens the page on a breed, or does nothing if the page was never built. The breed is set before
// Show, so the page does not appear with the previous one. The panel to return to is recorded even
// when null, which makes the close button fall back to the game's panel.
void OpenBreedPage(UIManager& ui, int breed, Panel* from) {
  if (ui.panelBreed == nullptr) return;
  if (auto* page = ui.panelBreed->GetObject().GetComponent<PanelBreed>()) page->SetBreed(breed);
  ui.panelBefore = from;
  // A caller may pass a panel that is not open, just as the place to return to; hiding is skipped
  // then.
  if (from != nullptr && UIManager::IsOpen(from)) ui.Hide(from);
  ui.Show(ui.panelBreed);
}

}  // namespace paw::panels
