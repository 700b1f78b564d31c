#pragma once
// Handles to running tweens and sequences (made by engine::Tweens, see Tweens.h).
//
//   tweens.Move(transform, goal, 0.5f).SetEase(engine::Ease::Linear).OnComplete([&] { Land(); });
//   auto seq = tweens.NewSequence();
//   seq.Append(tweens.Scale(t, 1.1f, 0.25f)).Append(tweens.Scale(t, 1.f, 0.1f)).AppendCallback(Done);
//   co_await seq;                    // in a routine or task: resumes when it completes or is killed
//   seq.Kill();                      // no callbacks
//   seq.Kill(true);                  // jump to the end: the remaining callbacks run, then OnComplete
//                                    // (an endless one: to the end of the loop it is in)
//
// A handle is a small value; copies name the same tween. Once the tween has ended (completed
// or killed) every call on its handles does nothing and IsActive() is false. Configure a
// tween (delay, loops) before adding it to a sequence; a tween inside a sequence is played,
// completed and killed by its sequence.
#include <coroutine>
#include <cstdint>
#include <functional>

#include "engine/routines/CoroutineBase.h"
#include "engine/routines/CoroutineScheduler.h"
#include "engine/routines/Ease.h"

namespace engine {

class Curve;
class Object;
class Tweens;

enum class LoopType {
    Restart, // each loop plays from the start again
    Yoyo,    // every other loop plays backwards
};

enum class RotateMode {
    Fast,      // the shortest way to the goal rotation
    Beyond360, // the Euler angles themselves are tweened: (0,0,0) to (360,0,0) is a full turn
};

template <class Self>
class TweenControls {
public:
    Self& SetEase(Ease ease);
    Self& SetEase(const Curve& curve); // the curve maps 0..1 time to 0..1 progress
    // loops: a count, or -1 for ever (inside a sequence, -1 counts as 1).
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    Self& SetDelay(float seconds);
    // The identity KillAll / CompleteAll look for (transform tweens: the transform).
    Self& SetTarget(const void* target);
    // The tween dies (without callbacks) when `object` is destroyed.
    Self& SetLink(const Object& object);
    // The end value is an offset from the start value.
    Self& SetRelative(bool relative = true);
    // Values are rounded to whole numbers.
    Self& SetSnapping(bool snapping = true);
    // Runs once, when the tween starts (after its delay, before it reads its start value).
    Self& OnStart(std::function<void()> action);
    Self& OnComplete(std::function<void()> action);
    // Runs after every step that moved the tween.
    Self& OnUpdate(std::function<void()> action);

    bool IsActive() const;
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    float ElapsedPercentage(bool includeLoops = true) const;
    int CompletedLoops() const;

    // co_await in a routine or task: resumes when the tween completes or is killed.
    class Awaiter {
    public:
        explicit Awaiter(const TweenControls& tween) : tween_(tween) {}
        bool await_ready() const { return !tween_.IsActive(); }
        template <class P>
        void await_suspend(std::coroutine_handle<P> handle) {
            tween_.MarkAwaited();
            detail::PromiseBase& p = handle.promise();
            p.Scheduler().WaitCondition(p, &Ended, this, {}, /*onSignal=*/true);
        }
        void await_resume() const noexcept {}

    private:
        static bool Ended(const void* self) { return !static_cast<const Awaiter*>(self)->tween_.IsActive(); }
        TweenControls tween_;
    };
    Awaiter operator co_await() const { return Awaiter(*this); }

    bool operator==(const TweenControls& other) const {
        return owner_ == other.owner_ && index_ == other.index_ && generation_ == other.generation_;
    }

protected:
    TweenControls() = default;
    TweenControls(Tweens* owner, std::uint32_t index, std::uint32_t generation)
        : owner_(owner), index_(index), generation_(generation) {}

    Self& Me() { return static_cast<Self&>(*this); }
    void MarkAwaited() const;

    friend class Tweens;
    Tweens* owner_ = nullptr;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

class Tween : public TweenControls<Tween> {
public:
    Tween() = default;

private:
    friend class Tweens;
    friend class Sequence;
    Tween(Tweens* owner, std::uint32_t index, std::uint32_t generation) : TweenControls(owner, index, generation) {}
};

class Sequence : public TweenControls<Sequence> {
public:
    Sequence() = default;
    operator Tween() const { return Tween(owner_, index_, generation_); }

    // After everything added so far.
    Sequence& Append(const Tween& tween);
    // At the same time as the last thing appended, joined or inserted.
    Sequence& Join(const Tween& tween);
    // At `time` seconds from the sequence's start.
    Sequence& Insert(float time, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> action);
    Sequence& InsertCallback(float time, std::function<void()> action);

private:
    friend class Tweens;
    Sequence(Tweens* owner, std::uint32_t index, std::uint32_t generation) : TweenControls(owner, index, generation) {}
};

extern template class TweenControls<Tween>;
extern template class TweenControls<Sequence>;

} // namespace engine
