/*
 * Encodes a small model built in memory, decodes the bytes and checks that nothing was lost, then
 * damages either the bytes or the model and expects a ModelFormatError. SmallModel is the common
 * starting point and is built afresh for each use, so one spoiled copy cannot affect the next
 * case. The last test takes the same trip through a file on disk.
 */
#include "engine/model/model_file.h"

#include <gtest/gtest.h>

#include "engine/model/binary_io.h"

namespace engine {
namespace {

ModelVertex Vertex(glm::vec3 at, uint8_t bone) {
  ModelVertex v{};
  // The coordinates used here, such as 1.5 and 0.5, are exact as half floats, which lets the round
  // trip compare RestPosition without a tolerance.
  v.position = {ToHalf(at.x), ToHalf(at.y), ToHalf(at.z), ToHalf(1)};
  v.normal = {0, 127, 0, 100};
  v.skin = {bone, bone, 0, 0};
  return v;
}

// Two bones and one triangle at each of two levels of detail, with a parameter at both levels.
Model SmallModel() {
  Model m;
  m.name = "tester";
  m.scale = 0.8f;
  m.bones = {{"root", -1, {0, 1, 0}}, {"tip", 0, {0, 2, 0.5f}}};
  for (int lod = 0; lod < 2; ++lod) {
    ModelLod& l = m.lods.emplace_back();
    l.vertices = {Vertex({0, 0, 0}, 0), Vertex({1, 0, 0}, 1), Vertex({0, 1.5f, 0}, 1)};
    l.indices = {0, 2, 1};
    // The parts must cover the index list without a gap: "body" takes 0 to 3, and "eyes" is an
    // empty part starting at 3, the end of the list.
    l.parts = {{"body", 0, 3}, {"eyes", 3, 0}};
  }
  m.parameters = {{"mouth", {{1, 2, 3, 4}}}};
  m.variants = {{"Red", {{"base", {{0.8f, 0.2f, 0.1f, 1}}}, {"marks", {{1, 0, 0, 0}, {0, 1, 0, 0}}}}}, {"Plain", {}}};
  return m;
}

TEST(ModelFile, RoundTripKeepsEverything) {
  const Model before = SmallModel();
  const Model after = DecodeModel(EncodeModel(before));
  EXPECT_EQ(after.name, "tester");
  EXPECT_FLOAT_EQ(after.scale, 0.8f);
  ASSERT_EQ(after.bones.size(), 2u);
  EXPECT_EQ(after.bones[1].name, "tip");
  EXPECT_EQ(after.bones[1].parent, 0);
  EXPECT_EQ(after.bones[1].pivot, glm::vec3(0, 2, 0.5f));
  ASSERT_EQ(after.lods.size(), 2u);
  EXPECT_EQ(after.lods[1].indices, before.lods[1].indices);
  EXPECT_EQ(std::memcmp(after.lods[1].vertices.data(), before.lods[1].vertices.data(), 3 * sizeof(ModelVertex)), 0);
  EXPECT_EQ(after.lods[0].parts[1].name, "eyes");
  EXPECT_EQ(after.lods[0].parts[0].indexCount, 3u);
  EXPECT_EQ(after.FindParameter("mouth")->values[0], glm::vec4(1, 2, 3, 4));
  ASSERT_EQ(after.variants.size(), 2u);
  EXPECT_EQ(after.variants[0].parameters[1].values[1], glm::vec4(0, 1, 0, 0));
  EXPECT_TRUE(after.variants[1].parameters.empty());
  EXPECT_EQ(after.BoneIndex("tip"), 1);
  EXPECT_EQ(after.BoneIndex("tail"), -1);
  EXPECT_EQ(RestPosition(after.lods[0].vertices[2]), glm::vec3(0, 1.5f, 0));
}

TEST(ModelFile, EveryTruncationIsRefused) {
  const std::vector<uint8_t> bytes = EncodeModel(SmallModel());
  // Starts at zero bytes, so empty input must throw as well. The extra byte further down sets the
  // other bound: the decoder must use up its input exactly.
  for (size_t keep = 0; keep < bytes.size(); ++keep)
    EXPECT_THROW(DecodeModel(std::span(bytes.data(), keep)), ModelFormatError) << "kept " << keep;
  std::vector<uint8_t> longer = bytes;
  longer.push_back(0);
  EXPECT_THROW(DecodeModel(longer), ModelFormatError);
}

TEST(ModelFile, RefusesOtherFilesAndVersions) {
  std::vector<uint8_t> bytes = EncodeModel(SmallModel());
  std::vector<uint8_t> otherMagic = bytes, newer = bytes;
  otherMagic[0] ^= 1;
  // The version follows the four-byte magic, so byte 4 is its first.
  newer[4] = kModelVersion + 1;
  EXPECT_THROW(DecodeModel(otherMagic), ModelFormatError);
  try {
    DecodeModel(newer);
    FAIL() << "a newer version was read";
  } catch (const ModelFormatError& e) {
    EXPECT_NE(std::string(e.what()).find("version"), std::string::npos);
  }
}

TEST(ModelFile, RefusesModelsThatDoNotHoldTogether) {
  struct Case {
    const char* fault;
    void (*spoil)(Model&);
  };
  // Each case breaks one rule of SmallModel: its three vertices allow indices 0 to 2, a part of 6
  // overruns 3 indices, its two bones are 0 and 1, a parent's index must be lower than its child's
  // (bone 1 naming 1 is its own parent), and 4 indices are not a multiple of three.
  const Case cases[] = {
      {"index past the vertices", [](Model& m) { m.lods[0].indices[1] = 3; }},
      {"part past the indices", [](Model& m) { m.lods[0].parts[0].indexCount = 6; }},
      {"missing bone", [](Model& m) { m.lods[1].vertices[0].skin[1] = 2; }},
      {"child before parent", [](Model& m) { m.bones[1].parent = 1; }},
      {"half a triangle", [](Model& m) { m.lods[0].indices.push_back(0); }},
  };
  for (const Case& c : cases) {
    Model m = SmallModel();
    c.spoil(m);
    // The encoder itself must refuse, before there are bytes to decode.
    EXPECT_THROW(EncodeModel(m), ModelFormatError) << c.fault;
  }
}

TEST(ModelFile, FilesRoundTripAndMissingOnesNameTheirPath) {
  const std::string path = testing::TempDir() + "/round.model";
  WriteModel(path, SmallModel());
  EXPECT_EQ(ReadModel(path).lods[0].vertices.size(), 3u);
  try {
    ReadModel(path + ".missing");
    FAIL();
  } catch (const ModelFormatError& e) {
    EXPECT_NE(std::string(e.what()).find("round.model.missing"), std::string::npos);
  }
}

}  // namespace
}  // namespace engine
