#pragma once
// The clock the frame pacer reads and sleeps on. The front end uses the real one; tests
// drive the pacer on a clock of their own, so no test waits for real time.
namespace kestrova_app {

class FrameClock {
public:
    virtual ~FrameClock() = default;
    // Seconds since some fixed point.
    virtual double Now() = 0;
    // Sleeps about `seconds` (the system may oversleep by a millisecond or more).
    virtual void Sleep(double seconds) = 0;
    // Gives the processor away for a moment while waiting out the last part of a frame.
    virtual void Yield() = 0;
};

// The system's steady clock, std::this_thread sleeps.
class SteadyFrameClock final : public FrameClock {
public:
    double Now() override;
    void Sleep(double seconds) override;
    void Yield() override;
};

} // namespace kestrova_app
