// The save file against real failures: the process killed in the middle of writes, a folder that cannot
// be written, and a disk that runs out of room. Each runs the writer in a child process.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/save/folder_lock.h"
#include "engine/save/save_file.h"
#include "engine/save/temp_folder.h"

namespace engine {
namespace {

using testing::TempFolder;
constexpr const char* kName = "Game";

// Runs `body` in a child and returns its exit code (-signal when a signal ended it).
template <typename Body>
int InChild(Body body) {
  pid_t child = ::fork();
  if (child == 0) ::_exit(body());
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

bool NoTemporaryFileLeft(const TempFolder& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    if (entry.path().extension() == ".tmp") return false;
  }
  return true;
}

TEST(SaveFileCrashTest, AKilledWriterNeverLeavesABrokenOrOlderFile) {
  TempFolder folder;
  std::mt19937 chance(20261229);  // fixed, so that a failure can be repeated
  std::uniform_int_distribution<int> killAfterMicros(0, 20'000);
  const std::string padding(20'000, 'p');  // long enough that a kill often lands inside a write
  int next = 0;
  constexpr int kRounds = 40;
  for (int round = 0; round < kRounds; ++round) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    pid_t child = ::fork();
    if (child == 0) {
      ::close(pipeFds[0]);
      SaveFile file = SaveFile::Open(folder.Path(), kName);
      for (int counter = next;; ++counter) {
        file.SaveInt("Counter", counter);
        file.SaveString("Padding", padding + std::to_string(counter));
        if (!file.Write()) ::_exit(2);
        if (::write(pipeFds[1], &counter, sizeof counter) != sizeof counter) ::_exit(3);
      }
    }
    ::close(pipeFds[1]);
    // Once the writer has finished one write (so that every round adds something), kill it at a random
    // moment of the ones that follow.
    int completed = next - 1, reported;
    if (::read(pipeFds[0], &reported, sizeof reported) == sizeof reported) completed = reported;
    ::usleep(static_cast<useconds_t>(killAfterMicros(chance)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";
    while (::read(pipeFds[0], &reported, sizeof reported) == sizeof reported) completed = reported;
    ::close(pipeFds[0]);

    if (!SaveFile::Exists(folder / "Game.json")) {
      ASSERT_LT(completed, 0) << "a completed write is missing, round " << round;
      continue;
    }
    SaveFile reopened = SaveFile::Open(folder.Path(), kName);
    ASSERT_TRUE(reopened.Loaded()) << "round " << round;
    int counter = reopened.LoadInt("Counter").value_or(-1);
    // The last completed write, or the one after it when the kill came between its rename and its report.
    ASSERT_GE(counter, completed) << "round " << round;
    ASSERT_LE(counter, completed + 1) << "round " << round;
    ASSERT_EQ(reopened.LoadString("Padding"), padding + std::to_string(counter));
    next = counter + 1;
  }
  // Nothing ever had to be repaired.
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    EXPECT_EQ(entry.path().filename().string().find(".unreadable-"), std::string::npos) << entry.path();
  }
  EXPECT_GT(next, kRounds) << "too few writes completed to mean anything";
}

TEST(SaveFileCrashTest, AReadOnlyFolderKeepsTheOldFileAndALaterWriteSucceeds) {
  TempFolder folder;
  SaveFile first = SaveFile::Open(folder.Path(), kName);
  first.SaveInt("Gem", 1);
  ASSERT_TRUE(first.Write());
  const std::string before = TempFolder::Read(folder / "Game.json");

  // Root writes anywhere: the child then takes an ordinary user's identity, owning the folder.
  constexpr uid_t kNobody = 65534;
  bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown(folder.Path().c_str(), kNobody, kNobody), 0);
  }
  int result = InChild([&] {
    if (root && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) return 10;
    if (::chmod(folder.Path().c_str(), 0555) != 0) return 11;
    SaveFile file = SaveFile::Open(folder.Path(), kName);
    file.SaveInt("Gem", 2);
    if (file.Write()) return 12;
    if (TempFolder::Read(folder / "Game.json") != before) return 13;
    if (!NoTemporaryFileLeft(folder)) return 14;
    if (::chmod(folder.Path().c_str(), 0755) != 0) return 15;
    if (!file.Write()) return 16;  // tried again, now writable
    return 0;
  });
  if (result == 10) GTEST_SKIP() << "cannot take another user's identity here";
  ASSERT_EQ(result, 0);
  EXPECT_EQ(SaveFile::Open(folder.Path(), kName).LoadInt("Gem"), 2);
}

TEST(SaveFileCrashTest, AFullDiskKeepsTheOldFileAndTheNextWriteTriesAgain) {
  TempFolder folder;
  SaveFile first = SaveFile::Open(folder.Path(), kName);
  first.SaveInt("Gem", 1);
  ASSERT_TRUE(first.Write());
  const std::string before = TempFolder::Read(folder / "Game.json");

  // A file-size limit makes the write fail part-way, as a full disk does.
  int result = InChild([&] {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit;
    ::getrlimit(RLIMIT_FSIZE, &limit);
    rlimit tight = limit;
    tight.rlim_cur = 4096;
    if (::setrlimit(RLIMIT_FSIZE, &tight) != 0) return 10;
    SaveFile file = SaveFile::Open(folder.Path(), kName);
    file.SaveInt("Gem", 2);
    file.SaveString("Story", std::string(64 * 1024, 's'));
    if (file.Write()) return 11;
    if (TempFolder::Read(folder / "Game.json") != before) return 12;
    if (!NoTemporaryFileLeft(folder)) return 13;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 14;
    if (!file.Write()) return 15;
    return 0;
  });
  ASSERT_EQ(result, 0);
  EXPECT_EQ(SaveFile::Open(folder.Path(), kName).LoadInt("Gem"), 2);
}

TEST(SaveFileCrashTest, AnotherProcessCannotTakeALockedFolder) {
  TempFolder folder;
  std::string error;
  auto lock = FolderLock::Acquire(folder.Path(), "Game.lock", error);
  ASSERT_TRUE(lock);
  EXPECT_EQ(InChild([&] {
              std::string childError;
              return FolderLock::Acquire(folder.Path(), "Game.lock", childError) ? 1 : 0;
            }),
            0);
}

}  // namespace
}  // namespace engine
