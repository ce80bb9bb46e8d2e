/*
 * Checks which callbacks components receive, and in what order, while their objects are made,
 * switched on and off, moved in the hierarchy and destroyed. Probe adds a line to a shared log for
 * most callbacks, and the tests compare that log after each step. Awake, OnEnable, OnDisable and
 * OnDestroy show in it as soon as the causing call returns, unless a scene is still being built,
 * whereas Start and Update need a frame to run. Other tests cover paths, sibling order, world
 * placement and application events.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/world_fixture.h"

namespace engine::testing {
namespace {

// Records every callback as "name:Event" in one shared log.
class Probe : public Component {
 public:
  // The log must outlive the component, because OnDestroy still writes to it.
  Probe(std::vector<std::string>& log, std::string name) : log_(&log), name_(std::move(name)) {}
  Probe* peer = nullptr;  // wired by a builder; must be set before Awake
  bool sawPeerInAwake = false;
  int updates = 0;
  int* updatesOut = nullptr;  // outlives the component

 protected:
  void Awake() override {
    Log("Awake");
    sawPeerInAwake = peer != nullptr;
  }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  // Counted and not logged, so the expected logs do not depend on how many frames a test runs.
  void Update(float) override {
    ++updates;
    if (updatesOut) ++*updatesOut;
  }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }

 private:
  void Log(const char* what) { log_->push_back(name_ + ":" + what); }
  std::vector<std::string>* log_;
  std::string name_;
};

using Log = std::vector<std::string>;

class LifecycleTest : public WorldTest {};

TEST_F(LifecycleTest, AwakeThenEnableAtOnceStartBeforeFirstUpdate) {
  Object& o = ActiveScene().CreateObject("a");
  Probe& p = o.AddComponent<Probe>(log, "a");
  // No frame has run yet: on an active object, AddComponent has made both calls by the time it
  // returns.
  EXPECT_EQ(log, (Log{"a:Awake", "a:OnEnable"}));
  EXPECT_EQ(p.updates, 0);
  Frames(1);
  EXPECT_EQ(log, (Log{"a:Awake", "a:OnEnable", "a:Start"}));
  EXPECT_EQ(p.updates, 1);
}

TEST_F(LifecycleTest, SceneObjectsAreWiredBeforeAnyWakes) {
  world->Scenes().Register("Wired", [this](Scene& scene) {
    Probe& first = scene.CreateObject("first").AddComponent<Probe>(log, "first");
    Probe& second = scene.CreateObject("second").AddComponent<Probe>(log, "second");
    // The first probe can be given its peer only once the second exists, after AddComponent has
    // returned. Had it woken inside AddComponent, its Awake would have seen null.
    first.peer = &second;
    second.peer = &first;
    EXPECT_TRUE(log.empty()) << "nothing wakes while the builder runs";
  });
  ASSERT_TRUE(world->Scenes().Load("Wired"));
  // Objects wake in the order they were made, and each is enabled before the next one wakes.
  EXPECT_EQ(log, (Log{"first:Awake", "first:OnEnable", "second:Awake", "second:OnEnable"}));
  auto* first = world->Scenes().Active()->Find("first")->GetComponent<Probe>();
  EXPECT_TRUE(first->sawPeerInAwake);
}

TEST_F(LifecycleTest, InactiveParentHoldsBackWakeAndCostsNoUpdates) {
  Object& parent = ActiveScene().CreateObject("parent");
  parent.SetActive(false);
  Object& child = ActiveScene().CreateObject("child", &parent);
  Probe& p = child.AddComponent<Probe>(log, "child");
  // ActiveSelf is the child's own switch, and ActiveInHierarchy also takes in its parents. Only
  // the second decides whether the component wakes.
  EXPECT_TRUE(child.ActiveSelf());
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_TRUE(log.empty());
  size_t listed = world->UpdateListSize();
  Frames(3);
  EXPECT_EQ(p.updates, 0);
  EXPECT_EQ(world->UpdateListSize(), listed);

  parent.SetActive(true);
  EXPECT_EQ(log, (Log{"child:Awake", "child:OnEnable"}));
  // Switched off again before any frame has run, so the first enabling passes without a Start.
  parent.SetActive(false);
  EXPECT_EQ(log.back(), "child:OnDisable");
  parent.SetActive(true);
  Frames(1);
  // Awake once; Start once, only in the frame after it was enabled.
  EXPECT_EQ(log, (Log{"child:Awake", "child:OnEnable", "child:OnDisable", "child:OnEnable", "child:Start"}));
  EXPECT_EQ(p.updates, 1);
}

TEST_F(LifecycleTest, DisabledComponentWakesButIsNotEnabledOrUpdated) {
  Object& o = ActiveScene().CreateObject("o");
  // The object is off while the probe is added, which leaves time to disable it before it could
  // wake and be enabled.
  o.SetActive(false);
  Probe& p = o.AddComponent<Probe>(log, "p");
  p.SetEnabled(false);
  o.SetActive(true);
  Frames(2);
  // Awake follows the object's state alone, while OnEnable, Start and Update also need the
  // component to be enabled.
  EXPECT_EQ(log, (Log{"p:Awake"}));
  EXPECT_EQ(p.updates, 0);
  p.SetEnabled(true);
  Frames(1);
  EXPECT_EQ(log, (Log{"p:Awake", "p:OnEnable", "p:Start"}));
}

TEST_F(LifecycleTest, DestroyDisablesThenDestroysAndFreesAtFrameEnd) {
  Object& parent = ActiveScene().CreateObject("parent");
  parent.AddComponent<Probe>(log, "parent");
  ActiveScene().CreateObject("child", &parent).AddComponent<Probe>(log, "child");
  // Drops the lines from waking, so that exactly four remain to be counted at the end.
  log.clear();
  Destroy(parent);
  EXPECT_EQ(log, (Log{"parent:OnDisable", "parent:OnDestroy", "child:OnDisable", "child:OnDestroy"}));
  // The reference may still be read here, and passed to Destroy again, because the object is freed
  // only at the end of the frame. After Frames it must not be touched.
  EXPECT_TRUE(parent.IsDestroyed());
  EXPECT_EQ(ActiveScene().Find("parent"), nullptr);
  Destroy(parent);  // twice is harmless
  Frames(2);
  EXPECT_EQ(log.size(), 4u);
}

// A component that destroys another in its Update and deactivates itself.
class Saboteur : public Component {
 public:
  Object* victim = nullptr;

 protected:
  void Update(float) override {
    if (victim) Destroy(*victim);
    // Cleared so that a later Update cannot reach an object that has been freed.
    victim = nullptr;
    GetObject().SetActive(false);
  }
};

TEST_F(LifecycleTest, ChangesDuringUpdateAreSafe) {
  Object& saboteur = ActiveScene().CreateObject("saboteur");
  Object& victim = ActiveScene().CreateObject("victim");
  Saboteur& s = saboteur.AddComponent<Saboteur>();
  int victimUpdates = 0;
  // The count lives in the test because the probe is freed with its object, and its own counter
  // could not be read afterwards.
  victim.AddComponent<Probe>(log, "victim").updatesOut = &victimUpdates;
  s.victim = &victim;
  // The saboteur was made first and updates first, so the victim is destroyed before its turn
  // comes. The update pass has to cope with a component leaving the list, and with the running one
  // switching itself off, while it walks that list.
  Frames(1);
  EXPECT_EQ(victimUpdates, 0) << "destroyed earlier in the same frame's update pass";
  EXPECT_FALSE(saboteur.ActiveSelf());
  Frames(2);
  EXPECT_EQ(world->UpdateListSize(), 0u);
}

TEST_F(LifecycleTest, HierarchyPathsAndSiblingOrder) {
  Scene& s = ActiveScene();
  Object& canvas = s.CreateObject("Canvas");
  Object& panel = s.CreateObject("Panel", &canvas);
  Object& a = s.CreateObject("A", &panel);
  Object& b = s.CreateObject("B", &panel);
  EXPECT_EQ(s.Find("Canvas/Panel/B"), &b);
  // A scene path begins with the name of a root object, but a path given to an object begins with
  // its child, so "Canvas" is left out here.
  EXPECT_EQ(canvas.Find("Panel/A"), &a);
  EXPECT_EQ(s.Find("Canvas/Nope"), nullptr);
  b.SetAsFirstSibling();
  EXPECT_EQ(panel.Child(0), &b);
  EXPECT_EQ(a.SiblingIndex(), 1);
  // A is a child of Panel, so accepting this would make a loop in the hierarchy. The call leaves
  // the old parent in place.
  panel.SetParent(&a);  // into its own subtree: refused
  EXPECT_EQ(panel.Parent(), &canvas);
}

TEST_F(LifecycleTest, ReparentKeepsWorldPlacement) {
  Scene& s = ActiveScene();
  Object& parent = s.CreateObject("parent");
  parent.GetTransform().SetLocalPosition({10, 0, 0});
  parent.GetTransform().SetLocalEulerAngles({0, 90, 0});
  parent.GetTransform().SetLocalScale(glm::vec3(2));
  Object& o = s.CreateObject("o");
  o.GetTransform().SetPosition({1, 2, 3});
  // The local values are worked out anew to hold the world ones. Under a parent scaled by 2 the
  // local scale becomes 0.5, and the height of 2 becomes a local 1, which the turn about the y
  // axis does not alter.
  o.SetParent(&parent);
  glm::vec3 p = o.GetTransform().Position();
  EXPECT_NEAR(p.x, 1, 1e-4);
  EXPECT_NEAR(p.y, 2, 1e-4);
  EXPECT_NEAR(p.z, 3, 1e-4);
  EXPECT_NEAR(o.GetTransform().LossyScale().x, 1, 1e-5);
}

TEST_F(LifecycleTest, GetComponentsInChildrenSkipsInactiveUnlessAsked) {
  Scene& s = ActiveScene();
  Object& root = s.CreateObject("root");
  s.CreateObject("on", &root).AddComponent<Probe>(log, "on");
  Object& off = s.CreateObject("off", &root);
  off.AddComponent<Probe>(log, "off");
  off.SetActive(false);
  EXPECT_EQ(root.GetComponentsInChildren<Probe>().size(), 1u);
  EXPECT_EQ(root.GetComponentsInChildren<Probe>(true).size(), 2u);
  // The root has no Probe, so the one found is on the object itself: the search starts there, and
  // being inactive does not hide it.
  EXPECT_NE(off.GetComponentInParent<Probe>(), nullptr);
}

class PauseListener : public Component {
 public:
  std::vector<std::string> events;
  void OnApplicationPause(bool paused) override { events.push_back(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { events.push_back("quit"); }
};

TEST_F(LifecycleTest, ApplicationEventsReachEnabledComponents) {
  auto& on = ActiveScene().CreateObject("on").AddComponent<PauseListener>();
  Object& hidden = ActiveScene().CreateObject("hidden");
  auto& off = hidden.AddComponent<PauseListener>();
  // This listener had been enabled before, so the events are kept from it by its present state and
  // not because it never woke.
  hidden.SetActive(false);
  world->ApplicationPause(true);
  world->ApplicationPause(false);
  world->ApplicationQuit();
  EXPECT_EQ(on.events, (std::vector<std::string>{"pause", "resume", "quit"}));
  EXPECT_TRUE(off.events.empty());
}

}  // namespace
}  // namespace engine::testing
