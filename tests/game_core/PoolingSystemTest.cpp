/*
 * Checks that PoolingSystem makes copies from a template, hands them out, takes them back and
 * limits how many it keeps at rest. PoolScene creates the pooling component and inactive
 * templates, and PooledThing carries one copied value and one counter so that a test can tell
 * which template a copy came from and how often it was set up. The tests take objects with Get,
 * give them back with Release under the same pool id, and compare MadeCount and RestingCount.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/abstract/IPoolingObject.h"
#include "game/core/pool/PoolingSystem.h"
#include "GameTestWorld.h"

using namespace Kestrova;

namespace {

struct PooledThing : engine::Component, IPoolingObject {
    int kind = 0;
    int setups = 0; // not a field: every copy starts at 0
    void Setup() override { ++setups; }
    // Lists what a copy takes over from its template. kind is in it and so identifies the
    // template, whereas setups is left out and counts only the calls made on the copy itself.
    void Fields(engine::Archive& a) override { a("kind", kind); }
};

struct PoolScene {
    GameTestWorld t;
    PoolingSystem* pooling = nullptr;

    PoolScene() {
        // Registered in the global registry before any pool exists, and repeated by each scene
        // because every test builds its own.
        engine::TypeRegistry::Global().RegisterComponent<PooledThing>("PooledThing");
        pooling = &t.Add<PoolingSystem>("PoolingSystem");
        t.Frames(1);
    }
    // Makes a template and switches it off, so the template takes no part in the scene while its
    // copies are expected to come out active.
    PooledThing& Original(const std::string& name, int kind) {
        auto& thing = t.Add<PooledThing>(name);
        thing.kind = kind;
        thing.GetGameObject().SetActive(false);
        return thing;
    }
};

} // namespace

TEST(PoolingSystem, FirstTemplateWinsAndCopiesAreNamedAndSetUpOnce) {
    PoolScene s;
    // The "(Clone)" ending is there on purpose: copies must be named plain "Thing".
    s.pooling->CreatePool("things", s.Original("Thing(Clone)", 1));
    s.pooling->CreatePool("things", s.Original("Other", 2)); // ignored
    EXPECT_EQ(s.t.mediator->Get<PoolingSystem>(), s.pooling);

    std::vector<PooledThing*> taken;
    // Nothing is returned between the calls, so the pool cannot reuse an object and has to make
    // three.
    for (int i = 0; i < 3; ++i) taken.push_back(s.pooling->Get<PooledThing>("things"));
    for (PooledThing* thing : taken) {
        ASSERT_NE(thing, nullptr);
        EXPECT_EQ(thing->kind, 1);
        EXPECT_EQ(thing->setups, 1);
        EXPECT_EQ(thing->GetGameObject().Name(), "Thing");
        EXPECT_TRUE(thing->GetGameObject().ActiveSelf());
    }
    EXPECT_EQ(s.pooling->MadeCount("things"), 3);

    for (PooledThing* thing : taken) s.pooling->Release("things", *thing);
    PooledThing* again = s.pooling->Get<PooledThing>("things");
    // Objects went back in the order 0, 1, 2, and the pool gives out the latest first, so index 2
    // returns. Its setups stays at 1 because reuse does not call Setup again.
    EXPECT_EQ(again, taken.back()); // the one returned last
    EXPECT_EQ(again->setups, 1);
    EXPECT_EQ(s.pooling->MadeCount("things"), 3);
}

TEST(PoolingSystem, ReleaseDeactivatesResetsScaleAndKeepsTheWorldPlace) {
    PoolScene s;
    s.pooling->CreatePool("things", s.Original("Thing", 1));
    auto& holder = s.t.world.GetScene().CreateObject("Holder");
    holder.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    PooledThing* thing = s.pooling->Get<PooledThing>("things");
    thing->GetTransform().SetParent(&holder.GetTransform(), false);
    // A local place under the holder at (5, 0, 0), so the world place is (6, 2, 3). Release moves
    // the object under the pool's transform and must keep that world place while the scale of 0.25
    // goes back to 1.
    thing->GetTransform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    thing->GetTransform().SetLocalScale(engine::Vec3(0.25f));

    s.pooling->Release("things", *thing);
    EXPECT_FALSE(thing->GetGameObject().ActiveSelf());
    EXPECT_EQ(thing->GetTransform().Parent(), &s.pooling->GetTransform());
    const engine::Vec3 position = thing->GetTransform().Position();
    EXPECT_FLOAT_EQ(position.x, 6.0f);
    EXPECT_FLOAT_EQ(position.y, 2.0f);
    EXPECT_FLOAT_EQ(position.z, 3.0f);
    EXPECT_FLOAT_EQ(thing->GetTransform().LocalScale().x, 1.0f);
}

TEST(PoolingSystem, AnObjectReturnedToAFullPoolIsDestroyed) {
    PoolScene s;
    s.pooling->CreatePool("things", s.Original("Thing", 1));
    std::vector<engine::Ref<PooledThing>> taken;
    // The <= takes one object more than the pool may keep, so the last one finds it full.
    for (int i = 0; i <= PoolingSystem::kMaxResting; ++i) taken.emplace_back(s.pooling->Get<PooledThing>("things"));
    for (int i = 0; i < PoolingSystem::kMaxResting; ++i) s.pooling->Release("things", *taken[i]);
    EXPECT_EQ(s.pooling->RestingCount("things"), PoolingSystem::kMaxResting);

    // A Ref turns empty once its object is destroyed, which a plain pointer could not show. The
    // object is still reachable right after Release and is gone only after the next frame.
    engine::Ref<PooledThing> extra = taken.back();
    s.pooling->Release("things", *extra);
    EXPECT_EQ(s.pooling->RestingCount("things"), PoolingSystem::kMaxResting);
    EXPECT_EQ(s.pooling->MadeCount("things"), PoolingSystem::kMaxResting);
    EXPECT_FALSE(extra->GetGameObject().ActiveSelf());
    s.t.Frames(1);
    EXPECT_FALSE(extra); // gone, not left alive outside the pool

    // Draws out everything at rest. MadeCount staying the same shows that these were the kept
    // objects and not new ones.
    for (int i = 0; i < PoolingSystem::kMaxResting; ++i) EXPECT_NE(s.pooling->Get<PooledThing>("things"), nullptr);
    EXPECT_EQ(s.pooling->MadeCount("things"), PoolingSystem::kMaxResting);
}

TEST(PoolingSystem, UnknownPoolIdIsLoggedAndGivesNothing) {
    PoolScene s;
    engine::LogCapture log;
    EXPECT_EQ(s.pooling->Get<PooledThing>("nothing"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "There is no pool nothing"));
}
