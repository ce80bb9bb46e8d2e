#include "engine/audio/distance_volume.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

TEST(DistanceVolume, StaysFiniteAndWithinASourcesRange) {
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    float scale, distance, volume;
  } kCases[] = {
      {10.0f, 20.0f, 0.5f},   // an ambient loop 20 away
      {3.0f, 20.0f, 0.15f},   // the quieter ambient loop
      {10.0f, 5.0f, 1.0f},    // near enough to be capped
      {10.0f, 0.0f, 1.0f},    // on top of it: the loudest, not infinite
      {10.0f, -2.0f, 1.0f},   // a negative distance is as near as can be
      {1e30f, 1e-30f, 1.0f},  // no overflow past the cap
      {10.0f, inf, 0.0f},     // infinitely far
      {0.0f, 0.0f, 0.0f},     // a silent source stays silent, even at 0
      {-1.0f, 5.0f, 0.0f},    // a volume setting below 0
      {10.0f, nan, 0.0f},     // no position
      {inf, 10.0f, 1.0f},
  };
  for (const auto& c : kCases) {
    const float volume = DistanceVolume(c.scale, c.distance);
    EXPECT_TRUE(std::isfinite(volume)) << c.scale << " / " << c.distance;
    EXPECT_FLOAT_EQ(volume, c.volume) << c.scale << " / " << c.distance;
  }
}

}  // namespace
}  // namespace engine
