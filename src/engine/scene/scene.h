// Scene: one set of objects built together by a builder function and woken together. A scene lives
// from its activation until the next scene replaces it; objects marked "don't destroy on load" move to
// the world's persistent scene and outlive the change.
//
// SceneManager: knows the scenes by name and switches between them. A background load prepares the
// next scene over several frames (its progress runs 0..0.9), waits at 0.9 while activation is held
// back, then on activation destroys the old scene's objects, builds the new one and wakes it (1.0).
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

class World;

class Scene {
 public:
  Scene(World& world, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  World& GetWorld() const { return *world_; }

  // Creates an active object, a root or the last child of parent. Its components wake when the world
  // is not holding wakes; a scene's builder runs with wakes held, so every object is wired first.
  Object& CreateObject(std::string name, Object* parent = nullptr);
  // The roots in sibling order.
  std::span<Object* const> Roots() const { return roots_; }
  // An object by a path of names from a root, such as "Canvas/Panel/Title"; null when absent.
  Object* Find(std::string_view path) const;
  // Every live object, in creation order.
  template <class F>
  void ForEachObject(F&& f) const {
    for (const auto& o : objects_) {
      if (!o->destroyed_) f(*o);
    }
  }

 private:
  friend class Object;
  friend class SceneManager;
  friend class World;
  friend void Destroy(Object& object);
  friend void Destroy(Component& component);
  friend void DontDestroyOnLoad(Object& object);

  void AddRoot(Object& object, int index = -1);
  void RemoveRoot(Object& object);
  // Frees the objects destroyed this frame.
  void Collect();
  void DestroyAll();

  World* world_;
  std::string name_;
  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Object*> roots_;
  bool hasDead_ = false;
};

// Moves a root object (with its subtree) to the persistent scene, so it survives scene changes. A
// child is moved with its root.
void DontDestroyOnLoad(Object& object);

// Builds a scene's objects and wires them. It runs with wakes held; the scene wakes after it returns.
using SceneBuilder = std::function<void(Scene&)>;
// Prepares a scene ahead of activation, one slice a frame; returns the fraction done in 0..1. Optional.
using ScenePreparer = std::function<float()>;

// A background load in progress; the manager owns it and keeps it until the next load starts.
struct SceneLoad {
  std::string name;
  float progress = 0;           // 0..0.9 while preparing, 0.9 while held, 1 when active
  bool allowActivation = true;  // set false to hold the scene at 0.9
  bool isDone = false;
};

class SceneManager {
 public:
  // The progress at which a prepared scene waits for activation.
  static constexpr float kHeldProgress = 0.9f;

  explicit SceneManager(World& world);

  void Register(std::string name, SceneBuilder build, ScenePreparer prepare = nullptr);
  bool IsRegistered(std::string_view name) const;

  // Replaces the active scene at once. Returns false for an unknown name.
  bool Load(std::string_view name);
  // Starts preparing the scene in the background; the frame driver steps it. Null for an unknown name.
  SceneLoad* LoadAsync(std::string_view name);

  // The active scene, or null before the first load.
  Scene* Active() const { return active_.get(); }
  // Holds the objects that outlive scene changes.
  Scene& Persistent() { return *persistent_; }

  // Steps the background load, once a frame.
  void Step();
  // Frees destroyed objects in every scene, once a frame after all updates.
  void Collect();
  // Destroys every object, the persistent ones too, as the world ends.
  void Shutdown();

 private:
  friend class World;
  struct Entry {
    std::string name;
    SceneBuilder build;
    ScenePreparer prepare;
  };
  const Entry* FindEntry(std::string_view name) const;
  void Activate(const Entry& entry);

  World* world_;
  std::deque<Entry> entries_;  // a deque keeps loadEntry_ valid when scenes are registered
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> active_;
  std::vector<std::unique_ptr<Scene>> retired_;
  std::unique_ptr<SceneLoad> load_;
  const Entry* loadEntry_ = nullptr;
  bool loadPrepared_ = false;
};

}  // namespace engine
