// A curve through keyframes with tangents, evaluated as cubic Hermite segments; used as a tween's
// ease (over 0..1) or as a height profile. Before the first key and after the last it holds the end
// values. A curve is plain data, copied where it is used.
#pragma once

#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at this key, value units per time unit
  float outTangent = 0;  // slope leaving it
};

class Curve {
 public:
  Curve() = default;
  // Keys in any order; they are sorted by time.
  explicit Curve(std::vector<Keyframe> keys);
  // A straight line from (0, 0) to (1, 1) and a flat line at a value.
  static Curve Linear();
  static Curve Constant(float value);

  float Evaluate(float time) const;
  const std::vector<Keyframe>& Keys() const { return keys_; }
  bool Empty() const { return keys_.empty(); }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
