/*
 * Owns the objects of each scene and carries out scene changes. Scenes are registered by name,
 * then loaded at once by Load or over several frames by LoadAsync and Step; both paths end in
 * Activate, which destroys the old objects, builds the new scene with wakes held and then releases
 * them. Destroyed objects and replaced scenes keep their memory until Collect, which has to run
 * when no scene code is still on the stack.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace engine {

Scene::Scene(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

Scene::~Scene() = default;

Object& Scene::CreateObject(std::string name, Object* parent) {
  objects_.push_back(std::make_unique<Object>(*this, std::move(name)));
  Object& object = *objects_.back();
  // A destroyed parent counts as none, and the object becomes a root of this scene.
  if (parent && !parent->destroyed_) {
    if (parent->scene_ != this) {
      // The object belongs with its parent.
      parent->scene_->objects_.push_back(std::move(objects_.back()));
      objects_.pop_back();
      object.scene_ = parent->scene_;
    }
    object.parent_ = parent;
    parent->children_.push_back(&object);
    // Taken over before any component is added, so components attached under an inactive parent do
    // not wake.
    object.activeInHierarchy_ = parent->activeInHierarchy_;
  } else {
    AddRoot(object);
  }
  return object;
}

Object* Scene::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view name = path.substr(0, slash);
  for (Object* root : roots_) {
    if (root->Name() != name) continue;
    if (slash == std::string_view::npos) return root;
    // Unlike Object::Find below the root, a failed path moves on to the next root with the same
    // name.
    if (Object* found = root->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void Scene::AddRoot(Object& object, int index) {
  // The default of -1, like any index out of range, appends.
  if (index < 0 || index > static_cast<int>(roots_.size())) index = static_cast<int>(roots_.size());
  roots_.insert(roots_.begin() + index, &object);
}

void Scene::RemoveRoot(Object& object) {
  auto it = std::find(roots_.begin(), roots_.end(), &object);
  if (it != roots_.end()) roots_.erase(it);
}

void Scene::Collect() {
  if (!hasDead_) return;
  hasDead_ = false;
  for (auto& o : objects_) {
    // Components of a destroyed object go with it in the sweep below. DestroyTree marks every
    // descendant, so one flat pass frees whole subtrees.
    if (o->destroyed_) continue;
    auto& cs = o->components_;
    cs.erase(std::remove_if(cs.begin(), cs.end(), [](const std::unique_ptr<Component>& c) { return c->destroyed_; }),
             cs.end());
  }
  objects_.erase(
      std::remove_if(objects_.begin(), objects_.end(), [](const std::unique_ptr<Object>& o) { return o->destroyed_; }),
      objects_.end());
}

void Scene::DestroyAll() {
  // Copy: destroying a root takes it out of roots_.
  std::vector<Object*> roots = roots_;
  // A root already destroyed by an earlier one's callback is still in the copy; its memory is
  // valid until Collect, and Destroy returns early for it.
  for (Object* root : roots) Destroy(*root);
}

void DontDestroyOnLoad(Object& object) {
  Object* root = &object;
  while (root->Parent()) root = root->Parent();
  Scene& persistent = root->GetWorld().Scenes().Persistent();
  if (root->scene_ == &persistent) return;
  Scene* from = root->scene_;
  // Only the list entries and owning scene change here; parent links, active flags and addresses
  // stay as they are, so nothing is disabled or woken by the move.
  from->RemoveRoot(*root);
  std::vector<Object*> subtree{root};
  for (size_t i = 0; i < subtree.size(); ++i) {
    for (Object* child : subtree[i]->Children()) subtree.push_back(child);
  }
  for (Object* o : subtree) {
    auto it = std::find_if(from->objects_.begin(), from->objects_.end(),
                           [o](const std::unique_ptr<Object>& p) { return p.get() == o; });
    persistent.objects_.push_back(std::move(*it));
    from->objects_.erase(it);
    o->scene_ = &persistent;
    o->dontDestroyOnLoad_ = true;
  }
  persistent.AddRoot(*root);
}

void SceneManager::Register(std::string name, SceneBuilder build, ScenePreparer prepare) {
  for (auto& entry : entries_) {
    if (entry.name == name) {
      // Replaced in place, so the entry a background load points to stays valid and uses the new
      // functions from then on.
      entry.build = std::move(build);
      entry.prepare = std::move(prepare);
      return;
    }
  }
  entries_.push_back({std::move(name), std::move(build), std::move(prepare)});
}

SceneManager::SceneManager(World& world)
    : world_(&world), persistent_(std::make_unique<Scene>(world, "DontDestroyOnLoad")) {}

bool SceneManager::IsRegistered(std::string_view name) const { return FindEntry(name) != nullptr; }

const SceneManager::Entry* SceneManager::FindEntry(std::string_view name) const {
  for (const auto& entry : entries_) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

bool SceneManager::Load(std::string_view name) {
  const Entry* entry = FindEntry(name);
  if (!entry) return false;
  Activate(*entry);
  return true;
}

SceneLoad* SceneManager::LoadAsync(std::string_view name) {
  const Entry* entry = FindEntry(name);
  if (!entry) return nullptr;
  // Replaces the record of any earlier load, which frees it and drops that load if it was
  // unfinished. An unknown name returns above and leaves it running.
  load_ = std::make_unique<SceneLoad>();
  load_->name = entry->name;
  loadEntry_ = entry;
  loadPrepared_ = false;
  return load_.get();
}

void SceneManager::Step() {
  if (!load_ || load_->isDone) return;
  if (!loadPrepared_) {
    float done = loadEntry_->prepare ? std::clamp(loadEntry_->prepare(), 0.0f, 1.0f) : 1.0f;
    // A preparer that reports 0.5 shows as 0.45. Without one the scene counts as prepared on the
    // first step and can activate in that same call.
    load_->progress = kHeldProgress * done;
    loadPrepared_ = done >= 1.0f;
  }
  if (loadPrepared_ && load_->allowActivation) {
    load_->progress = 1;
    // Marked done before Activate, because a callback or builder may call LoadAsync and replace
    // load_; writing afterwards would mark the new load instead.
    load_->isDone = true;
    Activate(*loadEntry_);
  }
}

void SceneManager::Activate(const Entry& entry) {
  if (active_) {
    active_->DestroyAll();
    // The old scene may be on the stack (a component of it asked for the change): free it at the end
    // of the frame.
    retired_.push_back(std::move(active_));
  }
  // Set before the build, so Active() already returns the new scene inside the builder and in the
  // wakes that follow.
  active_ = std::make_unique<Scene>(*world_, entry.name);
  world_->HoldWakes();
  entry.build(*active_);
  world_->ReleaseWakes();
}

void SceneManager::Collect() {
  if (persistent_) persistent_->Collect();
  if (active_) active_->Collect();
  // The objects of these scenes were destroyed in Activate, so only memory is released here.
  retired_.clear();
}

void SceneManager::Shutdown() {
  // Active objects go first, while the persistent ones they may use still exist. Collect then
  // frees both sets before the active scene itself is dropped.
  if (active_) active_->DestroyAll();
  if (persistent_) persistent_->DestroyAll();
  Collect();
  active_.reset();
}

}  // namespace engine
