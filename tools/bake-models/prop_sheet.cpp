/*
 * Draws the first level of detail of each model into a square offscreen target, shrinks the
 * picture by half and pastes it into a grid with the name below. Program and target are shared by
 * the whole loop, while vertex array and camera are made per model, and the sheet is saved once at
 * the end.
 */
#include "prop_sheet.h"

#include <fmt/format.h>

#include "gfx.h"
#include "label.h"

namespace bake {

namespace {

constexpr int kTile = 480;
constexpr float kCameraYaw = 135, kCameraPitch = 35;  // the game's own view of the hotel
constexpr glm::u8vec4 kBackdrop = {0xcf, 0xe6, 0xe4, 255}, kInk = {0x5b, 0x43, 0x52, 255};

}  // namespace

void WritePropSheet(const std::string& path, const std::vector<engine::Model>& props, int columns) {
  Program program(ReadShader("prop.vert"), ReadShader("prop.frag"));
  Target target(kTile, kTile, 4);
  // Rounds up so that a part-filled row still gets its space: 13 props in 6 columns give 18 / 6 =
  // 3 rows. Columns must be above zero.
  const int labelHeight = kTile / 8, rows = (int(props.size()) + columns - 1) / columns;
  Image sheet(columns * kTile / 2, rows * (kTile / 2 + labelHeight), kBackdrop);
  const std::vector<Attribute> layout = {{4, GL_HALF_FLOAT, false},
                                         {4, GL_BYTE, true},
                                         {4, GL_HALF_FLOAT, false},
                                         {4, GL_UNSIGNED_BYTE, true},
                                         {4, GL_UNSIGNED_BYTE, false}};
  for (size_t i = 0; i < props.size(); ++i) {
    const engine::ModelLod& lod = props[i].lods.at(0);
    vec3 lo(1e9f), hi(-1e9f);
    for (const engine::ModelVertex& v : lod.vertices)
      lo = min(lo, engine::RestPosition(v)), hi = max(hi, engine::RestPosition(v));
    const GLuint array = UploadMesh(lod.vertices.data(), lod.vertices.size() * sizeof(engine::ModelVertex),
                                    sizeof(engine::ModelVertex), layout, lod.indices.data(), lod.indices.size() * 2);
    // Half the box's diagonal bounds it from any angle; the .5 minimum keeps tiny props from
    // filling the tile.
    const float half = std::max(glm::length(hi - lo) * .5f, .5f) * .95f;
    const Camera camera((lo + hi) * .5f, kCameraYaw, kCameraPitch, half, 1);
    target.Clear();
    program.Use();
    program.Set("uViewProjection", camera.viewProjection);
    glBindVertexArray(array);
    for (const engine::ModelPart& part : lod.parts) DrawRange(part.firstIndex, part.indexCount);
    // With six columns, prop 7 lands in column 1, row 1: x 240, y 240 + 60 = 300.
    const int x = int(i % columns) * kTile / 2, y = int(i / columns) * (kTile / 2 + labelHeight);
    sheet.Paste(target.Read().Shrunk(2), x, y);
    DrawLabel(sheet, props[i].name, x + kTile / 4, y + kTile / 2 + labelHeight * 2 / 3, labelHeight * .42f, kInk);
  }
  sheet.Save(path);
}

}  // namespace bake
