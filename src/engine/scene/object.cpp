/*
 * Keeps the object tree consistent while objects are activated, moved and destroyed, and reports
 * each change to the World as Wake, Disable or Kill. An object is active in the hierarchy when its
 * own flag and its parent's hierarchy flag are both set, so changes are pushed from parent to
 * child. Each object stands in exactly one sibling list while alive, either its parent's children
 * or its scene's roots. Destroying only marks and detaches; Scene::Collect frees the memory later.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {

Object::Object(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(std::make_unique<Transform>(*this)) {}

Object::~Object() = default;

World& Object::GetWorld() const { return scene_->GetWorld(); }

void Object::AdoptTransform(std::unique_ptr<Transform> transform) {
  // Copied before the move below, which deletes the old transform and its values with it.
  transform->localPosition_ = transform_->localPosition_;
  transform->localRotation_ = transform_->localRotation_;
  transform->localScale_ = transform_->localScale_;
  transform_ = std::move(transform);
  transform_->MarkDirty();
}

void Object::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  // The owner is set and the component stored before Wake, so code run by the wake can already
  // reach the object and find the component on it.
  c.object_ = this;
  components_.push_back(std::move(component));
  if (activeInHierarchy_) GetWorld().Wake(c);
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  activeSelf_ = active;
  UpdateActiveInHierarchy();
}

void Object::UpdateActiveInHierarchy() {
  bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_) && !destroyed_;
  // An unchanged flag ends the walk here. A child with activeSelf_ false stays inactive when its
  // parent is switched on, so nothing below it is visited.
  if (now == activeInHierarchy_) return;
  // Written before the loops because each child reads its parent's flag when it works out its own.
  activeInHierarchy_ = now;
  World& world = GetWorld();
  // Indexes, not iterators: a callback may add components or children. A callback that flips this
  // object back has already brought the rest up to date, so the walk stops.
  for (size_t i = 0; i < components_.size() && activeInHierarchy_ == now; ++i) {
    Component& c = *components_[i];
    if (c.destroyed_) continue;
    if (now) {
      world.Wake(c);
    } else {
      world.Disable(c);
    }
  }
  for (size_t i = 0; i < children_.size() && activeInHierarchy_ == now; ++i) children_[i]->UpdateActiveInHierarchy();
}

void Object::SetParent(Object* parent, bool worldPositionStays) {
  if (parent == parent_ || destroyed_) return;
  if (parent && (parent == this || parent->IsChildOf(*this))) return;
  // World values are read while the old parent is still linked, since they are computed through
  // the parent chain. Detaching must also come before the scene changes, because a root is removed
  // from the list of the scene it is in.
  glm::vec3 position = transform_->Position();
  glm::quat rotation = transform_->Rotation();
  glm::vec3 scale = transform_->LossyScale();
  DetachFromParent();
  if (parent && parent->scene_ != scene_) {
    // Reparenting across scenes moves the subtree into the parent's scene.
    Scene* from = scene_;
    std::vector<Object*> subtree{this};
    // The list grows while it is walked, so it ends up holding every descendant, parents before
    // children.
    for (size_t i = 0; i < subtree.size(); ++i) {
      for (Object* child : subtree[i]->children_) subtree.push_back(child);
    }
    for (Object* o : subtree) {
      auto it = std::find_if(from->objects_.begin(), from->objects_.end(),
                             [o](const std::unique_ptr<Object>& p) { return p.get() == o; });
      // Ownership moves but the object stays at its address, so parent and child pointers remain
      // valid. The emptied slot is then erased.
      parent->scene_->objects_.push_back(std::move(*it));
      from->objects_.erase(it);
      o->scene_ = parent->scene_;
    }
  }
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(this);
  } else {
    scene_->AddRoot(*this);
  }
  if (worldPositionStays) {
    transform_->SetPosition(position);
    transform_->SetRotation(rotation);
    glm::vec3 parentScale = parent ? parent->transform_->LossyScale() : glm::vec3(1.0f);
    // Dividing by the size and multiplying by the sign keeps mirrored parents right: world scale 6
    // under parent scale -2 gives 6 / 2 * -1 = -3. A parent axis of 0 yields 0 rather than a
    // division by zero.
    transform_->SetLocalScale(scale / glm::max(glm::abs(parentScale), glm::vec3(1e-12f)) * glm::sign(parentScale));
  }
  // The parent changed even when the local values came out the same.
  transform_->MarkDirty();
  UpdateActiveInHierarchy();
}

void Object::DetachFromParent() {
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_ = nullptr;
  } else {
    scene_->RemoveRoot(*this);
  }
}

int Object::SiblingIndex() const {
  const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  // Taken out first, so the index counts positions among the other siblings: moving A to 1 in A,
  // B, C gives B, A, C. SetAsLastSibling passes the full count, one too many after the erase, and
  // relies on the clamp.
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

void Object::SetAsLastSibling() {
  const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  SetSiblingIndex(static_cast<int>(siblings.size()));
}

bool Object::IsChildOf(const Object& ancestor) const {
  for (const Object* o = parent_; o; o = o->parent_) {
    if (o == &ancestor) return true;
  }
  return false;
}

// Follows one name per level and takes the first child that matches, without trying a later
// sibling of the same name if the rest of the path fails. An empty path returns this object.
Object* Object::Find(std::string_view path) const {
  const Object* at = this;
  while (!path.empty() && at) {
    size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    const Object* next = nullptr;
    for (Object* child : at->children_) {
      if (child->name_ == name) {
        next = child;
        break;
      }
    }
    at = next;
  }
  return const_cast<Object*>(at);
}

void Object::DestroyTree() {
  // Set first so that SetActive, SetParent or Destroy called on this object from a callback
  // returns at once.
  destroyed_ = true;
  World& world = GetWorld();
  for (size_t i = 0; i < components_.size(); ++i) world.Kill(*components_[i]);
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->DestroyTree();
  activeInHierarchy_ = false;
  if (pendingTweens > 0) world.Tweens().KillOwnedBy(*this);
}

void Destroy(Object& object) {
  if (object.destroyed_) return;
  object.DestroyTree();
  // Detached only after the tree is killed, so the parent link still holds during the callbacks.
  // Descendants stay linked to each other, as they are freed together.
  object.DetachFromParent();
  object.scene_->hasDead_ = true;
}

void Destroy(Component& component) {
  if (component.destroyed_) return;
  component.GetWorld().Kill(component);
  // The component stays in its object's list, skipped by GetComponent, until Collect sees this
  // flag.
  component.object_->scene_->hasDead_ = true;
}

}  // namespace engine
