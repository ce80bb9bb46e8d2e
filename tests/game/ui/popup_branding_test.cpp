/*
 * Drives the popup in which the player names the hotel and picks its logo, with recorders in place
 * of the sign, the backend and the dice. Typed text passes through the field and ValidateName,
 * which here changes only the DONE lock; SetName then carries the trimmed, capitalised name to the
 * cache, the sign and the display name. Stored values have to be in the cache before Prepare or
 * LoadHotelBranding runs, and the tests read the results back from the same cache.
 */
#include "game/ui/popup_branding.h"

#include <gtest/gtest.h>

#include "engine/canvas/input_field.h"
#include "engine/canvas/rect_transform.h"
#include "game/core/cache.h"
#include "game/core/hub_fixture.h"
#include "game/ui/button_animate.h"

namespace paw {
namespace {

// The popup with its name field and DONE, the sign and the backend as recorders.
class PopupBrandingTest : public testing::HubTest {
 protected:
  PopupBrandingTest() {
    engine::Object& o = ActiveScene().CreateObject("PopupBranding");
    o.ReplaceTransform<engine::RectTransform>();
    b = &o.AddComponent<PopupBranding>();
    engine::Object& field = ActiveScene().CreateObject("FieldName", &o);
    field.ReplaceTransform<engine::RectTransform>();
    b->nameTextInput = &field.AddComponent<engine::InputField>();
    engine::Object& done = ActiveScene().CreateObject("ButtonDoneName", &o);
    done.ReplaceTransform<engine::RectTransform>();
    doneLocked = false;
    b->hooks.showDoneLocked = [this](bool locked) { doneLocked = locked; };
    b->hotelLogoSprites = {"logo-paw", "logo-bone", "logo-crown"};
    b->randomHotelNames = {"PAWS INN", "WOOF MANOR"};
    b->hooks.currentLevel = [this] { return level; };
    b->hooks.showOnSign = [this](const std::string& name, int logo, int stars) {
      signName = name;
      signLogo = logo;
      signStars = stars;
    };
    b->hooks.setDisplayName = [this](const std::string& name) { displayNames.push_back(name); };
    // Draws come from a script, front first, and the requested range is ignored. An empty script
    // gives 0, so a test that needs another entry must list its index.
    b->hooks.randomIndex = [this](int) { return draws.empty() ? 0 : Next(); };
  }
  int Next() {
    int d = draws.front();
    draws.erase(draws.begin());
    return d;
  }
  // Sets the text without a notification and then validates by hand, so each call gives exactly
  // one validation.
  void Type(const std::string& text) {
    b->nameTextInput->SetTextWithoutNotify(text);
    b->ValidateName();
  }

  PopupBranding* b = nullptr;
  bool doneLocked = false;
  int level = 1, signLogo = -1, signStars = 0;
  std::string signName;
  std::vector<std::string> displayNames;
  std::vector<int> draws;
};

TEST_F(PopupBrandingTest, AFirstStartShowsTheDefaultNameAndOneStar) {
  b->LoadHotelBranding();
  EXPECT_EQ(signName, "PAWTALLOW");
  EXPECT_EQ(signLogo, 0);
  EXPECT_EQ(signStars, 1);
  // The level is read through its hook on each load, so changing the member is enough.
  level = 3;
  b->LoadHotelBranding();  // after a renovation: one star per level
  EXPECT_EQ(signStars, 3);
}

TEST_F(PopupBrandingTest, ANameIsStoredShownAndSentInCapitals) {
  b->Prepare();
  Type("  biscuit lodge ");
  EXPECT_FALSE(doneLocked);
  EXPECT_EQ(signName, "PAWTALLOW");  // the sign changes only when the name is set
  b->SetName();
  EXPECT_EQ(signName, "BISCUIT LODGE");
  EXPECT_EQ(Cache::LoadString("HotelName", ""), "BISCUIT LODGE");
  EXPECT_EQ(displayNames.back(), "BISCUIT LODGE");
  EXPECT_EQ(b->nameTextInput->String(), "BISCUIT LODGE");
}

TEST_F(PopupBrandingTest, AnEmptiedFieldLocksDoneAndEndingTheEditKeepsTheLastName) {
  b->Prepare();
  Type("biscuit lodge");
  b->SetName();
  // Spaces alone count as an empty name, because outer spaces are not part of it.
  Type("   ");
  EXPECT_TRUE(doneLocked);
  b->SetName();  // the end of the edit
  EXPECT_EQ(signName, "BISCUIT LODGE");
  EXPECT_EQ(Cache::LoadString("HotelName", ""), "BISCUIT LODGE");
  EXPECT_EQ(b->nameTextInput->String(), "BISCUIT LODGE");
}

TEST_F(PopupBrandingTest, TheDiceDrawAnotherNameAndAnyLogo) {
  // Saved before Prepare, so the popup opens with this as the current name and the dice have a
  // name to avoid.
  Cache::SaveString("HotelName", "PAWS INN");
  b->Prepare();
  draws = {0, 0, 1};  // PAWS INN twice (the current name), then WOOF MANOR
  b->RandomizeName();
  EXPECT_EQ(b->currentName, "WOOF MANOR");
  EXPECT_EQ(signName, "WOOF MANOR");
  // Index 2 is the last of the three logos. The draw is stored and shown at once, without SetName.
  draws = {2};
  b->RandomizeLogo();
  EXPECT_EQ(b->currentLogoIndex, 2);
  EXPECT_EQ(Cache::LoadInt("HotelLogo", 0), 2);
  EXPECT_EQ(signLogo, 2);
}

}  // namespace
}  // namespace paw
