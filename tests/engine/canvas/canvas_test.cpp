#include <vector>

#include "canvas_fixture.h"
#include "engine/canvas/canvas_changes.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/reachable.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"

namespace engine::testing {
namespace {

void ExpectNear(glm::vec3 actual, glm::vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(CanvasTest, NestedAnchorsPivotsAndScalePlaceRectanglesOnTheScreen) {
  // A panel stretched over the screen with 40 in from every edge.
  RectTransform& panel = MakeRect("Panel", {0, 0}, {0, 0});
  RectAnchors stretch;
  stretch.anchorMin = {0, 0};
  stretch.anchorMax = {1, 1};
  stretch.sizeDelta = {-80, -80};
  panel.SetAnchors(stretch);
  // A 124-wide close button in the panel's top-right corner, pivot at its own top right.
  RectTransform& close = MakeRect("Close", {-10, -20}, {124, 124}, &panel.GetObject(), {1, 1});
  close.SetPivot({1, 1});
  auto corners = close.WorldCorners();
  ExpectNear(corners[2], {1040 - 10, 1880 - 20});  // upper right
  ExpectNear(corners[0], {1040 - 10 - 124, 1880 - 20 - 124});

  // The panel's size follows the screen: a taller screen moves the button up.
  Camera::SetScreenSize({1080, 2340});
  canvas->Refresh();
  ExpectNear(close.WorldCorners()[2], {1030, 2340 - 40 - 20});

  // Scaling the panel about its centre scales the button's place with it.
  panel.SetLocalScale(glm::vec3(0.5f, 0.5f, 1));
  ExpectNear(close.WorldCorners()[2], {540 + (1030 - 540) * 0.5f, 1170 + (2280 - 1170) * 0.5f});
}

TEST_F(CanvasTest, MovingTheLocalPositionMovesTheAnchoredPosition) {
  RectTransform& box = MakeRect("Box", {10, 20}, {100, 100});
  box.SetLocalPosition(box.LocalPosition() + glm::vec3(5, -5, 0));
  EXPECT_EQ(box.AnchoredPosition(), glm::vec2(15, 15));
  // A later change of size keeps the moved place.
  box.SetSizeDelta({200, 50});
  ExpectNear(box.Position(), {540 + 15, 960 + 15});
}

TEST_F(CanvasTest, SettingWhatARectAlreadyHasChangesNothing) {
  RectTransform& box = MakeRect("Box", {10, 20}, {100, 100});
  box.SetLocalEulerAngles({0, 0, 30});
  box.SetLocalScale(glm::vec3(2, 2, 1));
  const std::uint64_t changes = CanvasChangeCount();
  box.SetAnchoredPosition({10, 20});
  box.SetLocalPosition(box.LocalPosition());
  box.SetLocalRotation(box.LocalRotation());
  box.SetLocalScale(glm::vec3(2, 2, 1));
  EXPECT_EQ(CanvasChangeCount(), changes);
  box.SetLocalScale(glm::vec3(3, 3, 1));
  EXPECT_GT(CanvasChangeCount(), changes);
}

TEST_F(CanvasTest, HitTestingHonoursSiblingOrderGroupsMasksAndRaycasters) {
  MakeImage("Back", {0, 0}, {400, 400});
  Image& front = MakeImage("Front", {100, 0}, {400, 400});
  EXPECT_EQ(HitAt({540, 960}), "Front");  // the later sibling is on top
  EXPECT_EQ(HitAt({540 - 180, 960}), "Back");
  EXPECT_EQ(HitAt({100, 100}), "");

  front.GetObject().SetSiblingIndex(0);
  EXPECT_EQ(HitAt({540, 960}), "Back");
  front.GetObject().SetAsLastSibling();

  // A group that does not block lets fingers through to what lies below.
  CanvasGroup& group = front.GetObject().AddComponent<CanvasGroup>();
  group.SetBlocksRaycasts(false);
  EXPECT_EQ(HitAt({540, 960}), "Back");
  group.SetBlocksRaycasts(true);
  EXPECT_EQ(HitAt({540, 960}), "Front");

  // A child outside its masked parent is neither seen nor touched there.
  Image& view = MakeImage("View", {0, -600}, {200, 200});
  view.GetObject().AddComponent<Mask>();
  MakeImage("Inside", {0, 0}, {50, 50}, &view.GetObject());
  MakeImage("Outside", {300, 0}, {50, 50}, &view.GetObject());
  EXPECT_EQ(HitAt({540, 360}), "Inside");
  EXPECT_EQ(HitAt({840, 360}), "");

  // A disabled raycaster keeps fingers from its subtree (a hiding panel).
  GraphicRaycaster& raycaster = view.GetObject().AddComponent<GraphicRaycaster>();
  raycaster.SetEnabled(false);
  EXPECT_EQ(HitAt({540, 360}), "");
  EXPECT_FALSE(Canvas::IsPointerOverInterface({540, 360}));
  EXPECT_TRUE(Canvas::IsPointerOverInterface({540, 960}));
}

TEST_F(CanvasTest, ANestedCanvasWithASortingOrderDrawsAndTakesFingersAboveLaterSiblings) {
  Image& popup = MakeImage("Popup", {0, 0}, {300, 300});
  popup.GetObject().AddComponent<Canvas>().SetSorting(true, 10);
  MakeImage("Later", {0, 0}, {300, 300});
  EXPECT_EQ(HitAt({540, 960}), "Popup");
  popup.GetObject().GetComponent<Canvas>()->SetEnabled(false);  // a closed panel shows nothing
  EXPECT_EQ(HitAt({540, 960}), "Later");
}

TEST_F(CanvasTest, AnUnchangedCanvasIsNotRebuiltAndAlphaMultipliesDown) {
  Image& panel = MakeImage("Panel", {0, 0}, {600, 600});
  panel.GetObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
  Image& child = MakeImage("Child", {0, 0}, {100, 100}, &panel.GetObject());
  child.SetColor({1, 0, 0, 0.5f});
  canvas->GetDrawList();
  const auto rebuilds = canvas->Rebuilds();
  Frames(3);
  const DrawList& list = canvas->GetDrawList();
  EXPECT_EQ(canvas->Rebuilds(), rebuilds);

  ASSERT_EQ(list.vertices.size(), 8u);
  EXPECT_FLOAT_EQ(list.vertices[0].color.a, 0.5f);
  EXPECT_FLOAT_EQ(list.vertices[4].color.a, 0.25f);
  // Both plain quads share one item.
  EXPECT_EQ(list.items.size(), 1u);

  // A change is laid out at once, but the lists wait until something asks for them, and are built once.
  child.SetColor({1, 0, 0, 1});
  Frames(3);
  EXPECT_EQ(canvas->Rebuilds(), rebuilds);
  EXPECT_FLOAT_EQ(canvas->GetDrawList().vertices[4].color.a, 0.5f);
  EXPECT_EQ(HitAt({540, 960}), "Child");
  EXPECT_EQ(canvas->Rebuilds(), rebuilds + 1);
}

// The area a filled image covers, from its quads (each a triangle fan piece or a rectangle).
float CoveredArea(const DrawList& list) {
  float area = 0;
  for (std::size_t q = 0; q + 3 < list.vertices.size(); q += 4) {
    // The shoelace formula over the quad's four corners (a doubled corner adds nothing).
    for (int i = 0; i < 4; ++i) {
      const glm::vec2 a = list.vertices[q + i].position;
      const glm::vec2 b = list.vertices[q + (i + 1) % 4].position;
      area += (a.x * b.y - b.x * a.y) * 0.5f;
    }
  }
  return std::abs(area);
}

struct FillCase {
  FillMethod method;
  int origin;
  float amount;
};

class FillTest : public CanvasTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, CoversItsShareOfTheRectangle) {
  Image& image = MakeImage("Fill", {0, 0}, {300, 200});
  image.SetType(ImageType::kFilled);
  image.SetFillMethod(GetParam().method);
  image.SetFillOrigin(GetParam().origin);
  image.SetFillAmount(GetParam().amount);
  canvas->Refresh();
  const float area = CoveredArea(canvas->GetDrawList());
  if (GetParam().method == FillMethod::kRadial360) {
    // A radial fill of a rectangle sweeps equal angles, not equal areas; at quarter turns from the
    // bottom, though, it covers whole quadrants of it.
    EXPECT_NEAR(area, 300 * 200 * GetParam().amount, 1.0f);
  } else {
    EXPECT_NEAR(area, 300 * 200 * GetParam().amount, 1e-2f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fills, FillTest,
    ::testing::Values(FillCase{FillMethod::kHorizontal, 0, 0.3f}, FillCase{FillMethod::kVertical, 1, 0.75f},
                      FillCase{FillMethod::kRadial360, 0, 0.25f}, FillCase{FillMethod::kRadial360, 0, 0.5f},
                      FillCase{FillMethod::kRadial360, 2, 0.75f}, FillCase{FillMethod::kRadial360, 1, 1.0f}));

TEST_F(CanvasTest, SlicedImageKeepsItsBordersAndShrinksThemWhenSmall) {
  Image& image = MakeImage("Box", {0, 0}, {400, 100});
  image.SetSprite({7, {0, 0, 1, 1}, {64, 64}, {20, 20, 20, 20}});
  image.SetType(ImageType::kSliced);
  canvas->Refresh();
  const DrawList& list = canvas->GetDrawList();
  ASSERT_EQ(list.vertices.size(), 9u * 4);
  EXPECT_EQ(list.items[0].texture, 7u);
  // The first quad is the lower-left corner: 20 x 20 units.
  EXPECT_FLOAT_EQ(list.vertices[2].position.x - list.vertices[0].position.x, 20);
  // Only 30 high: the 40 of borders shrink to 15 each, and the empty middle row is left out.
  Image& small = MakeImage("Small", {0, 0}, {400, 30});
  small.SetSprite(image.Sprite());
  small.SetType(ImageType::kSliced);
  canvas->Refresh();
  EXPECT_EQ(canvas->GetDrawList().vertices.size(), (9u + 6u) * 4);
}

TEST_F(CanvasTest, TiledAndAspectKeepingImagesAndThreeDViews) {
  Image& tiles = MakeImage("Tiles", {0, 0}, {250, 100});
  tiles.SetSprite({3, {0, 0, 0.5f, 0.5f}, {100, 100}, {}});
  tiles.SetType(ImageType::kTiled);
  canvas->Refresh();
  {
    const auto& v = canvas->GetDrawList().vertices;
    ASSERT_EQ(v.size(), 3u * 4);
    // The last tile is half a tile wide and shows the left half of the picture.
    EXPECT_FLOAT_EQ(v[8 + 2].position.x - v[8].position.x, 50);
    EXPECT_FLOAT_EQ(v[8 + 2].uv.x, 0.25f);
  }
  tiles.SetEnabled(false);

  Image& portrait = MakeImage("Portrait", {0, 0}, {400, 100});
  portrait.SetSprite({4, {0, 0, 1, 1}, {200, 200}, {}});
  portrait.SetPreserveAspect(true);
  RawImage& view = MakeRect("DogPreview", {0, 300}, {300, 300}).GetObject().AddComponent<RawImage>();
  view.SetTarget(12);
  canvas->Refresh();
  const DrawList& list = canvas->GetDrawList();
  ASSERT_EQ(list.items.size(), 2u);
  EXPECT_EQ(list.vertices[0].position, glm::vec2(540 - 50, 960 - 50));  // a 100 x 100 square, centred
  EXPECT_EQ(list.vertices[2].position, glm::vec2(540 + 50, 960 + 50));
  EXPECT_EQ(list.items[1].kind, DrawItem::Kind::kView);
  EXPECT_EQ(list.items[1].texture, 12u);
}

TEST_F(CanvasTest, APressedShapeSinksMixesTowardItsLipAndLosesGlossAndShadow) {
  Object& object = MakeRect("Buy", {0, 0}, {300, 120}).GetObject();
  Shape& shape = object.AddComponent<Shape>();
  ShapeStyle green;
  green.radius = 36;
  green.faceTop = {0.56f, 0.92f, 0.27f, 1};
  green.faceBottom = {0.2f, 0.7f, 0.18f, 1};
  green.lipColour = {0.12f, 0.52f, 0.16f, 1};
  green.lipHeight = 12;
  green.glossHeight = 0.44f;
  green.glossTopAlpha = 0.36f;
  green.shadowColour = {0.09f, 0.04f, 0.2f, 0.3f};
  shape.SetStyle(green);
  object.AddComponent<CanvasGroup>().SetAlpha(0.5f);
  shape.SetPressed(1);
  canvas->Refresh();
  const DrawList& list = canvas->GetDrawList();
  ASSERT_EQ(list.shapes.size(), 1u);
  const ShapeDraw& drawn = list.shapes[0];
  EXPECT_EQ(drawn.rect, (Rect{{-150, -60}, {300, 120}}));
  EXPECT_FLOAT_EQ(drawn.style.faceSink, 9);
  EXPECT_NEAR(drawn.style.faceTop.g, 0.92f + (0.52f - 0.92f) * 0.35f, 1e-5f);
  EXPECT_FLOAT_EQ(drawn.style.faceTop.a, 0.5f);
  EXPECT_FLOAT_EQ(drawn.style.glossTopAlpha, 0);
  EXPECT_FLOAT_EQ(drawn.style.shadowColour.a, 0);
  EXPECT_EQ(drawn.transform.origin, glm::vec2(540, 960));
}

TEST_F(CanvasTest, ReachableControlsAreInteractableVisibleAndUncovered) {
  auto button = [&](const std::string& name, glm::vec2 at, Object* parent = nullptr) -> Button& {
    Image& image = MakeImage(name, at, {120, 120}, parent);
    return image.GetObject().AddComponent<Button>();
  };
  button("Play", {0, 0});
  button("Locked", {0, 200}).SetInteractable(false);
  button("Faded", {0, 400}).TargetGraphic()->SetAlpha(0);
  button("Covered", {0, -200});
  MakeImage("Sheet", {0, -200}, {300, 300});  // a later sibling over it
  Image& view = MakeImage("View", {0, -600}, {200, 200});
  view.GetObject().AddComponent<Mask>();
  button("Scrolled", {400, 0}, &view.GetObject());  // outside its view
  Image& half = MakeImage("HalfView", {-300, 600}, {200, 200});
  half.GetObject().AddComponent<Mask>();
  button("Half", {100, 0}, &half.GetObject());  // half inside: reached at the centre of what shows
  Object& group = MakeRect("Group", {0, 0}, {1080, 1920}).GetObject();
  group.AddComponent<CanvasGroup>().SetInteractable(false);
  button("InGroup", {300, 0}, &group);

  std::vector<ReachableControl> reachable;
  CollectReachable(reachable);
  ASSERT_EQ(reachable.size(), 2u);
  EXPECT_EQ(reachable[0].name, "Play");
  EXPECT_EQ(reachable[0].centre, glm::vec2(540, 960));
  EXPECT_EQ(reachable[1].name, "Half");
  // The view spans x 140..340 and the button 280..400: the part that shows is 280..340.
  EXPECT_EQ(reachable[1].centre, glm::vec2(310, 1560));
}

TEST_F(CanvasTest, CanvasTweensMoveFadeAndDieWithTheirTarget) {
  Image& toast = MakeImage("Toast", {0, -170}, {600, 120});
  CanvasGroup& group = toast.GetObject().AddComponent<CanvasGroup>();
  AnchorMoveY(toast.Rect(), -280, 0.5f).Ease(Ease::Linear);
  Fade(group, 0, 0.5f).Ease(Ease::Linear);
  Frames(15);  // a quarter of a second
  EXPECT_NEAR(toast.Rect().AnchoredPosition().y, -225, 1e-3f);
  EXPECT_NEAR(group.Alpha(), 0.5f, 1e-3f);
  KillTweens(toast.Rect(), group);
  Frames(30);
  EXPECT_NEAR(toast.Rect().AnchoredPosition().y, -225, 1e-3f);
  EXPECT_NEAR(group.Alpha(), 0.5f, 1e-3f);
}

TEST_F(CanvasTest, AGradientTintsAlongItsAngleAndAnOutlineDrawsFourCopiesBehind) {
  Image& bar = MakeImage("Bar", {0, 0}, {400, 100});
  UiGradient& gradient = bar.GetObject().AddComponent<UiGradient>();
  gradient.SetColors({1, 0, 0, 1}, {0, 0, 1, 1});
  gradient.SetAngle(0);  // left to right
  canvas->Refresh();
  const auto& v = canvas->GetDrawList().vertices;
  ASSERT_EQ(v.size(), 4u);
  EXPECT_EQ(v[0].color, glm::vec4(1, 0, 0, 1));  // lower left
  EXPECT_EQ(v[2].color, glm::vec4(0, 0, 1, 1));  // upper right

  // Three keys need the strips to show the middle one.
  gradient.SetKeys({{0, glm::vec4(1)}, {0.5f, glm::vec4(0, 1, 0, 1)}, {1, glm::vec4(1)}});
  canvas->Refresh();
  const auto& strips = canvas->GetDrawList().vertices;
  ASSERT_EQ(strips.size(), 4u * gradient.Strips());
  const std::size_t middle = 4 * (gradient.Strips() / 2);  // the strip that starts half way
  EXPECT_NEAR(strips[middle].color.g, 1, 1e-4f);
  EXPECT_NEAR(strips[middle].color.r, 0, 1e-4f);

  bar.GetObject().GetComponent<UiGradient>()->SetEnabled(false);
  MeshShadow& outline = bar.GetObject().AddComponent<MeshShadow>();
  outline.SetKind(MeshShadow::Kind::kOutline);
  outline.SetDistance({3, 3});
  outline.SetEffectColor({0.16f, 0.09f, 0.28f, 1});
  canvas->Refresh();
  const DrawList& list = canvas->GetDrawList();
  ASSERT_EQ(list.vertices.size(), 5u * 4);
  EXPECT_EQ(list.items.size(), 1u);
  EXPECT_EQ(list.items[0].count, 5u);
  EXPECT_EQ(list.vertices[0].color, glm::vec4(0.16f, 0.09f, 0.28f, 1));
  EXPECT_EQ(list.vertices[0].position, list.vertices[16].position + glm::vec2(3, 3));
  EXPECT_EQ(list.vertices[16].color, glm::vec4(1));  // the image itself, last and on top
}

// Lays every text out 20 units a character on one line; longer than its box is clipped.
class LineShaper : public TextShaper {
  class Line : public TextLayout {
   public:
    Line(std::size_t characters, glm::vec2 box) : width_(20.0f * characters), box_(box) {}
    glm::vec2 Bounds() const override { return {width_, 40}; }
    bool Clipped() const override { return width_ > box_.x; }
    std::string_view LinkAt(glm::vec2) const override { return {}; }
    glm::vec2 CaretPosition(std::size_t offset, float* lineHeight) const override {
      *lineHeight = 40;
      return {20.0f * offset, 0};
    }
    const LaidOutText* Glyphs() const override { return nullptr; }

   private:
    float width_;
    glm::vec2 box_;
  };

 public:
  std::unique_ptr<TextLayout> Layout(std::string_view text, const TextFormat&, glm::vec2 box) override {
    return std::make_unique<Line>(text.size(), box);
  }
};

TEST_F(CanvasTest, VisibleTextsLeaveOutHiddenOnesAndReportClipping) {
  LineShaper shaper;
  struct Scope {
    explicit Scope(TextShaper* s) { Text::SetShaper(s); }
    ~Scope() { Text::SetShaper(nullptr); }
  } scope(&shaper);
  auto text = [&](const char* name, const char* string, glm::vec2 at, Object* parent = nullptr) -> Text& {
    Text& t = MakeRect(name, at, {200, 50}, parent).GetObject().AddComponent<Text>();
    t.SetText(string);
    return t;
  };
  text("Title", "STORE", {0, 800});
  text("Long", "A VERY LONG LABEL", {0, 600});  // 340 wide in a 200 box
  text("Faded", "GONE", {0, 400}).SetAlpha(0);
  Image& view = MakeImage("View", {0, -600}, {200, 200});
  view.GetObject().AddComponent<Mask>();
  text("Below", "ROW 9", {0, -400}, &view.GetObject());  // scrolled out of its view
  Text& sized = text("Sized", "GEMS", {0, 0});
  sized.GetObject().AddComponent<ContentSizeFitter>().horizontalFit = ContentSizeFitter::Fit::kPreferredSize;

  std::vector<VisibleText> texts;
  CollectVisibleTexts(texts);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, "STORE");
  EXPECT_FALSE(texts[0].clipped);
  EXPECT_EQ(texts[1].text, "A VERY LONG LABEL");
  EXPECT_TRUE(texts[1].clipped);
  EXPECT_EQ(texts[2].text, "GEMS");
  EXPECT_FLOAT_EQ(sized.Rect().Size().x, 80);  // the fitter took the text's width
}

TEST_F(CanvasTest, TheSafeAreaKeepsItsChildrenOutOfTheCutOut) {
  RectTransform& safe = MakeRect("SafeArea", {0, 0}, {0, 0});
  safe.GetObject().AddComponent<SafeArea>();
  RectTransform& bar = MakeRect("CurrencyBar", {0, -18}, {1000, 80}, &safe.GetObject(), {0.5f, 1});
  bar.SetPivot({0.5f, 1});
  EXPECT_NEAR(bar.WorldCorners()[1].y, 1920 - 18, 1e-3f);
  SafeArea::SetSafeRect({{0, 0}, {1080, 1840}});  // an 80 high notch at the top
  EXPECT_NEAR(bar.WorldCorners()[1].y, 1840 - 18, 1e-3f);
  SafeArea::SetSafeRect({});
  EXPECT_NEAR(bar.WorldCorners()[1].y, 1920 - 18, 1e-3f);
}

}  // namespace
}  // namespace engine::testing
