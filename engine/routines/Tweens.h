#pragma once
// Tweens: values that move from where they are to a goal over time, advanced in the frame's
// tween step. Tween state lives in a pool, so a running tween allocates nothing per frame.
//
//   engine::Tweens& tweens = engine::TweensOf(transform);
//   tweens.LocalJump(item, slot, 1.f, 1, 0.3f).OnComplete([&] { Land(item); });
//   tweens.FillAmount(image, 0.f, 0.15f).SetLink(zone);  // dies with the image or the zone
//   tweens.To<float>(lamp, [&] { return lamp.intensity; }, [&](float i) { lamp.intensity = i; }, 2.f, 0.5f);
//   tweens.CompleteAll(&item);    // finish every tween of the item now (callbacks run)
//
// Timing: a tween takes its first step in the frame after the one it was made in, reads its
// start value then (after its delay), and ends on the frame its time is reached, exactly on
// its end value. Every tween eases with kDefaultEase (OutQuad) unless told otherwise.
//
// Transform tweens die with their object, component value tweens (Color, FillAmount, ...)
// with their component, getter/setter value tweens with the Object given to To; SetLink
// adds one more object to die with. A getter/setter tween on a bare pointer target must be
// linked to whatever its getter and setter touch.
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/routines/Tween.h"
#include "engine/routines/TweenNode.h"

namespace engine {

class CoroutineScheduler;
class Transform;

namespace detail {
template <class C>
concept TweenedComponent = std::derived_from<C, Object>;
template <class C>
concept HasColor = TweenedComponent<C> && requires(C& c, Vec4 v) { c.color = v; };
template <class C>
concept HasAlpha = TweenedComponent<C> && requires(C& c, float f) { c.alpha = f; };
template <class C>
concept HasFillAmount = TweenedComponent<C> && requires(C& c, float f) {
    c.SetFillAmount(f);
    { c.fillAmount } -> std::convertible_to<float>;
};
template <class C>
concept HasSizeDelta = TweenedComponent<C> && requires(C& c, Vec2 v) { c.sizeDelta = v; };
template <class C>
concept HasSliderValue = TweenedComponent<C> && requires(C& c, float f) {
    c.SetValue(f);
    { c.value } -> std::convertible_to<float>;
};
} // namespace detail

class Tweens {
public:
    explicit Tweens(const Time& time);
    ~Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // Awaiters of tweens are resumed through this scheduler in the frame their tween ends.
    void SetScheduler(CoroutineScheduler* scheduler) { scheduler_ = scheduler; }

    // The tween step of a frame.
    void Update();

    // Transform tweens (the target is the transform).
    Tween Move(Transform& t, const Vec3& to, float duration);
    Tween MoveX(Transform& t, float to, float duration);
    Tween MoveY(Transform& t, float to, float duration);
    Tween MoveZ(Transform& t, float to, float duration);
    Tween LocalMove(Transform& t, const Vec3& to, float duration);
    Tween LocalMoveX(Transform& t, float to, float duration);
    Tween LocalMoveY(Transform& t, float to, float duration);
    Tween LocalMoveZ(Transform& t, float to, float duration);
    // `jumps` hops of `power` above the straight line from start to goal.
    Tween Jump(Transform& t, const Vec3& to, float power, int jumps, float duration, bool snapping = false);
    Tween LocalJump(Transform& t, const Vec3& to, float power, int jumps, float duration, bool snapping = false);
    Tween Rotate(Transform& t, const Quat& to, float duration);
    Tween LocalRotate(Transform& t, const Quat& to, float duration);
    Tween RotateEuler(Transform& t, const Vec3& degrees, float duration, RotateMode mode = RotateMode::Fast);
    Tween LocalRotateEuler(Transform& t, const Vec3& degrees, float duration, RotateMode mode = RotateMode::Fast);
    Tween Scale(Transform& t, float to, float duration);
    Tween Scale(Transform& t, const Vec3& to, float duration);
    Tween ScaleX(Transform& t, float to, float duration);
    Tween ScaleY(Transform& t, float to, float duration);
    Tween ScaleZ(Transform& t, float to, float duration);
    // Shakes about the start value and settles back on it: `vibrato` swings, each swing back
    // reaching `elasticity` (0..1) of the way past the start.
    Tween PunchPosition(Transform& t, const Vec3& punch, float duration, int vibrato = 10, float elasticity = 1.f);
    Tween PunchRotation(Transform& t, const Vec3& degrees, float duration, int vibrato = 10, float elasticity = 1.f);
    Tween PunchScale(Transform& t, const Vec3& punch, float duration, int vibrato = 10, float elasticity = 1.f);

    // Value tweens through a getter and a setter. T: float, Vec2, Vec3 or Vec4.
    template <class T>
    Tween To(const void* target, std::function<T()> get, std::function<void(const T&)> set, const T& to, float duration);
    // The same, ending (without callbacks) when `target` is destroyed.
    template <class T>
    Tween To(const Object& target, std::function<T()> get, std::function<void(const T&)> set, const T& to, float duration);

    // The named value kinds of user-interface elements.
    Tween Float(const void* target, std::function<float()> get, std::function<void(const float&)> set, float to, float duration) {
        return To<float>(target, std::move(get), std::move(set), to, duration);
    }
    Tween Color(const void* target, std::function<Vec4()> get, std::function<void(const Vec4&)> set, const Vec4& to,
                float duration) {
        return To<Vec4>(target, std::move(get), std::move(set), to, duration);
    }
    // Only the alpha (w) of a colour.
    Tween Alpha(const void* target, std::function<Vec4()> get, std::function<void(const Vec4&)> set, float alpha,
                float duration);
    Tween FillAmount(const void* target, std::function<float()> get, std::function<void(const float&)> set, float to,
                     float duration) {
        return To<float>(target, std::move(get), std::move(set), to, duration);
    }
    Tween RectSize(const void* target, std::function<Vec2()> get, std::function<void(const Vec2&)> set, const Vec2& to,
                   float duration) {
        return To<Vec2>(target, std::move(get), std::move(set), to, duration);
    }
    Tween SliderValue(const void* target, std::function<float()> get, std::function<void(const float&)> set, float to,
                      float duration) {
        return To<float>(target, std::move(get), std::move(set), to, duration);
    }

    // The same kinds on engine components, through their usual members, so that neither side
    // needs the other's headers. The target is the component and the tween dies with it.
    //   colour: a Vec4 `color` (Graphic, SpriteRenderer, TextLabel)
    //   alpha: the w of `color`, or a float `alpha` (CanvasGroup)
    //   fill amount: SetFillAmount / fillAmount (Image)
    //   rectangle size: sizeDelta (RectTransform)
    //   slider value: SetValue / value (Slider; raises its change event)
    template <detail::HasColor C>
    Tween Color(C& component, const Vec4& to, float duration);
    template <class C>
        requires detail::HasColor<C> || detail::HasAlpha<C>
    Tween Alpha(C& component, float alpha, float duration);
    template <detail::HasFillAmount C>
    Tween FillAmount(C& image, float to, float duration);
    template <detail::HasSizeDelta C>
    Tween RectSize(C& rect, const Vec2& to, float duration);
    template <detail::HasSliderValue C>
    Tween SliderValue(C& slider, float to, float duration);

    Sequence NewSequence();

    // Every running top-level tween and sequence whose target is `target`. Returns the count.
    // A tween inside a sequence is not found by its own target: give the sequence the
    // target (SetTarget) when it moves one object.
    int KillAll(const void* target, bool complete = false);
    int CompleteAll(const void* target) { return KillAll(target, true); }
    // Everything, without callbacks.
    void KillAll();

    int ActiveCount() const;

private:
    template <class>
    friend class TweenControls;
    friend class Sequence;
    using Node = detail::TweenNode;

    // Pool
    std::uint32_t Allocate(detail::TweenKind kind, float duration);
    Node& At(std::uint32_t index) { return chunks_[index / kChunk]->nodes[index % kChunk]; }
    const Node& At(std::uint32_t index) const { return chunks_[index / kChunk]->nodes[index % kChunk]; }
    Node* Find(std::uint32_t index, std::uint32_t generation);
    const Node* Find(std::uint32_t index, std::uint32_t generation) const;
    void Free(std::uint32_t index);
    Tween Handle(std::uint32_t index) { return Tween(this, index, At(index).generation); }

    Tween NewTransformTween(detail::TweenKind kind, Transform& t, const Vec4& to, float duration, std::uint8_t mask = 0x7);
    // The tween dies with `object` (besides any SetLink).
    Tween GuardTarget(Tween tween, const Object& object);
    Tween NewValue(const void* target, std::function<Vec4()> get, std::function<void(const Vec4&)> set, const Vec4& to,
                   float duration, std::uint8_t mask);

    // Playback
    void Advance(std::uint32_t index, float dt);
    void Start(Node& node);
    void SetTime(std::uint32_t index, double playTime, double offset);
    void ApplyAt(Node& node, double playTime);
    void SetSequenceTime(std::uint32_t index, double playTime, double offset);
    void MoveSequence(std::uint32_t index, double to, double offset);
    void SetChildTime(detail::SequenceItem& item, double childTime, double offset);
    void FireEvents(std::size_t base);
    void Finish(std::uint32_t index);
    void CompleteNow(std::uint32_t index);
    void Kill(std::uint32_t index, bool complete);
    void RunPending(std::uint32_t index);

    // Sequences
    bool AddToSequence(std::uint32_t sequence, const Tween& tween, double start);
    void AddCallback(std::uint32_t sequence, std::function<void()> action, double start);

    static constexpr std::uint32_t kChunk = 256;
    struct Chunk {
        Node nodes[kChunk];
    };
    struct Event {
        double time;
        std::uint32_t node;      // a child tween whose OnComplete runs...
        std::uint32_t sequence;  // ...or the sequence whose item `item` is a callback
        std::uint32_t item;
    };

    const Time* time_;
    CoroutineScheduler* scheduler_ = nullptr;
    std::vector<std::unique_ptr<Chunk>> chunks_; // stable addresses while callbacks add tweens
    std::uint32_t fresh_ = 0;                     // slots handed out so far
    std::vector<std::uint32_t> free_;
    // Top-level tweens and sequences (slot, generation), in creation order.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> active_;
    std::vector<Event> events_;
    bool awaitedEnded_ = false;
    bool activeStale_ = false; // active_ holds ended tweens or sequence children
};

template <class T>
Tween Tweens::To(const void* target, std::function<T()> get, std::function<void(const T&)> set, const T& to,
                 float duration) {
    static_assert(std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4>,
                  "value tweens take float, Vec2, Vec3 or Vec4");
    auto widen = [](const T& v) {
        if constexpr (std::is_same_v<T, float>) return Vec4(v, 0.f, 0.f, 0.f);
        else if constexpr (std::is_same_v<T, Vec2>) return Vec4(v, 0.f, 0.f);
        else if constexpr (std::is_same_v<T, Vec3>) return Vec4(v, 0.f);
        else return v;
    };
    auto narrow = [](const Vec4& v) {
        if constexpr (std::is_same_v<T, float>) return v.x;
        else if constexpr (std::is_same_v<T, Vec2>) return Vec2(v);
        else if constexpr (std::is_same_v<T, Vec3>) return Vec3(v);
        else return v;
    };
    constexpr std::uint8_t mask = std::is_same_v<T, float> ? 0x1 : std::is_same_v<T, Vec2> ? 0x3 : std::is_same_v<T, Vec3> ? 0x7 : 0xF;
    return NewValue(
        target, [get = std::move(get), widen] { return widen(get()); },
        [set = std::move(set), narrow](const Vec4& v) { set(narrow(v)); }, widen(to), duration, mask);
}

template <class T>
Tween Tweens::To(const Object& target, std::function<T()> get, std::function<void(const T&)> set, const T& to,
                 float duration) {
    Tween tween = To<T>(static_cast<const void*>(&target), std::move(get), std::move(set), to, duration);
    return GuardTarget(tween, target);
}

template <detail::HasColor C>
Tween Tweens::Color(C& c, const Vec4& to, float duration) {
    Tween tween = To<Vec4>(
        static_cast<const void*>(&c), [&c] { return Vec4(c.color); }, [&c](const Vec4& v) { c.color = v; }, to, duration);
    return GuardTarget(tween, c);
}

template <class C>
    requires detail::HasColor<C> || detail::HasAlpha<C>
Tween Tweens::Alpha(C& c, float alpha, float duration) {
    if constexpr (detail::HasColor<C>) {
        Tween tween = Alpha(
            static_cast<const void*>(&c), [&c] { return Vec4(c.color); }, [&c](const Vec4& v) { c.color = v; }, alpha,
            duration);
        return GuardTarget(tween, c);
    } else {
        Tween tween = To<float>(
            static_cast<const void*>(&c), [&c] { return static_cast<float>(c.alpha); }, [&c](const float& a) { c.alpha = a; },
            alpha, duration);
        return GuardTarget(tween, c);
    }
}

template <detail::HasFillAmount C>
Tween Tweens::FillAmount(C& image, float to, float duration) {
    Tween tween = To<float>(
        static_cast<const void*>(&image), [&image] { return static_cast<float>(image.fillAmount); },
        [&image](const float& f) { image.SetFillAmount(f); }, to, duration);
    return GuardTarget(tween, image);
}

template <detail::HasSizeDelta C>
Tween Tweens::RectSize(C& rect, const Vec2& to, float duration) {
    Tween tween = To<Vec2>(
        static_cast<const void*>(&rect), [&rect] { return Vec2(rect.sizeDelta); },
        [&rect](const Vec2& v) { rect.sizeDelta = v; }, to, duration);
    return GuardTarget(tween, rect);
}

template <detail::HasSliderValue C>
Tween Tweens::SliderValue(C& slider, float to, float duration) {
    Tween tween = To<float>(
        static_cast<const void*>(&slider), [&slider] { return static_cast<float>(slider.value); },
        [&slider](const float& v) { slider.SetValue(v); }, to, duration);
    return GuardTarget(tween, slider);
}

} // namespace engine
