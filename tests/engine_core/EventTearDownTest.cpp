/*
 * Ends publishers, listeners and events in different orders and checks that handlers stop running
 * and that subscription handles notice when their event is gone. A plain Subscribe with an owner
 * stays in the list and is skipped once the owner is dead, while a Subscription takes its handler
 * out of the list when it ends. The last tests do the same with bare events, without a scene.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

struct Publisher : Component {
    Event<> OnPing;
};

// Subscribes to a publisher on another object, the two ways game code does it.
struct Listener : Component {
    Publisher* publisher = nullptr;
    Subscription scoped;
    int* calls = nullptr;
    // Subscribes the same method twice, so one raise of OnPing counts 2 while both are connected.
    void Listen(Publisher& p) {
        publisher = &p;
        p.OnPing.Subscribe(this, &Listener::Ping);
        scoped = p.OnPing.SubscribeScoped(this, &Listener::Ping);
    }
    void Ping() { ++*calls; }
    void OnDestroy() override { scoped.Reset(); }
};

// Members are initialised in the order they are declared: the world, then its objects, then their
// components. Keep that order, as the later ones are built from the earlier.
struct Pair {
    World world;
    GameObject& publisherObject = world.GetScene().CreateObject("Publisher");
    GameObject& listenerObject = world.GetScene().CreateObject("Listener");
    Publisher& publisher = publisherObject.AddComponent<Publisher>();
    Listener& listener = listenerObject.AddComponent<Listener>();
    int calls = 0;
    Pair() {
        listener.calls = &calls;
        listener.Listen(publisher);
    }
};

} // namespace

TEST(EventTearDown, ListenerDestroyedFirstIsNeverCalledAgain) {
    Pair pair;
    pair.publisher.OnPing.Invoke();
    EXPECT_EQ(pair.calls, 2);
    pair.world.GetScene().DestroyImmediate(pair.listenerObject);
    EXPECT_EQ(pair.publisher.OnPing.Count(), 1u); // the scoped one went with its listener
    pair.publisher.OnPing.Invoke();               // the plain one is skipped: its owner is gone
    EXPECT_EQ(pair.calls, 2);
}

TEST(EventTearDown, PublisherDestroyedFirstLeavesTheListenerSafe) {
    Pair pair;
    pair.world.GetScene().DestroyImmediate(pair.publisherObject);
    EXPECT_FALSE(pair.listener.scoped.Connected());
    pair.world.GetScene().DestroyImmediate(pair.listenerObject); // resets a handle whose event is gone
}

TEST(EventTearDown, SceneClearInEitherCreationOrder) {
    // Should Clear destroy in creation order, both ways round are needed to let each side die
    // first once.
    for (bool publisherFirst : {true, false}) {
        World world;
        Scene& scene = world.GetScene();
        GameObject& first = scene.CreateObject("First");
        GameObject& second = scene.CreateObject("Second");
        Publisher& publisher = (publisherFirst ? first : second).AddComponent<Publisher>();
        Listener& listener = (publisherFirst ? second : first).AddComponent<Listener>();
        int calls = 0;
        listener.calls = &calls;
        listener.Listen(publisher);
        scene.Clear();
        EXPECT_EQ(scene.ObjectCount(), 0u) << "publisher first: " << publisherFirst;
    }
}

TEST(Subscription, UnsubscribesOnResetDestructionAndReassignment) {
    Event<int> event;
    int sum = 0;
    {
        Subscription first = event.SubscribeScoped([&](int v) { sum += v; });
        event.Invoke(1);
        first = event.SubscribeScoped([&](int v) { sum += 10 * v; }); // replaces the first
        event.Invoke(1);
        Subscription moved = std::move(first);
        EXPECT_FALSE(first.Connected());
        EXPECT_TRUE(moved.Connected());
        event.Invoke(1);
    }
    event.Invoke(1);
    // The first handler adds 1, its replacement adds 10 twice, and the last raise adds nothing
    // because the handle went out of scope with the block.
    EXPECT_EQ(sum, 21);
    EXPECT_TRUE(event.Empty());
}

TEST(Subscription, OutlivesItsEvent) {
    auto event = std::make_unique<Event<>>();
    Subscription handle = event->SubscribeScoped([] {});
    Event<> moved = std::move(*event); // the subscription follows the list
    // Destroys only the emptied shell; the handler list lives on in moved, so the handle stays
    // connected.
    event.reset();
    EXPECT_TRUE(handle.Connected());
    handle.Reset();
    EXPECT_TRUE(moved.Empty());
    Subscription orphan = moved.SubscribeScoped([] {});
    { Event<> gone = std::move(moved); }
    EXPECT_FALSE(orphan.Connected());
}

TEST(Event, DestroyedDuringItsOwnRaiseCallsNoMoreHandlers) {
    auto event = std::make_unique<Event<>>();
    int later = 0;
    // Destroys the event while its Invoke is still running, so Invoke has to notice that before it
    // turns to the second handler.
    event->Subscribe([&] { event.reset(); });
    event->Subscribe([&] { ++later; });
    Event<>* raw = event.get();
    raw->Invoke();
    EXPECT_EQ(later, 0);
}
