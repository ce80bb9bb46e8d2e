// Turns a breed's sculpture into meshes: shells with skin weights and baked occlusion, eye domes that follow the
// face, the collar and small trinkets, at each level of detail.
#include "dog_sculpture.h"

namespace bake {

namespace {

// Turns shells and trinkets into one level of detail.
struct Assembler {
  const DogModel& m;
  const Sculpture& s;
  DogMesh& mesh;
  Lod lod;

  float Occlusion(vec3 p, vec3 n, bool onEars) const {
    const float R = m.breed->head.radius;
    float shut = 0;
    for (float step : {.04f, .09f, .17f, .3f}) {
      vec3 probe = p + n * step, inHead = (probe - m.headCentre) / R;
      auto blocked = [&](float distance) { return clamp(1 - distance / step, 0.f, 1.f); };
      // Ears swing, so they shade the other shells only lightly.
      shut += std::max(blocked(std::min(s.body.Distance(probe), s.head.Distance(inHead) * R)),
                       blocked(s.ears.Distance(inHead) * R) * (onEars ? 1 : .3f));
    }
    return clamp(1.03f - shut * .3f, .2f, 1.f);
  }

  // How far the neck above the collar follows the head.
  float NeckWeight(vec3 p) const {
    vec3 fromHead = p - m.headCentre;
    float R = m.breed->head.radius, along = dot(fromHead, s.neckAxis);
    return smoothstep(-R * .82f - .04f, -R * .45f, along) *
           smoothstep(s.neckRadius + .22f, s.neckRadius + .08f, length(fromHead - s.neckAxis * along));
  }

  void Shell(const Clay& clay, const Surface& surface, int parent, vec4 overlay = vec4(0)) {
    const bool onHead = parent != kBody;
    for (uint32_t i : surface.indices) mesh.indices.push_back(i + mesh.vertices.size());
    for (vec3 p : surface.points) {
      DogVertex v{onHead ? m.headCentre + p * m.breed->head.radius : p,
                  clay.Normal(p, lod == kHero ? .017f : .035f),
                  {p, 0},
                  overlay,
                  {}};
      // Each vertex is shared between the shell's bone and the nearest other one.
      int child = parent;
      float own = clay.DistanceToBone(p, parent), nearest = 9;
      for (int bone = 0; bone < kBoneCount; ++bone)
        if (float d = clay.DistanceToBone(p, bone); bone != parent && d < nearest) nearest = d, child = bone;
      bool isLeg = child >= kLegFL && child <= kLegBR, isEar = child == kEarL || child == kEarR;
      float weight = isLeg ? smoothstep(-.1f, .16f, own - nearest) *
                                 smoothstep(0.f, .07f, std::abs(p.x) + std::max(own - .03f, 0.f))
                           : smoothstep(-.08f, .1f, own - nearest);
      if (child == kHead) weight = NeckWeight(p);
      if (isEar || child == kTail) v.paint.w = weight;
      v.skin = {parent, child, weight, Occlusion(v.position, v.normal, &clay == &s.ears)};
      // The inner ear's alpha is a distance; the shader cuts it at one half for a clean edge.
      float hollow = 9;
      for (const Shape& shape : clay.shapes)
        if (shape.carves) hollow = std::min(hollow, shape.Distance(p));
      if (hollow < 9) v.overlay = {Rgb(0xf7aea8), clamp(.64f - hollow * 9, 0.f, 1.f)};
      if (hollow < 9) v.skin.w = mix(v.skin.w, 1.f, v.overlay.a * .6f);
      mesh.vertices.push_back(v);
    }
    if (lod == kHero) SoftenOcclusion(surface);
  }

  // Averages the last shell's occlusion with its neighbours', which hides the triangles.
  void SoftenOcclusion(const Surface& surface) {
    DogVertex* v = &mesh.vertices[mesh.vertices.size() - surface.points.size()];
    std::vector<vec2> sums(surface.points.size(), vec2(0));
    for (size_t i = 0; i < surface.indices.size(); ++i) {
      uint32_t a = surface.indices[i], b = surface.indices[i % 3 == 2 ? i - 2 : i + 1];
      sums[a] += vec2(v[b].skin.w, 1) / (length(v[a].position - v[b].position) + .005f);
    }
    for (size_t i = 0; i < sums.size(); ++i) v[i].skin.w = mix(v[i].skin.w, sums[i].x / sums[i].y, .6f);
  }

  // A rigid grid of vertices; `at` gives each one from u, v in 0..1.
  template <class F>
  void Patch(int columns, int rows, F at) {
    uint32_t first = mesh.vertices.size();
    for (int j = 0; j <= rows; ++j)
      for (int i = 0; i <= columns; ++i) {
        mesh.vertices.push_back(at(float(i) / columns, float(j) / rows));
        uint32_t a = first + j * (columns + 1) + i, c = a + columns + 1;
        if (i < columns && j < rows) mesh.indices.insert(mesh.indices.end(), {a, c, a + 1, a + 1, c, c + 1});
      }
  }

  void Bead(vec3 centre, vec3 radii, vec3 colour, int bone, float roll = 0) {
    Patch(lod == kHero ? 20 : 7, lod == kHero ? 8 : 3, [&](float u, float v) {
      vec3 d(std::sin(v * kPi) * std::cos(u * 2 * kPi), std::sin(v * kPi) * std::sin(u * 2 * kPi), std::cos(v * kPi));
      return DogVertex{centre + Apply(TurnZ(roll), d * radii),
                       normalize(Apply(TurnZ(roll), d / radii)),
                       vec4(0),
                       {colour, 1},
                       {bone, bone, 0, 1}};
    });
  }

  // A shallow dome whose rim follows the face, so it neither floats nor bulges.
  void Eye(float side) {
    const Breed& b = *m.breed;
    vec3 centre = m.eye * vec3(side, 1, 1), out = normalize(s.head.Normal(centre, .12f) + vec3(0, 0, .6f));
    vec3 across = normalize(cross(vec3(0, 1, 0), out)), up = cross(out, across);
    int bone = side < 0 ? kEyeL : kEyeR;
    Patch(std::array{28, 12, 8}[lod], std::array{5, 2, 1}[lod], [&](float u, float v) {
      float r = std::sin(v * kPi / 2), dome = std::cos(v * kPi / 2);
      vec2 q = vec2(std::cos(u * 2 * kPi), std::sin(u * 2 * kPi)) * r;
      vec3 flat = centre + (across * q.x + up * q.y * 1.12f) * b.eyes.size;
      vec3 p = s.head.Hit(flat + out * .1f, -out) + out * (dome * b.eyes.size * .26f + int(lod) * .012f);
      return DogVertex{m.headCentre + p * b.head.radius,
                       normalize(out + (across * q.x + up * q.y) * .8f),
                       {q, side, 0},
                       vec4(0),
                       {bone, bone, 0, 1}};
    });
  }

  void Collar() {
    const Breed& b = *m.breed;
    vec3 axis = normalize(s.neckAxis + vec3(0, .15f, .1f)), ahead = cross(vec3(1, 0, 0), axis);
    vec3 centre = m.headCentre - s.neckAxis * (b.head.radius * .82f + .02f);
    // The collar is the ellipse that just clears the neck, fur included.
    auto reach = [&](vec3 out) {
      float r = .1f;
      while (r < s.neckRadius * 1.6f && s.body.Distance(centre + out * r) < 0) r += .004f;
      return r;
    };
    const float fore = reach(ahead), aft = std::min(reach(-ahead), s.neckRadius * 1.1f), wide = reach({1, 0, 0});
    auto onNeck = [&](vec3 out) {
      return centre + ahead * ((fore - aft) + dot(out, ahead) * (fore + aft)) * .5f + vec3(out.x * wide, 0, 0);
    };
    Patch(std::array{36, 14, 9}[lod], std::array{8, 4, 3}[lod], [&](float u, float v) {
      vec3 out = ahead * std::cos(u * 2 * kPi) + vec3(1, 0, 0) * std::sin(u * 2 * kPi);
      float c = std::cos(v * 2 * kPi), d = -std::sin(v * 2 * kPi);
      // Weighted as the neck beneath it, so the collar follows the neck when the head turns or a puppy's
      // body shrinks, instead of sinking into it.
      const vec3 at = onNeck(out) + out * c * .05f + axis * d * .07f;
      return DogVertex{at, out * c + axis * d, vec4(0), {b.collar, 1}, {kBody, kHead, NeckWeight(onNeck(out)), .85f}};
    });
    if (lod == kCrowd) return;
    float tagY = onNeck(ahead).y - .13f;
    Bead(s.body.Front(0, tagY) + vec3(0, 0, .045f), {.09f, .09f, .04f}, Rgb(0xffcb45), kBody);
  }

  void Trinkets() {
    const Breed& b = *m.breed;
    const float R = b.head.radius;
    for (float side : kSides) {
      if (b.muzzle.underbite && lod != kCrowd)
        Bead(m.headCentre + s.head.Front(side * .19f, m.mouth.x - .115f) * R, vec3(.042f, .068f, .04f) * R,
             Rgb(0xfffdf6), kJaw, -side * 10);
      if (b.fur.style == "silky")
        Bead(m.headCentre + vec3(side * .2f, .98f, .34f) * R, vec3(.2f, .14f, .09f) * R, b.collar, kHead, side * 12);
    }
    if (b.fur.style == "silky") Bead(m.headCentre + vec3(0, .96f, .4f) * R, vec3(.08f) * R, b.collar * .85f, kHead);
  }
};
}  // namespace

namespace {

// Surface-net cells per shell: model units for the body, head radii for the head, ears, nose and tongue.
struct Cells {
  float body, head, ears, nose, tongue;
};
constexpr Cells kCells = {.021f, .026f, .03f, .016f, .016f};
constexpr float kCoarseGrain = 1.8f;  // cells grow by this when no hero mesh is wanted, for a quick bake

// The most triangles each shell keeps at each level of detail: about 14,500, 2,200 and 800 in all.
struct Budget {
  int body, head, ears, nose, tongue;
};
constexpr Budget kBudgets[kLodCount] = {{5000, 5400, 2200, 300, 260}, {1000, 700, 200, 40, 30}, {330, 260, 80, 18, 12}};

}  // namespace

DogModel BuildDog(const Breed& b, Lod finest) {
  DogModel m{};
  m.breed = &b;
  const Sculpture s = SculptDog(b, m);
  return AssembleDog(std::move(m), s, finest);
}

DogModel AssembleDog(DogModel m, const Sculpture& s, Lod finest) {
  const Breed& b = *m.breed;
  const float grain = finest == kHero ? 1 : kCoarseGrain;
  const bool hasEars = !s.ears.shapes.empty();
  Surface body = s.body.Mesh(kCells.body * grain), head = s.head.Mesh(kCells.head * grain),
          ears = hasEars ? s.ears.Mesh(kCells.ears * grain) : Surface{};
  Surface nose = s.nose.Mesh(kCells.nose * grain), tongue = s.tongue.Mesh(kCells.tongue * grain);
  std::vector<Surface> dressed;
  for (const Dressing& d : s.dressings) dressed.push_back(d.clay.Mesh(d.cell * grain));
  for (int lod = finest; lod < kLodCount; ++lod) {
    DogMesh& mesh = m.lods[lod];
    Assembler add{m, s, mesh, Lod(lod)};
    const Budget& most = kBudgets[lod];
    auto begin = [&](Piece piece) { mesh.pieceStart[piece] = mesh.indices.size(); };
    add.Shell(s.body, body = Simplified(body, most.body), kBody);
    begin(kHeadPiece);
    add.Shell(s.head, head = Simplified(head, most.head + (hasEars ? 0 : most.ears)), kHead);
    if (hasEars) add.Shell(s.ears, ears = Simplified(ears, most.ears), kHead);
    begin(kEyePiece);
    for (float side : kSides) add.Eye(side);
    begin(kNosePiece);
    add.Shell(s.nose, nose = Simplified(nose, most.nose), kHead);
    begin(kTrimPiece);
    if (b.muzzle.open > .5f) add.Shell(s.tongue, tongue = Simplified(tongue, most.tongue), kHead, {b.tongue, 1});
    if (b.fur.mane == 0 && s.collar) add.Collar();
    add.Trinkets();
    for (size_t i = 0; i < s.dressings.size(); ++i) {
      const Dressing& d = s.dressings[i];
      add.Shell(d.clay, dressed[i] = Simplified(dressed[i], d.budget[lod]), d.parent, {d.colour, 1});
    }
    begin(kPieceCount);
  }
  return m;
}

}  // namespace bake
