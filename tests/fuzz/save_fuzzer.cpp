// Fuzzes the save reader: the bytes are a save file, and after the first zero byte, when there is one, its
// backup. The store opens them as the game does at start-up (setting a broken file aside and taking the
// backup in its place) and every reader the game has reads every key as every type. Properties: a store
// that did not load reads as an empty one; a store that loaded is written, opened again and reads the same;
// writing it again gives the same bytes; and its backup, made and restored after the file breaks, reads the
// same too.
#include <unistd.h>

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

#include "engine/save/save_file.h"
#include "fuzz/fuzz_check.h"
#include "game/core/cache.h"
#include "game/core/ombrix.h"
#include "game/tables/game_tables.h"
#include "game/world/saved_guests.h"

namespace {

namespace fs = std::filesystem;
using paw::Cache;

constexpr size_t kRooms = 10;

// Every key the game reads or writes, and a few that it does not know.
constexpr const char* kKeys[] = {
    "AdSegment",
    "CardCollection",
    "CardPackUnpaid",
    "Cash",
    "CustomClients",
    "DogShowHighScoreRunning",
    "DogShowTickets",
    "DogShowTodayScoreRunning",
    "DontAskRating",
    "DoubleTapToZoom",
    "FrameRate",
    "FrameRateMax",
    "GameVersionCodeFirstPlayed",
    "Gem",
    "GeneratorStates",
    "GrantApplied",
    "HotelLogo",
    "HotelName",
    "InstructionsShown",
    "LastInboxCheckTime",
    "LastSeenDate",
    "MarketingBoostExpiryDate",
    "MarketingBoostTier",
    "MaxMarketingBoostTime",
    "MissionsClaimed",
    "MissionsCompleted",
    "NotificationDay1",
    "NotificationQuiz",
    "OfferwallCreditsTotal",
    "Prestige",
    "QuizID",
    "QuizNextDate",
    "SessionCount",
    "SpeedBoostExpiryDate",
    "StrokeDone",
    "TapDogsToViewProfile",
    "TargetedAds",
    "TodayRewardedAdsWatched",
    "UserCreationDateUtc",
    "UserDaysDistinct",
    "UserLastLoginDay",
    "Vibration",
    "VolumeMusic",
    "VolumeSound",
    "YearBorn",
    "",
    "x",
};

std::string Render(const engine::SaveValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>) return v ? "true" : "false";
        if constexpr (std::is_same_v<T, int64_t>) return fmt::format("{}", v);
        if constexpr (std::is_same_v<T, double>) return fmt::format("{:a}", v);
        if constexpr (std::is_same_v<T, std::string>) return "\"" + v + "\"";
      },
      value);
}

std::string Render(const engine::SaveRecord& record) {
  std::string text = "{";
  for (const engine::SaveField& field : record) text += field.name + ":" + Render(field.value) + ",";
  return text + "}";
}

template <typename T, typename F>
std::string Render(const std::optional<T>& value, F&& render) {
  return value ? render(*value) : std::string("-");
}

// What the game's readers see in the store, as text, one line per reading. The room list and the play time
// are left out of the raw readings: a write stores them from the game's own state, in range.
std::string View(const paw::GameTables& tables) {
  std::string view;
  for (const char* key : kKeys) {
    const std::string_view name = key;
    if (name == Cache::kGeneratorStatesKey || name == Cache::kTotalPlayTimeKey) continue;
    view += fmt::format("{} exists={}\n", name, Cache::KeyExists(name));
    const engine::SaveFile& file = Cache::File;
    view += " int " + Render(file.LoadInt(name), [](int v) { return fmt::format("{}", v); });
    view += " bool " + Render(file.LoadBool(name), [](bool v) { return std::string(v ? "true" : "false"); });
    view += " float " + Render(file.LoadFloat(name), [](float v) { return fmt::format("{:a}", v); });
    view += " string " + Render(file.LoadString(name), [](const std::string& v) { return v; });
    view += " date " + Render(file.LoadDateTime(name), [](const engine::DateTime& v) {
              return engine::FormatIso8601(v) + (v.kind == engine::DateTimeKind::Utc ? "" : " local");
            });
    view += " strings " + Render(file.LoadStringList(name), [](const std::vector<std::string>& v) {
              return fmt::format("[{}]", fmt::join(v, "|"));
            });
    view += " ints " + Render(file.LoadIntList(name),
                              [](const std::vector<int>& v) { return fmt::format("[{}]", fmt::join(v, ",")); });
    view += " record " + Render(file.LoadRecord(name), [](const engine::SaveRecord& v) { return Render(v); });
    view += " records " + Render(file.LoadRecordList(name), [](const std::vector<engine::SaveRecord>& v) {
              std::string text;
              for (const auto& record : v) text += Render(record);
              return text;
            });
    view += "\n";
  }
  view += fmt::format("play time {}\n", Cache::LoadInt(Cache::kTotalPlayTimeKey, 0));
  Cache::instance->generatorStates.assign(kRooms, {});
  Cache::instance->LoadGeneratorStates();
  for (const auto& room : Cache::instance->generatorStates)
    view += fmt::format("room {} {} {} {}\n", room.unlocked, room.level, room.stack, room.time);
  for (const auto& [card, count] : Cache::LoadCardCollection()) view += fmt::format("card {} {}\n", card, count);
  const paw::Ombrix cash = Cache::LoadCash("Cash", paw::Ombrix(1000));
  view += fmt::format("cash {} {} {}\n", cash.isNaN, cash.kPow, cash.baseVal);
  if (auto records = Cache::File.LoadRecordList(paw::kCustomClientsKey)) {
    for (const paw::ClientProfile& dog : paw::LoadClientProfiles(*records, tables))
      view += fmt::format("dog {} {} {:a} {} {} {} {}\n", dog.name, dog.sex, dog.age, dog.type, dog.variation,
                          dog.neutralTrait, dog.negativeTrait);
  }
  return view;
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

struct Fixture {
  Fixture()
      : folder(fs::temp_directory_path() / fmt::format("pawtallow-fuzz-save-{}", ::getpid())),
        tables(paw::GameTables::Load(PAWTALLOW_ASSET_DIR)) {
    spdlog::set_level(spdlog::level::off);  // every broken file is reported: the fuzzer makes thousands a second
    fs::remove_all(folder);
    fs::create_directories(folder);
    {
      Cache empty(folder, std::vector<Cache::GeneratorState>(kRooms), Clock());
      emptyView = View(tables);
    }
    fs::remove_all(folder);
  }
  ~Fixture() { fs::remove_all(folder); }

  static Cache::UtcClock Clock() {
    return [] { return std::chrono::sys_time<std::chrono::microseconds>(std::chrono::hours(500000)); };
  }

  fs::path folder;
  paw::GameTables tables;
  std::string emptyView;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Fixture fixture;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t zero = input.find('\0');
  fs::create_directories(fixture.folder);
  const fs::path file = Cache::SaveFilePath(fixture.folder);
  WriteFile(file, input.substr(0, zero));
  if (zero != std::string_view::npos)
    WriteFile(engine::SaveFile::New(fixture.folder, Cache::kFileName).BackupPath(), input.substr(zero + 1));
  {
    Cache cache(fixture.folder, std::vector<Cache::GeneratorState>(kRooms), Fixture::Clock());
    const std::string opened = View(fixture.tables);
    if (!Cache::File.Loaded()) {
      FUZZ_CHECK(opened == fixture.emptyView, "a store that did not load reads as an empty one");
    } else {
      FUZZ_CHECK(cache.SyncLocal(), "a loaded store can be written");
      const std::string written = ReadFile(file);
      cache.Reopen();
      FUZZ_CHECK(Cache::File.Loaded(), "a written store loads");
      FUZZ_CHECK(View(fixture.tables) == opened, "a written store reads as it did before the write");
      FUZZ_CHECK(cache.SyncLocal() && ReadFile(file) == written, "writing again gives the same file");

      FUZZ_CHECK(cache.CreateBackup(), "a written store can be backed up");
      WriteFile(file, "{\"broken\"");
      cache.Reopen();
      FUZZ_CHECK(Cache::File.Loaded(), "a broken file is replaced by its backup");
      FUZZ_CHECK(View(fixture.tables) == opened, "the backup reads as the store it was made from");
    }
  }
  Cache::File = engine::SaveFile();
  fs::remove_all(fixture.folder);
  return 0;
}
