// Draws dogs with the shaders in content/models/shaders (dog and blob), which the game's renderer shares, so
// the bake's pictures show the game's look; dog_export.cpp lists the parameters they read.
#include "dog_draw.h"

#include <stdexcept>

namespace bake {

namespace {}  // namespace

namespace {

// Returns a reference into the model, valid only while the model lives. Callers that read element
// 0 need at least one value there; only the mark lists may be empty.
const std::vector<vec4>& Values(const std::vector<engine::ModelParameter>& parameters, const char* name) {
  for (const engine::ModelParameter& p : parameters)
    if (p.name == name) return p.values;
  throw std::runtime_error(std::string("a dog has no parameter ") + name);
}

}  // namespace

// Keeps pointers to both arguments, so they must outlive this object. The layout has to follow the
// field order of ModelVertex: position, normal, paint, overlay, skin. The skin bytes stay
// unnormalised so that bone 11 arrives as 11.
GpuDog::GpuDog(const engine::Model& m, const DogModel& s) : model(&m), source(&s) {
  const std::vector<Attribute> layout = {{4, GL_HALF_FLOAT, false},
                                         {4, GL_BYTE, true},
                                         {4, GL_HALF_FLOAT, false},
                                         {4, GL_UNSIGNED_BYTE, true},
                                         {4, GL_UNSIGNED_BYTE, false}};
  for (int lod = 0; lod < kLodCount; ++lod) {
    const engine::ModelLod& l = m.lods.at(lod);
    // Indices are 16 bits wide, hence two bytes each.
    arrays[lod] = UploadMesh(l.vertices.data(), l.vertices.size() * sizeof(engine::ModelVertex),
                             sizeof(engine::ModelVertex), layout, l.indices.data(), l.indices.size() * 2);
  }
}

DogRenderer::DogRenderer() : myBlob(ReadShader("blob.vert"), ReadShader("blob.frag")) {
  const std::string vertex = ReadShader("dog.vert"), fragment = ReadShader("dog.frag");
  for (int piece = 0; piece < kPieceCount; ++piece)
    myPrograms.emplace_back(vertex, fragment, "#define PIECE " + std::to_string(piece));
}

// Pieces form the outer loop so that each program is bound once, however many dogs there are; the
// camera and light uniforms are then set once per program, and the bones once per dog and piece.
void DogRenderer::Draw(std::span<const DogDraw> dogs, const Camera& camera, vec3 toKey) {
  for (int piece = 0; piece < kPieceCount; ++piece) {
    Program& p = myPrograms[piece];
    p.Use();
    p.Set("uViewProjection", camera.viewProjection), p.Set("uToKey", toKey), p.Set("uToEye", -camera.forward);
    for (const DogDraw& d : dogs) {
      const engine::Model& m = *d.dog->model;
      const auto& coat = m.variants.at(d.variant).parameters;
      const engine::ModelPart& part = m.lods[d.lod].parts.at(piece);
      glUniformMatrix4fv(p["uBones"], kBoneCount, false, &d.skin[0][0].x);
      glBindVertexArray(d.dog->arrays[d.lod]);
      const char* base = piece == kEyePiece ? "iris" : piece == kNosePiece ? "nose" : "base";
      p.Set("uBase", vec3(Values(coat, base)[0]));
      if (piece == kNosePiece) p.Set("uNose", vec3(Values(m.parameters, "noseShape")[0]));
      // Relies on body and head being the first two pieces of the enum.
      if (piece <= kHeadPiece) {
        const std::vector<vec4>& marks = Values(coat, piece == kBodyPiece ? "bodyMarks" : "headMarks");
        // An empty list has no first element to point at. The count is still sent, or the program
        // would keep the previous dog's.
        if (!marks.empty()) glUniform4fv(p["uMarks"], GLsizei(marks.size()), &marks[0].x);
        // Three vec4 make a mark, so six values are two marks.
        p.Set("uMarkCount", int(marks.size() / 3));
        p.Set("uPattern", Values(coat, "pattern")[0]);
        p.Set("uMouth", Values(m.parameters, "mouth")[0]);
        p.Set("uTongue", Values(m.parameters, "tongue")[0]);
        p.Set("uEye", Values(coat, "eye")[0]);
        const vec4 face = Values(m.parameters, "face")[0];
        p.Set("uMood", vec4(d.mouthOpen, d.eyesShut, face.y, piece == kBodyPiece ? face.z : 0));
        glUniform1f(p["uFur"], face.w);
      }
      DrawRange(part.firstIndex, part.indexCount);
    }
  }
}

// Shadows are blended and leave the depth buffer alone, so they cannot hide what is drawn later.
void DogRenderer::DrawBlobShadows(std::span<const DogDraw> dogs, const Camera& camera) {
  myBlob.Use();
  glBindVertexArray(0);
  glEnable(GL_BLEND);
  glDepthMask(false);
  for (const DogDraw& d : dogs) {
    const DogModel& m = *d.dog->source;
    const Breed& b = *m.breed;
    const vec3 centre = mix(Apply(d.skin[kBody], m.pivots[kBody]), Apply(d.skin[kHead], m.headCentre), .2f);
    // The body's z axis after posing. Its length carries the scale into the radii, and its x and z
    // give the heading: (1, 0, 0) turns the shadow 90 degrees.
    const vec3 ahead = d.skin[kBody][2];
    const vec3 radii = vec3(b.body.chest * b.body.width + .42f, 1, b.body.length + .85f) * glm::length(ahead);
    // The small lift keeps the shadow from coinciding with a floor at groundY.
    myBlob.Set("uPlace", camera.viewProjection * Shift({centre.x, d.groundY + .005f, centre.z}) *
                             TurnY(glm::degrees(std::atan2(ahead.x, ahead.z))) * Stretch(radii));
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  }
  // Draw does not set these states itself, so they are put back here.
  glDepthMask(true);
  glDisable(GL_BLEND);
}

}  // namespace bake
