// One row of the breed table (content/models/breeds.json), merged over the table's defaults. Head measures
// are in head radii, the rest in model units before the breed's `size`. Loaded once per bake.
#pragma once

#include <string>
#include <vector>

#include "maths.h"

namespace bake {

struct CoatLayer {
  std::string marks;  // mark names, each with an optional size: "muzzle blaze:1.2 socks"
  vec3 colour;
  float softness;  // edge width, model units
};

struct Coat {
  std::string name;
  vec3 base, iris, nose;
  std::vector<CoatLayer> layers;
};

struct Breed {
  std::string id, name;
  float size;
  struct {
    float length, chest, waist, width, neck;
  } body;
  struct {
    float length, radius, bow;
  } legs;
  struct {
    float radius, width, height, cheeks, wrinkles, egg;
  } head;
  struct {
    float length, width, y, jowls, nose, smile, open;
    bool underbite;
  } muzzle;
  struct {
    float size, spacing, y, droop;
  } eyes;
  struct {
    std::string type;
    float length, width, splay, tip;
  } ears;
  struct {
    std::string type;
    float length, radius, fluff;
  } tail;
  struct {
    std::string style;
    float cheeks, chest, ears, mane;
    float length;  // 0 a smooth coat .. 1 a long one, which the shaders draw in locks
  } fur;
  vec3 collar, tongue;
  std::vector<Coat> coats;
};

// Throws std::runtime_error naming the file, the breed and the field when a row is incomplete or malformed.
std::vector<Breed> LoadBreeds(const std::string& path);

}  // namespace bake
