// The client manager's profiles: a new guest's random profile, what a profile makes of its dog, and the
// breed, trait and capacity lookups.
#include <algorithm>
#include <glm/common.hpp>

#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/collection/card_rules.h"
#include "game/tables/game_tables.h"
#include "game/world/client.h"
#include "game/world/client_manager.h"
#include "game/world/guest_rules.h"

namespace paw {

// Turns a profile into a finished dog and answers which breeds the hotel may still take in. A
// given profile is copied, and without one a random profile is drawn for the breed that the
// guest's object name stands for. The looks, speeds, traits and favourite topic are then worked
// out from the profile and the tables, and the profileSet hook runs last, when the dog is
// complete. The capacity, unlock and limit checks share one source of cards: the cards hook if it
// is set, otherwise grantedCards.
void ClientManager::SetClientProfile(Client& clientScript, const ClientProfile* clientProfile) {
  Client::Dog& dog = clientScript.dog;
  if (clientProfile != nullptr) {
    dog.profile = *clientProfile;
  } else {
    // The breed and colour are the pool object's; the rest is drawn from the game's generator, which is not
    // reseeded here (a run repeats from the world's seed).
    const int type = GetTypeIndexFromClientObjectName(clientScript.GetObject().Name());
    dog.profile =
        RandomProfile(tables.types, type, dog.typeVariation, tables.traits, engine::World::Current().GetRandom());
  }
  // An index outside the table is pulled to its nearest end, so a profile with a stale type still
  // gets a breed; the table must hold at least one.
  const BreedType& breed = tables.types[std::clamp(dog.profile.type, 0, static_cast<int>(tables.types.size()) - 1)];
  dog.type = breed.name;

  const auto& neutral = tables.traits.traitsNeutral;
  const auto& negative = tables.traits.traitsNegative;
  // The dog keeps pointers into the trait tables, so those lists must not be resized while guests
  // exist. An empty list gives null, which readers have to check, and in a list of five an index
  // of 9 becomes 4.
  dog.traitNeutral =
      neutral.empty() ? nullptr : &neutral[std::clamp(dog.profile.neutralTrait, 0, int(neutral.size()) - 1)];
  dog.traitNegative =
      negative.empty() ? nullptr : &negative[std::clamp(dog.profile.negativeTrait, 0, int(negative.size()) - 1)];

  // The same dog gets the same weight and favourite room every time, from a generator of its own.
  profileRandom.Seed(ProfileSeed(dog.profile.name, breed.name));
  ++randomOffset;
  static const Trait kNoTrait;
  const GuestLooks looks = LooksOf(dog.profile, breed, dog.traitNeutral ? *dog.traitNeutral : kNoTrait, profileRandom);
  dog.weight = looks.weight;
  dog.bonusGeneratorNo = looks.bonusGeneratorNo;
  // Rooms are numbered from 1 and topics from 0. A favourite room 3 without a record therefore
  // falls back to topic 2, and a topic outside the table leaves the pointer null.
  const int place = dog.bonusGeneratorNo - 1;
  const RoomType* favourite = RoomRecord(dog.bonusGeneratorNo);
  const int topic = favourite != nullptr ? favourite->conversationTopic : place;
  dog.topicFavourite = topic >= 0 && topic < static_cast<int>(tables.conversationTopics.size())
                           ? &tables.conversationTopics[topic]
                           : nullptr;
  dog.speedDefault = breed.speed;
  dog.speedAnimator = breed.speedAnimator;
  dog.voicePitch = breed.voicePitch;
  dog.growth = looks.growth;
  // Growth 0 gives the puppy scale, 1 the full size and 0.5 the point halfway between.
  clientScript.GetTransform().SetLocalScale(glm::mix(scalePuppyOverall, glm::vec3(1), dog.growth));
  if (hooks.profileSet) hooks.profileSet(clientScript);
}

int ClientManager::CalculateClientCapacity() {
  const CardCollection& cards = hooks.cards ? hooks.cards() : grantedCards;
  clientCapacityCurrent = ClientCapacity(tables.types, tables.cardTypes, cards);
  return clientCapacityCurrent;
}

bool ClientManager::IsUnlocked(int type) const {
  // Index 0 is refused together with negative ones, so the table's first row never counts as
  // unlocked.
  if (type <= 0 || type >= static_cast<int>(tables.types.size())) return false;
  const CardCollection& cards = hooks.cards ? hooks.cards() : grantedCards;
  const UnlockProgress progress = hooks.unlockProgress ? hooks.unlockProgress() : UnlockProgress{};
  return IsBreedUnlocked(tables.types[type], tables.cardTypes, cards, progress);
}

bool ClientManager::IsAvailable(int type) const {
  if (type <= 0 || type >= static_cast<int>(tables.types.size())) return false;
  const BreedType& breed = tables.types[type];
  const CardCollection& cards = hooks.cards ? hooks.cards() : grantedCards;
  // Guests are counted by card, not by breed, so breeds that share a card also share its limit.
  // With a limit of 2 and two such guests active, 2 < 2 fails and no further one is available.
  const int active = static_cast<int>(std::count_if(clientPool.begin(), clientPool.end(), [&](const Client* client) {
    return client->GetObject().ActiveSelf() && tables.types[client->dog.typeClass].cardID == breed.cardID;
  }));
  return active < BreedGuestLimit(breed, tables.cardTypes, cards);
}

int ClientManager::GetTypeIndexFromCardID(int cid) const {
  return paw::GetTypeIndexFromCardID(tables.types, static_cast<CardID>(cid));
}

int ClientManager::GetTypeIndexFromClientObjectName(std::string_view text) const {
  return paw::GetTypeIndexFromClientObjectName(tables.types, text);
}

int ClientManager::GetTraitIndexFromHash(int traitHash) const {
  return paw::GetTraitIndexFromHash(tables.traits, traitHash);
}

// The neutral list is searched first and wins if both hold the hash. The result points into the
// tables, and an unknown hash gives null.
const Trait* ClientManager::GetTrait(int traitHash) const {
  for (const std::vector<Trait>* list : {&tables.traits.traitsNeutral, &tables.traits.traitsNegative}) {
    for (const Trait& trait : *list) {
      if (trait.hash == traitHash) return &trait;
    }
  }
  return nullptr;
}

}  // namespace paw
