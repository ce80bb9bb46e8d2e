// The game scene's own interface, composed from the widget kit: the main screen (the HUD panel, with its
// round buttons, the instant-reward tabs, the boost button and the dock), the currency bar above every
// panel, the quit prompt, the toast views and the bonus banner. Built once with the game scene, under its
// root canvas, and wired into the UI manager; everything lives as long as the scene.
//
// Buttons whose panels are built elsewhere are placed here, so the HUD is complete, and left for those
// panels to bind through the parts returned (their ButtonParts hold the Button whose onClick they join).
// The tooltip and the gem-price confirm live here too, over every panel, for any panel to use.
#pragma once

#include <functional>
#include <vector>

#include "scenes/kit/kit.h"

namespace engine {
class Object;
}

namespace paw {
class AdsManager;
class BonusOverlay;
class EarnEffect;
class GameManager;
class Message;
class Panel;
class PopupInfo;
class PopupPrompt;
class UIManager;
}  // namespace paw

namespace paw::hud {

constexpr int kToastViews = 4;  // at most three toasts show at once

// What the interface calls that lies outside it.
struct Bindings {
  std::function<void()> quitGame;       // the quit prompt's QUIT
  std::function<void()> openCashStore;  // the cash pill and its plus
  std::function<void()> openGemStore;   // the gem pill and its plus
};

struct MainScreen {
  Panel* panelInGame = nullptr;
  Panel* panelQuit = nullptr;
  engine::RectTransform* currencyBar = nullptr;
  kit::CurrencyPillParts cash, gems;
  EarnEffect* earnEffectCash = nullptr;  // coins flying into the cash counter
  EarnEffect* earnEffectGem = nullptr;
  kit::ButtonParts daily, quiz, settings, instantCash, instantGuest, instantComplete, boost, missions;
  kit::ButtonParts store, dogs, build, dogShow, stats;
  engine::Object* dailyBadge = nullptr;
  engine::Object* buildBadge = nullptr;
  engine::Object* dogShowBadge = nullptr;  // the dog-show tickets in hand; hidden at none
  engine::Text* dogShowTickets = nullptr;
  engine::Text* boostChip = nullptr;
  std::vector<Message*> toasts;
  BonusOverlay* bonusOverlay = nullptr;
  PopupInfo* popupInfo = nullptr;    // the tooltip, which the UI manager holds
  PopupPrompt* gemPrompt = nullptr;  // the gem-price confirm, for the store to bind
};

// Builds it all under `canvasRoot` (the root canvas's object) and hands the UI manager its references.
MainScreen BuildMainScreen(engine::Object& canvasRoot, UIManager& ui, const Bindings& bindings);

// Lets the hub rewrite the currency bar (cash, income per minute, gems) and the dog show's ticket count
// after every change, and fly coins and gems into their counters as it earns them. The hub and the screen
// live as long as the same scene.
void BindToHub(const MainScreen& screen, GameManager& hub);

// Hands the hub the instant-reward tabs, the speed-boost banner, the BOOST button's displays and the DAILY
// button, and claims each instant reward through its video (the adapter, when there is one, grants it).
void BindRewards(const MainScreen& screen, GameManager& hub, UIManager& ui, AdsManager* ads);

}  // namespace paw::hud
