/*
 * Holds the colour conversions behind the header's saturation and brightness helpers, the short
 * text for durations, and the clipboard forwarding.
 */
#include "game/core/extensions.h"

#include <fmt/format.h>

#include <utility>

namespace paw {

namespace {
// A local static is built on first use, so the sink can be set even while other statics are being
// initialised.
std::function<void(std::string_view)>& ClipboardSink() {
  static std::function<void(std::string_view)> sink;
  return sink;
}
}  // namespace

namespace color_detail {

Hsv ToHsv(float r, float g, float b) {
  float high = std::max({r, g, b});
  float low = std::min({r, g, b});
  float range = high - low;
  // Black has no saturation, which avoids dividing by zero; greys keep hue 0.
  Hsv hsv{0, high > 0 ? range / high : 0, high};
  if (range > 0) {
    float h;
    if (high == r) {
      h = (g - b) / range;
    } else if (high == g) {
      h = 2 + (b - r) / range;
    } else {
      h = 4 + (r - g) / range;
    }
    h /= 6;
    // Between red and magenta the hue comes out negative: (1, 0, 0.5) gives -0.083, stored as
    // 0.917.
    hsv.h = h < 0 ? h + 1 : h;
  }
  return hsv;
}

void FromHsv(const Hsv& hsv, float& r, float& g, float& b) {
  constexpr int kSectors = 6;
  float scaled = hsv.h * kSectors;
  int sector = static_cast<int>(std::floor(scaled));
  float f = scaled - static_cast<float>(sector);
  // Wraps the hue round the circle: hue 1 gives sector 6, which becomes 0, and a negative sector
  // -1 becomes 5.
  sector = ((sector % kSectors) + kSectors) % kSectors;
  float v = hsv.v;
  float p = v * (1 - hsv.s);
  float q = v * (1 - hsv.s * f);
  float t = v * (1 - hsv.s * (1 - f));
  switch (sector) {
    case 0: r = v, g = t, b = p; break;
    case 1: r = q, g = v, b = p; break;
    case 2: r = p, g = v, b = t; break;
    case 3: r = p, g = q, b = v; break;
    case 4: r = t, g = p, b = v; break;
    default: r = v, g = p, b = q; break;
  }
}

}  // namespace color_detail

std::string Extensions::ToStringShort(std::chrono::milliseconds span) {
  using namespace std::chrono;
  // Part seconds are cut off, so 59,999 ms shows as "59s".
  auto total = duration_cast<seconds>(std::max(span, milliseconds::zero())).count();
  constexpr long long kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;
  // The largest unit is tested first and smaller rests are dropped: 183,700 s gives "2d 3h".
  if (total >= kDay) return fmt::format("{}d {}h", total / kDay, total % kDay / kHour);
  if (total >= kHour) return fmt::format("{}h {}m", total / kHour, total % kHour / kMinute);
  if (total >= kMinute) return fmt::format("{}m {}s", total / kMinute, total % kMinute);
  return fmt::format("{}s", total);
}

void Extensions::SetClipboard(std::function<void(std::string_view)> sink) { ClipboardSink() = std::move(sink); }

void Extensions::CopyToClipboard(std::string_view text) {
  // Calling an empty std::function would throw, hence the test.
  if (ClipboardSink()) ClipboardSink()(text);
}

}  // namespace paw
