/*
 * Tests the loading screen on two levels: its plain rules for frame rate, age and the year wheel,
 * called with bare numbers, and the whole screen run frame by frame in a test world. The fixture
 * replaces sign-in and cloud saves with fakes whose answers the test controls, and the update test
 * adds such a store, so waits and failures are reached on purpose. A screen test calls Open, saves
 * the player's values and then runs frames, because the screen reads them on its first frames.
 * Cache::File is shared state that outlives a world, so loops over cases clear it between rounds.
 */
#include "game/services/loading_screen.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/save/temp_folder.h"
#include "engine/scene/scene.h"
#include "engine/scene/world_fixture.h"
#include "game/core/cache.h"
#include "game/core/cloud.h"
#include "platform/ads.h"
#include "platform/services.h"
#include "platform/store_updates.h"
#include "platform/system.h"

namespace paw {
namespace {

using namespace loading;

// With no stored wish the rate is the maximum itself: a 50 Hz display is raised to 60 and a 144 Hz
// one cut to 120. A stored wish is fitted under that maximum, so 144 on a 120 Hz display gives 120
// and 90 on a 60 Hz one gives 60, while 20 is raised to the floor of 30.
TEST(LoadingRules, FrameRateIsTheWishUpToTheDisplayKeptIn30To120) {
  struct Case {
    int displayHz;
    std::optional<int> stored;
    int applied, max;
  };
  for (const Case& c : {Case{50, std::nullopt, 60, 60}, Case{120, 144, 120, 120}, Case{90, 20, 30, 90},
                        Case{144, std::nullopt, 120, 120}, Case{60, 90, 60, 60}}) {
    const FrameRates rates = ChooseFrameRate(c.displayHz, c.stored);
    EXPECT_EQ(rates.applied, c.applied) << c.displayHz;
    EXPECT_EQ(rates.max, c.max) << c.displayHz;
  }
}

// A larger argument gives fewer checks, but the count stops at one: 2.5 gives 6 and 7.5 gives 2,
// while 8.2 and 30 both give 1 and not none.
TEST(LoadingRules, RewardedVideoChecksRoundHalvesToEvenAndAreAtLeastOne) {
  EXPECT_EQ(RewardedVideoChecks(2.5), 6);
  EXPECT_EQ(RewardedVideoChecks(7.5), 2);
  EXPECT_EQ(RewardedVideoChecks(8.2), 1);
  EXPECT_EQ(RewardedVideoChecks(30), 1);
}

// The age is the difference of the two years, with no regard to the birthday: 2026 - 2013 = 13 is
// not child-directed, 2026 - 2014 = 12 is.
TEST(LoadingRules, ThirteenByYearIsTheFirstAgeThatIsNotChildDirected) {
  EXPECT_FALSE(IsChildDirected(2013, 2026));
  EXPECT_TRUE(IsChildDirected(2014, 2026));
  EXPECT_FALSE(IsChildDirected(1950, 2026));
}

// The range holds 2026 - 1901 + 1 = 126 years, and the offset moves by the same amount as the
// year. So 2027 becomes 1901 with -126, 1900 becomes 2026 with +126, and a year within the range
// leaves the offset of 5 as it was.
TEST(LoadingRules, YearsComeRoundFrom1901ToTheCurrentYear) {
  int offset = 0;
  EXPECT_EQ(WrapYear(2027, 2026, offset), 1901);
  EXPECT_EQ(offset, -126);
  offset = 0;
  EXPECT_EQ(WrapYear(1900, 2026, offset), 2026);
  EXPECT_EQ(offset, 126);
  offset = 5;
  EXPECT_EQ(WrapYear(1990, 2026, offset), 1990);
  EXPECT_EQ(offset, 5);
}

// The slots follow (label - offset) modulo 7, kept from going negative: 0 - 1 = -1 gives 6, 3 + 2
// gives 5, and 6 - 13 = -7 gives 0. Slot 3 is the opaque centre, and a label in slot 0 cannot be
// seen at all.
TEST(LoadingRules, SlotsTurnInARingAndFadeTowardTheEdges) {
  EXPECT_EQ(SlotOf(0, 1), 6);
  EXPECT_EQ(SlotOf(3, -2), 5);
  EXPECT_EQ(SlotOf(6, 13), 0);
  EXPECT_FLOAT_EQ(SlotAlpha(3), 1);
  EXPECT_FLOAT_EQ(SlotAlpha(2), 1);
  EXPECT_NEAR(SlotAlpha(5), 0.35f, 1e-6f);
  EXPECT_FLOAT_EQ(SlotAlpha(0), 0);
}

// Sign-in that the test answers by hand, and saved games whose read the test delivers when it likes.
class HeldGameServices : public platform::GameServices {
 public:
  // Only counts the request. The result comes when a test fires events.signInFailed itself; a test
  // that never does so plays a service that does not answer.
  void StartSignIn() override { ++signIns; }
  bool IsSignedIn() const override { return signedIn; }
  std::string PlayerId() const override { return "player"; }
  void UnlockAchievement(const std::string&) override {}
  void RevealAchievement(const std::string&) override {}
  void ReportAchievementProgress(const std::string&, double) override {}
  void ShowAchievements() override {}
  void ShowLeaderboard(const std::string&, platform::LeaderboardScope) override {}
  void ReportScore(const std::string&, int64_t) override {}
  bool signedIn = false;
  int signIns = 0;
};

// Opening completes inside the call, but Read only keeps its callback, so a test can deliver the
// bytes late or not at all. Write and Delete drop their callbacks, so a caller that waited for one
// would wait forever.
class HeldCloudSaves : public platform::CloudSaves {
 public:
  bool IsInitialised() const override { return true; }
  bool IsOpen(const platform::CloudSaveHandle&) const override { return true; }
  void Open(const std::string& name, Resolver, OpenDone done) override { done(platform::CloudSaveHandle{1, name, {}}); }
  void Read(const platform::CloudSaveHandle&, ReadDone done) override { pendingRead = std::move(done); }
  void Write(const platform::CloudSaveHandle&, std::vector<std::byte>, std::string, std::chrono::seconds,
             WriteDone) override {}
  void Delete(const platform::CloudSaveHandle&, DeleteDone) override {}
  // Empty until a read has been asked for, so testing it for truth also shows whether the screen
  // wanted the cloud copy.
  ReadDone pendingRead;
};

// A store that offers an update and whose requests the test moves on by hand.
class ScriptedStore : public platform::StoreUpdates {
 public:
  // The offer's size is filled in at once, but done is left to the test, which decides when the
  // store has answered.
  std::shared_ptr<const platform::UpdateOperation> CheckForUpdate() override {
    check->info = {true, 3 * 1048576};
    return check;
  }
  // The size has to be carried over from the offer because the progress text shows it as the
  // total: half of 3 * 1048576 bytes reads "1.50 / 3.00 MB".
  std::shared_ptr<const platform::UpdateOperation> StartUpdate(const platform::UpdateInfo& info, bool) override {
    update->bytesToDownload = info.bytesToDownload;
    return update;
  }
  std::shared_ptr<const platform::UpdateOperation> CompleteUpdate() override { return completion; }
  // The screen receives these operations as pointers to const, while the test keeps the writable
  // ones and so changes the state that the screen looks at on later frames.
  std::shared_ptr<platform::UpdateOperation> check = std::make_shared<platform::UpdateOperation>();
  std::shared_ptr<platform::UpdateOperation> update = std::make_shared<platform::UpdateOperation>();
  std::shared_ptr<platform::UpdateOperation> completion = std::make_shared<platform::UpdateOperation>();
};

std::vector<std::byte> Bytes(const std::string& text) {
  std::vector<std::byte> bytes;
  for (char c : text) bytes.push_back(static_cast<std::byte>(c));
  return bytes;
}

// The raw pointers here look into objects that services owns, so they hold only as long as
// services keeps those objects.
class LoadingScreenTest : public engine::testing::WorldTest {
 protected:
  LoadingScreenTest() {
    auto ads = std::make_unique<platform::DesktopAds>(services.queue);
    desktopAds = ads.get();
    services.ads = std::move(ads);
    auto system = std::make_unique<platform::DesktopSystem>("https://example.test/", true);
    desktopSystem = system.get();
    services.system = std::move(system);
    auto signIn = std::make_unique<HeldGameServices>();
    gameServices = signIn.get();
    services.gameServices = std::move(signIn);
    services.settings.Set("privacyPolicyUrl", "https://example.test/privacy");
    services.settings.Set("adAppKey", "1a2b3c4d5");
    // Fixes the current year at 2026 and the local offset at zero, so the age limit and the end of
    // the wheel do not depend on the machine's date or time zone.
    clockSource->SetWall(std::chrono::sys_days(std::chrono::year(2026) / 12 / 29) + std::chrono::hours(10));
    world->GetClock().SetLocalOffset(std::chrono::seconds(0));
    // One bare object is enough for the game scene, since the tests recognise the hand-over by the
    // active scene's name.
    world->Scenes().Register(LoadingScreen::kGameScene, [](engine::Scene& scene) { scene.CreateObject("Hub"); });
  }
  ~LoadingScreenTest() override {
    // The world belongs to the base class and would otherwise outlive the members declared here,
    // although the screen in it points to services. It therefore goes first, then the cloud and
    // the cache in the reverse order of Open.
    world.reset();
    cloud.reset();
    cache.reset();
  }

  // Values saved after this call and before the first frame count as left by an earlier run,
  // because the screen has not read them yet.
  void Open() {
    cache = std::make_unique<Cache>(folder.Path(), std::vector<Cache::GeneratorState>(1),
                                    [] { return std::chrono::sys_time<std::chrono::microseconds>{}; });
    cloud = std::make_unique<Cloud>(cloudSaves);
    // Held until Open returns, so that the screen wakes with its services, tips and consent panel
    // already set.
    engine::WakeHold hold(*world);
    engine::Object& object = ActiveScene().CreateObject("Screen");
    screen = &object.AddComponent<LoadingScreen>();
    screen->services = &services;
    screen->facts = {"tip zero", "tip one", "tip two"};
    screen->panelConsent = &ActiveScene().CreateObject("PanelConsent");
    screen->panelConsent->SetActive(false);
  }

  // Hides the base class's Frames in order to pump the callback queue before each frame; without
  // that, answers queued by the services would not reach the screen. Sixty frames make one second.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      services.queue.Pump();
      engine::testing::WorldTest::Frames(1);
    }
  }

  std::string SceneName() const { return world->Scenes().Active()->Name(); }

  engine::testing::TempFolder folder;
  platform::Services services;
  platform::DesktopAds* desktopAds = nullptr;
  platform::DesktopSystem* desktopSystem = nullptr;
  HeldGameServices* gameServices = nullptr;
  HeldCloudSaves cloudSaves;
  std::unique_ptr<Cache> cache;
  std::unique_ptr<Cloud> cloud;
  LoadingScreen* screen = nullptr;
};

// With sign-in refused and no birth year stored, the screen must stop at the age gate. Ten more
// seconds of frames do not move it on, and advertising stays off while the player's age is
// unknown.
TEST_F(LoadingScreenTest, FirstLaunchCountsItselfAndEndsOnTheAgeGate) {
  Open();
  gameServices->signedIn = false;
  Frames(2);
  services.gameServices->events.signInFailed();  // no account: nothing to fetch
  Frames(30);
  EXPECT_EQ(Cache::LoadInt("SessionCount", 0), 1);
  EXPECT_TRUE(Cache::KeyExists("UserCreationDateUtc"));
  EXPECT_TRUE(screen->panelConsent->ActiveSelf());
  EXPECT_FALSE(desktopAds->Initialized());
  Frames(600);
  EXPECT_EQ(SceneName(), "Test") << "only the confirm button leaves the age gate";
  EXPECT_FALSE(engine::SaveFile::Exists(Cache::SaveFilePath(folder.Path()))) << "nothing is written here";
}

TEST_F(LoadingScreenTest, ConfirmStoresTheYearSetsTheChildFlagsAndHandsOver) {
  struct Case {
    int change;
    int year;
    const char* childFlag;
    bool consent;
  };
  // The first step up picks a child's year without turning the wheel; the first step down the first adult one.
  for (const Case& c : {Case{+1, 2014, "true", false}, Case{-1, 2013, "false", true}}) {
    SCOPED_TRACE(c.year);
    Open();
    Frames(2);
    services.gameServices->events.signInFailed();
    Frames(30);
    ASSERT_TRUE(screen->panelConsent->ActiveSelf());
    screen->ChangeYearBorn(c.change);
    screen->Confirm();
    EXPECT_EQ(Cache::LoadInt("YearBorn", 0), c.year);
    EXPECT_EQ(desktopAds->MetaData().at("AdMob_TFCD"), c.childFlag);
    EXPECT_EQ(desktopAds->MetaData().at("Pangle_COPPA"), std::string(c.childFlag) == "true" ? "1" : "0");
    EXPECT_EQ(desktopAds->Consent(), c.consent);
    // The default passed in is the opposite of the expected value, so a setting that was never
    // stored fails the check.
    EXPECT_EQ(Cache::LoadBool("TargetedAds", !c.consent), c.consent);
    EXPECT_TRUE(desktopAds->Initialized());
    Frames(90);
    EXPECT_EQ(SceneName(), "Game");
    // Back to a fresh start for the next case.
    world->Scenes().Load("Test");
    Frames(1);
    cloud.reset();
    cache.reset();
    std::filesystem::remove_all(folder.Path());
    std::filesystem::create_directories(folder.Path());
    // The static save data still holds the chosen year in memory, so emptying the folder alone
    // would let the next round start with a known year and no age gate.
    Cache::File = engine::SaveFile();
  }
}

// Three frames are 0.05 s, so the second press is ignored and the year stays 2013. Six more make
// 0.15 s since the accepted press, so the third one counts.
TEST_F(LoadingScreenTest, ArrowPressesWithinATenthOfASecondTurnTheWheelOnce) {
  Open();
  Frames(2);
  services.gameServices->events.signInFailed();
  Frames(30);
  screen->ChangeYearBorn(-1);
  EXPECT_EQ(screen->selectedYear, 2013);
  Frames(3);
  screen->ChangeYearBorn(-1);
  EXPECT_EQ(screen->selectedYear, 2013);
  Frames(6);
  screen->ChangeYearBorn(-1);
  EXPECT_EQ(screen->selectedYear, 2012);
}

TEST_F(LoadingScreenTest, TheWheelComesRoundFromTheCurrentYearTo1901AndBack) {
  Open();
  Frames(2);
  services.gameServices->events.signInFailed();
  Frames(30);
  // Seven frames are about 0.117 s, just past the tenth of a second in which another press would
  // be ignored.
  const auto step = [&](int change) {
    screen->ChangeYearBorn(change);
    Frames(7);
  };
  step(+1);
  ASSERT_EQ(screen->selectedYear, 2014);
  // The first step selected 2014, so twelve more reach 2026 and the next one has to wrap.
  for (int i = 0; i < 12; ++i) step(+1);
  EXPECT_EQ(screen->selectedYear, 2026);
  step(+1);
  EXPECT_EQ(screen->selectedYear, 1901);
  step(+1);
  EXPECT_EQ(screen->selectedYear, 1902);
  step(-1);
  step(-1);
  EXPECT_EQ(screen->selectedYear, 2026);
}

TEST_F(LoadingScreenTest, TheWheelsLabelsTurnWhiteFadingTowardTheEdges) {
  Open();
  engine::Object& canvas = ActiveScene().CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  for (auto& label : screen->yearTexts) {
    engine::Object& object = ActiveScene().CreateObject("Year", &canvas);
    object.ReplaceTransform<engine::RectTransform>();
    label = &object.AddComponent<engine::Text>();
    label->SetColor(glm::vec4(1, 0.5f, 0.2f, 1));  // whatever tint the scene gave it
  }
  Frames(2);
  services.gameServices->events.signInFailed();
  Frames(30);
  // This first step selects a year without turning the wheel, so label i still stands in slot i.
  // That is why the last two checks can name the centre label as opaque and label 0 as
  // transparent.
  screen->ChangeYearBorn(+1);
  for (int i = 0; i < loading::kYearLabels; ++i) {
    SCOPED_TRACE(i);
    const glm::vec4 colour = screen->yearTexts[i]->Color();
    EXPECT_EQ(glm::vec3(colour), glm::vec3(1));
    EXPECT_FLOAT_EQ(colour.a, loading::SlotAlpha(loading::SlotOf(i, screen->totalOffset)));
  }
  EXPECT_FLOAT_EQ(screen->yearTexts[loading::kCentreSlot]->Color().a, 1);
  EXPECT_FLOAT_EQ(screen->yearTexts[0]->Color().a, 0);
}

TEST_F(LoadingScreenTest, ThePrivacyLinkOpensTheAddressOfTheSettingsOnly) {
  Open();
  screen->PrivacyPolicy();
  EXPECT_EQ(desktopSystem->opened, std::vector<std::string>{"https://example.test/privacy"});
}

// In the confirm test an adult's year leads to consent, so for someone born in 1990 the refusal
// can only come from the stored setting.
TEST_F(LoadingScreenTest, AStoredTargetedAdsSettingDecidesTheConsent) {
  Cache::File = engine::SaveFile();
  Open();
  Cache::SaveInt("YearBorn", 1990);
  Cache::SaveBool("TargetedAds", false);
  Frames(2);
  EXPECT_TRUE(desktopAds->Initialized()) << "a known year starts advertising at once";
  EXPECT_EQ(desktopAds->MetaData().at("is_child_directed"), "false");
  EXPECT_FALSE(desktopAds->Consent());
  EXPECT_FALSE(desktopSystem->privacyConsent);
}

// Nothing answers the sign-in, so only the time limit can end the wait. After 5 s the screen must
// still be there; by 11 s the limit and the fade, ten seconds together, have passed with one to
// spare.
TEST_F(LoadingScreenTest, ACloudThatNeverAnswersHoldsTheStartForNineSecondsAtMost) {
  Open();
  Cache::SaveInt("YearBorn", 1990);
  Frames(2);
  EXPECT_EQ(gameServices->signIns, 1);
  Frames(60 * 5);
  EXPECT_EQ(SceneName(), "Test") << "the start waits for the cloud copy as well as the scene";
  Frames(60 * 6);  // nine seconds of waiting and the second of fading out
  EXPECT_EQ(SceneName(), "Game");
}

TEST_F(LoadingScreenTest, ACloudCopyThatArrivesAfterTheHandOverIsDropped) {
  Cache::File = engine::SaveFile();
  Open();
  Cache::SaveInt("YearBorn", 1990);
  Cache::SaveInt("Gem", 7);
  // Has to be set before the first frames, which is when the screen decides whether to ask for the
  // cloud copy.
  gameServices->signedIn = true;
  Frames(2);
  ASSERT_TRUE(cloudSaves.pendingRead) << "a signed-in player's cloud copy is asked for";
  Frames(60 * 11);
  ASSERT_EQ(SceneName(), "Game");
  // The copy holds 500 gems against the 7 stored above, so applying any of it would show in the
  // next check.
  cloudSaves.pendingRead(Bytes(R"({"TotalPlayTime": 99999, "Gem": 500})"));
  EXPECT_EQ(Cache::LoadInt("Gem", 0), 7);
  EXPECT_FALSE(engine::SaveFile::Exists(Cache::SaveFilePath(folder.Path())));
}

// An update that the store offers waits for the player; once started, it shows its download and its install
// and, whether it fails or its completion returns, the failure and then the game.
TEST_F(LoadingScreenTest, AnOfferedUpdateShowsItsProgressAndEndsInTheGame) {
  struct Case {
    const char* name;
    bool completes;
  };
  for (const Case& c : {Case{"fails while installing", false}, Case{"completes but returns", true}}) {
    SCOPED_TRACE(c.name);
    auto store = std::make_unique<ScriptedStore>();
    // The reference stays good after the move, because the store itself does not move; services
    // owns it until the next round puts in another.
    ScriptedStore& scripted = *store;
    services.updates = std::move(store);
    Cache::File = engine::SaveFile();
    Open();
    engine::Object& canvas = ActiveScene().CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    screen->textUpdateStatus = &ActiveScene().CreateObject("Status", &canvas).AddComponent<engine::Text>();
    screen->textUpdateProgress = &ActiveScene().CreateObject("Progress", &canvas).AddComponent<engine::Text>();
    Cache::SaveInt("YearBorn", 1990);
    scripted.check->done = true;  // the store answers at once
    Frames(2);
    services.gameServices->events.signInFailed();
    // The failed sign-in and nine seconds of frames rule out the cloud as the reason for staying,
    // which leaves the offer.
    Frames(60 * 9);
    ASSERT_TRUE(screen->updateAvailable);
    EXPECT_EQ(SceneName(), "Test") << "the offer waits for the player";

    screen->StartUpdate();
    EXPECT_EQ(screen->textUpdateStatus->String(), "STARTING...");
    scripted.update->status = platform::UpdateStatus::kDownloading;
    scripted.update->downloadProgress = 0.5f;
    Frames(10);
    EXPECT_EQ(screen->textUpdateStatus->String(), "DOWNLOADING...");
    EXPECT_EQ(screen->textUpdateProgress->String(), "1.50 / 3.00 MB");
    EXPECT_FLOAT_EQ(screen->BarTarget(), 0.5f);
    scripted.update->status = platform::UpdateStatus::kInstalling;
    Frames(10);
    EXPECT_EQ(screen->textUpdateStatus->String(), "INSTALLING...");
    EXPECT_EQ(screen->textUpdateProgress->String(), "Please wait...");
    if (c.completes) {
      scripted.update->status = platform::UpdateStatus::kInstalled;
      scripted.update->done = true;
      Frames(10);
      EXPECT_EQ(screen->textUpdateStatus->String(), "COMPLETED!");
      EXPECT_EQ(screen->textUpdateProgress->String(), "Finishing up, please wait...");
      Frames(60 * 5);
      EXPECT_EQ(SceneName(), "Test") << "the completion is waited for";
      // A completion that returns leaves this same game running, so the screen treats it like a
      // failed update and the checks below serve both cases.
      scripted.completion->done = true;
    } else {
      scripted.update->status = platform::UpdateStatus::kFailed;
    }
    Frames(10);
    EXPECT_EQ(screen->textUpdateStatus->String(), "UPDATE FAILED...");
    EXPECT_EQ(screen->textUpdateProgress->String(), "Starting game...");
    Frames(60 * 3);
    EXPECT_EQ(SceneName(), "Game");
    world->Scenes().Load("Test");
    Frames(1);
    cloud.reset();
    cache.reset();
  }
}

}  // namespace
}  // namespace paw
