/*
 * Builds the card's panel as a stack of nodes drawn in the order they are made, from the ground to
 * the close button. The card component sits on the panel's own object and receives pointers to the
 * panel, the bar and the bar's label, which it needs to show progress. The caller gets a reference
 * to the component.
 */
#include "scenes/panels/video_card.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "game/ui/panel.h"
#include "game/ui/progress.h"
#include "game/ui/video_card.h"
#include "scenes/kit/kit.h"

namespace paw::panels {

namespace {
using kit::Tone;
constexpr float W = kit::kScreenWidth;
constexpr float H = kit::kScreenHeight;
constexpr int kCardOrder = 15;  // over the bonus banner, under the toasts
constexpr uint32_t kScreenTop = 0x2A1F6E, kScreenBottom = 0x120A33;
}  // namespace

VideoCard& BuildVideoCard(engine::Object& canvasRoot) {
  Panel& panel = MakePanel(canvasRoot, "PanelVideo");
  panel.cullWorld = false;
  panel.hasGradientBackground = false;
  panel.animationsShow = Panel::FadeInAnimations();
  panel.animationsHide = Panel::FadeOutAnimations();
  panel.GetCanvas().SetSorting(true, kCardOrder);
  engine::Object& o = panel.GetObject();
  VideoCard& card = o.AddComponent<VideoCard>();
  card.panel = &panel;

  engine::ShapeStyle ground;
  ground.faceTop = kit::Hex(kScreenTop);
  ground.faceBottom = kit::Hex(kScreenBottom);
  // The ground fills the panel and takes raycasts, so taps beside the close button do not reach
  // what lies under the card.
  kit::ShapeNode(o, "Background", kit::Fill(), ground).SetRaycastTarget(true);
  // The video's frame: a dog under a spotlight, on a light burst.
  const glm::vec2 centre{W / 2, H / 2 + 120};
  if (engine::Image* rays = kit::SpriteNode(o, "Rays", kit::Centre(centre, {900, 900}), "rays")) {
    rays->SetColor(kit::Hex(0x8A6CFF, 0.35f));
  }
  kit::Icon(o, "Dog", "dogs", kit::Centre(centre, {360, 360}));
  kit::Label(o, "Title", "REWARD VIDEO", kit::Centre({W / 2, H - 300}, {800, 90}), kit::OnColour(kit::type::kTitle),
             kit::Hex(kit::colour::kSun));
  kit::BarParts bar = kit::Bar(o, "Bar", kit::Centre({W / 2, 560}, {760, 56}), Tone::Gold);
  // The countdown is the bar's own label, so both must live as long as the card.
  card.bar = bar.bar;
  card.countdown = bar.label;
  engine::TextFormat hint = kit::OnColour(kit::type::kSecondary);
  kit::Label(o, "Hint", "Watch to the end for your reward", kit::Centre({W / 2, 470}, {900, 60}), hint,
             glm::vec4(1, 1, 1, 0.8f));
  VideoCard* self = &card;
  // Heights are measured from the bottom here, so this puts the button 1826 units below the top.
  kit::CloseButton(o, {W / 2, H - 1826}, [self] { self->Close(); });
  return card;
}

}  // namespace paw::panels
