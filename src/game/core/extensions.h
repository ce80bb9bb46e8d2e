// Extensions: small helpers for colours, durations, the clipboard, a non-negative remainder and shared
// asynchronous asset loads. Stateless except for the clipboard sink, which the app installs at start-up
// and which lives until exit.
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>

namespace paw {

// Any colour with float members r, g, b, a in 0..1 (glm::vec4 qualifies).
template <typename C>
concept RgbaColor = requires(C c) {
  c.r;
  c.g;
  c.b;
  c.a;
};

namespace color_detail {
struct Hsv {
  float h, s, v;  // hue in [0, 1), saturation and value in 0..1
};
Hsv ToHsv(float r, float g, float b);
void FromHsv(const Hsv& hsv, float& r, float& g, float& b);
}  // namespace color_detail

struct Extensions {
  template <RgbaColor C>
  static C SetAlpha(C c, float alpha) {
    c.a = alpha;
    return c;
  }
  // Saturation (or brightness) replaced in hue-saturation-value terms; the result is opaque.
  template <RgbaColor C>
  static C SetSaturation(C c, float saturation) {
    return WithHsv(c, [saturation](color_detail::Hsv& hsv) { hsv.s = saturation; });
  }
  template <RgbaColor C>
  static C SetBrightness(C c, float brightness) {
    return WithHsv(c, [brightness](color_detail::Hsv& hsv) { hsv.v = brightness; });
  }

  // The two largest units: "2d 5h", "3h 12m", "4m 0s", "42s". A negative span shows as "0s".
  static std::string ToStringShort(std::chrono::milliseconds span);

  // Where CopyToClipboard sends its text (the app sets the system clipboard here); none drops the text.
  static void SetClipboard(std::function<void(std::string_view)> sink);
  static void CopyToClipboard(std::string_view text);

  // ((x rem m) + m) rem m: in [0, m) for m > 0; m = 0 returns x.
  static int Mod(int x, int m) {
    if (m == 0) return x;
    long long wide = ((static_cast<long long>(x) % m) + m) % m;  // wide: no overflow at the ends of int
    return static_cast<int>(wide);
  }

  // Starts, or shares, the load that a scene reference names and calls onLoaded with its handle once it
  // has finished. A reference that already holds a valid load takes one more reference on it (through
  // `retain`) instead of loading again; a finished one calls onLoaded at once. The callback is attached
  // under `key`, so asking twice with the same key attaches it once.
  //   Reference: IsValid(), HasHandle(), Handle(), LoadAsync() -> Handle
  //   Handle:    IsValid(), IsDone(), SetCompletion(key, callback) replacing any callback under that key
  template <typename Reference, typename Retain, typename Callback>
  static auto LoadAssetAsyncIfValid(Reference& reference, const void* key, Retain retain, Callback onLoaded) {
    if (reference.IsValid() && reference.HasHandle()) {
      auto handle = reference.Handle();
      if (handle.IsValid()) {
        retain(handle);
        if (handle.IsDone()) {
          onLoaded(handle);
          return handle;
        }
        handle.SetCompletion(key, onLoaded);
        return handle;
      }
    }
    auto handle = reference.LoadAsync();
    handle.SetCompletion(key, onLoaded);
    return handle;
  }

 private:
  // The colour changed in hue-saturation-value terms by `change`, opaque.
  template <RgbaColor C, typename Change>
  static C WithHsv(C c, Change change) {
    color_detail::Hsv hsv = color_detail::ToHsv(c.r, c.g, c.b);
    change(hsv);
    color_detail::FromHsv(hsv, c.r, c.g, c.b);
    c.a = 1;
    return c;
  }
};

}  // namespace paw
