// The lift on its own: each ride starts the cabin at its start point, arrives on time exactly at
// its end point and stops its sound; a ride cut short by the cabin's destruction still ends.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/Bootstrap.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneFile.h"
#include "engine/core/World.h"
#include "game/core/Mediator.h"
#include "game/mining/lift/Lift.h"

using namespace Kestrova;

namespace {

// One simulated frame. The ride lengths below are counted in these steps, so 0.4 s comes to 0.4 *
// 60 = 24 frames.
constexpr float kFrame = 1.f / 60.f;

// The cabin stands off both end points, so neither start nor arrival position holds by accident.
// Sources carry no clip here; SetUp gives them one.
constexpr const char* kLiftScene = R"({"objects": [
  {"name": "Systems", "components": [{"type": "Mediator"}]},
  {"name": "Lift", "position": [10, 0, 0],
   "components": [
     {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [1.6, 2, 1.6]}},
     {"type": "Lift", "fields": {"interactCollider": "Lift#BoxCollider", "liftObject": "Lift/Cabin",
       "playerPoint": "Lift/Cabin/PlayerPoint", "topPoint": "Lift/TopPoint", "downPoint": "Lift/DownPoint",
       "outPoints": ["Lift/Out1", "Lift/Out2"],
       "upAudioSource": "Lift/UpSound#AudioSource", "downAudioSource": "Lift/DownSound#AudioSource"}}],
   "children": [
     {"name": "Cabin", "position": [3, 3, 3], "children": [{"name": "PlayerPoint"}]},
     {"name": "TopPoint", "position": [0, 4, 0]},
     {"name": "DownPoint"},
     {"name": "Out1", "position": [0, 0, 1.6]},
     {"name": "Out2", "position": [0, 0, 2.6]},
     {"name": "UpSound", "components": [{"type": "AudioSource"}]},
     {"name": "DownSound", "components": [{"type": "AudioSource"}]}]}
]})";

// Each test gets a fresh world and lift, so a destroyed cabin in one test cannot affect another.
class LiftTest : public ::testing::Test {
protected:
    void SetUp() override {
        kestrova_app::RegisterAllTypes();
        ASSERT_TRUE(engine::LoadContentText(world, kLiftScene, "lift.json").loaded);
        world.Tick(kFrame);
        lift = Mediator::Instance()->Get<Lift>();
        ASSERT_NE(lift, nullptr) << "the lift registers itself";
        // The clip has to outlast the 0.4 s ride, so that silence on arrival means the ride
        // stopped the sound and not that the samples ran out.
        auto clip = std::make_shared<engine::AudioClip>("rumble", std::vector<float>(engine::AudioClip::kSampleRate, 0.2f));
        lift->UpAudioSource()->SetClip(clip);
        lift->DownAudioSource()->SetClip(clip);
    }

    engine::Vec3 Cabin() const { return lift->Cabin()->Position(); }

    engine::World world;
    // Borrowed from the scene: it is valid only while world lives.
    Lift* lift = nullptr;
};

// One ride to check. prepared says whether the matching Prepare call comes before the animation,
// which also decides if the ride is heard.
struct RideCase {
    const char* name;
    bool down;
    bool prepared;
};

} // namespace

TEST_F(LiftTest, EachRideStartsAtItsStartAndEndsOnTimeAtItsEndWithItsSoundStopped) {
    const RideCase cases[] = {{"down, prepared", true, true},
                              {"down, not prepared", true, false},
                              {"up, prepared", false, true},
                              {"up, not prepared", false, false}};
    for (const RideCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Transform* start = c.down ? lift->TopPoint() : lift->DownPoint();
        engine::Transform* end = c.down ? lift->DownPoint() : lift->TopPoint();
        engine::AudioSource* sound = c.down ? lift->DownAudioSource() : lift->UpAudioSource();
        // Moves the cabin away from both points before each case, because the previous ride left
        // it on one of them.
        lift->Cabin()->SetPosition({-5.f, 9.f, 2.f});

        if (c.prepared) {
            c.down ? lift->DownPrepare() : lift->UpPrepare();
            EXPECT_EQ(Cabin(), start->Position());
            EXPECT_TRUE(sound->IsPlaying());
            world.Tick(kFrame);
        }
        // The position is checked before any tick, so the animation call itself must put the cabin
        // at its start, even when nothing prepared it.
        engine::Task<> ride = c.down ? lift->DownAnimation(0.4f) : lift->UpAnimation(0.4f);
        EXPECT_EQ(Cabin(), start->Position());
        int frames = 0;
        // The cap of 120 frames turns a ride that never ends into a failed check below instead of
        // a hang.
        while (!ride.IsCompleted() && frames < 120) {
            world.Tick(kFrame);
            ++frames;
            // The completing frame is left out because the sound stops with the ride. Until then a
            // prepared ride stays audible and an unprepared one silent, since only Prepare starts
            // the sound.
            if (!ride.IsCompleted()) {
                EXPECT_EQ(sound->IsPlaying(), c.prepared) << "frame " << frames;
            }
        }
        // 24 steps of a rounded 1/60 can add up to slightly less than 0.4, so one extra frame is
        // allowed.
        EXPECT_GE(frames, 24);
        EXPECT_LE(frames, 25) << "0.4 s at 60 frames a second";
        EXPECT_EQ(Cabin(), end->Position());
        EXPECT_FALSE(sound->IsPlaying());
    }
}

TEST_F(LiftTest, ARideWhoseCabinIsDestroyedEndsAndStopsItsSound) {
    lift->DownPrepare();
    engine::Task<> ride = lift->DownAnimation(0.4f);
    for (int i = 0; i < 5; ++i) world.Tick(kFrame);
    // Only 5 of about 24 frames have run. With the two ticks after this it makes 7, so a completed
    // ride here cannot be a normal arrival.
    world.GetScene().Destroy(lift->Cabin()->GetGameObject());
    world.Tick(kFrame);
    world.Tick(kFrame);
    EXPECT_TRUE(ride.IsCompleted()) << "the ride does not wait for an arrival that cannot come";
    EXPECT_FALSE(lift->DownAudioSource()->IsPlaying());
}
