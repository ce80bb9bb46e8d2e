/*
 * Tests the local save store and its cloud copy together, from first start to pause, wipe, upload
 * and download. Each test wakes a Cache over its own temporary folder with a clock it controls;
 * values then go through the static Load and Save calls, reach disk on a sync, and are read back
 * by a second Cache or straight from the file. The cloud tests put a scripted service behind
 * Cloud, whose answers stay queued until DeliverAll(), so a test can change state between a
 * request and its answer. Play time decides throughout which copy may replace the other.
 */
#include "game/core/cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/save/temp_folder.h"
#include "engine/scene/world_fixture.h"
#include "game/core/cloud.h"
#include "game/core/fake_cloud_saves.h"
#include "game/core/ombrix_save.h"

namespace paw {
namespace {

using namespace std::chrono;
using engine::testing::TempFolder;
using Micros = std::chrono::microseconds;

class CacheTest : public ::testing::Test {
 protected:
  // Stands for one start of the game: the new Cache reads whatever the folder holds, so a file
  // meant to be found must be written first. The clock reads now through this, so changing now
  // moves the time for a Cache already awake.
  std::unique_ptr<Cache> Wake(std::vector<Cache::GeneratorState> scene = std::vector<Cache::GeneratorState>(3)) {
    return std::make_unique<Cache>(folder.Path(), std::move(scene), [this] { return now; });
  }
  std::filesystem::path SaveFile() const { return folder / "QuorrinPawtallow.json"; }
  std::string Text() const { return TempFolder::Read(SaveFile()); }

  TempFolder folder;
  sys_time<Micros> now = sys_days(year(2026) / 12 / 29) + hours(15);
};

TEST_F(CacheTest, FirstStartGivesDefaultsAndTheFirstSyncCreatesTheFile) {
  auto cache = Wake();
  EXPECT_EQ(Cache::LoadInt("Gem", 0), 0);
  EXPECT_EQ(Cache::LoadString("HotelName", "PAWTALLOW"), "PAWTALLOW");
  EXPECT_TRUE(Cache::LoadCash("Cash", Ombrix(1000)) == Ombrix(1000));
  EXPECT_TRUE(Cache::LoadStringList("InstructionsShown").empty());
  EXPECT_TRUE(Cache::LoadCardCollection().empty());
  EXPECT_FALSE(engine::SaveFile::Exists(SaveFile()));
  // The argument says whether the start-up scene is still running; with true even a pause leaves
  // no file behind.
  cache->OnPauseOrQuit(true);  // the start-up scene writes nothing
  EXPECT_FALSE(engine::SaveFile::Exists(SaveFile()));
  ASSERT_TRUE(cache->SyncLocal());
  EXPECT_TRUE(engine::SaveFile::Exists(SaveFile()));
}

TEST_F(CacheTest, PlayTimeCountsWholeSecondsBetweenWrites) {
  auto cache = Wake();
  // 90.9 seconds count as 90, since the part below a second is cut off and not rounded.
  now += milliseconds(90'900);
  cache->SyncLocal();
  EXPECT_EQ(Cache::LoadInt("TotalPlayTime", 0), 90);
  now -= hours(1);  // the clock moved backwards
  cache->SyncLocal();
  EXPECT_EQ(Cache::LoadInt("TotalPlayTime", 0), 90);
  // The sync after the clock went back added nothing but took the earlier time as its new start.
  // Were the old start kept, these 10 seconds would still lie almost an hour before it and the
  // total would stay at 90.
  now += seconds(10);
  cache->SyncLocal();
  EXPECT_EQ(Cache::LoadInt("TotalPlayTime", 0), 100);
  EXPECT_FALSE(cache->syncInQueue);
}

TEST_F(CacheTest, ValuesSurviveAWriteAndANewStart) {
  {
    // The block ends this Cache before the next one wakes, so what is read below has come through
    // the file.
    auto cache = Wake();
    Cache::SaveCash("Cash", Ombrix(2'500'000));
    Cache::SaveCash("Cash", Ombrix::NaN());  // never replaces the saved amount
    Cache::SaveCardCollection({{5, 3}, {24, 1}});
    Cache::SaveDateTime("LastSeenDate", engine::DateTime::Utc(now));
    Cache::SaveFloat("Speed", 1.25f);
    Cache::SaveBool("Vibration", false);
    Cache::SaveIntList("MissionsClaimed", std::vector<int>{4, 2});
    cache->SyncLocal();
  }
  auto cache = Wake();
  EXPECT_TRUE(Cache::LoadCash("Cash", Ombrix(1000)) == Ombrix(2'500'000));
  EXPECT_EQ(Cache::LoadCardCollection(), (std::map<int, int>{{5, 3}, {24, 1}}));
  EXPECT_EQ(Cache::LoadDateTime("LastSeenDate", engine::MinDateTime(engine::DateTimeKind::Utc)).fields, now);
  EXPECT_EQ(Cache::LoadFloat("Speed", 0), 1.25f);
  EXPECT_FALSE(Cache::LoadBool("Vibration", true));
  EXPECT_EQ(Cache::LoadIntList("MissionsClaimed"), (std::vector<int>{4, 2}));
  Cache::SaveInt("HotelLogo", 99);
  // Too large a value is brought down to the upper bound, 99 to 11. The default is held to the
  // range as well: the missing key's 0 comes back as 1 below.
  EXPECT_EQ(Cache::LoadIntInRange("HotelLogo", 0, 0, 11), 11);
  EXPECT_EQ(Cache::LoadIntInRange("Missing", 0, 1, 6), 1);
  // Looks at the raw text too, because a round trip would still pass if writing and reading
  // changed the format together.
  EXPECT_NE(Text().find(R"("kPow": 2)"), std::string::npos) << Text();
  // Amounts of the wrong shape read as absent.
  Cache::SaveString("Cash", "lots");
  EXPECT_TRUE(Cache::LoadCash("Cash", Ombrix(1000)) == Ombrix(1000));
}

TEST_F(CacheTest, RoomStatesAreRecordsInFieldOrderBroughtIntoRange) {
  {
    auto cache = Wake();
    cache->generatorStates[0] = {true, 12, 3, 2};
    cache->SyncLocal();
    std::string text = Text();
    size_t unlocked = text.find("\"unlocked\""), level = text.find("\"level\""), stack = text.find("\"stack\""),
           time = text.find("\"time\"");
    EXPECT_TRUE(unlocked < level && level < stack && stack < time) << text;
  }
  auto cache = Wake();
  // Waking takes the scene's states as they are; the saved ones replace them only with this call.
  cache->LoadGeneratorStates();
  EXPECT_EQ(cache->generatorStates[0], (Cache::GeneratorState{true, 12, 3, 2}));
  EXPECT_EQ(cache->generatorStates[1], Cache::GeneratorState{});

  // A list of another length is copied as far as both go; values out of range are brought in.
  Cache::File.SaveRecordList("GeneratorStates",
                             std::vector<engine::SaveRecord>{
                                 {{"unlocked", true}, {"level", int64_t{5000}}, {"stack", int64_t{0}}},
                                 {{"level", std::string("7")}, {"time", int64_t{-3}}},
                                 {{"unlocked", true}},
                                 {{"unlocked", true}},
                             });
  // Filled with nines so that a field the load failed to set would stand out.
  cache->generatorStates = std::vector<Cache::GeneratorState>(2, Cache::GeneratorState{true, 9, 9, 9});
  cache->LoadGeneratorStates();
  ASSERT_EQ(cache->generatorStates.size(), 2u);
  // Level 5000 comes down to 1000, stack 0 goes up to 1, and the absent time reads as 0.
  EXPECT_EQ(cache->generatorStates[0], (Cache::GeneratorState{true, 1000, 1, 0}));
  // The level is a string here and counts as absent, so it falls to 1, not 7; the time of -3 rises
  // to 0, and an absent unlocked means false.
  EXPECT_EQ(cache->generatorStates[1], (Cache::GeneratorState{false, 1, 1, 0}));
  // The second argument is the upper limit for time, so 12 becomes 5 while the other fields pass
  // unchanged.
  EXPECT_EQ(ClampGeneratorState({true, 3, 4, 12}, 5).time, 5);
}

// A wipe has to clear both the values in memory and the file. If memory kept Prestige, the sync
// that follows would write it straight back.
TEST_F(CacheTest, WipeForgetsEverythingAndTheNextWriteStartsAfresh) {
  auto cache = Wake();
  Cache::SaveInt("Prestige", 4);
  cache->SyncLocal();
  Cache::Wipe();
  EXPECT_FALSE(Cache::KeyExists("Prestige"));
  EXPECT_FALSE(engine::SaveFile::Exists(SaveFile()));
  cache->SyncLocal();
  EXPECT_EQ(engine::SaveFile::Peek(SaveFile()).LoadInt("Prestige"), std::nullopt);
}

TEST_F(CacheTest, PauseWritesUploadsAndBacksUp) {
  testing::FakeCloudSaves service;
  // Never handed to the Cache, which finds it by itself when it pauses, so it has to exist by
  // then.
  Cloud cloud(service);
  auto cache = Wake();
  Cache::SaveInt("Prestige", 3);
  Cache::SaveStringList("InstructionsShown", std::vector<std::string>{"WELCOME", "UPGRADE_8"});
  now += seconds(75);
  cache->OnPauseOrQuit(false);
  // The upload takes several answers, an open and then a write, and this delivers those that
  // follow from others too.
  service.DeliverAll();
  EXPECT_TRUE(engine::SaveFile::Exists(folder / "QuorrinPawtallow.backup.json"));
  ASSERT_EQ(service.writes.size(), 1u);
  EXPECT_EQ(service.writes[0].description, "Renovation3");
  EXPECT_EQ(service.writes[0].playedTime, seconds(75));
  // The uploaded bytes equal the file on disk, so the pause must write locally before it uploads.
  EXPECT_EQ(service.writes[0].data, engine::SaveFile::ReadBytes(SaveFile()).value());
}

class CloudTest : public CacheTest {
 protected:
  // Has to run before Wake(), which reads the file. A failed ASSERT ends only this helper, not the
  // test that called it.
  void WriteLocal(std::optional<int> playTime, int prestige = 2) {
    engine::SaveFile file = engine::SaveFile::Open(folder.Path(), "QuorrinPawtallow");
    if (playTime) file.SaveInt("TotalPlayTime", *playTime);
    file.SaveInt("Prestige", prestige);
    file.SaveString("Who", "local");
    ASSERT_TRUE(file.Write());
  }
  // Sets two separate play times: the one inside the text, which a download is judged by, and the
  // version's own, which uploads are compared with.
  void PutInCloud(const std::string& text, int seconds) {
    service.stored =
        platform::CloudSaveVersion{testing::FakeCloudSaves::Bytes(text), "", std::chrono::seconds(seconds)};
  }
  // What the start-up scene does: wait for a cloud copy and ask for it.
  void FetchAtStart() {
    cloud.BeginFetch();
    cloud.Load();
    service.DeliverAll();
    EXPECT_FALSE(cloud.fetchingCloudSave);
  }

  testing::FakeCloudSaves service;
  Cloud cloud{service};
};

// Only a strictly longer play time replaces the local save: 3600 beats 3599 but not 3600. With no
// local file a single second is enough, and a cloud copy whose play time can't be read never wins.
TEST_F(CloudTest, TheCopyPlayedLongerWins) {
  struct Case {
    std::optional<int> local;  // nothing: no save file at all
    std::string cloudText;
    bool replaced;
  };
  for (const auto& [local, cloudText, replaced] : {
           Case{3599, R"({"TotalPlayTime": 3600, "Who": "cloud"})", true},
           Case{3600, R"({"TotalPlayTime": 3600, "Who": "cloud"})", false},
           Case{std::nullopt, R"({"TotalPlayTime": 1, "Who": "cloud"})", true},
           Case{0, R"({"Who": "cloud"})", false},                           // no play time
           Case{0, R"({"TotalPlayTime": "9999", "Who": "cloud"})", false},  // of the wrong type
           Case{0, R"({"TotalPlayTime": 9999, "Who": )", false},            // does not parse
           Case{0, "", false},                                              // empty
       }) {
    SCOPED_TRACE(cloudText);
    // The cases share one folder, so the file left by the case before must go or the case without
    // a local save would find it.
    std::filesystem::remove(SaveFile());
    if (local) WriteLocal(*local);
    auto cache = Wake();
    // The version's own play time is 0 in every case, so the text alone must decide.
    PutInCloud(cloudText, 0);
    FetchAtStart();
    std::string expected = replaced ? "cloud" : (local ? "local" : "");
    EXPECT_EQ(Cache::LoadString("Who", ""), expected);
    // A winning cloud copy has to reach the disk as well as memory, or the next start would bring
    // back the old save.
    EXPECT_EQ(engine::SaveFile::Peek(SaveFile()).LoadString("Who").value_or(""), expected);
  }
}

// The cloud copy has 5000 seconds against 10 and would win if it came in time, so only the
// lateness of the answer keeps the local save.
TEST_F(CloudTest, AnAnswerAfterTheHandOverChangesNothing) {
  WriteLocal(10);
  auto cache = Wake();
  PutInCloud(R"({"TotalPlayTime": 5000, "Who": "cloud"})", 5000);
  cloud.BeginFetch();
  cloud.Load();
  cloud.EndFetch();  // the start-up scene gave up waiting and handed over
  service.DeliverAll();
  EXPECT_EQ(Cache::LoadString("Who", ""), "local");
  EXPECT_EQ(engine::SaveFile::Peek(SaveFile()).LoadString("Who"), "local");
  // Nor does an answer to an earlier fetch once a new one has begun.
  cloud.BeginFetch();
  cloud.Load();
  // A fetch is under way again when the old answer arrives, so checking for a running fetch is not
  // enough; an answer has to belong to the current one.
  cloud.BeginFetch();
  service.DeliverAll();
  EXPECT_EQ(Cache::LoadString("Who", ""), "local");
}

// Covers a failed open, a failed read and services that are not signed in. Each must clear
// fetchingCloudSave, or the start-up scene would go on waiting.
TEST_F(CloudTest, FailuresLeaveTheLocalFileAndEndTheWait) {
  WriteLocal(10);
  auto cache = Wake();
  PutInCloud(R"({"TotalPlayTime": 5000, "Who": "cloud"})", 5000);
  service.failOpen = true;
  FetchAtStart();
  service.failOpen = false;
  service.failRead = true;
  FetchAtStart();
  service.initialised = false;
  cloud.BeginFetch();
  cloud.Load();
  // Nothing is delivered here: without services the load itself has to end the wait.
  EXPECT_FALSE(cloud.fetchingCloudSave);
  EXPECT_EQ(Cache::LoadString("Who", ""), "local");
}

TEST_F(CloudTest, UploadsNeverReplaceALongerGameOrAnUnfinishedTutorial) {
  auto cache = Wake();
  // Returns whether a write reached the service. Play times rise from call to call because each
  // accepted upload becomes the stored version that the next is compared with.
  auto upload = [&](int playTime, int prestige, std::vector<std::string> shown) {
    Cache::SaveInt("TotalPlayTime", playTime);
    Cache::SaveInt("Prestige", prestige);
    Cache::SaveStringList("InstructionsShown", shown);
    Cache::File.Write();
    size_t before = service.writes.size();
    cloud.Save();
    service.DeliverAll();
    return service.writes.size() > before;
  };
  EXPECT_FALSE(upload(50, 1, {"WELCOME", "UPGRADE_3"}));  // the next start would wipe it
  EXPECT_TRUE(upload(60, 1, {"WELCOME", "UPGRADE_8"}));
  // An empty list means the tutorial was never begun, which is not the same as unfinished.
  EXPECT_TRUE(upload(70, 1, {}));
  EXPECT_TRUE(upload(80, 2, {"WELCOME"}));  // past the first renovation: never wiped
  EXPECT_EQ(service.writes.back().description, "Renovation2");
  PutInCloud(R"({"TotalPlayTime": 9000})", 9000);  // another device played longer
  EXPECT_FALSE(upload(90, 2, {"UPGRADE_8"}));
  EXPECT_EQ(service.stored->playedTime, seconds(9000));
  // An equal play time is accepted, 9000 against 9000; only a longer game in the cloud blocks the
  // upload.
  EXPECT_TRUE(upload(9000, 2, {"UPGRADE_8"}));
  service.initialised = false;
  EXPECT_FALSE(upload(9500, 2, {"UPGRADE_8"}));
}

TEST_F(CloudTest, DeletingDropsTheCloudCopyAndItsHandle) {
  auto cache = Wake();
  PutInCloud(R"({"TotalPlayTime": 5})", 5);
  cloud.Open("Other");
  service.DeliverAll();
  // Delete() needs the handle of an open saved game, which the delivered open leaves in cloudSave.
  ASSERT_TRUE(cloud.cloudSave);
  cloud.Delete(*cloud.cloudSave);
  service.DeliverAll();
  EXPECT_EQ(service.deletes, 1);
  EXPECT_FALSE(service.stored);
  EXPECT_FALSE(cloud.cloudSave);
  // A spent handle, or services that are not signed in, delete nothing.
  PutInCloud(R"({"TotalPlayTime": 5})", 5);
  // The cloud holds a copy again, so a deletion that went through would show; the handle's id of
  // 99 matches no open game.
  cloud.Delete(platform::CloudSaveHandle{99, "CloudSave", {}});
  service.DeliverAll();
  service.initialised = false;
  cloud.Open("Other");
  cloud.Delete(platform::CloudSaveHandle{1, "CloudSave", {}});
  service.DeliverAll();
  EXPECT_EQ(service.deletes, 1);
  EXPECT_TRUE(service.stored);
}

// The delayed open on a virtual clock: a store over a fresh folder and the cloud copy beside it.
class CloudDelayedOpenTest : public engine::testing::WorldTest {
 protected:
  engine::testing::TempFolder folder;
  // Cloud reads and writes through Cache's static calls, so a store must be awake although the
  // tests never name it. Its clock stands still and adds no play time.
  std::unique_ptr<Cache> cache = std::make_unique<Cache>(folder.Path(), std::vector<Cache::GeneratorState>(1),
                                                         [] { return sys_time<Micros>(sys_days(year(2027) / 1 / 1)); });
  testing::FakeCloudSaves service;
  Cloud cloud{service};
};

TEST_F(CloudDelayedOpenTest, WaitsForTheServicesAtMostSevenSecondsShowingItsProgress) {
  service.initialised = false;
  cloud.BeginFetch();
  cloud.DelayedOpen(world->Routines());
  RunFor(3.5);
  // Progress is the share of the seven seconds gone by, 3.5 / 7 = 0.5; the tolerance covers one
  // step of 0.1 s, about 0.014.
  EXPECT_NEAR(cloud.cloudProgress, 0.5f, 0.02f);
  EXPECT_TRUE(cloud.fetchingCloudSave);
  // Brings the total to 7.1 seconds, just past the limit.
  RunFor(3.6);
  EXPECT_FLOAT_EQ(cloud.cloudProgress, 1);
  EXPECT_EQ(service.opens, 0);
  EXPECT_FALSE(cloud.fetchingCloudSave) << "services never ready: the wait ends";
}

TEST_F(CloudDelayedOpenTest, OpensToLoadAsSoonAsTheServicesAreReady) {
  service.stored = platform::CloudSaveVersion{
      testing::FakeCloudSaves::Bytes(R"({"TotalPlayTime": 50, "Who": "cloud"})"), "", seconds(50)};
  service.initialised = false;
  cloud.BeginFetch();
  cloud.DelayedOpen(world->Routines());
  RunFor(1);
  service.initialised = true;
  Frames(7);  // the next step of 0.1 s
  EXPECT_EQ(service.opens, 1);
  // About 1.1 of 7 seconds have passed, roughly 0.16, so the open came early and not at the end of
  // the wait.
  EXPECT_LT(cloud.cloudProgress, 0.2f + 1e-3f);
  service.DeliverAll();
  EXPECT_EQ(Cache::LoadString("Who", ""), "cloud");
  EXPECT_FALSE(cloud.fetchingCloudSave);
  // Runs past the seven seconds to show that the time limit does not open the game a second time.
  RunFor(8);
  EXPECT_EQ(service.opens, 1) << "opens once";
}

// The first argument is the base and the second the remote version. 101 seconds beat 100, but a
// tie keeps the base.
TEST(CloudConflictTest, RemoteWinsOnlyWhenPlayedLonger) {
  platform::CloudSaveVersion base{{}, "", seconds(100)}, longer{{}, "", seconds(101)}, same{{}, "", seconds(100)};
  EXPECT_EQ(Cloud::ResolveConflict(base, longer), platform::CloudConflictChoice::Remote);
  EXPECT_EQ(Cloud::ResolveConflict(base, same), platform::CloudConflictChoice::Base);
  EXPECT_EQ(Cloud::ResolveConflict(longer, base), platform::CloudConflictChoice::Base);
}

// Unfinished takes three things together: prestige 1, a tutorial that has begun, and no UPGRADE_8
// among the steps shown. Cloud uploads refuse such a save, so widening the rule would also stop
// more uploads.
TEST(TutorialSaveTest, OnlyAnAbandonedFirstTutorialIsUnfinished) {
  std::vector<std::string> midway{"WELCOME", "UPGRADE_2"}, done{"WELCOME", "UPGRADE_8"}, none;
  EXPECT_TRUE(IsUnfinishedTutorialSave(1, midway));
  EXPECT_FALSE(IsUnfinishedTutorialSave(1, done));
  EXPECT_FALSE(IsUnfinishedTutorialSave(1, none));
  EXPECT_FALSE(IsUnfinishedTutorialSave(2, midway));
}

}  // namespace
}  // namespace paw
