#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "app/FramePacer.h"

using kestrova_app::FramePacer;

namespace {

// A clock that moves only when the pacer sleeps or waits, or a frame does its work. Sleeps
// overshoot like the system's do.
class FakeClock final : public kestrova_app::FrameClock {
public:
    double Now() override { return now; }
    void Sleep(double seconds) override {
        now += seconds + oversleep;
        ++sleeps;
    }
    void Yield() override { now += 0.00002; }

    double now = 100.0;
    double oversleep = 0.0015;
    int sleeps = 0;
};

// A front end on the fake clock: each frame does `work` seconds of work, then paces and swaps.
class PacedFrames {
public:
    explicit PacedFrames(bool syncWorks = false)
        : pacer(clock, [this, syncWorks](int interval) {
              intervals.push_back(interval);
              return syncWorks;
          }) {
        time.vSyncCount = 0;
        time.targetFrameRate = 60;
    }

    // Real frame times as the front end measures them, one a frame.
    std::vector<double> Run(int frames, double work) {
        std::vector<double> times;
        for (int i = 0; i < frames; ++i) times.push_back(Frame(work));
        return times;
    }
    double Frame(double work) {
        const double dt = pacer.NextFrame();
        clock.now += work;
        pacer.Pace(time);
        clock.now += 0.0003; // the swap
        return dt;
    }

    FakeClock clock;
    std::vector<int> intervals;
    FramePacer pacer;
    engine::Time time;
};

double Mean(const std::vector<double>& values, std::size_t from) {
    return std::accumulate(values.begin() + from, values.end(), 0.0) / static_cast<double>(values.size() - from);
}

constexpr double kPeriod = 1.0 / 60.0;

} // namespace

// Cheap frames and a sleep that overshoots by 1.5 ms: every frame still lasts one period
// (sleeping frame by frame for the rest of the frame gave 55-58 frames a second).
TEST(FramePacer, HoldsTheTargetRateDespiteOversleeping) {
    PacedFrames run;
    const std::vector<double> times = run.Run(600, 0.004);
    EXPECT_EQ(times[0], 0.0);
    for (std::size_t i = 2; i < times.size(); ++i) ASSERT_NEAR(times[i], kPeriod, 0.00005) << "frame " << i;
    EXPECT_NEAR(1.0 / Mean(times, 2), 60.0, 0.01);
    EXPECT_GT(run.clock.sleeps, 500) << "the frame sleeps, it does not spin all the way";
    EXPECT_EQ(run.intervals, std::vector<int>{0});
}

// A frame a little late (18 ms of work at 16.7 ms a frame) is made up by the next one, so
// the average holds; one far too late (a stall) starts the deadlines afresh instead of
// being followed by a burst of short frames.
TEST(FramePacer, MakesUpALateFrameAndStartsAfreshAfterAStall) {
    PacedFrames run;
    run.Run(10, 0.004);
    const double late = run.Frame(0.018);
    const double makeUp = run.Frame(0.004);
    const double after = run.Frame(0.004);
    EXPECT_NEAR(late, kPeriod, 0.00005);
    EXPECT_GT(makeUp, 0.018);
    EXPECT_NEAR(after + makeUp, 2 * kPeriod, 0.0001) << "the two frames after the late one end on the old deadlines";

    run.Frame(0.2); // a stall
    const std::vector<double> times = run.Run(10, 0.004);
    EXPECT_GT(times[0], 0.2);
    for (std::size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i], kPeriod, 0.00005) << "frame " << i;
}

TEST(FramePacer, LeavesPacingToTheDisplayWhenVerticalSyncWorks) {
    PacedFrames synced(true);
    synced.time.vSyncCount = 1;
    synced.Run(5, 0.004);
    EXPECT_EQ(synced.clock.sleeps, 0);
    EXPECT_EQ(synced.intervals, std::vector<int>{1}) << "set once";

    // Sync asked for but the driver cannot: 60 frames a second all the same.
    PacedFrames unsynced(false);
    unsynced.time.vSyncCount = 1;
    unsynced.time.targetFrameRate = -1;
    const std::vector<double> times = unsynced.Run(20, 0.004);
    EXPECT_NEAR(Mean(times, 2), kPeriod, 0.00005);
}

TEST(FramePacer, ResetStartsAfreshAfterAPause) {
    PacedFrames run;
    run.Run(5, 0.004);
    run.pacer.Reset();
    run.clock.now += 30.0; // minimised
    EXPECT_EQ(run.Frame(0.004), 0.0) << "no 30 s frame after the pause";
    EXPECT_NEAR(run.Frame(0.004), 0.0043, 0.00001) << "the first frame after it does not wait";
    EXPECT_NEAR(run.Frame(0.004), kPeriod, 0.00005);
}
