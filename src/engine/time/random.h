// Seeded random numbers. The World owns the one generator that all of the game's chance comes from,
// so a run repeats from its seed; anything that needs a stable stream of its own (a dog's looks
// drawn from its id) makes a RandomGenerator of its own. The generator is xoshiro128** on 32-bit
// words, seeded through splitmix64.
#pragma once

#include <array>
#include <cstdint>

namespace engine {

class RandomGenerator {
 public:
  explicit RandomGenerator(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);

  uint32_t NextU32();
  // 0..1, both ends included.
  float Value();
  // a..b, both ends included (either order).
  float Range(float a, float b);
  // a included, b excluded; gives a when the range is empty (b <= a).
  int Range(int a, int b);

  using State = std::array<uint32_t, 4>;
  State GetState() const { return state_; }
  void SetState(const State& state) { state_ = state; }

 private:
  State state_{};
};

}  // namespace engine
