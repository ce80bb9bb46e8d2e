// Object: a named node of a scene with a transform, children in sibling order and owned components.
// Its Scene owns it; Destroy takes it out of the game at once (disable, destroy callbacks, detach) and
// frees its memory at the end of the frame, so pointers held on the stack stay valid until then.
// Routines owned by its components and tweens that target it die with it.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class Scene;
class World;

// A layer is one of 32; a mask has the bit (1 << layer) set for each layer it includes.
constexpr int kLayerCount = 32;
constexpr uint32_t kAllLayers = 0xffffffffu;
constexpr uint32_t LayerBit(int layer) { return 1u << layer; }

class Object {
 public:
  Object(Scene& scene, std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Enables and disables the components below within this call (waking those that never woke).
  void SetActive(bool active);

  Transform& GetTransform() const { return *transform_; }
  // Replaces the plain transform by a derived one (the canvas's rectangles), keeping the local values.
  // Call it while building the object, before anything holds the old transform.
  template <class T>
  T& ReplaceTransform() {
    static_assert(std::is_base_of_v<Transform, T>);
    auto replacement = std::make_unique<T>(*this);
    T& result = *replacement;
    AdoptTransform(std::move(replacement));
    return result;
  }

  Scene& GetScene() const { return *scene_; }
  World& GetWorld() const;

  Object* Parent() const { return parent_; }
  // With worldPositionStays the object keeps its world position, rotation and scale. A null parent
  // makes it a root of its scene. Setting a parent inside its own subtree is refused.
  void SetParent(Object* parent, bool worldPositionStays = true);
  std::span<Object* const> Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Object* Child(int index) const { return children_[index]; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Object& ancestor) const;

  // A descendant by a path of names separated by '/', such as "Panel/Title"; null when absent.
  Object* Find(std::string_view path) const;

  // Adds a component. It wakes (and is enabled) at once when this object is active in the hierarchy,
  // unless the world is holding wakes while a scene or a prefab is built.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *component;
    Attach(std::move(component));
    return result;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->destroyed_) return typed;
    }
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Object* child : children_) {
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  // Appends the components of type T on this object and its descendants, depth first in sibling order.
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
      if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->destroyed_) out.push_back(typed);
    }
    for (Object* child : children_) child->GetComponentsInChildren(out, includeInactive);
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    GetComponentsInChildren(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_) {
      if (T* found = o->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  std::span<const std::unique_ptr<Component>> Components() const { return components_; }

  // True once Destroy was called; the memory lives until the end of the frame.
  bool IsDestroyed() const { return destroyed_; }

 private:
  friend class Component;
  friend class Scene;
  friend class SceneManager;
  friend class World;
  friend class Transform;
  friend void Destroy(Object& object);
  friend void Destroy(Component& component);
  friend void DontDestroyOnLoad(Object& object);

  void Attach(std::unique_ptr<Component> component);
  void AdoptTransform(std::unique_ptr<Transform> transform);
  void UpdateActiveInHierarchy();
  void DestroyTree();
  void DetachFromParent();

  Scene* scene_;
  std::string name_;
  std::string tag_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  bool dontDestroyOnLoad_ = false;
  std::unique_ptr<Transform> transform_;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;

 public:
  // How many live tweens target this object; the tween system keeps it so that destroying an object
  // with none pending costs nothing.
  int32_t pendingTweens = 0;
};

// Destroys the object with its subtree, or one component. Safe to call twice.
void Destroy(Object& object);
void Destroy(Component& component);

}  // namespace engine
