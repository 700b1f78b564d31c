/*
 * Exercises the object world: callback order, activation, weak handles, lookups, transforms,
 * delayed work and events. The scene tests build a World, create objects in its scene and advance
 * time with Tick, because Start, the updates, destruction and delayed calls happen there and not
 * at the moment of the request. Recorder components append tagged callback names to a log owned by
 * the test, which is compared with an exact sequence and cleared between phases.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

struct Recorder : Component {
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void Put(const char* what) {
        // The log is null until AddRecorder sets it, so callbacks that run before that are dropped
        // instead of crashing.
        if (log) log->push_back(tag + ":" + what);
    }
    void Awake() override { Put("Awake"); }
    void OnEnable() override { Put("OnEnable"); }
    void Start() override { Put("Start"); }
    void FixedUpdate() override { Put("FixedUpdate"); }
    void Update() override { Put("Update"); }
    void LateUpdate() override { Put("LateUpdate"); }
    void OnDisable() override { Put("OnDisable"); }
    void OnDestroy() override { Put("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Put(paused ? "Pause" : "Resume"); }
};

struct Marker : Component {};
// Does not derive from Component, so lookups and handles through it have to work from an interface
// pointer alone.
struct ISpeaker {
    virtual ~ISpeaker() = default;
    virtual int Say() = 0;
};
struct Speaker : Component, ISpeaker {
    int Say() override { return 7; }
};

Recorder& AddRecorder(GameObject& o, std::vector<std::string>& log, std::string tag) {
    auto& r = o.AddComponent<Recorder>();
    (void)r;
    // Set after creation; tests that need Awake logged create the object inactive first.
    r.log = &log;
    r.tag = std::move(tag);
    return r;
}

} // namespace

TEST(Scene, LifecycleOrderOverFrames) {
    std::vector<std::string> log; // outlives the world: components log while it is torn down
    World world;
    GameObject& o = world.GetScene().CreateObject("A");
    o.SetActive(false);
    AddRecorder(o, log, "a");
    EXPECT_TRUE(log.empty()); // inactive: not awake yet
    o.SetActive(true);
    // Activation runs Awake and OnEnable at once; Start waits for the next tick.
    EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    log.clear();
    world.Tick(0.02f); // exactly one physics step
    EXPECT_EQ(log, (std::vector<std::string>{"a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
    log.clear();
    world.Tick(0.005f); // no physics step this frame
    EXPECT_EQ(log, (std::vector<std::string>{"a:Update", "a:LateUpdate"}));
    log.clear();
    world.SetPaused(true);
    world.SetPaused(false);
    world.GetScene().Destroy(o);
    EXPECT_EQ(log, (std::vector<std::string>{"a:Pause", "a:Resume"})); // destruction waits for the frame end
    log.clear();
    world.Tick(0.005f);
    // The object marked for destruction still gets its full last frame, and OnDisable comes before
    // OnDestroy.
    EXPECT_EQ(log, (std::vector<std::string>{"a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
}

TEST(Scene, DeactivationDisablesChildrenAndRaisesHook) {
    std::vector<std::string> log; // outlives the world: components log while it is torn down
    World world;
    Scene& scene = world.GetScene();
    GameObject& parent = scene.CreateObject("P");
    GameObject& child = scene.CreateObject("C", &parent.GetTransform());
    auto& rec = AddRecorder(child, log, "c");
    // The lambda holds its own share of the counter. Locals declared after the world are destroyed
    // before it, so a hook raised during teardown would write to a dead variable if it captured a
    // plain local by reference.
    auto hooksPtr = std::make_shared<int>(0);
    int& hooks = *hooksPtr;
    rec.OnDeactivatedOrDestroyed.Subscribe([hooksPtr] { ++*hooksPtr; });
    // Gets Awake, OnEnable and Start out of the way, so that after the clear the log shows just
    // the effects of switching the parent.
    world.Tick(0.01f);
    log.clear();
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    // Switching off the parent leaves the child's own flag alone, which is why reactivating the
    // parent is enough to bring the child back.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_EQ(log, (std::vector<std::string>{"c:OnDisable"}));
    EXPECT_EQ(hooks, 1);
    world.Tick(0.01f);
    EXPECT_EQ(log.size(), 1u); // no updates while inactive
    parent.SetActive(true);
    world.Tick(0.01f);
    // Start is not repeated after reactivation. FixedUpdate is absent because, with a physics step
    // per 0.02 of time, ticks of 0.01 make it due in the second tick, while the child was
    // inactive.
    EXPECT_EQ(log, (std::vector<std::string>{"c:OnDisable", "c:OnEnable", "c:Update", "c:LateUpdate"}));
}

TEST(Scene, WeakHandlesReadAsNoneAfterDestruction) {
    World world;
    Scene& scene = world.GetScene();
    GameObject& o = scene.CreateObject("Box");
    auto& marker = o.AddComponent<Marker>();
    auto& speaker = o.AddComponent<Speaker>();
    Ref<GameObject> objRef = &o;
    Ref<Marker> compRef = &marker;
    // The explicit cast hands over the interface pointer, which can differ in address from the
    // component itself; the handle must still go empty with its owner.
    Ref<ISpeaker> ifaceRef = static_cast<ISpeaker*>(&speaker);
    Ref<Transform> transformRef = &o.GetTransform();
    EXPECT_EQ(ifaceRef->Say(), 7);
    scene.Destroy(o);
    EXPECT_TRUE(objRef); // still there until the end of the frame
    world.Tick(0.01f);
    EXPECT_FALSE(objRef);
    EXPECT_FALSE(compRef);
    EXPECT_FALSE(ifaceRef);
    EXPECT_FALSE(transformRef);
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST(Scene, ComponentLookupsInHierarchyOrder) {
    World world;
    Scene& scene = world.GetScene();
    GameObject& root = scene.CreateObject("Root");
    GameObject& a = scene.CreateObject("A", &root.GetTransform());
    GameObject& b = scene.CreateObject("B", &root.GetTransform());
    GameObject& a1 = scene.CreateObject("A1", &a.GetTransform());
    // B gets its marker before A1 does, so creation order and hierarchy order give different
    // answers and the checks below can tell them apart.
    auto& mb = b.AddComponent<Marker>();
    auto& ma1 = a1.AddComponent<Marker>();
    auto& sp = a1.AddComponent<Speaker>();
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &ma1); // depth first: A, A1 before B
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(), (std::vector<Marker*>{&ma1, &mb}));
    EXPECT_EQ(root.GetComponentInChildren<ISpeaker>(), static_cast<ISpeaker*>(&sp)); // by interface
    // The search upwards starts at the object itself.
    EXPECT_EQ(a1.GetComponentInParent<Marker>(), &ma1);
    EXPECT_EQ(scene.Find("Root/A/A1"), &a1);
    a.SetActive(false);
    // A1 is still active by its own flag, but its inactive parent hides it from lookups unless
    // they are passed true.
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &mb);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(true).size(), 2u);
    EXPECT_EQ(scene.FindObjectOfType<Speaker>(), nullptr);
    EXPECT_EQ(scene.FindObjectOfType<Speaker>(true), &sp);
}

TEST(Scene, TransformsAndReparenting) {
    World world;
    Scene& scene = world.GetScene();
    GameObject& parent = scene.CreateObject("P");
    GameObject& child = scene.CreateObject("C");
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetRotation(math::FromEuler({0, 90, 0}));
    child.GetTransform().SetPosition({10, 0, 5});
    // Passing true keeps the world pose, so the local pose is recomputed against the new parent.
    child.GetTransform().SetParent(&parent.GetTransform(), true);
    const Vec3 p = child.GetTransform().Position();
    EXPECT_NEAR(p.x, 10.f, 1e-4f);
    EXPECT_NEAR(p.z, 5.f, 1e-4f);
    const Vec3 local = child.GetTransform().LocalPosition();
    // The child sits (0, 0, 5) away from the parent in world space. The parent's right is (0, 0,
    // -1) after the 90 degree yaw, so local x is -5.
    EXPECT_NEAR(local.x, -5.f, 1e-4f); // parent's right is world -Z
    const Vec3 tp = parent.GetTransform().TransformPoint({0, 0, 1});
    // The parent's forward is now world +X, so one unit along it gives 10 + 1 = 11.
    EXPECT_NEAR(tp.x, 11.f, 1e-4f);
    // Keeping the local pose instead moves the child with its new parent.
    GameObject& other = scene.CreateObject("O");
    other.GetTransform().SetPosition({0, 3, 0});
    child.GetTransform().SetParent(&other.GetTransform(), false);
    // The local position (-5, 0, 0) is kept, so y comes wholly from the new parent's 3.
    EXPECT_NEAR(child.GetTransform().Position().y, 3.f, 1e-4f);
    EXPECT_EQ(parent.GetTransform().ChildCount(), 0u);
    // Sibling order.
    GameObject& c2 = scene.CreateObject("C2", &other.GetTransform());
    // The reparented child already holds index 0, so a new child is appended after it.
    EXPECT_EQ(c2.GetTransform().GetSiblingIndex(), 1);
    c2.GetTransform().SetAsFirstSibling();
    EXPECT_EQ(other.GetTransform().GetChild(0), &c2.GetTransform());
}

TEST(Scene, DelayedCallByNameAndDelayedDestroy) {
    struct Bell : Component {
        int rings = 0;
        // Turns a method name into a call; the return value tells the caller whether the name was
        // known.
        bool InvokeMethod(std::string_view m) override {
            if (m != "Ring") return false;
            ++rings;
            return true;
        }
    };
    World world;
    GameObject& o = world.GetScene().CreateObject("Bell");
    auto& bell = o.AddComponent<Bell>();
    bell.Invoke("Ring", 0.05f);
    // Four ticks reach 0.04, short of the 0.05 delay; the fifth gets there.
    for (int i = 0; i < 4; ++i) world.Tick(0.01f);
    EXPECT_EQ(bell.rings, 0);
    world.Tick(0.01f);
    EXPECT_EQ(bell.rings, 1);
    Ref<GameObject> ref = &o;
    world.GetScene().Destroy(o, 0.1f);
    for (int i = 0; i < 9; ++i) world.Tick(0.01f);
    EXPECT_TRUE(ref);
    // Nine ticks make 0.09. The last one is slightly longer than 0.01, so the total of 0.101
    // passes the 0.1 delay whatever the rounding.
    world.Tick(0.011f);
    EXPECT_FALSE(ref);
}

TEST(Event, SnapshotAllowsUnsubscribeDuringRaise) {
    struct Listener {
        Event<int>* event = nullptr;
        int calls = 0;
        void OnValue(int) {
            ++calls;
            // Changes the subscriber list while it is being raised. Walking the live list could
            // skip the next subscriber or call this one again in the same raise, which is what the
            // two counts after the first Invoke rule out.
            event->Unsubscribe(this, &Listener::OnValue);
            event->Subscribe(this, &Listener::OnValue); // resubscribe: next raise only
        }
    };
    Event<int> e;
    Listener l;
    l.event = &e;
    int other = 0;
    e.Subscribe(&l, &Listener::OnValue);
    // A lambda cannot be compared with another, so it is removed by the returned id; a method is
    // removed by naming the same object and method again.
    const auto id = e.Subscribe([&](int) { ++other; });
    e.Invoke(1);
    EXPECT_EQ(l.calls, 1); // no loop
    EXPECT_EQ(other, 1);   // not skipped
    e.Unsubscribe(id);
    e.Invoke(2);
    EXPECT_EQ(l.calls, 2);
    EXPECT_EQ(other, 1);
    e.Unsubscribe(&l, &Listener::OnValue);
    e.Invoke(3);
    EXPECT_EQ(l.calls, 2);
}
