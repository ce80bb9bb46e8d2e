// The kit's confetti burst, shared by the pack screen and the dog show's results.
#include <cmath>
#include <iterator>

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/object.h"
#include "engine/tween/transform_tweens.h"
#include "scenes/kit/kit.h"

namespace paw::kit {

namespace {

// Pieces made for one burst; each keeps its shape and colour from one play to the next.
constexpr int kConfettiPieces = 36;
constexpr uint32_t kConfettiColours[] = {0xFF5C8A, 0xFFD54A, 0x4FD8FF, 0x7CF06A, 0xB07CFF, 0xFFFFFF};
constexpr glm::vec2 kStripSize{45, 28}, kDotSize{28, 28};

// A fixed spread in 0..1 for piece `i`, different for every `salt`, so a burst looks the same every time.
float Spread(int i, int salt) {
  // The product wraps modulo 2^32, which is defined for unsigned values. The low 8 bits are
  // dropped and the rest reduced to 0..999, so both 0 and 1 can come out: piece 0 with salt 1
  // gives 40503 >> 8 = 158, about 0.158.
  const uint32_t h = (static_cast<uint32_t>(i) * 2654435761u) ^ (static_cast<uint32_t>(salt) * 40503u);
  return static_cast<float>((h >> 8) % 1000) / 999.0f;
}

}  // namespace

std::function<void(bool play)> Confetti(engine::Object& parent, glm::vec2 from, float fallLeast, float fallSpread) {
  engine::RectTransform& layer = Node(parent, "Confetti", Fill());
  std::vector<engine::Image*> pieces;
  for (int i = 0; i < kConfettiPieces; ++i) {
    // Of the 36 pieces 12 are dots and 24 strips. The colours repeat every six, so dots get just
    // the first and fourth colour and strips the other four.
    const bool strip = i % 3 != 0;
    engine::Image* piece = SpriteNode(layer.GetObject(), "Piece" + std::to_string(i),
                                      Centre({kScreenWidth / 2, kScreenHeight / 2}, strip ? kStripSize : kDotSize),
                                      strip ? "confetti-strip" : "confetti-dot");
    if (piece == nullptr) continue;
    piece->SetColor(Hex(kConfettiColours[static_cast<size_t>(i) % std::size(kConfettiColours)]));
    piece->SetRaycastTarget(false);
    piece->GetObject().SetActive(false);
    pieces.push_back(piece);
  }
  // The returned function holds plain pointers to the pieces, so it must not be called once the
  // layer is destroyed. True restarts the burst from the beginning; false stops it and hides it at
  // once.
  return [pieces, from, fallLeast, fallSpread](bool play) {
    for (size_t i = 0; i < pieces.size(); ++i) {
      engine::Image& piece = *pieces[i];
      engine::RectTransform& rect = *engine::RectOf(piece.GetObject());
      // Without this, the fade of an earlier run could still end and switch off a piece that is
      // flying again.
      engine::KillTweens(rect, piece);
      piece.GetObject().SetActive(play);
      if (!play) continue;
      const int n = static_cast<int>(i);
      const float angle = Spread(n, 1) * 6.2832f;
      const float reach = 220 + 420 * Spread(n, 2);
      // The 0.7 flattens the circle of end points. Piece 0 gets a reach of 220 + 420 * 0.316,
      // about 353 units.
      const glm::vec2 burst = from + glm::vec2(std::cos(angle), std::sin(angle) * 0.7f) * reach;
      const float fall = fallLeast + fallSpread * Spread(n, 3);
      const float seconds = 1.6f + 0.9f * Spread(n, 4);
      piece.SetAlpha(1);
      rect.SetAnchoredPosition(from);
      rect.SetLocalScale(glm::vec3(0.6f + 0.6f * Spread(n, 5)));
      engine::AnchorMove(rect, burst, 0.45f).Ease(engine::Ease::OutCubic).Then([&rect, burst, fall, seconds] {
        engine::AnchorMove(rect, burst - glm::vec2(0, fall), seconds).Ease(engine::Ease::InQuad);
      });
      engine::LocalRotate(rect, {0, 0, 360 * (Spread(n, 6) - 0.5f) * 4}, 0.45f + seconds,
                          engine::RotateMode::LocalAxisAdd);
      engine::Object* object = &piece.GetObject();
      // The fade ends at seconds - 0.15 + 0.6 = seconds + 0.45, just when the 0.45 burst and the
      // fall after it are over.
      engine::Fade(piece, 0, 0.6f).Delay(seconds - 0.15f).Then([object] { object->SetActive(false); });
    }
  };
}

}  // namespace paw::kit
