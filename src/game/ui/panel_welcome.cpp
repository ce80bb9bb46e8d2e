/*
 * Settles the away bonus through two flags: paid_ allows one payment per opening, and
 * waitingForVideo_ holds back both buttons while a video runs. OnShown must run first, since it
 * clears them.
 */
#include "game/ui/panel_welcome.h"

#include "engine/canvas/text.h"

namespace paw {

void PanelWelcome::OnShown() {
  paid_ = false;
  waitingForVideo_ = false;
  if (amountText != nullptr && hooks.amountText) amountText->SetText(hooks.amountText());
}

void PanelWelcome::Collect() {
  if (waitingForVideo_) return;  // the video's answer decides
  if (!paid_) {
    // Set before close is called, so that OnHidden finds the bonus settled and does not pay again.
    paid_ = true;
    if (hooks.getAwayBonus) hooks.getAwayBonus(kSingle);
  }
  if (hooks.close) hooks.close();
}

void PanelWelcome::CollectDoubled() {
  if (paid_ || waitingForVideo_) return;
  const std::string placement(kDoublePlacement);
  if (!hooks.showRewardedAd || (hooks.rewardedAdReady && !hooks.rewardedAdReady(placement))) {
    if (hooks.showMessage) hooks.showMessage(std::string(kNoVideoMessage));
    return;
  }
  // Set before the call, because OnRewarded ignores a grant that arrives while this is false.
  waitingForVideo_ = true;
  hooks.showRewardedAd(placement);
}

void PanelWelcome::OnRewarded(const std::string& placement) {
  if (placement != kDoublePlacement || !waitingForVideo_) return;
  // The adapter has paid the doubled amount through the hub.
  waitingForVideo_ = false;
  paid_ = true;
  if (hooks.close) hooks.close();
}

void PanelWelcome::OnVideoFailed() { waitingForVideo_ = false; }

void PanelWelcome::OnHidden() {
  waitingForVideo_ = false;
  if (paid_) return;
  paid_ = true;
  if (hooks.getAwayBonus) hooks.getAwayBonus(kSingle);
}

}  // namespace paw
