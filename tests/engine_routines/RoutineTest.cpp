/*
 * Drives coroutine routines through a world stepped by hand and checks on which frame each one
 * resumes, and what ends it. Most tests start a routine on a component, call Frames, then compare
 * what the routine recorded in a local vector or counter. StartRoutine runs the body up to its
 * first real wait, so the first entry is made before a frame has passed. The later tests end
 * routines by handle, by deactivating or destroying the owner's object, and through a calling
 * routine.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/routines/RoutineSystem.h"
#include "engine/routines/Waits.h"

using namespace engine;
using namespace routines_test;

namespace {

// Records the frame of each step; the wait is made by `wait` so one routine serves all kinds.
template <class MakeWait>
Routine StepEvery(const World& world, std::vector<int>& frames, int steps, MakeWait wait) {
    // Gives steps + 1 entries when run to the end, one before each wait and one after the last.
    // With steps = 0 it never suspends. The world and the vector are held by reference and must
    // outlive the routine.
    for (int i = 0; i < steps; ++i) {
        frames.push_back(world.GetTime().frameCount);
        co_await wait();
    }
    frames.push_back(world.GetTime().frameCount);
}

struct Blinker : Component {
    int ticks = 0;
    // Kept as a member and awaited by reference to the same object, so each co_await has to start
    // its time afresh.
    WaitForSeconds cooldown{0.1f};
    Routine Blink() {
        for (;;) {
            ++ticks;
            co_await cooldown; // the same cached wait object, every time
        }
    }
};

class RoutineTest : public FrameLoop {};

struct SecondsCase {
    float seconds;
    float dt;
    int frames; // frames from the start to the resumption
};

TEST_F(RoutineTest, WaitForSecondsEndsOnTheFrameItsGameTimeIsReached) {
    // The wait ends on the first frame that reaches the time: 0.095 s at 60 frames a second is not
    // reached after five frames (0.083 s) but is after six (0.1 s). Zero and negative times still
    // cost one frame.
    const SecondsCase cases[] = {
        {0.25f, 1.f / 60.f, 15}, {0.1f, 0.02f, 5}, {0.095f, 1.f / 60.f, 6}, {0.f, 1.f / 60.f, 1}, {-1.f, 0.02f, 1},
        {1.f, 1.f / 30.f, 30},
    };
    for (const auto& c : cases) {
        auto& owner = Create().AddComponent<Owner>();
        std::vector<int> frames;
        StartRoutine(owner, StepEvery(world, frames, 1, [&] { return WaitForSeconds(c.seconds); }));
        // The longest case needs 30 frames, so each routine is finished before the vector it
        // writes to goes out of scope.
        Frames(40, c.dt);
        ASSERT_EQ(frames.size(), 2u);
        EXPECT_EQ(frames[1] - frames[0], c.frames) << c.seconds << " s at " << c.dt;
    }
}

TEST_F(RoutineTest, StartingRunsToTheFirstWaitAndNextFrameResumesOncePerFrame) {
    auto& owner = Create().AddComponent<Owner>();
    std::vector<int> frames;
    // Moves the start off frame 0, so the entries are seen to be real frame numbers.
    Frames(2);
    StartRoutine(owner, StepEvery(world, frames, 3, [] { return NextFrame(); }));
    EXPECT_EQ(frames, (std::vector<int>{2}));
    Frames(5);
    // Three waits give four entries; the fifth frame adds nothing because the routine has ended.
    EXPECT_EQ(frames, (std::vector<int>{2, 3, 4, 5}));
}

TEST_F(RoutineTest, WaitUntilAndWhileTestEachFrameAndSkipWhenAlreadyTrue) {
    auto& owner = Create().AddComponent<Owner>();
    bool open = false;
    std::vector<int> until, whileClosed, already;
    StartRoutine(owner, StepEvery(world, until, 1, [&] { return WaitUntil([&] { return open; }); }));
    StartRoutine(owner, StepEvery(world, whileClosed, 1, [&] { return WaitWhile([&] { return !open; }); }));
    StartRoutine(owner, StepEvery(world, already, 1, [] { return WaitUntil([] { return true; }); }));
    // Both entries are on frame 0, before any Tick: a condition that already holds does not
    // suspend the routine.
    EXPECT_EQ(already, (std::vector<int>{0, 0}));
    Frames(3);
    open = true;
    // The flag was set after frame 3, so both waits first see it on frame 4.
    Frames(1);
    EXPECT_EQ(until, (std::vector<int>{0, 4}));
    EXPECT_EQ(whileClosed, (std::vector<int>{0, 4}));
}

TEST_F(RoutineTest, ACachedWaitServesEveryIteration) {
    auto& blinker = Create().AddComponent<Blinker>();
    StartRoutine(blinker, blinker.Blink());
    Frames(60, 0.05f); // 3 s: one tick at start, then every 0.1 s
    EXPECT_EQ(blinker.ticks, 31);
}

TEST_F(RoutineTest, StopRoutineStopsAndIsHarmlessAfterwards) {
    auto& owner = Create().AddComponent<Owner>();
    std::vector<int> frames;
    RoutineHandle handle = StartRoutine(owner, StepEvery(world, frames, 100, [] { return NextFrame(); }));
    Frames(2);
    EXPECT_TRUE(handle.IsRunning());
    StopRoutine(handle);
    EXPECT_FALSE(handle.IsRunning());
    Frames(3);
    // One entry from the start and one from each of the two frames before the stop.
    EXPECT_EQ(frames.size(), 3u);
    StopRoutine(handle); // stopped already
    // A handle that never belonged to a routine is accepted as well.
    StopRoutine(RoutineHandle{});

    // With no waits the body finishes inside StartRoutine, so the returned handle is already not
    // running.
    RoutineHandle ended = StartRoutine(owner, StepEvery(world, frames, 0, [] { return NextFrame(); }));
    EXPECT_FALSE(ended.IsRunning());
    StopRoutine(ended);
}

Routine StopsItself(RoutineHandle& self, int& after) {
    // The handle is taken by reference and assigned only once StartRoutine returns. This wait lets
    // that happen before StopRoutine reads it; without it the routine would stop an empty handle.
    co_await NextFrame();
    StopRoutine(self);
    ++after; // runs: the stop takes effect at the next wait
    co_await NextFrame();
    ++after; // never runs
}

TEST_F(RoutineTest, ARoutineStoppedFromItsOwnRunEndsAtItsNextWait) {
    auto& owner = Create().AddComponent<Owner>();
    RoutineHandle handle;
    int after = 0;
    handle = StartRoutine(owner, StopsItself(handle, after));
    Frames(4);
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(handle.IsRunning());
    // The routine must also be gone from the system's list, not merely marked as stopped.
    EXPECT_EQ(RoutinesOf(world).Routines().Count(), 0u);
}

TEST_F(RoutineTest, DeactivatingTheOwnersObjectStopsItsRoutines) {
    auto& parent = Create("parent");
    auto& child = Create("child", &parent.GetTransform());
    auto& owner = child.AddComponent<Owner>();
    std::vector<int> frames;
    RoutineHandle handle = StartRoutine(owner, StepEvery(world, frames, 100, [] { return NextFrame(); }));
    Frames(2);
    parent.SetActive(false); // leaves the active hierarchy through its parent
    Frames(3);
    EXPECT_EQ(frames.size(), 3u);
    EXPECT_FALSE(handle.IsRunning());

    parent.SetActive(true);
    Frames(2);
    EXPECT_EQ(frames.size(), 3u) << "a stopped routine does not come back";
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsOwnObjectStopsAtItsNextWait) {
    auto& object = Create();
    auto& owner = object.AddComponent<Owner>();
    int after = 0;
    // The lambda captures nothing and takes its data as parameters, which are kept in the
    // coroutine frame. The closure itself is a temporary that dies at the end of this statement,
    // so captures would dangle after the first wait.
    StartRoutine(owner, [](GameObject& o, int& n) -> Routine {
        co_await NextFrame();
        o.SetActive(false);
        ++n;
        co_await NextFrame();
        ++n;
    }(object, after));
    Frames(3);
    EXPECT_EQ(after, 1);
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutines) {
    auto& object = Create();
    auto& owner = object.AddComponent<Owner>();
    std::vector<int> frames;
    StartRoutine(owner, StepEvery(world, frames, 100, [] { return WaitForSeconds(0.05f); }));
    Frames(4);
    world.GetScene().Destroy(object);
    Frames(10);
    // 0.05 s is three frames at 60 a second: one entry at the start and one on resuming, then the
    // owner is destroyed before the second wait ends.
    EXPECT_EQ(frames.size(), 2u);
    EXPECT_EQ(RoutinesOf(world).Routines().Count(), 0u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectStartsNothing) {
    auto& object = Create();
    auto& owner = object.AddComponent<Owner>();
    object.SetActive(false);
    std::vector<int> frames;
    // Must exist before StartRoutine so that it receives the warning.
    LogCapture capture;
    RoutineHandle handle = StartRoutine(owner, StepEvery(world, frames, 1, [] { return NextFrame(); }));
    EXPECT_FALSE(handle.IsRunning());
    // The body is not entered at all, not even up to its first wait.
    EXPECT_TRUE(frames.empty());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "inactive"));
}

Routine Inner(std::vector<std::string>& log) {
    log.push_back("inner start");
    co_await WaitForSeconds(0.1f);
    log.push_back("inner end");
}

Routine Outer(std::vector<std::string>& log) {
    log.push_back("outer start");
    // Inner begins within the same call, with no frame between, and Outer goes on only when Inner
    // has ended.
    co_await Inner(log);
    log.push_back("outer end");
}

TEST_F(RoutineTest, ANestedRoutineRunsToItsEndInsideItsCaller) {
    auto& owner = Create().AddComponent<Owner>();
    std::vector<std::string> log;
    RoutineHandle handle = StartRoutine(owner, Outer(log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
    // Six frames of 1/60 s cover Inner's wait of 0.1 s.
    Frames(6);
    EXPECT_EQ(log.back(), "outer end");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, StoppingTheCallerStopsItsNestedRoutine) {
    auto& owner = Create().AddComponent<Owner>();
    std::vector<std::string> log;
    RoutineHandle handle = StartRoutine(owner, Outer(log));
    Frames(1);
    StopRoutine(handle);
    // Longer than Inner's wait, so a nested routine that was still alive would have logged its end
    // by now.
    Frames(10);
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
    // The pending wait belongs to Inner, so the stop has to reach down and take that out of the
    // scheduler too.
    EXPECT_EQ(RoutinesOf(world).Scheduler().WaitingCount(), 0u);
}

} // namespace
