// A small collection world for the collection's scene tests: a placeholder and five breeds (base, two card
// commons, a hotel-level breed and a rare one), card kinds with milestones [2, 5, 10], two icons, a
// standard pack, and an empty save store.
#pragma once

#include "engine/scene/world_fixture.h"
#include "game/core/cache.h"
#include "game/tables/game_tables.h"

namespace paw::testing {

class CollectionTest : public engine::testing::WorldTest {
 protected:
  CollectionTest() {
    // Cache::File is static and outlives a test, so it is emptied here and again in the
    // destructor; no saved value passes from one test to the next.
    Cache::File = engine::SaveFile();
    tables.cardTypes.resize(kCardTypeCount);
    for (int i = 0; i < kCardTypeCount; ++i) {
      CardTypeClass& kind = tables.cardTypes[i];
      kind.type = static_cast<CardType>(i);
      kind.hasProgressBar = true;
      // Relies on the order of CardType: kinds up to and including Icon get milestones, later ones
      // only the progress bar.
      if (static_cast<CardType>(i) <= CardType::Icon) {
        kind.hasMilestones = true;
        kind.milestones = {2, 5, 10};
      }
    }
    // An icon's one milestone is the same 5 as its cardsRequired below; keep the two in step.
    tables.cardTypes[static_cast<int>(CardType::Icon)].milestones = {5};
    tables.types.resize(6);
    tables.types[0].unlockMethod = UnlockMethod::DogShow;
    Breed(1, CardID::CrossBreed, CardType::BreedCommon, UnlockMethod::Base);
    Breed(2, CardID::GermanShepherd, CardType::BreedCommon, UnlockMethod::Card);
    Breed(3, CardID::Poodle, CardType::BreedCommon, UnlockMethod::Card);
    Breed(4, CardID::Beagle, CardType::BreedCommon, UnlockMethod::Prestige);
    // Breed() takes no level, so this breed's is set after the call.
    tables.types[4].typePrestige = 2;
    Breed(5, CardID::Dalmatian, CardType::BreedRare, UnlockMethod::Card);
    tables.icons = {{.name = "Boji", .cardID = CardID::IconBoji, .cardsRequired = 5},
                    {.name = "Balto", .cardID = CardID::IconBalto, .cardsRequired = 5}};
    tables.packTypes.resize(kPackTypeCount);
    for (int i = 0; i < kPackTypeCount; ++i) tables.packTypes[i].type = static_cast<PackType>(i);
    // The gem slot's equal 3 and 3 give a fixed amount, and the pack tests count on those 3 gems.
    tables.packTypes[0].drops = {{CardType::BreedCommon}, {CardType::Gem, CardID::Gems, 3, 3}};
    tables.cardGemExchange.text = "1 GEM";
  }
  ~CollectionTest() override { Cache::File = engine::SaveFile(); }

  // Fills a slot that must already exist: index has to be below the size given to tables.types, 6
  // here.
  void Breed(int index, CardID id, CardType rarity, UnlockMethod method) {
    BreedType& breed = tables.types[index];
    breed.name = breed.info.name = std::string(NameOf(id));
    breed.model = breed.name;
    breed.cardID = id;
    breed.cardType = rarity;
    breed.unlockMethod = method;
    breed.variations.resize(2);
  }

  GameTables tables;
};

}  // namespace paw::testing
