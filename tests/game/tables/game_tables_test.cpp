/*
 * Loads the real game tables from the asset directory and checks them against known sizes and spot
 * values, then works out a starting capacity from them. Both tests go through one accessor that
 * keeps the loaded tables, so they read the same object. The counts are tied to the assets: a
 * change to the data can fail here with no change to the code.
 */
#include "game/tables/game_tables.h"

#include <gtest/gtest.h>

#include "game/collection/card_rules.h"

namespace paw {
namespace {

const GameTables& RealTables() {
  // A function-local static is built on the first call. If Load throws, it stays unbuilt and the
  // next call loads again.
  static const GameTables tables = GameTables::Load(PAWTALLOW_ASSET_DIR);
  return tables;
}

TEST(GameTablesTest, BakedTablesLoadAndHoldTheirCounts) {
  // A pointer, because a reference could not be bound inside the try and used after it. FAIL
  // returns from the test, so the null is not dereferenced below.
  const GameTables* tables = nullptr;
  try {
    tables = &RealTables();
  } catch (const engine::TableError& error) {
    FAIL() << error.what();
  }
  EXPECT_EQ(tables->types.size(), 26u);
  EXPECT_EQ(tables->types[5].name, "Dachshund");
  EXPECT_EQ(tables->types[1].cardID, CardID::CrossBreed);
  EXPECT_EQ(tables->types[25].cardID, CardID::SiberianHusky);
  EXPECT_GE(tables->types[1].givenNamesMale.size(), 40u);
  EXPECT_EQ(tables->rooms.size(), 10u);
  EXPECT_EQ(tables->rooms[1].thoughtsBefore.size(), 4u);
  EXPECT_TRUE(tables->rooms[0].thoughtsNewGenerator.empty());
  // The second number counts powers of a thousand: 27 * 3 = 81.
  EXPECT_EQ(tables->rooms[9].costUnlock, Ombrix(2.5, 27));  // 2.5e81
  EXPECT_EQ(tables->levels.size(), 6u);
  EXPECT_EQ(tables->cardTypes.size(), 7u);
  EXPECT_EQ(tables->packTypes.size(), 5u);
  EXPECT_EQ(tables->rewardElements.size(), 7u);
  EXPECT_GE(tables->missions.size(), 120u);
  EXPECT_GE(tables->quiz.questions.size(), 110u);
  EXPECT_EQ(tables->songs.songs.size(), 5u);
  EXPECT_EQ(tables->categories.size(), 4u);
  EXPECT_EQ(tables->facts.size(), 20u);
  EXPECT_EQ(tables->randomHotelNames.size(), 30u);
  EXPECT_EQ(tables->hotelLogos.size(), 12u);
  EXPECT_EQ(tables->tutorial.instructions.front().tag, "WELCOME");
}

TEST(GameTablesTest, BaseBreedsGiveTheStartingCapacity) {
  const GameTables& tables = RealTables();
  CardCollection collection;
  // The collection starts empty, so the 18 rests on the cards granted here.
  GrantUnlockedCards(collection, tables.types, tables.cardTypes, UnlockProgress{1, 1});
  EXPECT_EQ(ClientCapacity(tables.types, tables.cardTypes, collection), 18);
}

}  // namespace
}  // namespace paw
