// Sculpts a breed. Body, head and hanging ears are separate shells, so the head turns freely and ears never
// fuse to cheeks. The head is sculpted at radius 1 and scaled into place.
#include <stdexcept>

#include "dog_sculpture.h"

namespace bake {

namespace {

// A lock of fur: a fat root that curves to a soft point.
Shape& Lock(Clay& clay, vec3 root, vec3 reach, vec3 curl, float radius, float blend) {
  // The curl moves only the last point, so it bends the tip and leaves the middle on the straight
  // line of `reach`. A radius of .2 tapers to .156 and then .054. The shape is returned so that
  // callers can flatten it.
  return clay.Tube(
      Spline({{root, radius}, {root + reach * .55f, radius * .78f}, {root + reach + curl, radius * .27f}}, 2), blend);
}

// A cloud of curls.
void Pompom(Clay& clay, vec3 centre, vec3 radii, int curls) {
  clay.Blob(centre, radii * .82f, .03f);
  // Curls shrink with the square root of their number, so more of them cover about the same
  // surface. For the tail's .26 ball with 20 curls, r is about .119; the centres sit at .172,
  // inside the .213 core, so each curl is rooted in it and bulges to about .29.
  float r = std::min({radii.x, radii.y, radii.z}) * 2.05f *
            std::sqrt(std::max({radii.x, radii.y, radii.z}) / std::min({radii.x, radii.y, radii.z}) / curls);
  for (int i = 0; i < curls; ++i) clay.Blob(centre + SpiralDirection(i, curls) * (radii - r * .74f), vec3(r), r * .12f);
}

// Reads m.bodyY, so SculptBody sets that first. On return clay.bone is still kTail, and the caller
// has to set it again before adding more of the trunk.
void SculptTail(const Breed& b, DogModel& m, Clay& clay) {
  const std::string& type = b.tail.type;
  std::vector<vec4> joints;  // offsets in tail lengths, radii in tail radii
  if (type == "whip" || type == "pom")
    joints = {{0, 0, 0, 1.1}, {0, .2, -.36, 1}, {0, .58, -.56, .8}, {0, .98, -.5, .45}};
  else if (type == "brush")
    joints = {{0, 0, 0, .7}, {0, .1, -.36, 1.05}, {0, .38, -.66, 1.15}, {0, .74, -.76, .75}, {0, 1, -.68, .2}};
  else if (type == "sabre")
    joints = {{0, 0, 0, .7}, {0, -.14, -.3, .95}, {0, -.44, -.55, 1.15}, {0, -.56, -.88, .85}, {0, -.42, -1.16, .2}};
  else if (type == "sickle")
    joints = {{0, 0, 0, .7}, {0, .28, -.3, 1}, {0, .7, -.32, 1.15}, {0, .98, -.02, .9}, {0, .98, .36, .25}};
  else if (type == "curl")
    joints = {{0, 0, 0, .8},        {0, .34, -.24, 1},    {.02, .74, -.14, 1.1},
              {.1, .84, .24, 1.05}, {.22, .54, .42, .85}, {.3, .4, .14, .5}};
  else if (type == "stub")
    joints = {{0, 0, 0, 1}, {0, .5, -.6, 1}, {0, 1, -.8, .6}};
  else
    throw std::runtime_error("unknown tail " + type);
  // About .89 of a waist radius from the centre of the trunk's rear end, so the tail starts just
  // under the skin and leaves no gap.
  vec3 root(0, m.bodyY + b.body.waist * .55f, -b.body.length - b.body.waist * .7f);
  for (vec4& j : joints) j = vec4(root + vec3(j) * b.tail.length, j.w * b.tail.radius);
  std::vector<vec4> path = Spline(joints, 3);
  clay.bone = kTail;
  clay.Tube(path, .07f);
  m.pivots[kTail] = root, m.tailTip = path.back();
  if (type == "pom") Pompom(clay, m.tailTip, vec3(.26f), 20);
  if (b.tail.fluff > 0)  // feathering along the trailing edge
    for (size_t i = 3; i + 3 < path.size(); i += 2) {
      // The direction comes from the neighbours on both sides, which the loop's bounds keep inside
      // the path.
      vec3 along = normalize(vec3(path[i + 1] - path[i - 1])), out = cross(vec3(1, 0, 0), along);
      // `out` ends as (0, along.z, -along.y): where the tail rises straight up the feathers point
      // backwards, and where it runs straight back they point down.
      if (out.z * along.y - out.y * along.z > 0) out = -out;
      float r = path[i].w;
      // Locks lean more towards the tip than outwards, and they scale with the tail's radius at
      // that point. With a fluff of 1 the reach is about 1.8 times that radius.
      Lock(clay, vec3(path[i]) + out * r * .15f, (along * 1.05f + out * .85f) * r * (.9f + b.tail.fluff * .45f),
           along * .05f, r * .88f, .025f);
    }
}

// Runs before SculptHead, which needs m.headCentre to place its pivots. clay.bone is assigned
// ahead of each group of shapes, so moving a shape across an assignment changes the bone it is
// sculpted for.
void SculptBody(const Breed& b, DogModel& m, Sculpture& s) {
  Clay& clay = s.body;
  const float half = b.body.length, chest = b.body.chest, waist = b.body.waist, wide = b.body.width, r = b.legs.radius,
              R = b.head.radius;
  // The chest's underside comes to legs.length - .1 * chest, so the legs' tops are buried in it.
  // Legs of .5 and a chest of .4 put the centre at .86 and the underside at .46.
  const float y = m.bodyY = b.legs.length + chest * .9f;
  m.pivots[kBody] = {0, y, 0};
  m.headCentre = {0, y + chest * .55f + b.body.neck + R * .62f, half + chest * .32f + .08f};
  clay.Tube({{0, y + .02f, -half, waist}, {0, y, half * .7f, chest * .97f}}, .1f);
  clay.Blob({0, y, half}, {chest * wide, chest, chest}, .1f);
  // The smaller of two limits, so the neck is thinner than both chest and head: a chest of .4 at
  // width 1 allows .336, a head radius of .4 allows .28, and .28 is used.
  s.neckRadius = std::min(chest * .84f * wide, R * .7f);
  s.neckBase = {0, y + chest * .3f, half + .03f};
  s.neckAxis = normalize(m.headCentre - s.neckBase);
  clay.Blob(s.neckBase, vec3(s.neckRadius), .02f);
  clay.bone = kHead;
  clay.Tube({{s.neckBase, s.neckRadius * .98f}, {m.headCentre - s.neckAxis * R * .3f, s.neckRadius * .88f}}, .08f);
  // The pivot lies on the neck's axis, a quarter of a head radius short of the tube's upper end,
  // so the head turns about a point inside the neck.
  m.pivots[kHead] = m.headCentre - s.neckAxis * R * .55f;

  for (float side : kSides) {
    // Keeps the leg under the flank: with a chest of .4, width 1 and r of .1, x is .271 and a leg
    // of that radius reaches .371. `bow` carries the sign of the side, so both legs bend outwards.
    float x = side * (chest * wide - r * 1.05f) * .92f, bow = side * b.legs.bow, z = half + chest * .18f;
    auto paw = [&](float px, float pz) {
      // The underside comes to .62r - .68r, a little below y = 0. Nothing is corrected here;
      // Ground later shifts the whole body by its lowest point.
      clay.Blob({px, r * .62f, pz + r * .25f}, {r * 1.12f, r * .68f, r * 1.25f}, .07f);
      for (float toe : {-1.f, 0.f, 1.f})
        clay.Blob({px + toe * r * .6f, r * .44f, pz + r * (1.08f - std::abs(toe) * .2f)},
                  vec3(r * .43f, r * .47f, r * .55f), .02f);
      if (b.fur.style == "clipped") Pompom(clay, {px, r * 2.3f, pz}, vec3(.2f, .18f, .2f), 14);
    };
    clay.bone = side < 0 ? kLegFL : kLegFR;
    m.pivots[clay.bone] = {x, y - chest * .25f, z};
    clay.Tube(Spline({{x, y - chest * .2f, z - .02f, r * 1.3f},
                      {x + bow * 1.2f, y * .45f, z, r * 1.05f},
                      {x + bow, r, z + .02f, r * .95f}},
                     2),
              .1f);
    paw(x + bow, z + .02f);

    clay.bone = side < 0 ? kLegBL : kLegBR;
    // x and z are reused from here for the hind leg, so anything that needs the front leg's place
    // must come earlier.
    x = side * (waist - r * .7f), z = -half - waist * .15f;
    m.pivots[clay.bone] = {x, y - waist * .2f, z};
    // The height is capped so that a short-legged dog's thigh stays .04 above y = 0. With y and
    // waist both .3, the centre is at .21 and the radius falls from .255 to .17.
    clay.Blob({x, y - waist * .3f, z + .02f}, {r * 1.3f, std::min(waist * .85f, y - waist * .3f - .04f), waist * .72f},
              .09f);
    clay.Tube(Spline({{x, y - waist * .5f, z + .02f, r * 1.25f},
                      {x * 1.06f, y * .36f, z - .1f, r},
                      {x * 1.08f, r, z - .1f, r * .95f}},
                     2),
              .08f);
    paw(x * 1.08f, z - .1f);
  }
  SculptTail(b, m, clay);

  // SculptTail left the bone at kTail; the fur below belongs to the trunk.
  clay.bone = kBody;
  if (float f = b.fur.chest; f > 0) {  // a bib that ends in three or five points
    clay.Blob({0, y + chest * .08f, half + chest * .38f}, vec3(.8f, .66f, .72f) * chest * (.85f + .17f * f), .08f);
    for (int i = f > 1 ? -2 : -1; i <= (f > 1 ? 2 : 1); ++i) {
      vec3 out(std::sin(i * .52f), 0, std::cos(i * .52f));
      // Roots climb with distance from the middle, by .04, .18 and .32 of the chest, so the bib
      // hangs lowest in front. Neighbouring points are .52 radians, about 30 degrees, apart.
      vec3 root = vec3(0, y + chest * (.04f + std::abs(i) * .14f), half + chest * .3f) + out * chest * (.5f + .12f * f);
      Lock(clay, root, (out * .2f - vec3(0, .62f, 0)) * chest * (.75f + .25f * f), -out * .03f, chest * .39f, .025f)
          .Flatten(out, .72f);
    }
  }
  if (b.fur.style == "clipped") Pompom(clay, {0, y - .02f, half - .02f}, vec3(1.42f, 1.25f, 1.42f) * chest, 34);
  for (float side : kSides) {
    if (b.fur.style == "plush")  // breeches
      for (int i = 0; i < 2; ++i)
        Lock(clay, {side * waist * .45f, y - i * .17f, -half - waist * .45f}, {side * .04f, -.2f, -.26f},
             {0, .02f, -.03f}, .22f, .03f);
    if (b.fur.style == "silky")  // a skirt to the floor
      for (int i = 0; i < 5; ++i) {
        float z = mix(half * .9f, -half - waist * .55f, i / 4.f),
              out = side * mix(chest, waist, i / 4.f) * (i == 4 ? .4f : .6f);
        // Root height plus reach is (y - .02) + (.12 - y) = .1 whatever the leg length, so with a
        // tip radius of about .065 the hem stays just above y = 0.
        Lock(clay, {out, y - .02f, z}, {side * .2f, .12f - y, -.04f}, {side * .02f, 0, -.04f}, .24f, .04f);
      }
  }
}

// Works in head radii about the head's centre. Upright ears join the head's clay and hanging parts
// go to the ears' clay, so both are given the same bone. The head's clay is left on kEarR
// afterwards.
void SculptEars(const Breed& b, DogModel& m, Sculpture& s) {
  const float len = b.ears.length, w = b.ears.width, splay = radians(b.ears.splay), W = b.head.width, H = b.head.height;
  const std::string& type = b.ears.type;
  for (float side : kSides) {
    auto at = [&](float x, float y, float z) { return vec3(side * x, y, z); };
    const int bone = s.head.bone = s.ears.bone = side < 0 ? kEarL : kEarR;
    vec3 root = at(.66f * W, .62f * H, 0);
    if (type == "prick" || type == "tipped") {
      // An angle from straight up: ears that splay more also sit further down the side of the
      // skull. A splay of 20 degrees gives about .66 radians, or 38 degrees.
      float seat = .52f + splay * .4f;
      root = at(std::sin(seat) * W * .86f, std::cos(seat) * H * .76f, -.04f + b.fur.mane * .12f);
      vec3 up = at(std::sin(splay), std::cos(splay), 0), face = normalize(at(.28f, 0, 1));
      // Removing the part along `up` makes `face` perpendicular to the ear, so flattening thins it
      // from front to back without shortening it.
      face = normalize(face - up * dot(face, up));
      const float belly = mix(w, b.ears.tip, .25f);
      s.head.Tube(Spline({{root, w * .95f}, {root + up * len * .45f, belly}, {root + up * len, b.ears.tip}}, 3), .1f)
          .Flatten(face, .6f);
      vec3 hollow = root + face * w * .44f;
      // The inner ear is carved from a narrower tube set towards the front. The lower limit keeps
      // its upper end a positive radius on a sharp ear: a tip of .08 would give -.02 and becomes
      // .035.
      s.head
          .Tube({{hollow + up * (.14f + len * .26f), belly - .115f},
                 {hollow + up * (len - .07f) - face * (w - b.ears.tip) * .3f, std::max(b.ears.tip - .1f, .035f)}},
                .05f)
          .Flatten(face, .85f)
          .Carve();
      if (vec3 tip = root + up * len; type == "tipped")
        s.ears
            .Tube(Spline({{tip - up * .06f, w * .62f},
                          {tip + at(.1f, .02f, .2f), w * .56f},
                          {tip + at(.24f, -.26f, .38f), .08f}}),
                  .05f)
            .Flatten(at(.2f, .7f, .6f), .55f);
    } else if (type == "drop") {
      vec3 bend = at(W * .93f, .5f * H, .06f), down = at(std::sin(splay), -std::cos(splay), .1f),
           face = at(.84f, .2f, .52f);
      vec3 mid = bend + at(.15f, 0, 0) + down * len * .52f, tip = bend + at(.13f, 0, 0) + down * len;
      s.ears.Tube(Spline({{root + at(-.1f, .0f, 0), w * .42f}, {bend, w * .72f}, {mid, w}, {tip, b.ears.tip}}), .05f)
          .Flatten(face, .48f);
      if (b.fur.ears > 0)
        for (float k : {-1.f, 0.f, 1.f}) {
          // Nearly perpendicular to `face`, so the three locks lie side by side in the plane of
          // the ear. For k = 0 it vanishes and the middle lock, also the longest, hangs straight
          // along `down`.
          vec3 across = at(.52f, 0, -.85f) * k;
          Lock(s.ears, mid + across * w * .4f + face * .03f,
               (down * (len * .42f + .34f - std::abs(k) * .2f) + across * .18f) * b.fur.ears, at(.07f, 0, 0), w * .62f,
               .02f)
              .Flatten(face, .7f);
        }
    } else if (type == "fold") {
      vec3 crest = at(W * .78f, .68f * H, .12f), down = at(std::sin(splay), -std::cos(splay), .36f);
      s.ears
          .Tube(Spline({{root + at(-.14f, -.04f, -.05f), w * .7f},
                        {crest, w},
                        {crest + at(.13f, 0, .1f) + down * len * .45f, w * .86f},
                        {crest + at(.15f, 0, .1f) + down * len, b.ears.tip}}),
                .05f)
          .Flatten(at(.62f, .4f, .68f), .58f);
    } else if (type == "pom") {
      s.ears.Blob(at(W * .9f, .42f, .02f), vec3(.29f), .05f);
      Pompom(s.ears, at(W * 1.14f, .42f - len * .6f, .02f), {w, len * .62f, w * 1.1f}, 22);
    } else
      throw std::runtime_error("unknown ears " + type);
    // The root chosen above, turned from head radii into model units, becomes the joint, so moving
    // an ear's root also moves the point it swings about.
    m.pivots[bone] = m.headCentre + root * b.head.radius;
  }
}

// Order matters: clay.Front measures the clay sculpted so far, so skull, muzzle and jaw come
// before the nose, mouth and eyes, and fur and ears come after, where they cannot shift those
// landmarks. Pivots are converted to model units; the landmarks stay in head radii.
void SculptHead(const Breed& b, DogModel& m, Sculpture& s) {
  Clay& clay = s.head;
  const float W = b.head.width, H = b.head.height, w = b.muzzle.width, y = b.muzzle.y, jowls = b.muzzle.jowls;
  const float tip = .66f + b.muzzle.length;  // centre of the muzzle's rounded end
  auto toBody = [&](vec3 p) { return m.headCentre + p * b.head.radius; };
  clay.bone = kHead;
  clay.Blob({0, .04f, 0}, {.96f * W, .86f * H, .86f}, .1f);
  for (float side : kSides) clay.Blob({side * .4f * W, -.3f, .14f}, vec3(.57f, .48f, .58f) * b.head.cheeks, .18f);
  // Flattening limits the height of a broad muzzle: a width of .5 is squeezed to .7 of its height,
  // while .35 or less is left round.
  clay.Tube({{0, y + .04f, .45f, w * 1.12f}, {0, y + .02f, tip, w * .8f}}, .16f)
      .Flatten({0, 1, 0}, std::min(1.f, .35f / w));
  if (b.head.egg > 0)
    clay.Tube({{0, .16f, .2f, .68f}, {0, -.02f, tip * .62f, .47f}, {0, y + .05f, tip, w * .8f}}, .15f);
  for (float side : kSides) {
    clay.Blob({side * w * .42f, y - .03f - jowls * .05f, tip - .02f}, {w * .64f, .23f + jowls * .06f, w * .82f}, .07f);
    if (jowls > .55f)  // flews that hang down either side of the chin
      clay.Blob({side * w * .8f, y - .08f - jowls * .13f, tip - w * .06f},
                {w * (.32f + jowls * .13f), .15f + jowls * .17f, w * .78f}, .1f);
  }
  clay.bone = kJaw;
  // The jaw ends .06 short of the muzzle's end centre, or .05 beyond it with an underbite.
  clay.Tube({{0, y - .2f, .4f, w * .8f}, {0, y - .26f, tip - (b.muzzle.underbite ? -.05f : .06f), w * .64f}}, .08f)
      .Flatten({0, 1, 0}, std::min(1.f, .26f / (w * .64f)));
  m.pivots[kJaw] = toBody({0, y - .1f, .25f});

  // Back from the jaw, or the skin roll, cheeks and mane below would move with the mouth.
  clay.bone = kHead;
  const float n = b.muzzle.nose;
  m.nose = clay.Front(0, y + .15f) - vec3(0, 0, .025f);
  // The first component is the height of the mouth line, which the tongue reads back as m.mouth.x.
  // Heavy jowls narrow the mouth at the same .55 threshold that adds the flews.
  m.mouth = {y - .02f - n * .08f, w * (jowls > .55f ? .74f : .92f), b.muzzle.smile,
             std::max(.45f, .5f + b.muzzle.length * .95f)};
  m.eye = clay.Front(b.eyes.spacing * W, b.eyes.y);
  s.nose.bone = kHead;
  s.nose.Blob(m.nose + vec3(0, .025f, 0) * n, vec3(.17f, .095f, .115f) * n, .05f);
  s.nose.Blob(m.nose + vec3(0, -.04f, .015f) * n, vec3(.08f, .08f, .085f) * n, .08f * n);
  // Taken below the mouth line; each half of the tongue starts .1 behind this point, inside the
  // jaw, and hangs forward over it. The halves overlap and share the jaw's bone, so the tongue
  // follows the mouth.
  vec3 lip = clay.Front(0, m.mouth.x - .17f);
  s.tongue.bone = kJaw;
  for (float side : kSides)
    s.tongue
        .Tube(Spline({{lip + vec3(side * .04f, .0f, -.1f), .08f},
                      {lip + vec3(side * .055f, -.035f, .0f), .095f},
                      {lip + vec3(side * .018f, -.12f, .04f), .115f}}),
              .012f)
        .Flatten({0, .45f, .9f}, .55f);

  if (b.head.wrinkles > 1) {  // the roll of skin over a flat nose
    std::vector<vec4> path;
    constexpr int kRollPoints = 6;  // across the muzzle from u -1 to 1
    float u = -1;
    // Counting points rather than testing u keeps rounding from dropping the last one. u runs -1,
    // -.6, -.2, .2, .6, 1, and the roll arches from y + .17 at the ends to about y + .36 near the
    // middle, thinning outwards.
    for (int point = 0; point < kRollPoints; ++point, u += .4f)
      path.emplace_back(clay.Front(u * w * .92f, y + .37f - .2f * u * u) - vec3(0, 0, .005f + .04f * u * u),
                        .1f - .025f * u * u);
    clay.Tube(Spline(path, 3), .035f);
  }

  for (float side : kSides) {
    auto at = [&](float x, float py, float z) { return vec3(side * x, py, z); };
    if (float f = b.fur.cheeks; f > 0)  // cones that leave the cheek at a tangent; round tufts read as lumps
      for (vec3 point : {vec3(1.03f, -.26f, .44f), vec3(.97f, -.54f, .38f), vec3(.76f, -.76f, .32f)})
        clay.Tube({{at(point.x * .55f * W, point.y * .55f, .14f), point.z},
                   {at(point.x * (W + f * .13f), point.y * (1 + f * .1f), .06f), .06f}},
                  .025f);
    if (b.fur.style == "silky")  // moustache
      for (int i = 0; i < 2; ++i)
        Lock(clay, at(.24f + i * .18f, y + .02f, tip + .08f - i * .16f), at(.2f + i * .16f, -.36f + i * .06f, .02f),
             at(.02f, -.06f, 0), .25f, .03f);
  }
  if (float f = b.fur.mane; f > 0) {
    clay.Blob({0, -.14f, -.28f}, vec3(1.02f * W, .92f, .72f) * (.85f + .28f * f), .08f);
    for (int ring = 0; ring < 2; ++ring)
      for (int i = 0; i < 12; ++i) {
        // Twelve locks stand 30 degrees apart, and the second ring is turned by half a step, 15
        // degrees, to fill the gaps of the first.
        float a = (i + ring * .5f) * 2 * kPi / 12;
        // Locks above the centre reach less far than those below, .78 against .95 when f is 1.
        vec3 out(std::sin(a) * W, std::cos(a) * (std::cos(a) > 0 ? .62f + .16f * f : .95f), 0),
            root = vec3(0, -.12f, -.04f - ring * .36f) + out * (.6f + .22f * f);
        clay.Tube({{root, .34f + .06f * f},
                   {root + out * (.22f + .08f * f) + vec3(0, -.17f * std::abs(out.x), -.06f), .13f + .1f * f}},
                  .05f);
      }
  }
  if (b.fur.style == "clipped") Pompom(clay, {0, .84f, .02f}, {.76f, .6f, .7f}, 24);
  if (b.fur.style == "silky")  // top-knot
    for (int i = 0; i < 6; ++i) {
      // Six strands, 60 degrees apart, share one root, rise together and then fall outwards.
      vec3 out(std::sin(i * kPi / 3), 0, std::cos(i * kPi / 3));
      clay.Tube(
          Spline(
              {{0, .8f, .15f, .13f}, {vec3(0, 1.2f, .1f) + out * .14f, .19f}, {vec3(0, 1.2f, .06f) + out * .42f, .1f}},
              3),
          .03f);
    }
  // Comes after the other shapes of the head because it changes the head clay's bone.
  SculptEars(b, m, s);
  // m.eye was measured on the positive x side; the sign mirrors it for the left eye.
  for (float side : kSides) m.pivots[side < 0 ? kEyeL : kEyeR] = toBody(m.eye * vec3(side, 1, 1));
}

}  // namespace

Sculpture SculptDog(const Breed& b, DogModel& m) {
  Sculpture s;
  SculptBody(b, m, s);
  SculptHead(b, m, s);
  return s;
}

}  // namespace bake
