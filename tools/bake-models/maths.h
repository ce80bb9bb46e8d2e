// Small maths shared by the bake steps: colours, transforms, a smooth minimum, spread directions, a repeatable
// random source and a parallel loop. The world is left-handed with y up; colours are sRGB in 0..1.
#pragma once

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <thread>
#include <vector>

namespace bake {

using glm::clamp, glm::mix, glm::radians, glm::smoothstep;
using glm::mat3, glm::mat4, glm::vec2, glm::vec3, glm::vec4;

inline constexpr float kPi = 3.14159265f;
inline constexpr float kGoldenAngle = 2.39996f;  // radians between successive points of a sunflower spiral

inline vec3 Rgb(uint32_t hex) { return vec3(hex >> 16 & 255, hex >> 8 & 255, hex & 255) / 255.f; }
inline mat4 Shift(vec3 by) { return glm::translate(mat4(1), by); }
inline mat4 Stretch(vec3 by) { return glm::scale(mat4(1), by); }
inline mat4 TurnX(float degrees) { return glm::rotate(mat4(1), glm::radians(degrees), vec3(1, 0, 0)); }
inline mat4 TurnY(float degrees) { return glm::rotate(mat4(1), glm::radians(degrees), vec3(0, 1, 0)); }
inline mat4 TurnZ(float degrees) { return glm::rotate(mat4(1), glm::radians(degrees), vec3(0, 0, 1)); }
inline vec3 Apply(const mat4& m, vec3 p) { return vec3(m * vec4(p, 1)); }

// A minimum that melts the two values together within k of each other.
inline float SmoothMin(float a, float b, float k) {
  float h = std::max(k - std::abs(a - b), 0.f) / k;
  return std::min(a, b) - h * h * k * .25f;
}

// The i-th of n evenly spread directions, top to bottom.
inline vec3 SpiralDirection(int i, int n) {
  float y = 1 - 2 * (i + .5f) / n, r = std::sqrt(1 - y * y), a = i * kGoldenAngle;
  return {r * std::cos(a), y, r * std::sin(a)};
}

// Runs body(0) .. body(count - 1) on `threads` threads; the order of the calls is not fixed.
template <class F>
void ParallelFor(int count, int threads, F body) {
  std::atomic<int> next = 0;
  std::vector<std::jthread> pool;
  for (int t = 0; t < std::max(threads, 1); ++t)
    pool.emplace_back([&] {
      for (int i; (i = next++) < count;) body(i);
    });
}

}  // namespace bake
