/*
 * Takes the hotel from level to level through PrestigeManager, with rooms, a hub and a saved level
 * behind it. The current level lives in the manager, in the hub's economy and in the cache, and
 * the tests check that these agree after a renovation, a refused one and a load. Start builds the
 * world and has to run before prestige is used. The derived fixtures add what a renovation touches
 * around it: the panels it may end on, and the trees, site and signs of the next level. The room
 * list is static, so tests change it directly.
 */
#include "game/progression/prestige_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/core/cache.h"
#include "game/core/constants.h"
#include "game/core/remote_config.h"
#include "game/ui/indicator_manager.h"
#include "game/ui/panel.h"
#include "game/ui/ui_manager.h"
#include "game/world/room_fixture.h"

namespace paw {
namespace {

// Three rooms: 1 and 2 on level 1, room 3 on level 2; level 2 costs 10,000 and level 3 a million.
class PrestigeManagerTest : public testing::RoomTest {
 protected:
  PrestigeManager& Start(int savedLevel, Ombrix cash) {
    for (int i = 0; i < 6; ++i) {
      tables.levels[i].number = i + 1;
      // Index i is level i + 1. Level 1 is free, i = 1 gives 10,000 x 100^0 and i = 2 gives 10,000
      // x 100 = 1,000,000.
      tables.levels[i].costUnlock = i == 0 ? Ombrix(0) : Ombrix(10'000) * std::pow(100.0, i - 1);
    }
    // The level has to be in the cache before the manager's first frame, because that is when it
    // is read back.
    Cache::SaveInt("Prestige", savedLevel);
    for (int number = 1; number <= 3; ++number) AddRoom(number).generatorPrestige = number < 3 ? 1 : 2;
    GameManager& hub = WakeRooms();
    hub.economy.currentPrestige = savedLevel;
    hub.SetCash(cash);
    prestige = &hubObject->AddComponent<PrestigeManager>(hub, tables);
    // Connected after SetCash, so the starting cash cannot reach the manager through this hook.
    hub.hooks.checkPrestigeAvailability = [this] { prestige->CheckPrestigeAvailability(); };
    Frames(1);
    return *prestige;
  }
  void BuildAll() {
    // Sets the flags directly, without payment or refresh. A test that wants the site or the signs
    // to follow has to refresh the hub or set the cash afterwards.
    for (Generator* room : Generator::generators) room->unlocked = true;
  }
  GameManager& Hub() { return *GameManager::instance; }

  PrestigeManager* prestige = nullptr;
};

TEST_F(PrestigeManagerTest, ARenovationResetsTheRoomsLeaves500AndRaisesTheIncomeFactor) {
  PrestigeManager& p = Start(1, Ombrix(50'000));
  BuildAll();
  EXPECT_TRUE(p.SiteReady());
  // The factor is 1 at level 1, 50 at level 2 and 50 x 50 = 2,500 at level 3.
  EXPECT_EQ(Hub().economy.prestigeBoost, 1);
  p.AttemptPrestigeUpgradeNoReference();
  // A second tap at once finds 500 left, below the price: one renovation, one payment.
  p.AttemptPrestigeUpgradeNoReference();
  EXPECT_EQ(p.GetCurrentPrestige(), 2);
  EXPECT_EQ(Hub().economy.currentPrestige, 2);
  EXPECT_EQ(Cache::LoadInt("Prestige", 0), 2);
  // The cash is set to 500 whatever was left over; subtracting the price would have given 40,000.
  EXPECT_TRUE(Hub().economy.cash == Ombrix(500));
  EXPECT_EQ(Hub().economy.prestigeBoost, 50);
  for (const Generator* room : Generator::generators) EXPECT_FALSE(room->unlocked) << room->generatorNo;
  const std::vector<std::string> designs = Designs();
  // The event and the achievement are counted, not just searched for, so a second renovation
  // slipping through would show up here.
  EXPECT_EQ(std::count(designs.begin(), designs.end(), "Prestige:Prestige2"), 1);
  EXPECT_EQ(std::count(gameServices.calls.begin(), gameServices.calls.end(), "unlock achievementPrestige2"), 1);
  // The sequence runs its 13.5 s and ends.
  EXPECT_TRUE(p.routine);
  RunFor(14);
  EXPECT_FALSE(world->Routines().IsRunning(p.routine));
}

TEST_F(PrestigeManagerTest, ASoftResetKeepsTheRooms) {
  // With 0 the rooms stay built, while the level still rises and the cash still falls to 500.
  RemoteConfig::resetOnRenovation = 0;
  PrestigeManager& p = Start(1, Ombrix(50'000));
  BuildAll();
  p.AttemptPrestigeUpgrade(2);
  EXPECT_EQ(p.GetCurrentPrestige(), 2);
  EXPECT_TRUE(Hub().economy.cash == Ombrix(500));
  for (const Generator* room : Generator::generators) EXPECT_TRUE(room->unlocked);
}

TEST_F(PrestigeManagerTest, ShortCashOrAnUnbuiltLastRoomChangeNothing) {
  // One short of the price of 10,000, with all rooms built, so only the cash can stop the
  // renovation.
  PrestigeManager& p = Start(1, Ombrix(9'999));
  BuildAll();
  p.AttemptPrestigeUpgradeNoReference();
  EXPECT_EQ(p.GetCurrentPrestige(), 1);
  EXPECT_TRUE(Hub().economy.cash == Ombrix(9'999));
  // The last listed room of level 1 unbuilt: not ready, even with the cash.
  Hub().SetCash(Ombrix(50'000));
  // Index 1 is room 2, the last one of level 1. Room 3 stays unlocked but belongs to level 2, so
  // it must not make the site ready.
  Generator::generators[1]->unlocked = false;
  EXPECT_FALSE(p.SiteReady());
}

// The hub refreshes before the rooms stand in the scene; an empty room list must not read as a finished level.
TEST_F(PrestigeManagerTest, NothingIsAnnouncedBeforeTheRoomsStandInTheScene) {
  PrestigeManager& p = Start(1, Ombrix(9'999));  // loaded short of the price: the next site waits for a visit
  Hub().SetCash(Ombrix(50'000));
  int messages = 0;
  // An open screen and a finished tutorial remove the other reasons to stay quiet, which leaves
  // the room list to decide.
  p.hooks.mainScreenOrPopupOpen = [] { return true; };
  p.hooks.tutorialHasShown = [](const std::string&) { return true; };
  p.hooks.showMessage = [&messages](const std::string&) { ++messages; };
  // The static list is copied, emptied for one check and put back, so the hub sees a hotel whose
  // rooms have not arrived yet.
  const std::vector<Generator*> rooms = Generator::generators;
  Generator::generators.clear();
  p.CheckPrestigeAvailability();
  EXPECT_EQ(messages, 0);
  Generator::generators = rooms;
  BuildAll();
  p.CheckPrestigeAvailability();
  // The second call finds everything unchanged and must not repeat the message.
  p.CheckPrestigeAvailability();
  EXPECT_EQ(messages, 1) << "announced once the level's last room stands built";
}

TEST_F(PrestigeManagerTest, ALevelOutsideOneToSixDoesNothing) {
  PrestigeManager& p = Start(3, Ombrix(50'000));
  BuildAll();
  // 0 and 7 lie just outside the valid range, and the other two further off. These levels index
  // arrays of six, so both entry points have to refuse them before touching the level, cache, cash
  // or rooms.
  for (int level : {0, -2, 7, 70}) {
    p.BeginPrestige(level);
    p.AttemptPrestigeUpgrade(level);
    EXPECT_EQ(p.GetCurrentPrestige(), 3) << level;
    EXPECT_EQ(Cache::LoadInt("Prestige", 0), 3) << level;
    EXPECT_TRUE(Hub().economy.cash == Ombrix(50'000)) << level;
    EXPECT_TRUE(Generator::generators[0]->unlocked) << level;
  }
}

TEST_F(PrestigeManagerTest, ARenovationDownwardLocksTheLevelsAbove) {
  PrestigeManager& p = Start(1, Ombrix(50'000));
  // Level 5 costs 10,000 x 100^3 = 10,000,000,000, far above the cash: BeginPrestige does not ask
  // for the price, unlike AttemptPrestigeUpgrade.
  p.BeginPrestige(5);
  EXPECT_EQ(p.GetCurrentPrestige(), 5);
  p.BeginPrestige(2);
  EXPECT_EQ(p.GetCurrentPrestige(), 2);
  EXPECT_EQ(Cache::LoadInt("Prestige", 0), 2);
  // Index i stands for level i + 1, so i < 2 means that levels 1 and 2 are open and 3 to 6 are
  // locked again.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(p.prestigeSetups[i].unlocked, i < 2) << i;
  // Room 3 belongs to level 2: it stands in the hotel again; nothing above level 2 is counted.
  EXPECT_TRUE(Generator::generators[2]->GetObject().ActiveSelf());
  EXPECT_EQ(Hub().economy.prestigeBoost, 50);
}

TEST_F(PrestigeManagerTest, ASoftResetDownwardStillLocksTheRoomsOfTheLevelsAbove) {
  // Keeping the rooms applies only to those within the new level. Going down from 2 to 1 still has
  // to lock and hide room 3, or it would stay built in a hotel that has no place for it.
  RemoteConfig::resetOnRenovation = 0;
  PrestigeManager& p = Start(2, Ombrix(50'000));
  BuildAll();
  p.BeginPrestige(1);
  EXPECT_TRUE(Generator::generators[0]->unlocked) << "a room of the level kept stays built";
  EXPECT_FALSE(Generator::generators[2]->unlocked) << "room 3 belongs to level 2, now out of reach";
  EXPECT_FALSE(Generator::generators[2]->GetObject().ActiveSelf());
}

TEST_F(PrestigeManagerTest, TheLoadMarksEveryLevelUpToTheSavedOne) {
  PrestigeManager& p = Start(3, Ombrix(50'000));
  for (int i = 0; i < 6; ++i) EXPECT_EQ(p.prestigeSetups[i].unlocked, i < 3) << i;
  // The factor is worked out again from the loaded level, 1 x 50 x 50, without a renovation being
  // played.
  EXPECT_EQ(Hub().economy.prestigeBoost, 2'500);
  // Room 3 (level 2) stands; nothing is hidden at level 3.
  for (const Generator* room : Generator::generators) EXPECT_TRUE(room->GetObject().ActiveSelf());
}

// The level box: a level further off hides its factor and its button; a breed's tile shows its portrait.
TEST_F(PrestigeManagerTest, ALockedLevelHidesItsFactorAndABreedTileShowsItsPortrait) {
  BreedType beagle;
  beagle.name = "Beagle";
  beagle.model = "beagle";
  beagle.unlockMethod = UnlockMethod::Prestige;
  beagle.typePrestige = 2;
  // The breed is entered before Start, so the manager is created with it already in its tables.
  tables.types = {beagle};
  PrestigeManager& p = Start(1, Ombrix(50'000));
  auto object = [this](const std::string& name) { return &ActiveScene().CreateObject(name); };
  auto text = [this](const std::string& name) {
    return &ActiveScene().CreateObject(name).AddComponent<engine::Text>();
  };
  PrestigeManager::BoxPrestige& box = p.boxPrestige;
  box.boxDone = object("Done");
  box.buttonRenovate = object("Button");
  box.textIncomeBonus = text("Income");
  box.textName = text("Name");
  // Level 2 opens two things, room 3 and the beagle, so two tiles are needed to see which one goes
  // first.
  for (int k = 0; k < 2; ++k) {
    engine::Object* tile = object("Tile");
    box.unlocks.push_back(
        {tile, text("Picture"), &ActiveScene().CreateObject("Avatar").AddComponent<engine::Image>(), text("Text")});
  }
  std::vector<std::string> portraits;
  // The hook notes which dog is asked for and returns true. On that answer the tile shows its
  // avatar and hides the text icon.
  p.hooks.showPortrait = [&portraits](engine::Image&, const std::string& dog) {
    portraits.push_back(dog);
    return true;
  };
  // Index 1 is level 2, seen from a hotel on level 1.
  p.SetAsLocked(p.prestigeSetups[1]);
  EXPECT_FALSE(box.boxDone->ActiveSelf());
  EXPECT_FALSE(box.buttonRenovate->ActiveSelf());
  // The literal is split between the question marks because two of them followed by < form a
  // trigraph, which a compiler with trigraphs enabled would turn into a brace.
  EXPECT_EQ(box.textIncomeBonus->String(),
            "<alpha=#77><size=50%>INCOME RATE</size><alpha=#ff>\n<b>???"
            "?</b>");
  EXPECT_EQ(box.textName->String(), "<size=75%>LEVEL </size>2");
  // Room 3 opens at level 2 and takes the first tile with its icon; the beagle takes the second.
  EXPECT_EQ(portraits, std::vector<std::string>{"beagle-0"});
  EXPECT_TRUE(box.unlocks[0].picture->GetObject().ActiveSelf());
  EXPECT_FALSE(box.unlocks[0].avatar->GetObject().ActiveSelf());
  EXPECT_TRUE(box.unlocks[1].avatar->GetObject().ActiveSelf());
  EXPECT_FALSE(box.unlocks[1].picture->GetObject().ActiveSelf());
  EXPECT_EQ(box.unlocks[1].text->String(), "<alpha=#77><size=80%>NEW BREED</size><alpha=#ff>\n<b>BEAGLE</b>");
}

// While the branding step has not been shown, a renovation ends on it; whatever that step does, the player
// is left with a screen: the step's own, or the branding popup.
class PrestigeEndTest : public PrestigeManagerTest {
 protected:
  // Plays a whole renovation from level 1 to 2 and lets its closing step run. The flag decides
  // whether the branding step opens a panel of its own, the one difference between the two tests.
  void Renovate(bool stepOpensAPanel) {
    PrestigeManager& p = Start(1, Ombrix(50'000));
    BuildAll();
    engine::Object& root = ActiveScene().CreateObject("Canvas");
    root.ReplaceTransform<engine::RectTransform>();
    root.AddComponent<engine::Canvas>();
    ui = &root.AddComponent<UIManager>();
    ui->panelInGame = &MakePanel(root, "PanelInGame");
    ui->panelRenovation = &MakePanel(root, "PanelRenovation");
    ui->panelBranding = &MakePanel(root, "PanelBranding");
    stepPanel = &MakePanel(root, "StepPanel");
    ui->AdoptPanels({ui->panelInGame, ui->panelRenovation, ui->panelBranding, stepPanel});
    p.uiManager = ui;
    // Every step except BRANDING counts as shown, so that is the one left for the renovation to
    // end on.
    p.hooks.tutorialHasShown = [](const std::string& step) { return step != "BRANDING"; };
    p.hooks.tutorialShow = [this, stepOpensAPanel](const std::string& step) {
      steps.push_back(step);
      if (stepOpensAPanel) ui->Show(stepPanel);
    };
    p.hooks.openBranding = [this] {
      ++popups;
      ui->Show(ui->panelBranding);
    };
    p.AttemptPrestigeUpgradeNoReference();
    // The sequence takes 13.5 s, so 16 s also covers what follows it.
    RunFor(16);
  }

  UIManager* ui = nullptr;
  Panel* stepPanel = nullptr;
  std::vector<std::string> steps;
  int popups = 0;
};

TEST_F(PrestigeEndTest, WithoutAScreenFromTheBrandingStepTheBrandingPopupOpens) {
  Renovate(false);
  EXPECT_EQ(steps, std::vector<std::string>{"BRANDING"});
  // The step was asked for but opened nothing, so the popup has to step in, exactly once.
  EXPECT_EQ(popups, 1);
  EXPECT_TRUE(UIManager::IsOpen(ui->panelBranding));
}

TEST_F(PrestigeEndTest, ABrandingStepThatOpensItsOwnScreenKeepsIt) {
  Renovate(true);
  EXPECT_EQ(steps, std::vector<std::string>{"BRANDING"});
  // A popup opened here would cover the step's own screen.
  EXPECT_EQ(popups, 0);
  EXPECT_TRUE(UIManager::IsOpen(stepPanel));
  EXPECT_FALSE(UIManager::IsOpen(ui->panelBranding));
}

// The next level's site in the world: its trees, its marker and outline, and the two renovation signs.
class PrestigeSiteTest : public PrestigeManagerTest {
 protected:
  // Creates the signs and the site's objects. The tests call it before Start, and Place after it,
  // since Place needs the manager.
  void Seed() {
    engine::Object& layer = ActiveScene().CreateObject("Signs");
    signs = &layer.AddComponent<IndicatorManager>();
    auto sign = [&](Indicator::Type type) -> Indicator& {
      engine::Object& o = ActiveScene().CreateObject("Sign", &layer);
      Indicator& made = o.AddComponent<Indicator>();
      made.type = type;
      made.text = &ActiveScene().CreateObject("Price", &o).AddComponent<engine::Text>();
      made.progressRT = &ActiveScene().CreateObject("Fill", &o).ReplaceTransform<engine::RectTransform>();
      // Both signs begin hidden, so a visible one was switched on by the manager.
      o.SetActive(false);
      signs->indicatorPool.push_back(&made);
      return made;
    };
    signs->indicatorRenovation = &sign(Indicator::Type::Renovation);
    signs->indicatorRenovationInsufficient = &sign(Indicator::Type::RenovationInsufficient);
    trees = &ActiveScene().CreateObject("Trees");
    outline = &ActiveScene().CreateObject("Outline");
    site = &ActiveScene().CreateObject("Site");
  }
  void Place(PrestigeManager& p) {
    // Index 1 is level 2, the next one for a hotel on level 1.
    p.prestigeSetups[1].trees = trees;
    p.prestigeSetups[1].indicatorOutline = outline;
    p.prestigeSetups[1].level.position = {16, 0, -15};
    p.construction = &site->GetTransform();
  }
  bool Shown(const Indicator* sign) const { return sign->GetObject().ActiveSelf(); }

  IndicatorManager* signs = nullptr;
  engine::Object* trees = nullptr;
  engine::Object* outline = nullptr;
  engine::Object* site = nullptr;
};

TEST_F(PrestigeSiteTest, TreesStandUntilTheSiteIsReadyThenASignSaysHowFarTheCashGoes) {
  Seed();
  PrestigeManager& p = Start(1, Ombrix(2'500));
  Place(p);
  // The level is applied again because the trees, outline and site were attached after the manager
  // had loaded.
  p.SetPrestige(1);
  const Indicator& go = *signs->indicatorRenovation;
  const Indicator& saving = *signs->indicatorRenovationInsufficient;
  EXPECT_EQ(saving.text->String(), std::string(Constants::cashSprite) + GameManager::FormatCashString(Ombrix(10'000)));
  // The rooms are not built yet, so the trees stay and neither the site nor a sign may appear.
  Hub().Refresh();
  EXPECT_TRUE(trees->ActiveSelf());
  EXPECT_FALSE(site->ActiveSelf());
  EXPECT_FALSE(outline->ActiveSelf());
  EXPECT_FALSE(Shown(&go) || Shown(&saving));

  BuildAll();
  Hub().Refresh();  // a quarter of the price
  EXPECT_FALSE(trees->ActiveSelf());
  EXPECT_TRUE(site->ActiveSelf() && outline->ActiveSelf());
  EXPECT_EQ(site->GetTransform().Position(), glm::vec3(16, 0, -15));
  EXPECT_TRUE(Shown(&saving));
  EXPECT_FALSE(Shown(&go));
  // The sign floats 3 units above the level's position, (16, 0, -15).
  EXPECT_EQ(saving.worldPosition, glm::vec3(16, 3, -15));
  // The bar shows 2,500 / 10,000 = 0.25 of the price, converted from bar units to canvas units.
  EXPECT_FLOAT_EQ(saving.progressRT->SizeDelta().x, ProgressBarPlacement(0.25f).width * saving.canvasPerBarUnit);

  // Exactly the price is enough. SetCash alone has to swap the signs, with no separate refresh.
  Hub().SetCash(Ombrix(10'000));
  EXPECT_TRUE(Shown(&go));
  EXPECT_FALSE(Shown(&saving));
  // The renovation puts both signs away; the next level's site waits for its own last room.
  p.AttemptPrestigeUpgradeNoReference();
  EXPECT_FALSE(Shown(&go) || Shown(&saving));
  EXPECT_FALSE(site->ActiveSelf());
}

// At level 5 the next site is level 6, at index 5; after going down to 2 it is level 3, at index
// 2. The grove of the first has to go and that of the second has to stand.
TEST_F(PrestigeSiteTest, ARenovationDownwardLeavesNoGroveOnTheLevelsOutOfReach) {
  Seed();
  PrestigeManager& p = Start(1, Ombrix(50'000));
  engine::Object* farGrove = &ActiveScene().CreateObject("Trees 6");
  p.prestigeSetups[5].trees = farGrove;
  p.prestigeSetups[2].trees = trees;
  p.BeginPrestige(5);
  farGrove->SetActive(true);  // as at level 5 with its last room still to build
  p.BeginPrestige(2);
  EXPECT_FALSE(farGrove->ActiveSelf());
  EXPECT_TRUE(trees->ActiveSelf());  // level 3's, the next one now
}

// The hub refreshes while the save loads, before the manager has read the saved level back.
TEST_F(PrestigeSiteTest, ALoadedHotelIsNotOfferedTheSecondLevelBeforeItsOwnLevelIsRead) {
  // This repeats the steps of Start without its closing frame, so the manager exists but has not
  // read level 3 yet.
  Cache::SaveInt("Prestige", 3);
  for (int number = 1; number <= 3; ++number) AddRoom(number).generatorPrestige = number < 3 ? 1 : 2;
  GameManager& hub = WakeRooms();
  hub.economy.currentPrestige = 3;
  BuildAll();
  prestige = &hubObject->AddComponent<PrestigeManager>(hub, tables);
  int messages = 0;
  prestige->hooks.mainScreenOrPopupOpen = [] { return true; };
  prestige->hooks.tutorialHasShown = [](const std::string&) { return true; };
  prestige->hooks.showMessage = [&messages](const std::string&) { ++messages; };
  hub.hooks.checkPrestigeAvailability = [this] { prestige->CheckPrestigeAvailability(); };
  // The cash covers level 2 many times over. A manager that still took itself to be on level 1
  // would announce that site here.
  hub.SetCash(Ombrix(1'000'000'000));
  EXPECT_EQ(messages, 0);
  // The first frame reads the saved level, which shows that the silence above came before the
  // load.
  Frames(1);
  EXPECT_EQ(prestige->GetCurrentPrestige(), 3);
}

}  // namespace
}  // namespace paw
