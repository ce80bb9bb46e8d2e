// The statistics panel's texts and its guest rows: the capacity, breed and boost lines, the overall mood
// over the rows on show, and the tap on a guest who has left.
#include "game/ui/panel_stats.h"

#include <gtest/gtest.h>

#include "engine/canvas/text.h"
#include "engine/scene/world_fixture.h"
#include "game/world/client.h"

namespace paw::testing {
namespace {

// The checks for one function sit next to each other and take its edge cases first: a zero
// capacity, a full breed list, a boost of one, a count of one.
TEST(StatsTextTest, CapacityBreedsBoostsAndStacks) {
  CapacityFigures none{12, 0};
  // With a second figure of 0 the capacity is 0, and both tip texts below must still come out
  // whole.
  EXPECT_EQ(none.Capacity(), 0);
  EXPECT_EQ(CapacityTipText(none), "Build/Upgrade more rooms\n<size=75%><alpha=#88>to increase capacity.</size>");
  EXPECT_NE(CapacityTipBody(none).find("the lack of room in the hotel."), std::string::npos);
  CapacityFigures big{100, 120};
  EXPECT_GT(CapacityFill(big), 1) << "the panel caps the bar";
  // The expected value works out at 100 * (1.1875 + 0.05) = 123.75, beyond the 100 passed in, so a
  // cap added inside CapacityMarkerX would fail here.
  EXPECT_FLOAT_EQ(CapacityMarkerX(big, 100), 100 * (100 * 0.95f / 80 + 0.05f)) << "the marker is not capped";
  // rfind with position 0 can match only at the start, so this form means "begins with" and leaves
  // the rest of the markup free to change.
  EXPECT_EQ(CapacityTipText(big).rfind("Unlock/Upgrade more dog breeds", 0), 0u);
  EXPECT_EQ(BreedsText(24, 24), "<alpha=#99>You've unlocked:<alpha=#ff><br><b>24 out of 24");
  EXPECT_EQ(BreedsPercentText(24, 24).rfind("100<size=75%>", 0), 0u);
  // 8 of 24 is 33.3 percent, shown without decimals.
  EXPECT_EQ(BreedsPercentText(8, 24).rfind("33<size=75%>", 0), 0u);
  EXPECT_EQ(BoostText(2), "<size=85%>x</size><size=50%> </size>2.0");
  // A factor of one changes nothing, so a dash stands in place of "x 1.0".
  EXPECT_EQ(BoostText(1), "-");
  EXPECT_EQ(StackText(1, "Desk"), "1 Desk");
  EXPECT_EQ(StackText(3, "Desk"), "3 Desks");
  // Zero takes the singular here; 2 takes the plural.
  EXPECT_EQ(GroupHeader("Your Dogs", 0), "Your Dogs\n<size=55%><alpha=#99>0 DOG");
  EXPECT_EQ(GroupHeader("Guests", 2), "Guests\n<size=55%><alpha=#99>2 DOGS");
  // Five faces have the indexes 0 to 4. A plain 1 * 5 would give 5, one past the last face, so the
  // full value has to be held at 4.
  EXPECT_EQ(MoodFace(1, 5), 4) << "full needs show the happiest face";
  EXPECT_EQ(MoodFace(0, 5), 0);
}

class PanelStatsTest : public engine::testing::WorldTest {
 protected:
  // A guest that is not in the hotel's pool (its object stays inactive): the rows only read it.
  Client& Guest(const std::string& name, std::vector<float> needs) {
    engine::Object& o = ActiveScene().CreateObject(name);
    o.SetActive(false);
    Client& c = o.AddComponent<Client>();
    c.dog.profile.name = name;
    c.needs.value = std::move(needs);
    return c;
  }
  GuestBox& Row(engine::Object& parent, const std::string& name) {
    engine::Object& o = ActiveScene().CreateObject(name, &parent);
    GuestBox& box = o.AddComponent<GuestBox>();
    box.textName = &o.AddComponent<engine::Text>();
    return box;
  }
};

// Each guest's mood is the mean of its needs: 1, 0.25 and 0. The overall mood is the mean of
// those, 1.25 / 3 at first and 1.25 / 2 once the third guest is off the list.
TEST_F(PanelStatsTest, TheOverallMoodCountsOnlyTheRowsOnShow) {
  engine::Object& o = ActiveScene().CreateObject("Stats");
  PanelStats& stats = o.AddComponent<PanelStats>();
  Client& happy = Guest("Happy", {1, 1});
  Client& sad = Guest("Sad", {0, 0.5f});
  Client& gone = Guest("Gone", {0, 0});
  std::vector<Client*> here = {&happy, &sad, &gone};
  // The lambda holds the list by reference and returns a copy, so the pop_back below shows up at
  // the next FillGuests without setting the hook again.
  stats.hooks.guests = [&here] { return here; };
  stats.hooks.makeGuestBox = [&] { return &Row(o, "Row" + std::to_string(stats.guestBoxes.size())); };
  stats.FillGuests();
  EXPECT_FLOAT_EQ(stats.RefreshMoods(), (1 + 0.25f + 0) / 3);
  // The last guest leaves: its row hides but keeps it, and no longer pulls the mood down.
  here.pop_back();
  stats.FillGuests();
  EXPECT_FLOAT_EQ(stats.RefreshMoods(), (1 + 0.25f) / 2);
  // Still three boxes: the second fill reused the rows it had and made none.
  EXPECT_EQ(stats.guestBoxes.size(), 3u);
}

// The hooks write to one log, so the final comparison checks the order of the calls as well as
// which ones ran. A "profile" entry would fail it.
TEST_F(PanelStatsTest, TappingAGuestWhoHasLeftSaysSoAndOpensTheMainScreen) {
  engine::Object& o = ActiveScene().CreateObject("Stats");
  PanelStats& stats = o.AddComponent<PanelStats>();
  std::vector<std::string> log;
  stats.hooks.closePanel = [&] { log.push_back("close"); };
  stats.hooks.showMessage = [&](const std::string& text) { log.push_back(text); };
  stats.hooks.showMainScreen = [&] { log.push_back("main"); };
  stats.hooks.openProfile = [&](Client&) { log.push_back("profile"); };
  Client& gone = Guest("Rex", {1});
  GuestBox& row = Row(o, "Row");
  // The row does not know the panel; it only calls its focus function, which the test ties to
  // FocusGuest by hand.
  row.focus = [&stats](GuestBox& box) { stats.FocusGuest(box); };
  row.Prepare(&gone);
  row.Focus();
  EXPECT_EQ(log, (std::vector<std::string>{"close", "Rex has just left the hotel!", "main"}));
}

}  // namespace
}  // namespace paw::testing
