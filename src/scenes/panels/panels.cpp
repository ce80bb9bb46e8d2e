/*
 * Runs the panels' builders in turn, giving each only the parts it uses, then joins the ads'
 * messages and reward videos to the UI. The callbacks set here hold raw pointers to the manager,
 * the card and the ads.
 */
#include "scenes/panels/panels.h"

#include <string>
#include <string_view>

#include "game/services/ads_manager.h"
#include "game/ui/ui_manager.h"
#include "game/ui/video_card.h"
#include "platform/services.h"
#include "scenes/panels/popup_panels.h"
#include "scenes/panels/reward_panels.h"
#include "scenes/panels/settings_panel.h"
#include "scenes/panels/video_card.h"

namespace paw::panels {

void BuildPanels(engine::Object& canvasRoot, UIManager& ui, const PanelsWiring& w) {
  BuildSettingsPanel(canvasRoot, ui, {w.hub, w.audio, w.services, w.touch, w.setFrameRate, PAWTALLOW_VERSION});
  BuildWelcomePanel(canvasRoot, ui, w.hub, w.ads);
  BuildRatePanel(canvasRoot, ui, w.native);
  if (w.tables != nullptr) {
    BuildBoostPanel(canvasRoot, ui, {w.hub, w.ads, w.tables});
    BuildDailyRewardPanel(canvasRoot, ui, {w.hub, w.ads, w.tables});
  }
  UIManager* manager = &ui;
  if (w.ads != nullptr) {
    w.ads->hooks.showMessage = [manager](std::string_view text) { manager->ShowMessage(std::string(text)); };
  }
  // Where the platform has no video service, the game's own card plays the reward videos.
  VideoCard& video = BuildVideoCard(canvasRoot);
  // The cast gives null for any other ads service, which then keeps its own player.
  auto* desktop = w.services != nullptr ? dynamic_cast<platform::DesktopAds*>(w.services->ads.get()) : nullptr;
  if (desktop != nullptr) {
    desktop->presentVideo = [&video](const std::string& placement, std::function<void(bool)> finished) {
      video.Present(placement, std::move(finished));
    };
    // The callback above refers to the card, so the card gets this means of removing it from the
    // service.
    video.detach = [desktop] { desktop->presentVideo = nullptr; };
  }
}

}  // namespace paw::panels
