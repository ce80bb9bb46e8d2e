#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/services/live_ops_rules.h"

namespace paw {
namespace {

// The sign-in and the backend's answer are covered with the connection itself (live_ops_test).
TEST(LiveOpsNameTest, ANameIsSentInCapitalsOnlyWhenLoggedInAndNew) {
  struct Case {
    bool loggedIn;
    const char* requested;
    const char* registered;
    std::optional<std::string> sent;
  };
  const Case cases[] = {
      {true, "biscuit lodge", "", "BISCUIT LODGE"},
      {true, "Größe", "", "GRÖSSE"},  // Unicode's capitals
      {true, "biscuit lodge", "BISCUIT LODGE", std::nullopt},
      {false, "biscuit lodge", "", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(live_ops::DisplayNameToSend(c.loggedIn, c.requested, c.registered), c.sent) << c.requested;
}

}  // namespace
}  // namespace paw
