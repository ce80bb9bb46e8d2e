// The rating panel's three answers through the native adapter: what each asks of the store and stores.
#include "game/ui/panel_rate.h"

#include <gtest/gtest.h>

#include "engine/scene/world_fixture.h"
#include "game/core/cache.h"
#include "game/services/native_manager.h"
#include "platform/system.h"

namespace paw::testing {
namespace {

// Stands in for the platform and counts review requests; the other calls do nothing or give a
// fixed answer.
class CountingSystem : public platform::System {
 public:
  bool OpenUrl(const std::string&) override { return true; }
  void SetClipboard(const std::string&) override {}
  bool NetworkReachable() const override { return false; }
  void RequestReview() override { ++reviews; }
  void SetPrivacyConsent(bool) override {}
  bool PushAvailable() const override { return false; }
  int reviews = 0;
};

class PanelRateTest : public engine::testing::WorldTest {};

TEST_F(PanelRateTest, EachAnswerClosesAndOnlyRateAndNeverStopTheAsking) {
  // Plain functions rather than pointers to members, which GCC 12's vptr check reads wrongly.
  struct Case {
    void (*answer)(PanelRate&);
    const char* name;
    int reviews;
    bool dontAsk;
  };
  // Each row gives the answer, its name, the reviews expected and whether asking must stop. The
  // lambdas capture nothing, which is what lets them convert to plain function pointers.
  for (const auto& [answer, name, reviews, dontAsk] : {Case{[](PanelRate& r) { r.RateNow(); }, "rate", 1, true},
                                                       Case{[](PanelRate& r) { r.Later(); }, "later", 0, false},
                                                       Case{[](PanelRate& r) { r.Never(); }, "never", 0, true}}) {
    // A fresh save for each row keeps the DontAskRating stored by "rate" from being read under
    // "later".
    Cache::File = engine::SaveFile();
    CountingSystem system;
    engine::Object& o = ActiveScene().CreateObject(name);
    auto& native = o.AddComponent<NativeManager>(system);
    auto& rate = o.AddComponent<PanelRate>();
    int closes = 0;
    rate.hooks.requestRating = [&] { native.RequestRating(); };
    rate.hooks.setRatingAvailability = [&](bool status) { native.SetRatingAvailability(status); };
    rate.hooks.close = [&] { ++closes; };
    answer(rate);
    EXPECT_EQ(system.reviews, reviews) << name;
    // A missing key reads as false, so Later passes without having to write anything.
    EXPECT_EQ(Cache::LoadBool("DontAskRating", false), dontAsk) << name;
    EXPECT_EQ(closes, 1) << name;
    // The hooks refer to locals of this loop body, so the object is destroyed, and a frame run,
    // while those locals still exist.
    engine::Destroy(o);
    Frames(1);
  }
  Cache::File = engine::SaveFile();
}

}  // namespace
}  // namespace paw::testing
