#include "engine/time/random.h"

namespace engine {
namespace {

uint64_t SplitMix64(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// A float in 0..1 inclusive is a 24-bit integer over 2^24 - 1: every step is exact in a float.
constexpr uint32_t kUnitSteps = (1u << 24) - 1;

}  // namespace

void RandomGenerator::Seed(uint64_t seed) {
  uint64_t x = seed;
  uint64_t a = SplitMix64(x), b = SplitMix64(x);
  state_ = {static_cast<uint32_t>(a), static_cast<uint32_t>(a >> 32), static_cast<uint32_t>(b),
            static_cast<uint32_t>(b >> 32)};
  if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;
}

uint32_t RandomGenerator::NextU32() {
  uint32_t result = Rotl(state_[1] * 5, 7) * 9;
  uint32_t t = state_[1] << 9;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 11);
  return result;
}

float RandomGenerator::Value() {
  uint32_t v = NextU32() >> 8;  // 0..kUnitSteps, each equally likely
  return static_cast<float>(v) / static_cast<float>(kUnitSteps);
}

float RandomGenerator::Range(float a, float b) {
  float r = a + (b - a) * Value();
  // Rounding must not step outside the ends.
  float lo = a < b ? a : b, hi = a < b ? b : a;
  return r < lo ? lo : (r > hi ? hi : r);
}

int RandomGenerator::Range(int a, int b) {
  if (b <= a) return a;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  // Lemire's multiply-shift with rejection for an unbiased draw below span.
  uint64_t m = static_cast<uint64_t>(NextU32()) * span;
  uint32_t low = static_cast<uint32_t>(m);
  if (low < span) {
    uint32_t threshold = static_cast<uint32_t>((0x100000000ull - span) % span);
    while (low < threshold) {
      m = static_cast<uint64_t>(NextU32()) * span;
      low = static_cast<uint32_t>(m);
    }
  }
  return static_cast<int>(a + static_cast<int64_t>(m >> 32));
}

}  // namespace engine
