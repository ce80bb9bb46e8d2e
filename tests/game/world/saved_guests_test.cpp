// The player's own dogs as saved, and how many guests a loaded hotel starts with.
#include "game/world/saved_guests.h"

#include <gtest/gtest.h>

#include "client_fixture.h"

namespace paw::testing {
namespace {

TEST(SavedGuests, AProfileComesBackAsSavedAndABrokenOneIsLeftOut) {
  const GameTables& tables = ShippedTables();
  ClientProfile biscuit{"Biscuit", 1, 2.5f, 2, 1, 0, 1, true};
  const engine::SaveRecord saved = SaveTypeClientProfile(biscuit);
  auto back = LoadTypeClientProfile(saved, tables);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->name, "Biscuit");
  EXPECT_EQ(back->sex, 1);
  EXPECT_FLOAT_EQ(back->age, 2.5f);
  EXPECT_EQ(back->type, 2);
  EXPECT_EQ(back->variation, 1);
  EXPECT_EQ(back->negativeTrait, 1);
  EXPECT_TRUE(back->isCustom);

  // Each of these names something the tables lack or is not a profile.
  auto with = [&](const char* field, engine::SaveValue value) {
    engine::SaveRecord record = saved;
    for (engine::SaveField& f : record)
      if (f.name == field) f.value = value;
    return record;
  };
  const std::vector<engine::SaveRecord> broken = {
      with("type", int64_t{0}),                                          // the placeholder breed
      with("type", int64_t{static_cast<int64_t>(tables.types.size())}),  // past the last breed
      with("variation", int64_t{99}),                                    // a colour the breed has not
      with("neutralTrait", int64_t{-1}),
      with("negativeTrait", int64_t{static_cast<int64_t>(tables.traits.traitsNegative.size())}),
      with("name", int64_t{3}),           // not a name
      with("name", std::string(" \t ")),  // nothing left of it once trimmed
      with("age", -1.0),
      engine::SaveRecord{},
  };
  for (size_t i = 0; i < broken.size(); ++i) EXPECT_FALSE(LoadTypeClientProfile(broken[i], tables)) << i;

  std::vector<engine::SaveRecord> list = broken;
  list.push_back(saved);
  const std::vector<ClientProfile> loaded = LoadClientProfiles(list, tables);
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded[0].name, "Biscuit");

  // A name past the creator's limits comes back trimmed and cut, in characters.
  const auto cut = LoadTypeClientProfile(with("name", std::string("  Éclair Éclair Éclair  ")), tables);
  ASSERT_TRUE(cut.has_value());
  EXPECT_EQ(cut->name, "Éclair Éclair Éc");
}

TEST(SavedGuests, ALoadedHotelStartsWithAGuestForEachTwoAndAHalfOfStackLessTheOwnDogs) {
  struct Case {
    int capacity, stackSum, ownDogs, guests;
  };
  for (const Case& c : {Case{20, 0, 0, 0}, Case{20, 3, 0, 2}, Case{20, 5, 0, 2}, Case{20, 6, 1, 2}, Case{2, 40, 0, 2},
                        Case{2, 40, 3, 0}, Case{0, 10, 0, 0}})
    EXPECT_EQ(InitialGuestCount(c.capacity, c.stackSum, c.ownDogs), c.guests)
        << c.capacity << " " << c.stackSum << " " << c.ownDogs;
}

TEST(SavedGuests, TheRenovationLevelAllowsUpToThreeOwnDogs) {
  struct Case {
    size_t own;
    int prestige;
    bool may;
  };
  for (const Case& c : {Case{0, 1, true}, Case{1, 1, false}, Case{1, 2, true}, Case{2, 6, true}, Case{3, 6, false}})
    EXPECT_EQ(CanAddCustomClient(c.own, c.prestige), c.may) << c.own << " " << c.prestige;
}

}  // namespace
}  // namespace paw::testing
