#include "scenes/world/dividend_coin.h"

#include <cmath>

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/physics.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/game_manager.h"
#include "game/ui/indicator_manager.h"
#include "game/world/camera_controller.h"
#include "scenes/kit/kit.h"

namespace paw::scenes {

namespace {

// Over the office's middle, a little above a dog's head.
constexpr glm::vec3 kCoinPoint{-5, 6, -27};
constexpr glm::vec3 kCoinsRise{0, 3, 0};  // the paid coins start this far above the coin
constexpr glm::vec3 kTapBox{6, 6, 6};
constexpr float kCoinSize = 170;
constexpr int kTapLayer = 8;                            // one of the layers the camera's taps reach
constexpr float kBobHeight = 14, kBobPerSecond = 2.2f;  // canvas units, radians a second

// Keeps the coin's picture over its world point while it shows, bobbing gently.
class CoinPlacer : public engine::Component {
 public:
  engine::Transform* point = nullptr;
  engine::RectTransform* picture = nullptr;

 protected:
  void LateUpdate() override {
    const engine::Camera* camera = engine::Camera::Main();
    // The world's signs draw the coin where they are built.
    const bool shown = camera != nullptr && point->GetObject().ActiveSelf() && IndicatorManager::instance == nullptr;
    if (picture->GetObject().ActiveSelf() != shown) picture->GetObject().SetActive(shown);
    if (!shown) return;
    time_ += GetWorld().GetClock().DeltaTime();
    const glm::vec3 at = camera->WorldToViewportPoint(point->Position());
    // The layer fills the canvas, which is taller than the picture on a tall screen.
    const glm::vec2 screen = engine::RectOf(GetObject())->GetRect().size;
    picture->SetAnchoredPosition({at.x * screen.x, at.y * screen.y + kBobHeight * std::sin(time_ * kBobPerSecond)});
  }

 private:
  float time_ = 0;
};

}  // namespace

void BuildDividendCoin(engine::Scene& scene, engine::Object& canvasRoot, GameManager& hub, CameraController& camera) {
  engine::Object& coin = scene.CreateObject("Dividend");
  coin.GetTransform().SetPosition(kCoinPoint);
  coin.SetLayer(kTapLayer);
  auto& tapArea = coin.AddComponent<engine::BoxCollider>();
  tapArea.size = kTapBox;
  coin.SetActive(false);

  engine::RectTransform& layer = kit::Node(canvasRoot, "DividendCoin", kit::Fill());
  layer.GetObject().SetAsFirstSibling();
  engine::Text& picture = kit::Icon(layer.GetObject(), "Coin", "cash", kit::At({0, 0}, {0, 0}, {kCoinSize, kCoinSize}));
  engine::RectTransform& rect = picture.Rect();
  rect.SetPivot({0.5f, 0.5f});
  rect.GetObject().SetActive(false);
  auto& placer = layer.GetObject().AddComponent<CoinPlacer>();
  placer.point = &coin.GetTransform();
  placer.picture = &rect;

  // Where the world's signs are built, their dividend sign is the coin's picture and marks its place.
  engine::Object* target = &coin;
  hub.hooks.showDividend = [target](bool shown) {
    IndicatorManager* signs = IndicatorManager::instance;
    if (signs != nullptr) {
      if (shown) {
        signs->Show(Indicator::Type::Dividend, kCoinPoint, {}, nullptr, 1);
        if (signs->indicatorDividend != nullptr)
          target->GetTransform().SetPosition(signs->indicatorDividend->worldPosition);
      } else {
        signs->Hide(Indicator::Type::Dividend, false);
      }
    }
    target->SetActive(shown);
  };
  hub.hooks.dividendPaid = [target](const Ombrix& amount) {
    if (IndicatorManager* signs = IndicatorManager::instance) {
      signs->Show(Indicator::Type::Cash, target->GetTransform().Position(), GameManager::FormatCashString(amount),
                  nullptr, 1);
    }
  };
  GameManager* h = &hub;
  CameraController* view = &camera;
  // The coins fly into the counter from just above the coin.
  camera.routes.dividend = [h, view, target](engine::Object&) {
    h->CollectDividend(view->WorldToCanvasPosition(target->GetTransform().Position() + kCoinsRise));
  };
}

}  // namespace paw::scenes
