#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/services.h"
#include "platform/word_filter.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A fresh, empty data folder for one test.
class DataFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test binaries running side by side apart, and the test's name keeps the
    // tests of one binary apart.
    folder = fs::temp_directory_path() / ("pawtallow-platform-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was killed never reached TearDown, so leftovers under the same name go first.
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  fs::path folder;
};

TEST(WordFilter, MatchesWholeWordsOnly) {
  struct Case {
    const char* name;
    bool bad;
  };
  // The first three names hold a bad word inside a longer one and must pass. The later ones show
  // that case does not matter and that a space or punctuation ends a word.
  for (const Case& c : {Case{"Cassie", false}, Case{"Scunthorpe", false}, Case{"Shiitake", false}, Case{"Bella", false},
                        Case{"ass", true}, Case{"Big ASS dog", true}, Case{"shit!", true}, Case{"", false}})
    EXPECT_EQ(ContainsBadWord(c.name), c.bad) << c.name;
}

TEST(Links, OpenOnlyHttpsAndMailAndEscapeTheSubject) {
  EXPECT_TRUE(IsOpenableUrl("https://example.org/privacy"));
  EXPECT_TRUE(IsOpenableUrl("mailto:help@example.org?subject=Hi"));
  // Refused are other schemes, a space or quote inside the address, a scheme with no host, and a
  // scheme in capitals.
  for (const char* bad : {"http://example.org", "file:///etc/passwd", "javascript:alert(1)", "https://a b",
                          "https://x\"; rm -rf ~", "https://", "ftp://x", "HTTPS://x"})
    EXPECT_FALSE(IsOpenableUrl(bad)) << bad;
  // A raw & in the subject would begin another mailto field, so it becomes %26; the line break
  // becomes %0A and the question mark %3F.
  const std::string mail = MailUrl("help@example.org", "Pawtallow Support Request & more\n?x=1");
  EXPECT_EQ(mail, "mailto:help@example.org?subject=Pawtallow%20Support%20Request%20%26%20more%0A%3Fx%3D1");
  EXPECT_TRUE(IsOpenableUrl(mail));

  DesktopSystem system("", /*logOnly=*/true);
  EXPECT_FALSE(system.OpenUrl("file:///etc/passwd"));
  EXPECT_TRUE(system.OpenUrl("https://example.org"));
  // Comparing the whole list also shows that the refused file address was not recorded.
  EXPECT_EQ(system.opened, std::vector<std::string>{"https://example.org"});
}

TEST_F(DataFolder, SettingsLayThePlayersFileOverTheShippedOne) {
  // The unnamed streams close at the end of their statements, so both files are complete before
  // Load reads them.
  std::ofstream(folder / "shipped.json") << R"({"supportMail":"a@example.org","adAppKey":"0123abcde","frames":60})";
  std::ofstream(folder / "settings.json") << R"({"supportMail":"b@example.org","frames":"fast","list":[1]})";
  Settings settings = Settings::Load(folder / "shipped.json", folder / "settings.json");
  EXPECT_EQ(settings.GetString("supportMail"), "b@example.org");
  EXPECT_EQ(settings.GetString("adAppKey"), "0123abcde");
  // The player's "fast" hides the shipped 60 and then fails as a number, so the caller's 30 comes
  // back.
  EXPECT_EQ(settings.GetInt("frames", 30), 30);  // "fast" is not a number
  EXPECT_NE(settings.problems.find("list"), std::string::npos);

  // A player's file that cannot be parsed counts for nothing as a whole; the shipped values still
  // load and the problem is noted.
  std::ofstream(folder / "settings.json", std::ios::trunc) << "{broken";
  settings = Settings::Load(folder / "shipped.json", folder / "settings.json");
  EXPECT_EQ(settings.GetString("supportMail"), "a@example.org");
  EXPECT_FALSE(settings.problems.empty());
}

TEST_F(DataFolder, EventLogStaysWithinTwiceItsCap) {
  EventLog log(folder / "events.jsonl", 1000);
  // Each record is at least 46 bytes, so 500 of them come to 23,000, far more than two files of
  // 1000 can hold.
  for (int i = 0; i < 500; ++i) log.Append(R"({"event":"design","name":"UI:PanelView:Store"})");
  EXPECT_LE(fs::file_size(folder / "events.jsonl"), 1000u);
  // file_size throws when the file is missing, so this also proves that the older part was kept.
  EXPECT_LE(fs::file_size(folder / "events.jsonl.1"), 1000u);
}

TEST_F(DataFolder, PlayerIdIsPrivateAndKept) {
  const std::string id = LoadOrCreatePlayerId(folder / "player-id");
  ASSERT_EQ(id.size(), 48u);
  struct stat info {};
  ASSERT_EQ(::stat((folder / "player-id").c_str(), &info), 0);
  // The mask drops the file type bits that st_mode also carries.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(LoadOrCreatePlayerId(folder / "player-id"), id);
  // A copy that came with looser rights keeps its id and is made private again.
  ASSERT_EQ(::chmod((folder / "player-id").c_str(), 0644), 0);
  EXPECT_EQ(LoadOrCreatePlayerId(folder / "player-id"), id);
  ASSERT_EQ(::stat((folder / "player-id").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  std::ofstream(folder / "player-id", std::ios::trunc) << "short";
  EXPECT_NE(LoadOrCreatePlayerId(folder / "player-id"), id);  // a damaged file gets a new account
}

TEST_F(DataFolder, SignInAnswersOnTheNextPumpAndScoresKeepTheBest) {
  CallbackQueue queue;
  DesktopGameServices services(folder, queue);
  int succeeded = 0;
  services.events.signInSucceeded = [&] { ++succeeded; };
  services.StartSignIn();
  // Signing in must not call back from inside StartSignIn; the answer waits for the pump.
  EXPECT_EQ(succeeded, 0);
  queue.Pump();
  EXPECT_EQ(succeeded, 1);
  EXPECT_TRUE(services.IsSignedIn());
  services.ReportScore("Dog Show", 40);
  services.ReportScore("Dog Show", 25);
  services.UnlockAchievement("unlockAllBreeds");
  // The first object is still alive here, so the scores must have been saved when reported and not
  // by its destructor.
  DesktopGameServices again(folder, queue);
  EXPECT_EQ(again.BestScores().at("Dog Show"), 40);
  EXPECT_EQ(again.Unlocked().count("unlockAllBreeds"), 1u);
}

TEST_F(DataFolder, RewardedVideoPaysOnlyWhenWatchedToTheEnd) {
  CallbackQueue queue;
  DesktopAds ads(queue);
  std::vector<std::string> events;
  ads.events.rewarded = [&](const std::string& placement) { events.push_back("rewarded " + placement); };
  ads.events.showFailed = [&] { events.push_back("failed"); };
  ads.events.closed = [&] { events.push_back("closed"); };

  ads.ShowRewardedVideo("InstantCash");  // before initialising: not ready
  queue.Pump();
  EXPECT_EQ(events, std::vector<std::string>{"failed"});

  ads.Initialize("0123abcde", {"rewardedvideo", "offerwall"});
  std::function<void(bool)> finish;
  // Keeping the callback lets the test choose how the video ends. It has to be handed over during
  // ShowRewardedVideo, because finish is called right after.
  ads.presentVideo = [&](const std::string&, std::function<void(bool)> done) { finish = std::move(done); };
  events.clear();
  ads.ShowRewardedVideo("InstantCash");
  finish(true);
  queue.Pump();
  ads.ShowRewardedVideo("Quiz");
  finish(false);
  queue.Pump();
  // The first pair comes from the finished InstantCash video, the second from the abandoned Quiz
  // one: closed follows either way, the reward only once.
  EXPECT_EQ(events, (std::vector<std::string>{"rewarded InstantCash", "closed", "failed", "closed"}));
  EXPECT_EQ(ads.PlacementRewardAmount("Boost2x"), 100);
}

TEST_F(DataFolder, NotificationScheduleSurvivesARestart) {
  const auto noon = WallClock::time_point(std::chrono::seconds(1798545600));
  std::string quiz;
  CallbackQueue queue;
  {
    DesktopNotifications notifications(folder / "notifications.json", queue);
    notifications.Schedule({"Boss!", "Come back", "day"}, noon);
    quiz = notifications.Schedule({"Quiz", "New quiz", "quiz"}, noon + std::chrono::hours(24));
    // The front entry is the boss notice, scheduled first, so only the quiz is left to reload.
    notifications.Cancel(notifications.Pending().front().id);
  }              // written as it goes, with its write still queued
  queue.Pump();  // and the queued write, now of nobody, does nothing
  DesktopNotifications reloaded(folder / "notifications.json", queue);
  ASSERT_EQ(reloaded.Pending().size(), 1u);
  EXPECT_EQ(reloaded.Pending()[0].id, quiz);
  EXPECT_EQ(reloaded.Pending()[0].content.category, "quiz");
  EXPECT_NE(reloaded.Schedule({"a", "b", "c"}, noon), quiz);  // ids are never reused
  EXPECT_EQ(reloaded.Pending()[0].repeatEvery, std::chrono::seconds(0));
  const std::string weekly = reloaded.ScheduleRepeating({"w", "x", "day"}, noon, std::chrono::days(7));
  // The temporary object reads the file as it stands on disk, where the two new entries are not
  // yet written.
  EXPECT_EQ(DesktopNotifications(folder / "notifications.json", queue).Pending().size(), 1u)
      << "a run of changes is written once, at the next pump";
  queue.Pump();
  DesktopNotifications again(folder / "notifications.json", queue);
  ASSERT_EQ(again.Pending().size(), 3u);
  // Entries keep the order of scheduling, not of time: the weekly one is due a day before the quiz
  // and still comes last.
  EXPECT_EQ(again.Pending()[2].id, weekly);
  EXPECT_EQ(again.Pending()[2].repeatEvery, std::chrono::days(7));
}

}  // namespace
}  // namespace platform
