// Baking the hotel's levels: each level's shell cut into square pieces that are drawn and culled apart, the
// world around it cut likewise and shared by all levels, a list of a level's pieces with where each stands,
// and each level's navigation input. Pictures of the levels, wide and close, by day and night, for review.
#pragma once

#include <string>
#include <vector>

#include "engine/model/model_file.h"
#include "gfx.h"
#include "hotel_levels.h"
#include "rooms.h"

namespace bake {

struct BakedPiece {
  engine::Model model;  // in the piece's own frame: world x, z less `origin`
  vec2 origin;
};

struct BakedLevels {
  std::vector<BakedPiece> world;                // world-<i>
  std::vector<std::vector<BakedPiece>> levels;  // level-<n>-<i>
};

// Builds, lights and (when `folder` is given) writes every piece, then per level `level-<n>.pieces` (one line
// per piece: file name, origin x and z) and `level-<n>.nav`, last of all, so that they are there only when
// everything is; `rooms` gives the slots that the navigation steers round. Throws std::runtime_error when a piece
// fails.
BakedLevels BakeLevels(const std::vector<LevelPlan>& levels, const std::vector<Room>& rooms, const std::string& folder,
                       int threads);

// Each level's paint from the game's level table (its `theme`s), as the game gives it with the table's themes
// unchanged: every place papered alike, the walls' trim a warm white. Throws std::runtime_error naming the
// file when it cannot be read.
std::vector<paw::WallPaint> LoadThemePaints(const std::string& path);

// Draws level-<n>-{wide,rest,close}-{day,night}.png into `folder`, each built room dressed as the game dresses
// it (its slots and decoration in the look of that level, up to the grandest), level n painted with
// `paints[n - 1]` (unpainted when there is none); needs a GLES context.
void WriteLevelSheets(const std::string& folder, const std::vector<LevelPlan>& plans, const BakedLevels& baked,
                      const std::vector<Room>& rooms, const std::vector<BakedRoom>& dressings,
                      const std::vector<paw::WallPaint>& paints);

// The program and vertex layout that draw baked pieces (model vertices with their lit colour) on the contact
// sheets, in the game's colours; the program's uniforms are uViewProjection, uModel, uTint and uGlow.
Program PieceSheetProgram();
const std::vector<Attribute>& PieceSheetLayout();

}  // namespace bake
