/*
 * Writes save files into a fresh folder, opens them again and compares the typed values, the raw
 * text and the files left in the folder. Changes stay in memory until Write, so what was kept is
 * judged by a second Open or by reading the file itself. Open also deals with damage: a file it
 * cannot use is set aside under another name, and a readable backup takes its place. The last
 * tests cover the ISO 8601 form of dates and the lock that keeps a second copy out of a folder.
 */
#include "engine/save/save_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <limits>

#include "engine/save/date_time.h"
#include "engine/save/folder_lock.h"
#include "engine/save/temp_folder.h"

namespace engine {
namespace {

using namespace std::chrono;
using testing::TempFolder;
// Becomes the stem of the file names. MainFile and BackupFile spell out "Game.json" and
// "Game.backup.json", so they must change together with it.
constexpr const char* kName = "Game";

// The contents of the files whose name says they were set aside.
std::vector<std::string> SetAsideContents(const TempFolder& folder) {
  std::vector<std::string> contents;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    if (entry.path().filename().string().find(".unreadable-") != std::string::npos) {
      contents.push_back(TempFolder::Read(entry.path()));
    }
  }
  // A directory iterator gives its entries in no set order, so sorting is what lets the tests
  // compare whole lists.
  std::sort(contents.begin(), contents.end());
  return contents;
}

class SaveFileTest : public ::testing::Test {
 protected:
  std::filesystem::path MainFile() const { return folder / "Game.json"; }
  std::filesystem::path BackupFile() const { return folder / "Game.backup.json"; }
  TempFolder folder;
};

TEST_F(SaveFileTest, EveryTypeSurvivesAWriteAndAReopen) {
  auto utc = DateTime::Utc(sys_days(year(2026) / 12 / 29) + hours(14) + minutes(56) + seconds(8) + microseconds(250));
  auto local = DateTime::Local(local_days(year(2027) / 1 / 1) + hours(12));
  {
    // The inner block ends this object before the file is opened again, so the values checked
    // below can only come from disk.
    SaveFile file = SaveFile::Open(folder.Path(), kName);
    EXPECT_FALSE(file.Loaded());  // a new game
    file.SaveInt("Gem", -42);
    file.SaveBool("Vibration", false);
    file.SaveFloat("Volume", 0.1f);
    file.SaveString("HotelName", "Cassie's \"Inn\" ✓");
    file.SaveDateTime("LastSeenDate", utc);
    file.SaveDateTime("QuizNextDate", local);
    file.SaveStringList("InstructionsShown", std::vector<std::string>{"WELCOME", "UPGRADE_1"});
    file.SaveIntList("MissionsClaimed", std::vector<int>{3, 1, 2});
    // The largest int64 has more digits than a double can hold exactly, so it survives only if
    // whole numbers are stored and read as integers.
    file.SaveRecord("Cash", {{"kPow", int64_t{7}}, {"baseVal", std::numeric_limits<int64_t>::max()}});
    // The two records differ in their fields: a list need not hold records of one shape.
    file.SaveRecordList("Rooms",
                        std::vector<SaveRecord>{{{"unlocked", true}, {"level", int64_t{3}}},
                                                {{"unlocked", false}, {"rate", 1.5}, {"tag", std::string("x")}}});
    ASSERT_TRUE(file.Write());
  }
  SaveFile file = SaveFile::Open(folder.Path(), kName);
  EXPECT_TRUE(file.Loaded());
  EXPECT_EQ(file.LoadInt("Gem"), -42);
  EXPECT_EQ(file.LoadBool("Vibration"), false);
  // An exact comparison is right here, because the shortest text that names a float reads back as
  // the same float.
  EXPECT_EQ(file.LoadFloat("Volume"), 0.1f);
  EXPECT_EQ(file.LoadString("HotelName"), "Cassie's \"Inn\" ✓");
  EXPECT_EQ(file.LoadDateTime("LastSeenDate"), utc);
  EXPECT_EQ(file.LoadDateTime("QuizNextDate"), local);
  EXPECT_EQ(file.LoadStringList("InstructionsShown"), (std::vector<std::string>{"WELCOME", "UPGRADE_1"}));
  EXPECT_EQ(file.LoadIntList("MissionsClaimed"), (std::vector<int>{3, 1, 2}));
  auto cash = file.LoadRecord("Cash").value();
  EXPECT_EQ(RecordInt(cash, "kPow"), 7);
  EXPECT_EQ(RecordInt(cash, "baseVal"), std::numeric_limits<int64_t>::max());
  auto rooms = file.LoadRecordList("Rooms").value();
  ASSERT_EQ(rooms.size(), 2u);
  EXPECT_EQ(RecordBool(rooms[0], "unlocked"), true);
  EXPECT_EQ(RecordInt(rooms[0], "level"), 3);
  // Reads by position: the second room was saved as unlocked, rate, tag, so rate is field 1 and
  // tag field 2. std::get throws when the field came back as another type.
  EXPECT_EQ(std::get<double>(rooms[1][1].value), 1.5);
  EXPECT_EQ(std::get<std::string>(rooms[1][2].value), "x");

  std::string text = TempFolder::Read(MainFile());
  // The 250 microseconds are padded to six digits, and the Z marks UTC. The local time has no zone
  // mark, and that is how the two kinds are told apart on reading.
  EXPECT_NE(text.find("\"2026-12-29T14:56:08.000250Z\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"2027-01-01T12:00:00\""), std::string::npos) << text;
  EXPECT_NE(text.find("0.1"), std::string::npos);
  EXPECT_EQ(text.find("0.100000"), std::string::npos) << "a float is written by its shortest text";
}

TEST_F(SaveFileTest, RecordsKeepTheirFieldOrder) {
  SaveFile file = SaveFile::Open(folder.Path(), kName);
  file.SaveRecord("Cash", {{"kPow", int64_t{1}}, {"baseVal", int64_t{2}}});
  // The names are out of alphabetical order on purpose: an object sorted by key would come back as
  // a, m, z.
  file.SaveRecord("Zebra", {{"z", int64_t{1}}, {"a", int64_t{2}}, {"m", int64_t{3}}});
  ASSERT_TRUE(file.Write());
  std::string text = TempFolder::Read(MainFile());
  EXPECT_LT(text.find("\"kPow\""), text.find("\"baseVal\""));
  EXPECT_LT(text.find("\"z\""), text.find("\"a\""));
  EXPECT_LT(text.find("\"a\""), text.find("\"m\""));
  auto zebra = SaveFile::Open(folder.Path(), kName).LoadRecord("Zebra").value();
  ASSERT_EQ(zebra.size(), 3u);
  EXPECT_EQ(zebra[0].name, "z");
  EXPECT_EQ(zebra[2].name, "m");
}

TEST_F(SaveFileTest, WrongTypesReadAsAbsentAndUnknownKeysAreKept) {
  // Each key pairs a value with a loader that has to refuse, clamp or accept it. A value of
  // another type reads as absent and is not converted: 1 is no bool, true is no number and "12" is
  // no int.
  TempFolder::Write(MainFile(), R"({
    "Text": "12", "Fraction": 1.5, "Huge": 10000000000, "Flag": 1, "Number": true,
    "Mixed": [1, "two"], "Fractions": [1.5], "NotADate": "yesterday", "BadDay": "2026-02-30T00:00:00",
    "Mystery": {"deep": [1, {"x": null}]}, "Whole": 3, "Low": -10000000000, "Wide": [1, 18446744073709551615]
  })");
  SaveFile file = SaveFile::Open(folder.Path(), kName);
  EXPECT_FALSE(file.LoadInt("Text"));
  // 1.5 is refused and not cut down to 1.
  EXPECT_FALSE(file.LoadInt("Fraction"));
  // A whole number out of range is clamped, not refused: 10000000000 becomes 2147483647, and "Low"
  // below becomes the smallest int in the same way.
  EXPECT_EQ(file.LoadInt("Huge"), std::numeric_limits<int>::max());
  EXPECT_FALSE(file.LoadBool("Flag"));
  EXPECT_FALSE(file.LoadFloat("Number"));
  EXPECT_FALSE(file.LoadString("Fraction"));
  // One element of the wrong type makes the whole list absent; the elements that would fit are not
  // returned on their own.
  EXPECT_FALSE(file.LoadIntList("Mixed"));
  EXPECT_FALSE(file.LoadIntList("Fractions"));
  EXPECT_FALSE(file.LoadStringList("Mixed"));
  EXPECT_FALSE(file.LoadDateTime("NotADate"));
  // The form is right, but February has no 30th, so the calendar check refuses it.
  EXPECT_FALSE(file.LoadDateTime("BadDay"));
  EXPECT_FALSE(file.LoadRecord("Text"));
  EXPECT_EQ(file.LoadInt("Low"), std::numeric_limits<int>::min());
  // 18446744073709551615 is 2^64 - 1, which fits only an unsigned 64-bit number. Read as signed it
  // would turn into -1, so it has to be clamped from the unsigned value.
  EXPECT_EQ(file.LoadIntList("Wide"), (std::vector<int>{1, std::numeric_limits<int>::max()}));
  EXPECT_EQ(file.LoadFloat("Whole"), 3.0f);  // a float may be stored as a whole number
  EXPECT_TRUE(file.KeyExists("Mystery"));

  file.SaveInt("Gem", 5);
  file.DeleteKey("Whole");
  ASSERT_TRUE(file.Write());
  std::string text = TempFolder::Read(MainFile());
  // No loader was called for "Mystery", yet Write must carry it over with its nested values, or
  // saving would drop data this program does not know.
  EXPECT_NE(text.find("\"deep\""), std::string::npos) << text;
  EXPECT_EQ(text.find("\"Whole\""), std::string::npos);
  EXPECT_FALSE(SaveFile::Open(folder.Path(), kName).KeyExists("Whole"));
}

TEST_F(SaveFileTest, AFileThatDoesNotParseIsSetAsideAndTheBackupTakesItsPlace) {
  const std::string backup = R"({"Gem": 7})";
  // The cases are an empty file, an object cut off half-way, binary bytes and valid JSON that is
  // not an object. The binary one passes its length of 10 because it begins with a zero byte, at
  // which a plain C string would end.
  for (const std::string& broken : {std::string(), std::string(R"({"Gem": 9, "Cash": {"kPow": 1,)"),
                                    std::string("\x00\xff\x13garbage", 10), std::string("[1, 2]")}) {
    SCOPED_TRACE(broken);
    // Each case gets its own folder, since the file set aside by one would otherwise be counted in
    // the next.
    TempFolder each;
    TempFolder::Write(each / "Game.json", broken);
    TempFolder::Write(each / "Game.backup.json", backup);
    SaveFile file = SaveFile::Open(each.Path(), kName);
    EXPECT_TRUE(file.Loaded());
    // The 7 comes from the backup. The cut-off file still shows a readable Gem of 9, but nothing
    // is salvaged from it.
    EXPECT_EQ(file.LoadInt("Gem"), 7);
    EXPECT_EQ(SetAsideContents(each), std::vector<std::string>{broken});
    // Open itself has put the backup's text in place of the main file; no Write was called.
    EXPECT_EQ(TempFolder::Read(each / "Game.json"), backup);
  }
}

TEST_F(SaveFileTest, WithoutABackupABrokenFileStartsANewGameAndIsNeverOverwritten) {
  TempFolder::Write(MainFile(), "{\"Gem\": ");
  TempFolder::Write(BackupFile(), "not json either");
  SaveFile file = SaveFile::Open(folder.Path(), kName);
  EXPECT_FALSE(file.Loaded());
  EXPECT_FALSE(file.KeyExists("Gem"));
  file.SaveInt("Gem", 1);
  ASSERT_TRUE(file.Write());
  // Both files were set aside with their bytes unchanged. The expected order is that of the sorted
  // contents, where 'n' comes before '{'.
  EXPECT_EQ(SetAsideContents(folder), (std::vector<std::string>{"not json either", "{\"Gem\": "}));
  // A broken file is not copied into the backup.
  TempFolder::Write(MainFile(), "{");
  // The object in memory still holds a good Gem of 1, but CreateBackup goes by what is on disk.
  EXPECT_FALSE(file.CreateBackup());
}

TEST_F(SaveFileTest, AWriteMakesAMissingDataFolder) {
  SaveFile file = SaveFile::Open(folder / "not" / "yet", kName);
  file.SaveInt("Gem", 3);
  ASSERT_TRUE(file.Write());
  EXPECT_EQ(SaveFile::Open(folder / "not" / "yet", kName).LoadInt("Gem"), 3);
}

TEST_F(SaveFileTest, BackupAndRawBytes) {
  SaveFile file = SaveFile::Open(folder.Path(), kName);
  EXPECT_FALSE(file.CreateBackup());  // nothing on disk yet
  file.SaveInt("Prestige", 3);
  ASSERT_TRUE(file.Write());
  ASSERT_TRUE(file.CreateBackup());
  EXPECT_EQ(TempFolder::Read(BackupFile()), TempFolder::Read(MainFile()));

  auto bytes = SaveFile::ReadBytes(MainFile()).value();
  ASSERT_TRUE(SaveFile::WriteBytes(folder / "copy.json", bytes));
  // Peek takes the path of a file, where Open takes a folder and a name, so it can read a copy
  // under any file name.
  EXPECT_EQ(SaveFile::Peek(folder / "copy.json").LoadInt("Prestige"), 3);
  EXPECT_FALSE(SaveFile::ReadBytes(folder / "missing.json"));
  EXPECT_FALSE(SaveFile::Peek(folder / "missing.json").Loaded());

  EXPECT_TRUE(file.DeleteFromDisk());
  EXPECT_FALSE(SaveFile::Exists(MainFile()));
  EXPECT_FALSE(SaveFile::Open(folder.Path(), kName).Loaded());  // a missing file is a new game, backup or not
}

TEST(DateTimeTest, Iso8601) {
  struct Case {
    const char* text;
    std::optional<std::string> normal;  // as written back; nothing when it does not parse
  };
  // Digits past the microsecond are cut, not rounded: .1234567 gives .123456. An offset is
  // converted to UTC, so 14:56 at +02:00 becomes 12:56Z, while a text without a zone stays without
  // one. The refused texts have a day or hour that does not exist, a space for the T, a point with
  // no digits after it, or something left over at the end.
  for (const auto& [text, normal] : {
           Case{"2026-12-29T14:56:08Z", "2026-12-29T14:56:08Z"},
           Case{"2026-12-29T14:56:08", "2026-12-29T14:56:08"},
           Case{"2026-12-29T14:56:08.1234567Z", "2026-12-29T14:56:08.123456Z"},
           Case{"2026-12-29T14:56:08+02:00", "2026-12-29T12:56:08Z"},
           Case{"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
           Case{"2024-02-29T23:59:59Z", "2024-02-29T23:59:59Z"},
           Case{"2023-02-29T00:00:00Z", std::nullopt},
           Case{"2026-12-29T24:00:00Z", std::nullopt},
           Case{"2026-12-29 14:56:08", std::nullopt},
           Case{"2026-12-29T14:56:08.Z", std::nullopt},
           Case{"2026-12-29T14:56:08Zjunk", std::nullopt},
           Case{"", std::nullopt},
       }) {
    SCOPED_TRACE(text);
    auto parsed = ParseIso8601(text);
    // Ends the test on a mismatch, so that below a parsed value is sure to have a text to compare
    // with.
    ASSERT_EQ(parsed.has_value(), normal.has_value());
    if (parsed) {
      EXPECT_EQ(FormatIso8601(*parsed), *normal);
    }
  }
  // A year before 1 does not fit the four-digit form, so formatting clamps it to the first moment
  // of year 1.
  EXPECT_EQ(FormatIso8601(DateTime::Utc(sys_days(year(-5) / 1 / 1))), "0001-01-01T00:00:00Z");
}

TEST(FolderLockTest, ASecondCopyIsTurnedAwayWithTheFolderNamed) {
  TempFolder folder;
  std::string error;
  auto first = FolderLock::Acquire(folder.Path(), "Game.lock", error);
  ASSERT_TRUE(first);
  // This attempt comes from the same process. A lock that belongs to the process as a whole, such
  // as one taken with fcntl, would let it through.
  EXPECT_FALSE(FolderLock::Acquire(folder.Path(), "Game.lock", error));
  EXPECT_NE(error.find(folder.Path().string()), std::string::npos) << error;
  EXPECT_NE(error.find("Another copy"), std::string::npos) << error;
  // Dropping the holder releases the lock, so the next Acquire succeeds.
  first.reset();
  EXPECT_TRUE(FolderLock::Acquire(folder.Path(), "Game.lock", error));
}

}  // namespace
}  // namespace engine
