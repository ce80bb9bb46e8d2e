// The stand-in reward video: finished only after its seconds of real time, not finished when closed early
// or asked for while another plays.
#include "game/ui/video_card.h"

#include <gmock/gmock.h>

#include "engine/scene/world_fixture.h"

namespace paw::testing {
namespace {

using ::testing::ElementsAre;

class VideoCardTest : public engine::testing::WorldTest {
 protected:
  VideoCardTest() { card = &ActiveScene().CreateObject("PanelVideo").AddComponent<VideoCard>(); }
  std::function<void(bool)> Record() {
    return [this](bool completed) { answers.push_back(completed); };
  }
  VideoCard* card = nullptr;
  std::vector<bool> answers;
};

TEST_F(VideoCardTest, AVideoFinishesOnlyAfterItsSecondsEvenWithTheGameStopped) {
  world->GetClock().SetTimeScale(0);
  card->Present("AwayBonus2x", Record());
  card->Present("InstantCash", Record());  // one at a time
  EXPECT_THAT(answers, ElementsAre(false));
  RunFor(VideoCard::kSeconds - 0.2);
  EXPECT_THAT(answers, ElementsAre(false));
  RunFor(0.3);
  EXPECT_THAT(answers, ElementsAre(false, true));
  EXPECT_FALSE(card->Playing());
  RunFor(VideoCard::kSeconds);
  EXPECT_THAT(answers, ElementsAre(false, true)) << "answered once";
}

TEST_F(VideoCardTest, ClosingEarlyGrantsNothing) {
  card->Present("AwayBonus2x", Record());
  RunFor(1);
  card->Close();
  card->Close();
  RunFor(VideoCard::kSeconds);
  EXPECT_THAT(answers, ElementsAre(false));
}

}  // namespace
}  // namespace paw::testing
