// Broken tables must be refused with a message that names the file, the entry and the rule.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game/tables/card_tables.h"
#include "game/tables/game_tables.h"

namespace paw {
namespace {

using nlohmann::json;

// The baked tables, as JSON, changed by one case and then loaded.
class BrokenTablesTest : public ::testing::Test {
 protected:
  // A file that cannot be opened gives empty text, which json::parse refuses by throwing, so a
  // missing table cannot pass for an empty one.
  static json Read(const std::string& file) {
    std::ifstream in(std::filesystem::path(PAWTALLOW_ASSET_DIR) / "tables" / file);
    std::stringstream text;
    text << in.rdbuf();
    return json::parse(text.str());
  }

  // Reads a table on first use and then hands out the same copy, so a change made through the
  // returned reference is still there when LoadError asks for that file. std::map keeps its
  // elements in place, so the reference stays good while other tables are added, until files is
  // cleared.
  json& File(const std::string& name) {
    auto found = files.find(name);
    if (found == files.end()) found = files.emplace(name, Read(name)).first;
    return found->second;
  }

  // The message of the load's error, or "" when it loads.
  std::string LoadError() {
    // The loader asks for files by name and gets the copies held here, turned back into text. Only
    // TableError is caught; any other exception escapes and fails the test, so a crash on odd data
    // is not taken for a proper refusal.
    try {
      GameTables::Parse([this](const std::string& file) { return File(file).dump(); });
    } catch (const engine::TableError& error) {
      return error.what();
    }
    return "";
  }

  // Keyed by the bare file name, such as "breeds.json"; the "tables/" in the messages comes from
  // the loader.
  std::map<std::string, json> files;
};

// Loads the tables once for each row, with one of them changed. The load ends at the first error
// thrown, so a row's change must still pass the checks that run before the rule it is meant to
// break.
TEST_F(BrokenTablesTest, EachBrokenRuleIsNamed) {
  struct Case {
    const char* file;
    // Edits the parsed table in place. The indices count from 0 as in the messages, so a change to
    // types[3] is reported as types[3].
    std::function<void(json&)> breakIt;
    // Looked for anywhere in the error, so a row may leave out the file name at the start or the
    // details at the end.
    const char* message;
  };
  // Some neighbouring rows tell two rules apart. Room 11 in a mission breaks the range of 1 to 10,
  // while room 9 lies within it and is refused only because a later renovation opens it. Where an
  // entry is erased, the message gives both counts, as in 26 breeds wanted and 25 held.
  const Case cases[] = {
      {"breeds.json",
       [](json& t) {
         // There are still two numbers, so only their order is wrong: 50 comes before 5.
         t["types"][3]["weightRange"] = {50, 5};
       },
       "tables/breeds.json: types[3] \"German Shepherd\": weightRange must hold two ascending numbers"},
      {"breeds.json", [](json& t) { t["types"].erase(t["types"].end() - 1); },
       "tables/breeds.json: the top level: types must hold 26 entries (it holds 25)"},
      {"breeds.json", [](json& t) { t["types"][8]["unlockMethod"] = "DogShow"; },
       "tables/breeds.json: types[8] \"Poodle\": no breed may be unlocked by the dog show"},
      {"breeds.json", [](json& t) { t["types"][5]["unlockMethod"] = "Card"; },
       "tables/breeds.json: types[5] \"Dachshund\": the dog creator's default breed must be a Base breed"},
      {"breeds.json", [](json& t) { t["types"][3]["unlockMethod"] = "Base"; },
       "tables/breeds.json: the top level: types must hold exactly 3 Base breeds (it holds 4)"},
      {"breeds.json", [](json& t) { t["types"][2]["traitsNeutralHash"].push_back(9999); },
       "types[2] \"Labrador Retriever\": traitsNeutralHash 9999 names no neutral trait"},
      {"breeds.json", [](json& t) { t["types"][9]["cardID"] = "Poodle"; },
       "types[9] \"Chihuahua\": breeds must come in card order: this entry's cardID must be Chihuahua"},
      {"breeds.json", [](json& t) { t["types"][9]["name"] = "Boxer Pup"; },
       "types[9] \"Boxer Pup\": its name holds the name of breed \"Boxer\""},
      {"names.json",
       [](json& t) { t["givenNamesFemale"].erase(t["givenNamesFemale"].begin() + 6, t["givenNamesFemale"].end()); },
       "tables/names.json: the top level: givenNamesFemale must hold at least 40 entries (it holds 6)"},
      {"quiz.json",
       [](json& t) {
         // Every answer is first marked wrong and then two are marked right, so the message counts
         // 2 whichever answer the baked table has as correct.
         for (json& option : t["questions"][7]["options"]) option["correct"] = false;
         t["questions"][7]["options"][0]["correct"] = true;
         t["questions"][7]["options"][1]["correct"] = true;
       },
       "tables/quiz.json: questions[7]: options must hold exactly one correct answer (it holds 2)"},
      {"quiz.json", [](json& t) { t["questions"][9]["text"] = t["questions"][8]["text"]; },
       "tables/quiz.json: questions[9]: asks the same question as an earlier entry"},
      {"calendar.json", [](json& t) { t["rewardElements"][2]["cardID"] = "Shiba"; },
       "tables/calendar.json: rewardElements[2]: day 3 must give the DailyStreak breed of that day"},
      {"levels.json", [](json& t) { t["levels"][1]["generators"].push_back(9); },
       "tables/levels.json: levels[1] \"Country Inn\": generators names room 9, which belongs to level 5"},
      {"levels.json", [](json& t) { t["levels"][2]["generators"].erase(t["levels"][2]["generators"].end() - 1); },
       "tables/levels.json: the top level: room 7 belongs to no level"},
      {"levels.json", [](json& t) { t["levels"][3]["theme"]["walls"]["paper"] = "brick"; },
       "paper must be a colour #rrggbb"},
      {"levels.json", [](json& t) { t["levels"][0]["theme"]["corridor"]["runner"][1] = "#12345"; },
       "runner must hold two colours #rrggbb"},
      {"needs.json", [](json& t) { t["needs"][2]["generatorIndices"] = {3}; },
       "tables/needs.json: needs[2]: must be served by a room of level 1"},
      {"needs.json", [](json& t) { std::swap(t["needs"][0], t["needs"][1]); },
       "tables/needs.json: needs[0]: must be the need Hunger"},
      {"thoughts.json", [](json& t) { t["rooms"][2]["thoughtsDuring"].erase(0); },
       "tables/thoughts.json: rooms[2]: thoughtsDuring must hold 4 entries (it holds 3)"},
      {"thoughts.json", [](json& t) { t["thoughtLast"][4]["emoji"] = ""; },
       "tables/thoughts.json: thoughtLast[4]: a thought needs a text and an emoji"},
      {"traits.json", [](json& t) { t["traitsNegative"][3]["hash"] = t["traitsNeutral"][0]["hash"]; },
       "tables/traits.json: traitsNegative[3]"},
      {"missions.json", [](json& t) { t["missions"][10]["id"] = t["missions"][3]["id"]; },
       "tables/missions.json: missions[10]: id 4 is used by another mission"},
      {"missions.json", [](json& t) { t["missions"][0]["typeInt"] = 11; },
       "tables/missions.json: missions[0]: typeInt must be a room number from 1 to 10"},
      {"missions.json", [](json& t) { t["missions"][0]["typeInt"] = 9; },
       "tables/missions.json: missions[0]: names room 9 before the renovation to level 5 that opens it"},
      {"missions.json",
       [](json& t) {
         // Type and amount change together, since the refusal concerns the price of the last of
         // 300 level steps. The expected text stops at "costs", so the test does not depend on the
         // words after it.
         t["missions"][0]["type"] = "GeneratorLevel";
         t["missions"][0]["neededAmount"] = 300;
       },
       "tables/missions.json: missions[0]: its last step costs"},
      {"store.json", [](json& t) { t["cashItems"][2]["hours"] = 10; },
       "tables/store.json: cashItems[2]: a cash row must give more hours per gem than the one before"},
      {"store.json", [](json& t) { t["packItems"][2]["packType"] = "Mission"; },
       "tables/store.json: the top level: packItems must sell the Standard, Premium and Mega packs"},
      {"challenges.json", [](json& t) { t["categories"][0]["saveKeyToday"] = "TodayScorerunning"; },
       "tables/challenges.json: categories[0] \"running\": saveKeyToday must be DogShowTodayScorerunning"},
      {"cards.json",
       [](json& t) {
         // The two values ascend, so the number of entries is the only thing wrong.
         t["cardTypes"][1]["milestones"] = {2, 4};
       },
       "tables/cards.json: cardTypes[1] \"RARE\": milestones must hold 3 entries (it holds 2)"},
      {"cards.json",
       [](json& t) {
         // Three entries satisfy the count, so the load gets as far as the order, which 5 after 10
         // breaks.
         t["cardTypes"][0]["milestones"] = {2, 10, 5};
       },
       "tables/cards.json: cardTypes[0] \"COMMON\": milestones must ascend from 1 or more"},
      {"packs.json", [](json& t) { t["packTypes"][0]["drops"][0]["ID"] = "Shiba"; },
       "tables/packs.json: packTypes[0].drops[0]: ID Shiba is a BreedEpic breed"},
      {"packs.json", [](json& t) { t["packTypes"][1]["drops"][0]["type"] = "Puppy"; },
       "tables/packs.json: packTypes[1].drops[0]: type \"Puppy\" is not a card type"},
      {"rooms.json", [](json& t) { t["rooms"][4]["levelMilestoneMultipliers"][1]["levelRequired"] = 5; },
       "tables/rooms.json: rooms[4] \"Bedrooms\": levelMilestoneMultipliers must ascend in levelRequired"},
      {"rooms.json", [](json& t) { t["rooms"][0]["slotCount"] = 6; },
       "tables/rooms.json: rooms[0] \"Reception\": slotCount must be at least 8"},
      {"rooms.json", [](json& t) { t["rooms"][6]["costUnlock"] = -5; },
       "rooms[6] \"Pool\": costUnlock must be an amount of 0 or more"},
      {"songs.json", [](json& t) { t["songs"][2]["notes"][4]["button"] = 3; },
       "tables/songs.json: songs[2].notes[4]: button must be a lane from 0 to 2"},
      {"tutorial.json", [](json& t) { t["client2"]["type"] = 3; },
       "tables/tutorial.json: client2 \"Rufus\": type must be a Base breed"},
      {"tutorial.json", [](json& t) { t["instructions"].erase(t["instructions"].begin() + 15); },
       "tables/tutorial.json: the top level: instructions must hold the step UPGRADE_8"},
      {"tutorial.json",
       [](json& t) {
         // A list of two plain strings becomes a JSON array here. "Hide" is a known action, so the
         // message has to single out "Wag".
         t["instructions"][0]["onTapAnywhere"] = {"Hide", "Wag"};
       },
       "tables/tutorial.json: instructions[0]: onTapAnywhere holds \"Wag\", which is no action"},
      {"tutorial.json",
       [](json& t) {
         // The action is well formed, but its target is missing. That can be judged only against
         // the whole set of steps, which is why the message speaks of the top level and not of
         // instructions[0].
         t["instructions"][0]["onTapAnywhere"] = {"Hide", "Show WELCOME_9"};
       },
       "tables/tutorial.json: the top level: step WELCOME shows \"WELCOME_9\", which no step has"},
      {"tips.json", [](json& t) { t["facts"][3] = t["facts"][2]; }, "tables/tips.json: the top level: facts holds"},
      {"logos.json", [](json& t) { t["hotelLogos"].erase(0); },
       "tables/logos.json: the top level: hotelLogos must hold 12 entries (it holds 11)"},
      {"boost.json", [](json& t) { t["multiplierTiers"][0]["rate"] = 0; },
       "tables/boost.json: multiplierTiers[0]: rate must be at least 1"},
      {"icons.json", [](json& t) { std::swap(t["icons"][0], t["icons"][1]); },
       "tables/icons.json: icons[0] \"Balto\": icons must come in card order"},
  };
  // If the unchanged tables already failed, each row would report that same error instead of its
  // own, so the test stops here.
  ASSERT_EQ(LoadError(), "") << "the baked tables must load before they are broken";
  for (const Case& test : cases) {
    // Drops the table changed by the previous row, so that it is read afresh and only one change
    // is in force at a time.
    files.clear();
    test.breakIt(File(test.file));
    // The text after the check is built only when it fails, so the extra load in it costs nothing
    // on a passing row.
    EXPECT_NE(LoadError().find(test.message), std::string::npos)
        << "broken " << test.file << "\n  expected: " << test.message << "\n  got:      " << LoadError();
  }
}

TEST_F(BrokenTablesTest, TextThatIsNotJsonIsNamed) {
  files.clear();
  std::string error;
  try {
    // Only the songs are replaced, by an object that is opened and never closed; the other tables
    // stay as baked, so the error can come from nowhere else.
    GameTables::Parse([this](const std::string& file) { return file == "songs.json" ? "{" : File(file).dump(); });
  } catch (const engine::TableError& e) {
    error = e.what();
  }
  // Compares the whole message, so the JSON library's own wording must not show through. If
  // nothing is thrown, error stays empty and the check fails as well.
  EXPECT_EQ(error, "tables/songs.json: is not valid JSON");
}

// A drop of a rarity that no card-unlocked breed has cannot draw anything, so it is refused.
TEST(PackTableTest, BreedDropWithNoCandidateIsRefused) {
  // The first breed keeps its defaults. The second is rare but unlocked by prestige, and the third
  // is common and unlocked by cards, so cards can draw a common breed but no rare one.
  std::vector<BreedType> breeds(3);
  breeds[1].cardID = CardID::CrossBreed;
  breeds[1].cardType = CardType::BreedRare;
  breeds[1].unlockMethod = UnlockMethod::Prestige;
  breeds[2].cardID = CardID::LabradorRetriever;
  breeds[2].cardType = CardType::BreedCommon;
  breeds[2].unlockMethod = UnlockMethod::Card;
  // Builds a pack table in which only the rarity of the drop varies, so the two loads below differ
  // in nothing else.
  auto pack = [](const char* dropType) {
    std::string packs = "{\"packTypes\":[";
    // Makes one pack for each pack type, in the order of the enum, with a comma before every pack
    // except the first.
    for (int i = 0; i < kPackTypeCount; ++i) {
      // An ID of "None" names no particular breed, so the drop has to be drawn from the breeds of
      // its rarity.
      packs += std::string(i ? "," : "") + "{\"type\":\"" + std::string(NameOf(static_cast<PackType>(i))) +
               "\",\"name\":\"P\",\"drops\":[{\"type\":\"" + dropType +
               "\",\"ID\":\"None\",\"amountRange\":[1,1]}],\"colorGlow\":\"\",\"colorBackground\":\"\","
               "\"colorTearTop\":\"\",\"colorTearBottom\":\"\",\"colorText\":\"\"}";
    }
    return engine::Table::Parse(packs + "]}", "tables/packs.json");
  };
  // Shows that the built table is sound in every other respect; otherwise the refusal below could
  // have some other cause.
  EXPECT_NO_THROW(LoadPacks(pack("BreedCommon"), breeds));
  try {
    LoadPacks(pack("BreedRare"), breeds);
    // Reached only when the load did not throw, which would otherwise let the test pass without
    // checking anything.
    ADD_FAILURE() << "a rare drop with no card-unlocked rare breed was accepted";
  } catch (const engine::TableError& error) {
    // All the packs hold the same drop, so the error names the first pack, where the load stops.
    EXPECT_STREQ(error.what(),
                 "tables/packs.json: packTypes[0].drops[0]: no breed of rarity BreedRare is unlocked by cards, "
                 "so this drop has nothing to draw");
  }
}

}  // namespace
}  // namespace paw
