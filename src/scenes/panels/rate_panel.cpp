// The rating popup: a row of stars over a short ask, RATE across the box and LATER and NEVER under it.
#include "engine/canvas/graphic.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "game/services/native_manager.h"
#include "game/ui/panel.h"
#include "game/ui/panel_rate.h"
#include "game/ui/ui_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/panels/popup_panels.h"

namespace paw::panels {

namespace {

using kit::Tone;
constexpr glm::vec2 kBoxSize{900, 780};
constexpr float kBoxLift = 40;
constexpr int kStars = 5;
constexpr float kStarSize = 118;
// The 138 step leaves 20 between two stars of 118, but just 10 beside the middle one, which is 138
// wide: 138 - 69 - 59.
constexpr float kStarStep = 138;
constexpr float kSideInset = 56;

void BuildAsk(engine::Object& box) {
  const float y = kBoxSize.y - 210;
  if (engine::Image* rays = kit::SpriteNode(box, "Rays", kit::Centre({kBoxSize.x / 2, y}, {560, 560}), "rays")) {
    rays->SetColor(kit::Hex(0xFFC640, 0.3f));
  }
  for (int i = 0; i < kStars; ++i) {
    // Centres the row for odd and even counts, as dividing by 2.0f keeps the half: star 0 stands
    // at 450 - 2 * 138 = 174 and star 4 at 726. The lifts below name stars 1 and 3, so they mirror
    // only in a row of five.
    const float x = kBoxSize.x / 2 + (i - (kStars - 1) / 2.0f) * kStarStep;
    // The middle star stands a little higher and larger, like a podium.
    const float lift = i == kStars / 2 ? 18 : (i == 1 || i == 3 ? 8 : 0);
    const float size = i == kStars / 2 ? kStarSize + 20 : kStarSize;
    kit::Icon(box, "Star" + std::to_string(i), "star", kit::Centre({x, y + lift}, glm::vec2(size)));
  }
  engine::TextFormat body = kit::OnCream(kit::type::kBody);
  body.wrap = true;
  body.lineSpacing = 0.28f;
  kit::Label(box, "Body", "Do the dogs love their stay? Tell the world with a few stars!",
             kit::At({0.5f, 1}, {0, -300}, {760, 120}), body, kit::Hex(kit::colour::kTextOnCream));
}

}  // namespace

// Without `native` the two rating hooks stay unset, while closing still works. The returned
// component belongs to the panel's object.
PanelRate& BuildRatePanel(engine::Object& canvasRoot, UIManager& ui, NativeManager* native) {
  Panel& panel = MakePanel(canvasRoot, "PanelRate");
  panel.cullWorld = false;
  panel.hasGradientBackground = false;
  panel.animationsShow = Panel::PopInAnimations();
  panel.animationsHide = Panel::PopOutAnimations();
  engine::Object& o = panel.GetObject();
  PanelRate& rate = o.AddComponent<PanelRate>();

  engine::Shape& box = PopupFrame(o, kBoxSize, kBoxLift, "RATE US");
  engine::Object& b = box.GetObject();
  BuildAsk(b);
  // 900 less an inset of 56 on each side gives 788; LATER and NEVER then get (788 - 28) / 2 = 380
  // each, so the pair with its gap of 28 lines up with RATE.
  const float wide = kBoxSize.x - 2 * kSideInset;
  kit::ToneButton(
      b, "ButtonRate", kit::At({0.5f, 0}, {0, 196}, {wide, 132}), Tone::Green, kit::IconMarkup("star") + " RATE",
      [&rate] { rate.RateNow(); }, kit::type::kButton + 12);
  const glm::vec2 small{(wide - 28) / 2, 116};
  kit::ToneButton(b, "ButtonLater", kit::At({0, 0}, {kSideInset, 56}, small), Tone::Blue, "LATER",
                  [&rate] { rate.Later(); });
  kit::ToneButton(b, "ButtonNever", kit::At({1, 0}, {-kSideInset, 56}, small), Tone::Purple, "NEVER",
                  [&rate] { rate.Never(); });

  // The hook outlives this call, so it holds copies of the pointers. It reads panelInGame when it
  // runs, so that panel may be set after this one is built.
  UIManager* manager = &ui;
  Panel* self = &panel;
  rate.hooks.close = [manager, self] {
    manager->Hide(self);
    manager->Show(manager->panelInGame);
  };
  if (native != nullptr) {
    rate.hooks.requestRating = [native] { native->RequestRating(); };
    rate.hooks.setRatingAvailability = [native](bool status) { native->SetRatingAvailability(status); };
  }

  // AdoptPanels takes the whole list, so the panels already there are copied and this one goes
  // last.
  std::vector<Panel*> panels = ui.allPanels;
  panels.push_back(&panel);
  ui.AdoptPanels(std::move(panels));
  ui.panelRate = &panel;
  return rate;
}

}  // namespace paw::panels
