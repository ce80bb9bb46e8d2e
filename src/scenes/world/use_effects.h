// What plays over a slot while a guest uses it, one look for each room: bubbles and foam over the baths, z's
// over a bed, crumbs and splashes over a bowl, balls thrown out of the pit, sweat and effort over the
// treadmill. Each look is a few small pictures from the interface's sprite sheet, each moving along a simple
// path of its own (rising, thrown, drifting, bursting, ringing, fluttering) and spawned again when its life
// ends. A look either keeps going for as long as its object is shown (a bath, a bed), or throws a burst at
// each play, which the guest's clip asks for at its moments (a crunch, a dig, a stride on the treadmill),
// and stops once its pieces have flown. The object is the slot's use effect on the world signs' layer,
// placed over the slot each frame; hiding it stops the pieces. In the game the pieces are drawn in the world
// (UseEffectsView), so that a wall in front of the slot hides them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/particle_renderer.h"
#include "engine/render/world_view.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Object;
class RectTransform;
}  // namespace engine

namespace paw::scenes {

// How one kind of piece moves over its life, in canvas units from the effect's middle (y up).
enum class UseMotion {
  kRise,     // floats up `travel.y`, swaying `travel.x` either way; a bubble pops at the top
  kThrown,   // leaves at `travel` (x to a random side) a second and falls back under `gravity`
  kDrift,    // drifts by `travel`, growing and swaying, the way z's float off a sleeper
  kBurst,    // shoots out `travel.x` from the middle along a random side-on angle, pointing outwards
  kRing,     // opens out `travel.x` to one side, growing and fading, mirrored on the other side
  kFlutter,  // falls from `travel.y` above, swinging `travel.x` either way as it turns
};

struct UseEmitter {
  const char* sprite;
  UseMotion motion;
  int count;                                                              // pieces alive at once
  float life;                                                             // seconds
  float size;                                                             // canvas units at full size
  glm::vec2 from;                                                         // where a piece starts
  glm::vec2 spread;                                                       // how far either way from `from` it may start
  glm::vec2 travel;                                                       // what the motion reads
  float gravity = 0;                                                      // canvas units a second², kThrown
  float spin = 0;                                                         // degrees a second either way
  bool pops = false;                                                      // kRise: swells and vanishes at the top
  std::array<uint32_t, 4> tints{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};  // one drawn for each piece
};

struct UseLook {
  std::array<UseEmitter, 2> emitters;
  int emitterCount;
  float burst = 0;  // seconds that a play keeps spawning pieces; 0 spawns them while the effect is shown
};

// The look of room `generatorNo` (1..10); `part` 1 is the restaurant's second effect, the hearts of a full
// dog. Other numbers are clamped.
const UseLook& UseLookOf(int generatorNo, int part = 0);

// Where a piece of the emitter is, how large (a factor of `size`), how turned (degrees) and how opaque, `u`
// (0..1) into its life, for its three draws (-1..1) and its side (-1 or 1).
struct UsePiece {
  glm::vec2 at;
  float scale;
  float turn;
  float alpha;
  bool mirrored;
};
UsePiece PieceAt(const UseEmitter& emitter, float u, std::array<float, 3> draws, float side);

class UseBurst : public engine::Component {
 public:
  // Fills `effect` with the look's pieces (null when the sheet lacks a sprite), each hidden until it spawns.
  static UseBurst& Build(engine::Object& effect, const UseLook& look, uint32_t seed);

  // The pictures, for the frame animation's list of what it shows.
  std::vector<engine::Image*> Images() const;
  // A play of the effect: the pieces that leave from now on lean the way its object was tilted, which is put
  // straight again so that those in flight stay on their paths; a bursting look throws a burst.
  void Burst();
  // The pieces drawn now (for tests).
  int Shown() const;

  // Drawn in the world from now on instead of on the interface, so that a wall in front hides it: its pictures
  // stay off the canvas, and AddParticles hands them to the world's pass.
  void DrawInWorld();
  // Where the effect's middle is in the world, and how many world units a canvas unit of it spans; set as the
  // effect is placed over its slot each frame.
  void PlaceInWorld(glm::vec3 middle, float worldPerUnit);
  // A shown piece as the world draws it: a billboard, and the canvas texture (the sheet's page) of its picture.
  struct WorldPiece {
    engine::Particle particle;
    uint32_t texture = 0;
  };
  // The pieces shown now as billboards facing `camera`, drawn `toCamera` world units nearer to it than the
  // middle (clear of the guest and its room's props); those without a picture are left out.
  void AddParticles(const engine::ViewCamera& camera, float toCamera, std::vector<WorldPiece>& out) const;

 protected:
  void OnEnable() override;
  void Update(float dt) override;

 private:
  struct Piece {
    const UseEmitter* emitter;
    engine::Image* image;
    engine::RectTransform* rect;
    float age;  // seconds; below 0 it has not spawned yet
    bool alive;
    std::array<float, 3> draws;
    float side;
    uint32_t tint;
    int order;   // among the pieces of its kind
    float lean;  // degrees, taken as it left
  };
  void Spawn(Piece& piece);
  float Draw();  // -1..1, from the burst's own generator (the game's stays as the simulation leaves it)
  void Place(const Piece& piece);

  std::vector<Piece> pieces_;
  float burst_ = 0;     // the look's
  float emitting_ = 0;  // seconds that the last burst goes on spawning
  float lean_ = 0;      // degrees, from the last play
  uint32_t state_ = 1;
  glm::vec3 middle_{0};
  float worldPerUnit_ = 0;
};

// The use effects drawn in the world's pass, after the scenery, the guests and the props, tested against their
// depth so that a wall in front of a slot hides its effect: every piece shown, far to near, in one draw call
// for each run of pieces from one page of the interface's sprites (one call, as the sheet is laid out). Lives on
// an object of the game scene, as long as the scene.
class UseEffectsView : public engine::WorldLayer {
 public:
  UseEffectsView();
  ~UseEffectsView() override;
  // Draws `burst` in the world from now on; it must live as long as this.
  void Add(UseBurst& burst);
  void DrawWorld(const engine::WorldPass& pass) override;
  // The pieces drawn last frame.
  size_t Drawn() const { return drawn_; }

 private:
  std::vector<UseBurst*> bursts_;
  std::vector<UseBurst::WorldPiece> pieces_;
  std::vector<engine::Particle> particles_;  // one page's run of the pieces
  size_t drawn_ = 0;
  std::unique_ptr<engine::ParticleRenderer> renderer_;
};

}  // namespace paw::scenes
