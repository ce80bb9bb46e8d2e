// The rooms' names over the world: a name whose room stands at the side of the view is kept whole on the
// screen, and one whose room is out of the view goes with it.
#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/camera.h"
#include "engine/scene/world.h"
#include "game/ui/panel.h"
#include "game/world/generator.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/screen_fixture.h"
#include "scenes/world/rooms_labels.h"

namespace paw::testing {
namespace {

class RoomLabelsTest : public ScreenTest {
 protected:
  // A room waiting to be built, its name over its indicator at `x` world units right of the view's middle and
  // `y` above it.
  Generator& Room(const std::string& name, float x, float y = 0) {
    engine::Object& object = ActiveScene().CreateObject(name);
    Generator& room = object.AddComponent<Generator>();
    room.name = name;
    engine::Object& indicator = ActiveScene().CreateObject(name + " indicator");
    indicator.GetTransform().SetPosition({x, y, 10});
    room.indicator = &indicator;
    return room;
  }
};

TEST_F(RoomLabelsTest, ANameAtTheSideOfTheViewStaysWholeOnTheScreen) {
  engine::Object& eye = ActiveScene().CreateObject("Camera");
  eye.SetTag("MainCamera");
  engine::Camera& camera = eye.AddComponent<engine::Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 10;  // 5.6 world units either side of the middle on a 9:16 screen
  Generator& edge = Room("PLAYROOM", 5.4f);
  Generator& middle = Room("RECEPTION", 0);
  Generator& beyond = Room("GARDEN", 9);
  std::vector<Generator*> rooms{&edge, &middle, &beyond};
  rooms::BuildRoomLabels(canvas->GetObject(), rooms);
  for (Generator* room : rooms) room->textName->SetText(room->name);
  RunFor(0.1);
  const auto centre = [](const Generator& room) {
    return engine::RectOf(*room.textName->GetObject().Parent())->AnchoredPosition().x;
  };
  const float screen = engine::RectOf(*edge.textName->GetObject().Parent()->Parent())->GetRect().size.x;
  const float half = edge.textName->Bounds().x / 2;
  ASSERT_GT(half, 50);
  EXPECT_LE(centre(edge) + half, screen);
  EXPECT_GT(centre(edge) + half, screen - 40) << "kept at the side, not moved further in";
  EXPECT_NEAR(centre(middle), screen / 2, 1);
  EXPECT_GT(centre(beyond) - engine::RectOf(*beyond.textName->GetObject().Parent())->GetRect().size.x / 2, screen)
      << "a room out of the view keeps its name with it";
}

// A name that would run under a button of the main screen's upper half (the settings button) stands just below
// it instead, still over its room; one clear of the buttons stays where it is.
TEST_F(RoomLabelsTest, ANameUnderAButtonAtTheTopStandsBelowIt) {
  engine::Object& eye = ActiveScene().CreateObject("Camera");
  eye.SetTag("MainCamera");
  engine::Camera& camera = eye.AddComponent<engine::Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 10;
  engine::Object& hud = kit::Node(canvas->GetObject(), "PanelInGame", kit::Fill()).GetObject();
  ui->panelInGame = &hud.AddComponent<Panel>();
  engine::RectTransform& button = kit::Node(hud, "ButtonSettings", kit::Centre({972, 1736}, {116, 116}));
  button.GetObject().AddComponent<engine::Button>();
  Generator& under = Room("PLAYROOM", 4.5f, 8);  // its point at (972, 1728) of 1080 by 1920
  Generator& clear = Room("RECEPTION", -4.5f, 8);
  std::vector<Generator*> rooms{&under, &clear};
  rooms::BuildRoomLabels(canvas->GetObject(), rooms, ui);
  for (Generator* room : rooms) room->textName->SetText(room->name);
  RunFor(0.1);
  const auto at = [](const Generator& room) {
    return engine::RectOf(*room.textName->GetObject().Parent())->AnchoredPosition();
  };
  const float labelTop = at(under).y + 65;  // the name runs along the label's top
  EXPECT_LE(labelTop, 1736 - 58) << "under the button";
  EXPECT_GT(labelTop, 1736 - 58 - 40) << "moved further than it had to";
  EXPECT_NEAR(at(clear).y, 1728, 1);
}

}  // namespace
}  // namespace paw::testing
