#pragma once
// The pooled state of one tween or sequence (internal to Tweens).
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/routines/CoroutineBase.h"
#include "engine/routines/Curve.h"
#include "engine/routines/Tween.h"

namespace engine::detail {

inline constexpr std::uint32_t kNoNode = std::numeric_limits<std::uint32_t>::max();

enum class TweenKind : std::uint8_t {
    Value,            // a getter/setter pair of up to four floats
    Position,         // world position (axis mask)
    LocalPosition,    // local position (axis mask)
    Jump,             // world position along hops
    LocalJump,
    Rotation,         // world rotation, shortest way
    LocalRotation,
    Euler,            // world rotation given as Euler angles
    LocalEuler,
    Scale,            // local scale (axis mask)
    PunchPosition,    // local position, shaken about its start
    PunchRotation,    // local rotation, Euler offsets in degrees
    PunchScale,       // local scale
    Sequence,
};

// One thing placed on a sequence's timeline: a child tween or a callback.
struct SequenceItem {
    std::uint32_t node = kNoNode; // kNoNode: a callback
    std::function<void()> callback;
    double start = 0.0;
    double length = 0.0;
    double applied = -1.0; // the child time last applied; -1: never
    bool done = false;     // callback fired / child completed in the current loop
};

float PunchWave(float t, int vibrato, float elasticity);
float Hop(float t, int jumps);

// The fields a running tween's step reads come first, the callbacks it rarely runs and the
// sequence bookkeeping last, so a step touches as few cache lines as it can.
struct alignas(64) TweenNode {
    std::uint32_t generation = 0;
    bool inUse = false;
    TweenKind kind = TweenKind::Value;
    std::uint32_t parent = kNoNode; // the sequence that plays it

    // Timing. `elapsed` (top level only) counts from creation and includes the delay;
    // `played` is the time within the loops last applied.
    float duration = 0.f;
    float delay = 0.f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    std::shared_ptr<const Curve> easeCurve;
    double elapsed = 0.0;
    double played = 0.0;
    double length = 0.0; // one loop of a sequence
    int createdFrame = 0;

    bool started = false; // start values captured
    bool relative = false;
    bool snapping = false;
    bool awaited = false;
    bool busy = false; // its callbacks are running: ending it must wait
    bool pendingKill = false;
    bool pendingComplete = false;

    // Target
    const void* target = nullptr;
    Transform* transform = nullptr;
    LifeGuard targetLife;
    LifeGuard link;

    // Values: vectors in from/to (punch: the punch in `to`), rotations in qFrom/qTo.
    Vec4 from{0.f};
    Vec4 to{0.f};
    Quat qFrom{1.f, 0.f, 0.f, 0.f};
    Quat qTo{1.f, 0.f, 0.f, 0.f};
    Quat qArcEnd{1.f, 0.f, 0.f, 0.f}; // qTo on qFrom's side, and the arc between them
    float arcAngle = 0.f;
    float arcInverseSin = 0.f;
    std::uint8_t mask = 0xF; // components (x, y, z, w) that the tween drives
    bool keepOthers = false; // read the current value each step and change only `mask`
    float jumpPower = 0.f;
    int jumps = 1;
    int vibrato = 10;
    float elasticity = 1.f;
    RotateMode rotateMode = RotateMode::Fast;

    std::function<void()> onUpdate;
    std::function<Vec4()> get;
    std::function<void(const Vec4&)> set;
    std::function<void()> onStart;
    std::function<void()> onComplete;

    // Sequence
    std::vector<SequenceItem> items;
    double lastStart = 0.0; // where Join places things
    int playedLoop = 0;
    double playedTime = 0.0; // the sequence time last reached

    // The start value (read when the tween starts) and the value at eased progress `e`.
    void CaptureStart();
    void ApplyProgress(float e);
    // The rotation at eased progress `e`, the short way from qFrom to qTo.
    Quat BlendRotation(float e) const;

    bool Alive() const { return targetLife.Alive() && link.Alive(); }
    bool Infinite() const { return loops < 0; }
    // One loop, including a sequence's children.
    double LoopLength() const { return kind == TweenKind::Sequence ? length : static_cast<double>(duration); }
    // Everything after the delay (one loop when infinite).
    double PlayLength() const { return LoopLength() * (loops < 0 ? 1 : loops); }
};

} // namespace engine::detail
