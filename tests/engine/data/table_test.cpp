/*
 * Reads one small JSON table through typed accessors and checks both outcomes: the value when a
 * member fits, and the exact TableError message when it does not. Both tests parse the same text.
 * ErrorOf turns a throw into a string, so the failures can sit in one list of cases.
 */
#include "engine/data/table.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The first entry has only a name, which supplies the missing members; the last has a string for
// speed and a single number for weightRange, which supply the broken ones.
const char* kBreeds = R"({"types": [
  {"name": "Placeholder"},
  {"name": "Beagle", "speed": 7, "voicePitch": 1.1, "base": true, "weightRange": [9, 14],
   "info": {"origin": "England"}},
  {"name": "Pug", "speed": "fast", "weightRange": [8]}
]})";

// Runs `read` and returns the message it threw, or "" when it did not throw.
template <class Read>
std::string ErrorOf(Read read) {
  try {
    read();
  } catch (const TableError& error) {
    return error.what();
  }
  // No expected message is empty, so a read that does not throw shows up as a mismatch.
  return "";
}

TEST(Table, ReadsTypedMembersAlongAPath) {
  Table table = Table::Parse(kBreeds, "tables/breeds.json");
  auto types = table.Root().Array("types");
  ASSERT_EQ(types.size(), 3u);
  EXPECT_EQ(types[1].String("name"), "Beagle");
  EXPECT_EQ(types[1].Int("speed"), 7);
  EXPECT_DOUBLE_EQ(types[1].Number("voicePitch"), 1.1);
  EXPECT_TRUE(types[1].Bool("base"));
  EXPECT_EQ(types[1].Numbers("weightRange"), (std::vector<double>{9, 14}));
  EXPECT_EQ(types[1].Object("info").String("origin"), "England");
  // The fallback stands in for an absent member only: speed is missing here, so 5 comes back,
  // while Pug's "fast" throws even with a fallback of 3.
  EXPECT_EQ(types[0].Int("speed", 5), 5);
  EXPECT_TRUE(types[0].Array("variations", /*optional=*/true).empty());
}

TEST(Table, ErrorsNameTheFileTheEntryAndTheRule) {
  Table table = Table::Parse(kBreeds, "tables/breeds.json");
  auto types = table.Root().Array("types");
  struct Case {
    std::string error, expected;
  };
  for (const Case& c : std::vector<Case>{
           {ErrorOf([&] { types[2].Int("speed"); }),
            "tables/breeds.json: types[2] \"Pug\": speed must be a whole number"},
           {ErrorOf([&] { types[2].Int("speed", 3); }),
            "tables/breeds.json: types[2] \"Pug\": speed must be a whole number"},
           {ErrorOf([&] { types[0].String("model"); }),
            "tables/breeds.json: types[0] \"Placeholder\": needs model (a string)"},
           {ErrorOf([&] { types[1].Object("info").Int("height"); }),
            "tables/breeds.json: types[1].info: needs height (a whole number)"},
           {ErrorOf([&] {
              // Numbers accepts the one-element list [8]; the size test is then false, and Require
              // puts the entry's path and name before this text.
              types[2].Require(types[2].Numbers("weightRange").size() == 2,
                               "weightRange must hold two ascending numbers");
            }),
            "tables/breeds.json: types[2] \"Pug\": weightRange must hold two ascending numbers"},
           {ErrorOf([&] { Table::Parse("{\"types\": [", "tables/x.json"); }), "tables/x.json: is not valid JSON"},
           {ErrorOf([&] { Table::Load("/nonexistent/file.json", "tables/gone.json"); }),
            "tables/gone.json: cannot be read (/nonexistent/file.json)"},
       })
    EXPECT_EQ(c.error, c.expected);
}

}  // namespace
}  // namespace engine
