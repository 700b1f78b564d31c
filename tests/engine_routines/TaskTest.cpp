/*
 * Checks coroutine tasks: when they resume, how they pass on results, and how cancellation,
 * destroyed objects and world teardown end them. A task runs at once to its first wait, and later
 * frames carry it on, so tests start one, step the world and then read counters or the task's
 * state. The coroutines write to locals of the test through references, which is why an endless
 * one must be ended before those locals go out of scope. A counter in a destructor shows that the
 * frame of an ended coroutine was really freed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/routines/RoutineSystem.h"
#include "engine/routines/Task.h"
#include "engine/routines/Waits.h"

using namespace engine;
using namespace routines_test;

namespace {

class TaskTest : public FrameLoop {};

// Counts its own destruction, to see that a cancelled task frees its locals.
struct Local {
    explicit Local(int& destroyed) : destroyed_(&destroyed) {}
    // Counts through a pointer, so the counter has to outlive the coroutine frame that holds this
    // object.
    ~Local() { ++*destroyed_; }
    int* destroyed_;
};

Task<int> FrameAfterDelay(const World& world, int milliseconds) {
    co_await Delay(milliseconds);
    co_return world.GetTime().frameCount;
}

TEST_F(TaskTest, DelayWaitsWholeMillisecondsOfGameTime) {
    struct Case {
        int milliseconds;
        float dt;
        int frame;
    };
    // A wait ends in the first frame that reaches it: 250 ms at 60 frames a second takes 15
    // frames, and 1 ms is over within one 20 ms frame. Zero still waits for one frame.
    const Case cases[] = {{100, 0.02f, 5}, {250, 1.f / 60.f, 15}, {0, 0.02f, 1}, {1, 0.02f, 1}, {1000, 0.1f, 10}};
    for (const auto& c : cases) {
        // The frame count runs on from case to case, so results are taken relative to it. Twenty
        // frames outlast the longest case, which needs ten.
        const int start = Frame();
        Task<int> task = FrameAfterDelay(world, c.milliseconds);
        Frames(20, c.dt);
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(task.Result() - start, c.frame) << c.milliseconds << " ms at " << c.dt;
    }
}

TEST_F(TaskTest, ConfiguredSecondsBecomeTruncatedMilliseconds) {
    EXPECT_EQ(ToMilliseconds(0.5f), 500);
    // 99.5 ms is cut to 99, not rounded to 100.
    EXPECT_EQ(ToMilliseconds(0.0995f), 99);
    EXPECT_EQ(ToMilliseconds(0.0004f), 0);
    EXPECT_EQ(ToMilliseconds(2.f), 2000);
}

Task<int> Twice(const World& world, std::vector<std::string>& log) {
    log.push_back("started");
    const int a = co_await FrameAfterDelay(world, 100);
    log.push_back("first");
    const int b = co_await FrameAfterDelay(world, 0); // a finished task is not waited for twice
    co_return a + b;
}

TEST_F(TaskTest, ATaskRunsToItsFirstWaitAtOnceAndHandsItsValueToItsAwaiter) {
    std::vector<std::string> log;
    Task<int> task = Twice(world, log);
    EXPECT_EQ(log, (std::vector<std::string>{"started"}));
    EXPECT_TRUE(task.IsRunning());
    Frames(10, 0.02f);
    ASSERT_TRUE(task.IsCompleted());
    // The 100 ms wait ends in frame 5 at 0.02 s a frame; the zero wait begun there ends in frame
    // 6.
    EXPECT_EQ(task.Result(), 5 + 6);
}

Task<int> Immediate() { co_return 7; }

TEST_F(TaskTest, AwaitingAnAlreadyFinishedTaskDoesNotWait) {
    int got = 0;
    // No frame is stepped here, so the value has to arrive within this statement.
    [](int& out) -> Task<> { out = co_await Immediate(); }(got).Forget();
    EXPECT_EQ(got, 7);
}

// Loops for ever, so it ends only from outside, while suspended at its wait. The frame is then
// destroyed, which runs the destructor of `local` without another step.
Task<> Walk(CancellationToken token, int& steps, int& destroyed) {
    Local local(destroyed);
    for (;;) {
        co_await NextFrame(token);
        ++steps;
    }
}

TEST_F(TaskTest, CancelAndReplaceEndsTheOldWalkWithoutResumingIt) {
    CancellationTokenSource walk;
    int oldSteps = 0, newSteps = 0, destroyed = 0;
    Walk(walk.CancelAndReplace(), oldSteps, destroyed).Forget();
    Frames(3);
    Walk(walk.CancelAndReplace(), newSteps, destroyed).Forget();
    Frames(3);
    EXPECT_EQ(oldSteps, 3);
    EXPECT_EQ(newSteps, 3);
    EXPECT_EQ(destroyed, 1) << "the cancelled walk's locals are gone";
    walk.Cancel(); // the walk writes to this test's locals: end it before they go
    Frames(1);
    EXPECT_EQ(destroyed, 2);
}

Task<> Child(CancellationToken token) {
    co_await Delay(1000, token);
}

TEST_F(TaskTest, CancellationSpreadsToAwaitersUpToOneThatAwaitsCompletion) {
    CancellationTokenSource source;
    std::vector<std::string> log;
    Task<> quiet = [](CancellationToken t, std::vector<std::string>& out) -> Task<> {
        // Completion() turns the child's end into a bool, so a cancelled child resumes this task
        // with false. The plain await in the next task passes the cancellation on instead.
        const bool finished = co_await Child(t).Completion();
        out.push_back(finished ? "finished" : "cancelled");
    }(source.Token(), log);
    Task<> loud = [](CancellationToken t, std::vector<std::string>& out) -> Task<> {
        co_await Child(t);
        out.push_back("never");
    }(source.Token(), log);
    Frames(2);
    source.Cancel();
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"cancelled"}));
    EXPECT_TRUE(quiet.IsCompleted());
    EXPECT_TRUE(loud.IsCancelled());
}

TEST_F(TaskTest, AwaitingATaskThatWasAlreadyCancelledCancelsTheAwaiter) {
    CancellationTokenSource source;
    Task<> child = Child(source.Token());
    // The child is cancelled and seen to be so before anyone awaits it, unlike in the test above,
    // where the awaiters were already waiting.
    source.Cancel();
    Frames(1);
    ASSERT_TRUE(child.IsCancelled());
    bool resumed = false;
    Task<> parent = [](Task<>& c, bool& r) -> Task<> {
        co_await c;
        r = true;
    }(child, resumed);
    Frames(2);
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(parent.IsCancelled());
}

TEST_F(TaskTest, ATokenMadeForAnObjectIsCancelledWhenTheObjectIsDestroyed) {
    auto& object = Create();
    int steps = 0, destroyed = 0;
    Walk(CancellationToken::OnDestroy(object), steps, destroyed).Forget();
    Frames(2);
    world.GetScene().Destroy(object); // destroyed at the end of the next frame
    Frames(3);
    // The object still exists during the frame after the Destroy call, so the walk gets a third
    // step and then none in the last two frames.
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(destroyed, 1);
}

struct Walker : Component {
    int steps = 0;
    // 10 ms is shorter than a default frame of 1/60 s, so this steps once a frame. `total` lives
    // outside the component and can be read after the component is gone.
    Task<> Walk(int& total) {
        for (;;) {
            co_await Delay(10);
            ++steps; // touches the component: must never run once it is gone
            ++total;
        }
    }
};

TEST_F(TaskTest, AFireAndForgetTaskWhoseObjectIsDestroyedMidWaitDoesNothingAfterwards) {
    int memberTotal = 0, linkedSteps = 0, destroyed = 0;
    auto& object = Create();
    auto& walker = object.AddComponent<Walker>();
    // This walk takes no token; the component it is called on is its one tie to the object.
    walker.Walk(memberTotal).Forget();        // guarded by `this`
    Walk({}, linkedSteps, destroyed).Forget(walker); // guarded by its link
    Frames(2);
    world.GetScene().Destroy(object); // destroyed at the end of the next frame
    Frames(5);
    EXPECT_EQ(memberTotal, 3);
    EXPECT_EQ(linkedSteps, 3);
    EXPECT_EQ(destroyed, 1);
    // Nothing may stay queued either: a leftover wait would still refer to a task that has ended.
    EXPECT_EQ(RoutinesOf(world).Scheduler().WaitingCount(), 0u);
}

TEST_F(TaskTest, AnAwaiterDiesWithTheObjectOfTheTaskItAwaits) {
    auto& object = Create();
    auto& walker = object.AddComponent<Walker>();
    int total = 0;
    bool resumed = false;
    // The parent waits on a task that never returns. When the object goes, that task ends
    // unfinished, and the parent is cancelled instead of resumed.
    Task<> parent = [](Walker& w, int& t, bool& r) -> Task<> {
        co_await w.Walk(t);
        r = true;
    }(walker, total, resumed);
    Frames(2);
    world.GetScene().Destroy(object);
    Frames(2);
    EXPECT_TRUE(parent.IsCancelled());
    EXPECT_FALSE(resumed);
}

TEST_F(TaskTest, ATaskThatThrowsIsLoggedAndEndsAsCancelled) {
    LogCapture capture;
    Task<> task = []() -> Task<> {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }();
    Frames(1);
    EXPECT_TRUE(task.IsCancelled());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "boom"));
}

TEST(TaskTeardownTest, TearingDownTheWorldFreesWaitingTasks) {
    // Declared outside the block because the walks' locals are destroyed with the world and still
    // write to the counter then.
    int destroyed = 0, steps = 0;
    {
        World world;
        for (int i = 0; i < 3; ++i) Walk({}, steps, destroyed).Forget();
        world.Tick(kDt);
    }
    EXPECT_EQ(destroyed, 3);
}

} // namespace
