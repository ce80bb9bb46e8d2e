// The upgrade popup's texts and level ring for a room, including the ring once no milestone is left.
#include "game/ui/panel_choice.h"

#include <gtest/gtest.h>

#include "game/world/room_fixture.h"

namespace paw::testing {
namespace {

class PanelChoiceTest : public RoomTest {};

TEST_F(PanelChoiceTest, LabelsReadAsTheRoomStands) {
  EXPECT_EQ(ChoiceNameText("Ball Pit"), "BALL PIT");
  EXPECT_EQ(ChoiceLevelText(38), "<size=50%>LEVEL</size>\n<b>38</b>");
  EXPECT_EQ(ChoiceStackText(1, "desk"), "<b>1</b> <size=45%>DESK</size>");
  EXPECT_EQ(ChoiceStackText(4, "desk"), "<b>4</b> <size=45%>DESKS</size>");
  EXPECT_EQ(ChoiceTimeText(6.4f, 1), "6.4<size=50%>s</size>");
  EXPECT_EQ(ChoiceTimeText(3, 1.5f), "2.0<size=50%>s</size>");  // the speed boost shortens the use
  EXPECT_EQ(ChoicePriceText(Ombrix(250)), "<sprite index=0> 250");
  Generator& room = AddRoom(1);
  GameManager& hub = WakeRooms();
  room.Unlock();
  // 4 a use times the global multiplier, doubled, over 5 seconds, for a minute.
  const double perMinute = 4.0 * hub.economy.multiplierGlobal * 2 / 5 * 60;
  EXPECT_EQ(ChoiceIncomeText(room), Ombrix(perMinute, 0).ToString() + "<size=65%>/m (max)</size>");
}

TEST_F(PanelChoiceTest, TheLevelRingFillsBetweenMilestonesAndIsFullOnceNoneIsLeft) {
  Generator& room = AddRoom(1);
  struct Case {
    int level;
    float ring;
  } cases[] = {{1, 0.1f}, {5, 0.5f}, {10, 0}, {16, 0.4f}, {25, 1}, {400, 1}, {1000, 1}};
  for (const Case& c : cases) {
    room.level = c.level;
    EXPECT_FLOAT_EQ(ChoiceLevelRing(room), c.ring) << "level " << c.level;
  }
}

}  // namespace
}  // namespace paw::testing
