// The missions panel's rules with the scene: claims pay once and bring the next mission, the pack takes
// four complete missions and chooses the next four at once, announcements keep quiet while they should,
// and the completed and claimed lists are saved.
#include "game/ui/panel_missions.h"

#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/world_fixture.h"
#include "game/core/cache.h"

namespace paw::testing {
namespace {

// The reward equals the id, so the gem total tells which mission was paid.
Mission Room(int id, int room, int level) {
  return Mission{.type = MissionType::GeneratorLevel,
                 .typeInt = room,
                 .id = id,
                 .textMain = "M" + std::to_string(id),
                 .neededAmount = level,
                 .rewardAmount = id};
}

// A panel with four real boxes over a single room. The tests change the room, the clock and the
// mission list, and the hooks count what the panel pays, opens and announces.
class PanelMissionTest : public engine::testing::WorldTest {
 protected:
  PanelMissionTest() {
    // The save is shared by the whole program, so it is emptied before Make loads from it and
    // again in the destructor, to keep one test's lists out of the next.
    Cache::File = engine::SaveFile();
    // The room stands at level 7, so missions 1 to 8, which need 5, are complete from the start,
    // while 9 and 10, which need 50, are not.
    for (int id = 1; id <= 10; ++id) missions.push_back(Room(id, 1, id <= 8 ? 5 : 50));
    rooms.assign(1, MissionRoom{true, 7, 1, 0});
    panelObject = &ActiveScene().CreateObject("Missions");
    panel = Make(*panelObject);
  }
  ~PanelMissionTest() override { Cache::File = engine::SaveFile(); }

  // Builds a panel with its boxes and hooks on the given object. Load comes before PrepareMissions
  // so that missions claimed in the save are known when the current ones are chosen. A second call
  // on another object plays the part of a restart.
  PanelMission* Make(engine::Object& o) {
    PanelMission& p = o.AddComponent<PanelMission>();
    p.missions = missions;
    for (int i = 0; i < kActiveMissions; ++i) {
      engine::Object& b = ActiveScene().CreateObject("Box" + std::to_string(i), &o);
      BoxMission& box = b.AddComponent<BoxMission>();
      box.rect = &b.ReplaceTransform<engine::RectTransform>();
      box.group = &b.AddComponent<engine::CanvasGroup>();
      box.textProgress = &b.AddComponent<engine::Text>();
      box.panelMission = &p;
      p.missionBoxes.push_back(&box);
    }
    p.buttonMissionPack = &ActiveScene().CreateObject("ButtonMissionPack", &o);
    // The world is put together anew at each call, so a change to rooms counts from the next check
    // on.
    p.hooks.world = [this] { return MissionWorld{1, rooms, 0}; };
    p.hooks.earnGem = [this](int amount) { gems += amount; };
    p.hooks.showMessage = [this](const std::string& text) { messages.push_back(text); };
    p.hooks.secondsSinceLoad = [this] { return seconds; };
    p.hooks.openMissionPack = [this](std::vector<Drop>) { ++packs; };
    p.Load();
    p.PrepareMissions(false);
    return &p;
  }
  std::vector<int> Current() const {
    std::vector<int> ids;
    for (const Mission* m : panel->missionsCurrent) ids.push_back(m->id);
    return ids;
  }

  std::vector<Mission> missions;
  std::vector<MissionRoom> rooms;
  engine::Object* panelObject = nullptr;
  PanelMission* panel = nullptr;
  int gems = 0, packs = 0;
  // Sixty seconds is past the quiet time after a load, so announcements are allowed unless a test
  // lowers it.
  float seconds = 60;
  std::vector<std::string> messages;
};

TEST_F(PanelMissionTest, ASingleClaimPaysOnceAndTheNextMissionComesIn) {
  panel->Prepare(false);
  BoxMission& first = *panel->missionBoxes[0];
  EXPECT_EQ(first.textProgress->String(), "5 / 5") << "a level of 7 against 5 shows no more than the target";
  panel->ClaimReward(first);
  // The second tap falls within the slide, before the box has its next mission.
  panel->ClaimReward(first);
  // The new mission and the box's move to the last slot are due once the slide is over, hence the
  // wait with a tenth of a second to spare.
  RunFor(PanelMission::kClaimSlideSeconds + 0.1);
  EXPECT_EQ(gems, 1) << "two quick taps claim once";
  EXPECT_EQ(Current(), (std::vector<int>{2, 3, 4, 5}));
  EXPECT_EQ(panel->missionBoxes.back(), &first) << "the claimed box comes back in the last slot";
  EXPECT_EQ(first.assignedMission->id, 5);
}

TEST_F(PanelMissionTest, ThePackClaimsAllFourAndChoosesTheNextAtOnce) {
  // Eight missions are complete, but the count covers the four current ones.
  EXPECT_EQ(panel->GetCompletedMissionCount(false), 4);
  EXPECT_TRUE(panel->missionPackReady);
  panel->ClaimMissionPack();
  EXPECT_EQ(packs, 1);
  EXPECT_EQ(gems, 0) << "the pack pays no gems";
  EXPECT_FALSE(panel->missionPackReady);
  EXPECT_EQ(Current(), (std::vector<int>{5, 6, 7, 8}));
  EXPECT_FALSE(panel->buttonMissionPack->ActiveSelf()) << "a second quick tap finds no pack button";
  // The next tick finds four new complete missions, not the claimed ones again.
  messages.clear();
  // This claim goes through although missionPackReady was just seen false, so it depends on the
  // four current missions, 5 to 8, being complete.
  panel->ClaimMissionPack();
  EXPECT_EQ(packs, 2);
  // Two missions are left, so the panel runs with fewer current missions than boxes.
  EXPECT_EQ(Current(), (std::vector<int>{9, 10}));
  EXPECT_FALSE(panel->groupMissionsAvailable != nullptr && panel->groupMissionsAvailable->ActiveSelf());
  EXPECT_EQ(panel->GetCompletedMissionCount(false), 0);
  panel->ClaimMissionPack();
  EXPECT_EQ(packs, 2) << "fewer than four complete make no pack";
}

TEST_F(PanelMissionTest, AfterThePackTheBoxesShowTheNextFourAndPayNothingUntilTheyAreDone) {
  // Ids start at 1, hence the index id - 1. Raising 5 to 8 to level 50 makes the second four
  // incomplete at level 7.
  for (int id = 5; id <= 8; ++id) missions[static_cast<size_t>(id - 1)].neededAmount = 50;
  // The constructor's panel chose its missions from the easier list, so a new one replaces it.
  panel = Make(ActiveScene().CreateObject("HarderMissions"));
  panel->Prepare(false);
  panel->ClaimMissionPack();
  for (BoxMission* box : panel->missionBoxes) {
    ASSERT_NE(box->assignedMission, nullptr);
    EXPECT_GE(box->assignedMission->id, 5);
    EXPECT_EQ(box->textProgress->String(), "7 / 50");
    panel->ClaimReward(*box);
  }
  // Waits as long as a real claim would take, so a late payment would show as well.
  RunFor(PanelMission::kClaimSlideSeconds + 0.1);
  EXPECT_EQ(gems, 0) << "a box left from the pack pays nothing for the next mission";
}

TEST_F(PanelMissionTest, AnnouncementsWaitTenSecondsButMissionsAreStillRecorded) {
  panelObject->SetActive(true);
  seconds = 60;
  panel->GetCompletedMissionCount(false);
  EXPECT_TRUE(messages.empty()) << "the panel is open";
  panelObject->SetActive(false);
  // Emptying the save and the completed list makes missions 1 to 4 count as newly done again.
  Cache::File = engine::SaveFile();
  panel->missionsCompleted.clear();
  panel->missionPackReady = false;
  seconds = 5;
  panel->GetCompletedMissionCount(false);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(panel->missionsCompleted, (std::vector<int>{1, 2, 3, 4}));
  rooms[0].level = 8;
  panel->ClaimMissionPack();
  seconds = 60;
  panel->GetCompletedMissionCount(false);
  // Missions 5 to 8 give four messages and the pack a fifth, which comes last.
  ASSERT_EQ(messages.size(), 5u);
  EXPECT_EQ(messages[0], "MISSION COMPLETED\n<size=65%><alpha=#aa>M5</size>");
  EXPECT_EQ(messages[4], "MISSION PACK READY!\n<size=65%><alpha=#aa>All missions completed!</size>");
  panel->GetCompletedMissionCount(false);
  EXPECT_EQ(messages.size(), 5u) << "each is announced once";
}

TEST_F(PanelMissionTest, TheListsSurviveARestart) {
  panel->Prepare(false);
  panel->ClaimReward(*panel->missionBoxes[1]);
  RunFor(PanelMission::kClaimSlideSeconds + 0.1);
  engine::Object& again = ActiveScene().CreateObject("Again");
  // The second panel shares nothing with the first but the save, so its lists must have been
  // written there.
  PanelMission* restarted = Make(again);
  EXPECT_EQ(restarted->missionsClaimed, (std::vector<int>{2}));
  // Mission 5 is listed because it moved in, already complete, when 2 was claimed.
  EXPECT_EQ(restarted->missionsCompleted, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(restarted->missionsCurrent.front()->id, 1);
  EXPECT_EQ(restarted->missionsCurrent.back()->id, 5);
}

}  // namespace
}  // namespace paw::testing
