// The guest profile on a small hotel: what it shows of a guest, how its arrows step through the guests, how it
// follows the guest's thoughts, and the stroke hint, which waits for an idle guest and ends for good with the
// first stroke.
#include "game/ui/panel_client.h"

#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/scene/world.h"
#include "game/world/client_fixture.h"

namespace paw::testing {
namespace {

// The profile's texts hang under one object, and its hooks read the manager's real pool and the
// fixture's fields, so the tests see which guest was followed and whether the first stroke was
// stored.
class PanelClientTest : public ClientTest {
 protected:
  PanelClientTest() {
    engine::Object& o = ActiveScene().CreateObject("Panel Client");
    profile = &o.AddComponent<PanelClient>();
    auto text = [&](const char* name) { return &ActiveScene().CreateObject(name, &o).AddComponent<engine::Text>(); };
    profile->textName = text("Name");
    profile->textAge = text("Age");
    profile->textSex = text("Sex");
    profile->textThoughts = text("Thought");
    profile->textStatus = text("Status");
    profile->textBio = text("Bio");
    profile->buttonNext = &ActiveScene().CreateObject("Next", &o);
    engine::Object& hint = ActiveScene().CreateObject("Hint", &o);
    profile->groupStroke = &hint.AddComponent<engine::CanvasGroup>();
    // The hint starts inactive, so one that is seen later was raised by the profile.
    hint.SetActive(false);
    profile->hooks.pool = [this]() -> const std::vector<Client*>& { return manager->clientPool; };
    // Reading and saving share one flag, so what FinishStrokeTutorial stores is what the next
    // Prepare finds.
    profile->hooks.strokeDone = [this] { return strokeDone; };
    profile->hooks.saveStrokeDone = [this] { strokeDone = true; };
    profile->hooks.follow = [this](Client& guest, glm::vec3 offset) {
      followed = &guest;
      followOffset = offset;
    };
    profile->hooks.randomBit = [] { return 1; };
    profile->hooks.activityVerb = [](int) { return std::string("napping"); };
    profile->hooks.roomCount = [] { return 2; };
  }

  // Wakes the pool entry at this index if it is inactive, by asking for a guest with that entry's
  // own profile. The entry itself is returned, so the tests rely on CreateClient using it for that
  // profile.
  Client& Guest(int poolIndex) {
    Client& guest = *manager->clientPool[poolIndex];
    if (!guest.GetObject().ActiveSelf()) manager->CreateClient(std::nullopt, &guest.dog.profile);
    return guest;
  }

  PanelClient* profile = nullptr;
  bool strokeDone = false;
  Client* followed = nullptr;
  glm::vec3 followOffset{0};
};

TEST_F(PanelClientTest, ItShowsTheGuestAndFollowsItsThoughtsAndStatus) {
  ClientProfile own;
  // The name field shows the unclosed tag as typed, while the bio must not contain the raw
  // sequence.
  own.name = "<b>Rex";
  own.sex = 1;
  // Below one year the age reads in months: 0.5 of 12 gives 6.
  own.age = 0.5f;
  own.type = kBreed;
  own.isCustom = true;
  Client& guest = *manager->CreateClient(std::nullopt, &own);
  profile->Prepare(guest);
  EXPECT_EQ(profile->textName->String(), "<b>Rex");
  EXPECT_EQ(profile->textAge->String(), "6<size=60%> month");
  EXPECT_EQ(profile->textSex->String(), "Female");
  EXPECT_EQ(profile->textBio->String().find("<b>Rex"), std::string::npos) << "the typed name opens no tag";
  EXPECT_FALSE(profile->buttonNext->ActiveSelf()) << "no arrows with one guest";
  guest.SetThought("emojiLoveUI", "Thanks for my strokes!", true);
  guest.SetStatus("Being stroked...");
  Frames(1);
  EXPECT_EQ(profile->textThoughts->String(), "Thanks for my strokes!");
  EXPECT_EQ(profile->textStatus->String(), "Being stroked...");
}

TEST_F(PanelClientTest, ArrowsStepToAnotherGuestAndTheCameraFollowsIt) {
  Client& first = Guest(0);
  // Slot 1 is not woken, so a step of 1 from slot 0 has to pass over it and land on slot 2, and
  // the step back passes over it again.
  Client& third = Guest(2);
  profile->Prepare(first);
  EXPECT_TRUE(profile->buttonNext->ActiveSelf());
  profile->SwitchDog(1);
  EXPECT_EQ(profile->currentClient, &third);
  EXPECT_EQ(followed, &third);
  EXPECT_EQ(followOffset, glm::vec3(-8, 0, 8));
  profile->SwitchDog(-1);
  EXPECT_EQ(profile->currentClient, &first);
}

TEST_F(PanelClientTest, TheStrokeHintWaitsForAnIdleGuestAndEndsWithTheFirstStroke) {
  Client& guest = Guest(0);
  engine::World::Current().Routines().Kill(guest.nav.navRoutine);  // it stays where the test puts it
  guest.use.usingGenerator = true;
  profile->Prepare(guest);
  // Five seconds is twice the 2.5 that are enough further down, so it is the room that holds the
  // hint back and not a lack of time.
  RunFor(5);
  EXPECT_FALSE(profile->HintShown()) << "a guest busy in a room gets no hint";
  guest.use.usingGenerator = false;
  RunFor(2.5);
  EXPECT_TRUE(profile->HintShown());
  profile->FinishStrokeTutorial();
  RunFor(1);
  EXPECT_TRUE(strokeDone);
  EXPECT_FALSE(profile->HintShown());
  // Prepare starts the profile afresh on the same idle guest, and 6 seconds is well past the usual
  // wait, so the stored stroke is what keeps the hint away.
  profile->Prepare(guest);
  RunFor(6);
  EXPECT_FALSE(profile->HintShown()) << "after the first stroke no profile shows the hint";
}

}  // namespace
}  // namespace paw::testing
