// The one parametric dog, sculpted from a breed's row and assembled into three levels of detail that share
// one skeleton. It stands on y = 0 and faces +z; its left is -x. A DogModel lives while its breed is baked.
#pragma once

#include <array>

#include "breed.h"

namespace bake {

// The shared skeleton, parents first. Ears, eyes and jaw hang from the head, the rest from the body. Each eye
// has a bone of its own so that it can scale (blink) about its own centre; both follow the same channel.
enum Bone : int { kBody, kLegFL, kLegFR, kLegBL, kLegBR, kHead, kEarL, kEarR, kEyeL, kEyeR, kJaw, kTail, kBoneCount };
inline constexpr std::array<const char*, kBoneCount> kBoneNames = {"body", "legFL", "legFR", "legBL", "legBR", "head",
                                                                   "earL", "earR",  "eyeL",  "eyeR",  "jaw",   "tail"};
inline constexpr int ParentOf(int bone) { return bone == kBody ? -1 : bone > kHead && bone < kTail ? kHead : kBody; }

enum Lod { kHero, kGame, kCrowd, kLodCount };
inline constexpr std::array<const char*, kLodCount> kLodNames = {"hero", "game", "crowd"};

// Parts of each mesh, drawn in this order with shaders of their own.
enum Piece { kBodyPiece, kHeadPiece, kEyePiece, kNosePiece, kTrimPiece, kPieceCount };
inline constexpr std::array<const char*, kPieceCount> kPieceNames = {"body", "head", "eyes", "nose", "trim"};

struct DogVertex {
  vec3 position, normal;
  vec4 paint;    // xyz: where the coat is looked up (body, head or eye space); w: 1 on ears and tail
  vec4 overlay;  // colour laid over the coat, and how strongly
  vec4 skin;     // parent bone, child bone, child weight, ambient occlusion
};

struct DogMesh {
  std::vector<DogVertex> vertices;
  std::vector<uint32_t> indices;
  std::array<size_t, kPieceCount + 1> pieceStart{};
};

struct DogModel {
  const Breed* breed;
  std::array<vec3, kBoneCount> pivots;
  float bodyY;
  vec3 headCentre, tailTip;
  vec3 eye, nose;  // head space
  vec4 mouth;      // head space: lip height, half width, corner lift, depth where painting starts
  std::array<DogMesh, kLodCount> lods;
};

// Sculpts and meshes `breed` at every level from `finest` down; coarser grids when the hero is skipped.
DogModel BuildDog(const Breed& breed, Lod finest = kHero);

}  // namespace bake
