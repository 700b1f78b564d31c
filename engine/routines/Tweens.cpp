/*
 * Keeps tweens and sequences in a pool of reusable slots and steps them from Update. A handle
 * holds an index and a generation, and Find turns it into a node only while both still match.
 * Advance starts a tween when its delay is over, then SetTime either applies a value or moves a
 * sequence, which sets the time of its children in turn. Sequence callbacks and child completions
 * are queued in events_ while values are applied and fired afterwards in time order. Ending a
 * tween that is running its own callbacks is postponed through its busy flag.
 */
#include "engine/routines/Tweens.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/routines/CoroutineScheduler.h"

namespace engine {
namespace {
using detail::kNoNode;
using detail::TweenKind;

// Float frame steps: a tween this close to its end counts as ended.
constexpr double kTimeTolerance = 1e-5;
// A frame that spans more loops than this (tiny loop lengths) skips the callbacks of the rest.
constexpr int kMaxLoopsPerStep = 1000;
// An endless tween's loop count starts again from 0 here (even, so a yoyo keeps its direction).
constexpr double kLoopWrap = 1 << 30;

// A curve wins over the named ease while one is set.
float Progress(const detail::TweenNode& node, float t) {
    return node.easeCurve ? node.easeCurve->Evaluate(t) : Evaluate(node.ease, t);
}
} // namespace

// Keeps a pointer to `time`, which must outlive this object.
Tweens::Tweens(const Time& time) : time_(&time) {
    active_.reserve(256);
    events_.reserve(64);
}

Tweens::~Tweens() = default;

// ---------------------------------------------------------------------------------------------
// Pool

std::uint32_t Tweens::Allocate(TweenKind kind, float duration) {
    std::uint32_t index;
    // Freed slots are used again first, the latest one freed before the others.
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        // fresh_ counts the slots handed out so far, and Find uses it as its upper bound.
        index = fresh_++;
        // Growing adds a chunk and leaves existing nodes where they are. Playback relies on this:
        // it holds Node references across callbacks that may create tweens.
        if (index / kChunk >= chunks_.size()) chunks_.push_back(std::make_unique<Chunk>());
    }
    Node& n = At(index);
    // The generation has to survive the reset below. Were it to fall back to 0, an old handle
    // could match the new tween in this slot.
    const std::uint32_t generation = n.generation;
    n = Node{};
    n.generation = generation;
    n.inUse = true;
    n.kind = kind;
    // A negative duration becomes 0, an instant tween.
    n.duration = std::max(0.f, duration);
    // Update skips a tween in the frame it was made, so one made in frame 10 takes its first step
    // in frame 11.
    n.createdFrame = time_->frameCount;
    if (kind == TweenKind::Sequence) n.ease = Ease::Linear; // children keep their own eases
    active_.push_back({index, generation});
    return index;
}

Tweens::Node* Tweens::Find(std::uint32_t index, std::uint32_t generation) {
    // Checked before At, which could otherwise be asked for a slot in a chunk that was never made.
    if (index >= fresh_) return nullptr;
    Node& n = At(index);
    return n.inUse && n.generation == generation ? &n : nullptr;
}

const Tweens::Node* Tweens::Find(std::uint32_t index, std::uint32_t generation) const {
    if (index >= fresh_) return nullptr;
    const Node& n = At(index);
    return n.inUse && n.generation == generation ? &n : nullptr;
}

void Tweens::Free(std::uint32_t index) {
    Node& n = At(index);
    // Freeing a slot twice would put it in free_ twice and give two tweens the same node.
    if (!n.inUse) return;
    // Only flagged here. Update resumes the waiting coroutines after its loop, so none of them
    // runs in the middle of a step.
    if (n.awaited) awaitedEnded_ = true;
    activeStale_ = true;
    n.inUse = false;
    // From here on handles and active_ entries with the old generation find nothing: a handle
    // holding 3 fails once the slot is at 4.
    ++n.generation;
    // Moved to a local list, because the slot is back in the pool before the loop at the end walks
    // the children.
    const auto items = std::move(n.items);
    n.items.clear();
    // Let go of captured state now, not when the slot is reused.
    n.onStart = nullptr;
    n.onComplete = nullptr;
    n.onUpdate = nullptr;
    n.get = nullptr;
    n.set = nullptr;
    n.easeCurve.reset();
    n.targetLife = {};
    n.link = {};
    free_.push_back(index);
    // Children end with their sequence, nested ones by recursion. Items can hold a bare index
    // without a generation because Kill refuses a child, so its slot is not given away while the
    // sequence lives.
    for (const auto& item : items)
        if (item.node != kNoNode) Free(item.node);
}

// A sequence counts as one, whatever it contains. Entries of ended tweens can linger in active_
// until the next Update, hence the Find.
int Tweens::ActiveCount() const {
    int count = 0;
    for (const auto& [index, generation] : active_) {
        const Node* n = Find(index, generation);
        if (n && n->parent == kNoNode) ++count;
    }
    return count;
}

// ---------------------------------------------------------------------------------------------
// Making tweens

Tween Tweens::NewTransformTween(TweenKind kind, Transform& t, const Vec4& to, float duration, std::uint8_t mask) {
    const std::uint32_t index = Allocate(kind, duration);
    Node& n = At(index);
    n.transform = &t;
    n.target = &t;
    // The node holds a raw Transform pointer. This guard lets Update and SetChildTime notice that
    // the object is gone before they touch it.
    n.targetLife = detail::LifeGuard(t.GetGameObject());
    n.to = to;
    n.mask = mask;
    // Bits 1, 2 and 4 are x, y and z, so 0x7 drives the whole vector and needs no reading back.
    // MoveX passes 0x1, and y and z are then read afresh at each step.
    n.keepOthers = mask != 0x7;
    return Handle(index);
}

// Replaces the guard set at creation, and leaves a tween that has already ended alone.
Tween Tweens::GuardTarget(Tween tween, const Object& object) {
    if (Node* n = Find(tween.index_, tween.generation_)) n->targetLife = detail::LifeGuard(object);
    return tween;
}

Tween Tweens::NewValue(const void* target, std::function<Vec4()> get, std::function<void(const Vec4&)> set,
                       const Vec4& to, float duration, std::uint8_t mask) {
    const std::uint32_t index = Allocate(TweenKind::Value, duration);
    Node& n = At(index);
    n.target = target;
    n.get = std::move(get);
    n.set = std::move(set);
    n.to = to;
    // The mask counts only with keepOthers, which Alpha turns on. Without it `set` receives all
    // four blended components.
    n.mask = mask;
    return Handle(index);
}

Tween Tweens::Move(Transform& t, const Vec3& to, float d) { return NewTransformTween(TweenKind::Position, t, Vec4(to, 0.f), d); }
Tween Tweens::MoveX(Transform& t, float to, float d) { return NewTransformTween(TweenKind::Position, t, Vec4(to, 0.f, 0.f, 0.f), d, 0x1); }
Tween Tweens::MoveY(Transform& t, float to, float d) { return NewTransformTween(TweenKind::Position, t, Vec4(0.f, to, 0.f, 0.f), d, 0x2); }
Tween Tweens::MoveZ(Transform& t, float to, float d) { return NewTransformTween(TweenKind::Position, t, Vec4(0.f, 0.f, to, 0.f), d, 0x4); }
Tween Tweens::LocalMove(Transform& t, const Vec3& to, float d) { return NewTransformTween(TweenKind::LocalPosition, t, Vec4(to, 0.f), d); }
Tween Tweens::LocalMoveX(Transform& t, float to, float d) { return NewTransformTween(TweenKind::LocalPosition, t, Vec4(to, 0.f, 0.f, 0.f), d, 0x1); }
Tween Tweens::LocalMoveY(Transform& t, float to, float d) { return NewTransformTween(TweenKind::LocalPosition, t, Vec4(0.f, to, 0.f, 0.f), d, 0x2); }
Tween Tweens::LocalMoveZ(Transform& t, float to, float d) { return NewTransformTween(TweenKind::LocalPosition, t, Vec4(0.f, 0.f, to, 0.f), d, 0x4); }

Tween Tweens::Jump(Transform& t, const Vec3& to, float power, int jumps, float d, bool snapping) {
    Tween tween = NewTransformTween(TweenKind::Jump, t, Vec4(to, 0.f), d);
    Node& n = At(tween.index_);
    n.jumpPower = power;
    n.jumps = std::max(1, jumps);
    n.snapping = snapping;
    return tween;
}

Tween Tweens::LocalJump(Transform& t, const Vec3& to, float power, int jumps, float d, bool snapping) {
    Tween tween = Jump(t, to, power, jumps, d, snapping);
    // Changing the kind afterwards is enough, since the start value is not read before the tween
    // starts.
    At(tween.index_).kind = TweenKind::LocalJump;
    return tween;
}

Tween Tweens::Rotate(Transform& t, const Quat& to, float d) {
    Tween tween = NewTransformTween(TweenKind::Rotation, t, Vec4(0.f), d);
    // A rotation goal lives in qTo; the vector goal stays zero and unused.
    At(tween.index_).qTo = to;
    return tween;
}

Tween Tweens::LocalRotate(Transform& t, const Quat& to, float d) {
    Tween tween = NewTransformTween(TweenKind::LocalRotation, t, Vec4(0.f), d);
    At(tween.index_).qTo = to;
    return tween;
}

Tween Tweens::RotateEuler(Transform& t, const Vec3& degrees, float d, RotateMode mode) {
    // The degrees stay as angles in `to`. CaptureStart makes a quaternion of them only in the Fast
    // mode, once a relative offset has been added.
    Tween tween = NewTransformTween(TweenKind::Euler, t, Vec4(degrees, 0.f), d);
    At(tween.index_).rotateMode = mode;
    return tween;
}

Tween Tweens::LocalRotateEuler(Transform& t, const Vec3& degrees, float d, RotateMode mode) {
    Tween tween = NewTransformTween(TweenKind::LocalEuler, t, Vec4(degrees, 0.f), d);
    At(tween.index_).rotateMode = mode;
    return tween;
}

Tween Tweens::Scale(Transform& t, float to, float d) { return Scale(t, Vec3(to), d); }
Tween Tweens::Scale(Transform& t, const Vec3& to, float d) { return NewTransformTween(TweenKind::Scale, t, Vec4(to, 0.f), d); }
Tween Tweens::ScaleX(Transform& t, float to, float d) { return NewTransformTween(TweenKind::Scale, t, Vec4(to, 0.f, 0.f, 0.f), d, 0x1); }
Tween Tweens::ScaleY(Transform& t, float to, float d) { return NewTransformTween(TweenKind::Scale, t, Vec4(0.f, to, 0.f, 0.f), d, 0x2); }
Tween Tweens::ScaleZ(Transform& t, float to, float d) { return NewTransformTween(TweenKind::Scale, t, Vec4(0.f, 0.f, to, 0.f), d, 0x4); }

namespace {
void SetPunch(detail::TweenNode& n, int vibrato, float elasticity) {
    // At least one swing. Elasticity 0 removes the swing to the far side, and 1 makes it as strong
    // as the swing out.
    n.vibrato = std::max(1, vibrato);
    n.elasticity = std::clamp(elasticity, 0.f, 1.f);
}
} // namespace

Tween Tweens::PunchPosition(Transform& t, const Vec3& punch, float d, int vibrato, float elasticity) {
    Tween tween = NewTransformTween(TweenKind::PunchPosition, t, Vec4(punch, 0.f), d);
    SetPunch(At(tween.index_), vibrato, elasticity);
    return tween;
}

Tween Tweens::PunchRotation(Transform& t, const Vec3& degrees, float d, int vibrato, float elasticity) {
    Tween tween = NewTransformTween(TweenKind::PunchRotation, t, Vec4(degrees, 0.f), d);
    SetPunch(At(tween.index_), vibrato, elasticity);
    return tween;
}

Tween Tweens::PunchScale(Transform& t, const Vec3& punch, float d, int vibrato, float elasticity) {
    Tween tween = NewTransformTween(TweenKind::PunchScale, t, Vec4(punch, 0.f), d);
    SetPunch(At(tween.index_), vibrato, elasticity);
    return tween;
}

Tween Tweens::Alpha(const void* target, std::function<Vec4()> get, std::function<void(const Vec4&)> set, float alpha,
                    float duration) {
    // Bit 8 is w, the alpha. The three zeros never reach `set`, because Merge takes those
    // components from get().
    Tween tween = NewValue(target, std::move(get), std::move(set), Vec4(0.f, 0.f, 0.f, alpha), duration, 0x8);
    At(tween.index_).keepOthers = true; // the colour itself may change meanwhile
    return tween;
}

Sequence Tweens::NewSequence() {
    // The duration stays 0: a sequence is measured by `length`, which grows as things are added.
    const std::uint32_t index = Allocate(TweenKind::Sequence, 0.f);
    return Sequence(this, index, At(index).generation);
}

// ---------------------------------------------------------------------------------------------
// Sequences

bool Tweens::AddToSequence(std::uint32_t sequence, const Tween& tween, double start) {
    Node& s = At(sequence);
    // An index from another Tweens object would name an unrelated slot here.
    Node* child = tween.owner_ == this ? Find(tween.index_, tween.generation_) : nullptr;
    if (s.started) {
        Log::Warning("Sequence: a sequence that has started cannot take more tweens");
        return false;
    }
    // One parent at most, and no start before joining: the sequence decides when the child reads
    // its start value.
    if (!child || child == &s || child->parent != kNoNode || child->started) {
        Log::Warning("Sequence: only a tween that has not started and is in no other sequence can be added");
        return false;
    }
    if (child->loops < 0) child->loops = 1; // a sequence has to end
    // Measured once, at this moment: a delay of 0.5 with three loops of 1 second takes 3.5 seconds
    // of the timeline.
    const double length = child->delay + child->PlayLength();
    child->parent = sequence;
    // The child's entry in active_ is dropped at the end of the next Update; until then the parent
    // check keeps it from being stepped twice.
    activeStale_ = true;
    s.items.push_back({.node = tween.index_, .callback = {}, .start = start, .length = length});
    s.lastStart = start;
    // Something inserted early need not lengthen the sequence: 1 second placed at 0.5 in a
    // sequence of 2 seconds leaves it at 2.
    s.length = std::max(s.length, start + length);
    return true;
}

void Tweens::AddCallback(std::uint32_t sequence, std::function<void()> action, double start) {
    Node& s = At(sequence);
    if (s.started) {
        Log::Warning("Sequence: a sequence that has started cannot take more callbacks");
        return;
    }
    // The node stays kNoNode, which marks the item as a callback, and its length stays 0.
    s.items.push_back({.callback = std::move(action), .start = start});
    s.lastStart = start;
    // A callback past the end stretches the sequence: one at 3 seconds makes a 2 second sequence
    // last 3.
    s.length = std::max(s.length, start);
}

// ---------------------------------------------------------------------------------------------
// Playback

void Tweens::Update() {
    const float dt = time_->deltaTime;
    const int frame = time_->frameCount;
    // Tweens made while stepping sit past `count` (and are stamped with this frame anyway).
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, not a reference, because a callback can create a tween and make active_ move its
        // storage.
        const auto [index, generation] = active_[i];
        Node* n = Find(index, generation);
        if (!n || n->parent != kNoNode || n->createdFrame >= frame) continue;
        // Checked before the step, since the step would write through the transform pointer. The
        // tween goes without callbacks.
        if (!n->Alive()) {
            Free(index);
            continue;
        }
        Advance(index, dt);
    }
    // Cleaned up after the loop, as erasing inside it would shift the entries still to be visited.
    if (activeStale_) {
        activeStale_ = false;
        std::erase_if(active_, [this](const auto& entry) {
            const Node* n = Find(entry.first, entry.second);
            return !n || n->parent != kNoNode;
        });
    }
    if (awaitedEnded_ && scheduler_) {
        // Cleared before resuming: a resumed coroutine may end another awaited tween, and that
        // must raise the flag again for the next Update.
        awaitedEnded_ = false;
        scheduler_->ResumeSignalled();
    }
}

void Tweens::Advance(std::uint32_t index, float dt) {
    Node& n = At(index);
    n.elapsed += dt;
    if (n.elapsed < n.delay) return;
    // Set before Start, because OnStart may already ask for this tween to be killed.
    n.busy = true;
    if (!n.started) Start(n);
    // Time beyond the delay is not lost: with a delay of 0.5 and 0.52 elapsed, play begins at
    // 0.02.
    double play = n.elapsed - n.delay;
    const double playLength = n.PlayLength();
    // Summed frame times may stop just short of the end. At 0.999995 of 1 second the tween is
    // finished now rather than a frame later.
    const bool finished = !n.Infinite() && play + kTimeTolerance >= playLength;
    // Set to the exact length, so that the last step applies the exact end value.
    if (finished) play = playLength;
    // events_ works as a stack: a callback that completes another tween queues and fires above
    // this mark and leaves the entries below alone.
    const std::size_t base = events_.size();
    SetTime(index, play, 0.0);
    if (n.onUpdate) n.onUpdate();
    if (events_.size() > base) FireEvents(base);
    n.busy = false;
    // A request made in the callbacks goes first, so a Kill during the last step prevents
    // OnComplete.
    if (n.pendingKill || n.pendingComplete) RunPending(index);
    else if (finished) Finish(index);
}

void Tweens::Start(Node& node) {
    // Set before OnStart runs, so that action can no longer add to the sequence.
    node.started = true;
    if (node.onStart) node.onStart();
    if (node.kind == TweenKind::Sequence) {
        // MoveSequence visits items by start time, and the stable sort leaves equal starts in the
        // order they were added. Queued events refer to items by position, which holds because a
        // started sequence takes no more items.
        std::stable_sort(node.items.begin(), node.items.end(),
                         [](const detail::SequenceItem& a, const detail::SequenceItem& b) { return a.start < b.start; });
        return;
    }
    node.CaptureStart();
}

void Tweens::SetTime(std::uint32_t index, double playTime, double offset) {
    // `offset` is where this tween's play time 0 lies on the outermost timeline. It is used only
    // to stamp events.
    Node& n = At(index);
    n.played = playTime;
    if (n.kind == TweenKind::Sequence) SetSequenceTime(index, playTime, offset);
    else ApplyAt(n, playTime);
}

void Tweens::ApplyAt(Node& n, double playTime) {
    const double d = n.duration;
    int loop = 0;
    float t = 1.f;
    // The end belongs to the last loop. Three loops of 1 second at time 3 would otherwise give
    // loop 3 at t = 0, the start value; this gives loop 2 at t = 1. Instant tweens come here too.
    if (!n.Infinite() && playTime >= n.PlayLength()) {
        loop = n.loops - 1;
    } else if (d > 0.0) {
        double cycles = playTime / d; // not negative: the delay is over
        if (n.loops != 1) {
            // Brought back into range before the cast, as an int cannot hold an endlessly growing
            // count.
            if (cycles >= kLoopWrap) cycles = std::fmod(cycles, kLoopWrap);
            loop = static_cast<int>(cycles);
        }
        t = std::min(1.f, static_cast<float>(cycles - loop));
    }
    // Turned round before easing, so the way back retraces the same curve: a quarter into a
    // backward loop shows the value from three quarters of the forward one.
    if (n.loopType == LoopType::Yoyo && (loop & 1)) t = 1.f - t;
    n.ApplyProgress(Progress(n, t));
}

void Tweens::SetSequenceTime(std::uint32_t index, double playTime, double offset) {
    Node& s = At(index);
    const double length = s.length;
    // Also avoids dividing by the length below. However many loops are set, the items are visited
    // at time 0 only.
    if (length <= 0.0) {
        MoveSequence(index, 0.0, offset); // only callbacks and instant tweens
        return;
    }
    int loop;
    double local;
    // As in ApplyAt, the exact end counts as the end of the last loop, not the start of another.
    if (!s.Infinite() && playTime >= s.PlayLength()) {
        loop = s.loops - 1;
        local = length;
    } else {
        loop = static_cast<int>(std::floor(playTime / length));
        local = playTime - loop * length;
    }
    // Finish each loop passed since the last step, then start the next one.
    for (int crossed = 0; s.playedLoop < loop; ++crossed) {
        if (crossed == kMaxLoopsPerStep) {
            s.playedLoop = loop;
            break;
        }
        const bool backwards = s.loopType == LoopType::Yoyo && (s.playedLoop & 1);
        MoveSequence(index, backwards ? 0.0 : length, offset + s.playedLoop * length);
        ++s.playedLoop;
        // Puts the children already played back to their start, so the next loop does not begin
        // with the end values of this one.
        if (s.loopType == LoopType::Restart) MoveSequence(index, 0.0, offset); // rewind, no callbacks
        // Lets callbacks and child completions be reported again in the next loop.
        for (auto& item : s.items) item.done = false;
    }
    const bool backwards = s.loopType == LoopType::Yoyo && (loop & 1);
    // Mirrored first, eased second: 0.5 into a backward loop of 2 seconds is position 1.5.
    double tau = backwards ? length - local : local;
    // The sequence's own ease bends its timeline: if it gives 0.25 at half time, a 2 second
    // sequence stands at 0.5 after 1 second. Linear skips the detour through float.
    if (s.easeCurve || s.ease != Ease::Linear) tau = length * Progress(s, static_cast<float>(tau / length));
    MoveSequence(index, tau, offset + loop * length);
}

void Tweens::MoveSequence(std::uint32_t index, double to, double offset) {
    Node& s = At(index);
    auto& items = s.items; // fixed once the sequence has started
    // Equal counts as forwards, so items at time 0 are reached by a first step that ends at 0.
    if (to >= s.playedTime) {
        for (std::uint32_t i = 0; i < items.size(); ++i) {
            auto& item = items[i];
            if (item.node == kNoNode) {
                // A step can jump past the start, so the test is "reached", and `done` keeps it to
                // one firing per loop.
                if (!item.done && to >= item.start) {
                    item.done = true;
                    events_.push_back({offset + item.start, kNoNode, index, i});
                }
                continue;
            }
            const double local = to - item.start;
            // Leaving an unreached child alone delays its Start, so it reads its start value after
            // earlier children have moved the object.
            if (local < 0.0 && item.applied < 0.0) continue; // not reached yet
            // Clamping brings a child to its exact end even when the step jumps over it: one of
            // 0.5 seconds placed at 1 gets 0.5 when the sequence reaches 2.
            const double c = std::clamp(local, 0.0, item.length);
            // A finished child is not applied again, which would overwrite a later child that
            // drives the same object. An instant child still gets its one turn, since `applied`
            // begins at -1.
            if (c != item.applied) SetChildTime(item, c, offset + item.start);
            if (!item.done && c >= item.length) {
                item.done = true;
                events_.push_back({offset + item.start + item.length, item.node, kNoNode, 0});
            }
        }
    } else {
        // Backwards (a yoyo loop or a rewind): later children first, so earlier ones win.
        for (std::size_t i = items.size(); i-- > 0;) {
            auto& item = items[i];
            // Nothing is queued on the way back, and a child that never played has nothing to
            // undo.
            if (item.node == kNoNode || item.applied < 0.0) continue;
            const double c = std::clamp(to - item.start, 0.0, item.length);
            if (c != item.applied) SetChildTime(item, c, offset + item.start);
        }
    }
    // Stored last, as the next move compares against it to find its direction.
    s.playedTime = to;
}

void Tweens::SetChildTime(detail::SequenceItem& item, double childTime, double offset) {
    // Recorded even for a child whose object is gone, so it still counts as played and the
    // timeline goes on.
    item.applied = childTime;
    Node& child = At(item.node);
    if (!child.Alive()) return; // its object is gone: the rest of the sequence plays on
    double play;
    if (childTime < child.delay) {
        // Within its delay an unstarted child must not read its start value yet. One that has
        // started is being rewound and is held at its beginning.
        if (!child.started) return;
        play = 0.0;
    } else {
        play = childTime - child.delay;
    }
    if (!child.started) Start(child);
    // The child's delay is added so that events of a nested sequence are stamped on the outermost
    // timeline.
    SetTime(item.node, play, offset + child.delay);
    if (child.onUpdate) child.onUpdate();
}

void Tweens::FireEvents(std::size_t base) {
    const std::size_t end = events_.size();
    if (end <= base) return;
    // By time, then by order of adding (insertion sort: few events, and no allocation).
    for (std::size_t i = base + 1; i < end; ++i) {
        const Event e = events_[i];
        std::size_t j = i;
        // The strict comparison keeps events with equal times in the order they were queued.
        for (; j > base && events_[j - 1].time > e.time; --j) events_[j] = events_[j - 1];
        events_[j] = e;
    }
    for (std::size_t i = base; i < end; ++i) {
        const Event e = events_[i]; // callbacks may add events past `end` (and remove them again)
        if (e.node != kNoNode) {
            // Called in place and kept, unlike in Finish, because a looping sequence completes its
            // children once in each loop.
            Node& child = At(e.node);
            // A child whose object is gone was skipped, and ends without its callback.
            if (child.inUse && child.Alive() && child.onComplete) child.onComplete();
        } else {
            Node& s = At(e.sequence);
            if (s.inUse && s.items[e.item].callback) s.items[e.item].callback();
        }
    }
    // Drops this call's entries and keeps those of an outer call that is still firing.
    events_.resize(base);
}

void Tweens::Finish(std::uint32_t index) {
    Node& n = At(index);
    // A Kill from OnComplete then only sets a flag, and the Free below ends the tween once. Inside
    // the callback the handle is still active.
    n.busy = true;
    if (n.onComplete) {
        // Moved out so that the running function stays alive even if the callback sets a new
        // OnComplete. The member is then cleared, as a moved-from function has no defined content.
        const auto action = std::move(n.onComplete);
        n.onComplete = nullptr;
        action();
    }
    n.busy = false;
    Free(index);
}

void Tweens::CompleteNow(std::uint32_t index) {
    Node& n = At(index);
    n.busy = true;
    // Completing during the delay still runs OnStart and reads the start value, without which
    // there would be nothing to blend from.
    if (!n.started) Start(n);
    const std::size_t base = events_.size();
    if (!n.Infinite()) {
        // For a sequence this plays through the remaining loops and queues their callbacks. The
        // tween's own OnUpdate is not called.
        SetTime(index, n.PlayLength(), 0.0);
    } else if (n.kind == TweenKind::Sequence) {
        // The end of the loop being played.
        const bool backwards = n.loopType == LoopType::Yoyo && (n.playedLoop & 1);
        // Moves to the end of the current loop only, so callbacks of later loops are not queued.
        MoveSequence(index, backwards ? 0.0 : n.length, n.playedLoop * n.length);
    } else {
        // With 1 second loops, 2.5 played is loop 2, which runs forwards and ends at the goal; in
        // loop 1 a yoyo ends at its start value.
        const int loop = n.duration > 0.f ? static_cast<int>(std::floor(n.played / n.duration)) : 0;
        const bool backwards = n.loopType == LoopType::Yoyo && (loop & 1);
        n.ApplyProgress(backwards ? 0.f : 1.f);
    }
    FireEvents(base);
    n.busy = false;
    // A callback asked for a kill meanwhile, so OnComplete is left out. A request to complete
    // needs no action, as that is already happening.
    if (n.pendingKill) Free(index);
    else Finish(index);
}

void Tweens::Kill(std::uint32_t index, bool complete) {
    Node& n = At(index);
    // The sequence's items refer to this slot by index, so it must stay taken for as long as the
    // sequence lives.
    if (n.parent != kNoNode) {
        Log::Warning("Tween: a tween inside a sequence ends with its sequence");
        return;
    }
    // Freeing at once would destroy the very function that is running.
    if (n.busy) {
        // Its own callback asked: end it once its step is over.
        (complete ? n.pendingComplete : n.pendingKill) = true;
        return;
    }
    if (complete) CompleteNow(index);
    else Free(index);
}

void Tweens::RunPending(std::uint32_t index) {
    Node& n = At(index);
    // If the callbacks asked for both, the plain kill wins and OnComplete does not run.
    if (n.pendingKill) {
        Free(index);
        return;
    }
    n.pendingComplete = false;
    CompleteNow(index);
}

int Tweens::KillAll(const void* target, bool complete) {
    // Completing runs callbacks, which may add tweens (not looked at: they sit past `count`)
    // or end other matches (Find skips those).
    int killed = 0;
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto [index, generation] = active_[i];
        const Node* n = Find(index, generation);
        // Children are passed over, so a tween inside a sequence is not reached through its
        // transform; the sequence needs a SetTarget of its own. A null target matches tweens that
        // have none.
        if (!n || n->parent != kNoNode || n->target != target) continue;
        Kill(index, complete);
        // Also counts a tween that is busy and will end only after its callbacks.
        ++killed;
    }
    return killed;
}

void Tweens::KillAll() {
    // Kill without completing leaves active_ itself unchanged, its entries only become stale, so
    // the loop may walk it directly. Waiting coroutines resume at the next Update.
    for (const auto& [index, generation] : active_)
        if (Node* n = Find(index, generation); n && n->parent == kNoNode) Kill(index, false);
}

// ---------------------------------------------------------------------------------------------
// Handles

template <class Self>
Self& TweenControls<Self>::SetEase(Ease ease) {
    // A default handle has no owner and an ended tween is not found; both make the call do
    // nothing, and the handle comes back so the chain goes on.
    if (auto* n = owner_ ? owner_->Find(index_, generation_) : nullptr) {
        n->ease = ease;
        // Dropped because Progress would go on preferring the curve.
        n->easeCurve.reset();
    }
    return Me();
}

template <class Self>
Self& TweenControls<Self>::SetEase(const Curve& curve) {
    // The tween gets a copy of its own, so the caller's curve may change or go away.
    if (auto* n = owner_ ? owner_->Find(index_, generation_) : nullptr) n->easeCurve = std::make_shared<const Curve>(curve);
    return Me();
}

template <class Self>
Self& TweenControls<Self>::SetLoops(int loops, LoopType type) {
    if (auto* n = owner_ ? owner_->Find(index_, generation_) : nullptr) {
        // Any negative count means endless, and 0 becomes a single loop.
        n->loops = loops < 0 ? -1 : std::max(1, loops);
        n->loopType = type;
    }
    return Me();
}

template <class Self>
Self& TweenControls<Self>::SetDelay(float seconds) {
    if (auto* n = owner_ ? owner_->Find(index_, generation_) : nullptr) n->delay = std::max(0.f, seconds);
    return Me();
}

template <class Self>
Self& TweenControls<Self>::SetTarget(const void* target) {
    if (auto* n = owner_ ? owner_->Find(index_, generation_) : nullptr) n->target = target;
    return Me();
}

template <class Self>
Self& TweenControls<Self>::SetLink(const Object& object) {
    // Kept beside the guard on the target: the loss of either object ends the tween.
    if (auto* n = owner_ ? owner_->Find(index_, generation_) : nullptr) n->link = detail::LifeGuard(object);
    return Me();
}

template <class Self>
Self& TweenControls<Self>::SetRelative(bool relative) {
    // Read only when the start value is captured, so a change after that has no effect.
    if (auto* n = owner_ ? owner_->Find(index_, generation_) : nullptr) n->relative = relative;
    return Me();
}

template <class Self>
Self& TweenControls<Self>::SetSnapping(bool snapping) {
    if (auto* n = owner_ ? owner_->Find(index_, generation_) : nullptr) n->snapping = snapping;
    return Me();
}

template <class Self>
Self& TweenControls<Self>::OnComplete(std::function<void()> action) {
    // Replaces an earlier action rather than adding to it.
    if (auto* n = owner_ ? owner_->Find(index_, generation_) : nullptr) n->onComplete = std::move(action);
    return Me();
}

template <class Self>
Self& TweenControls<Self>::OnStart(std::function<void()> action) {
    if (auto* n = owner_ ? owner_->Find(index_, generation_) : nullptr) n->onStart = std::move(action);
    return Me();
}

template <class Self>
Self& TweenControls<Self>::OnUpdate(std::function<void()> action) {
    if (auto* n = owner_ ? owner_->Find(index_, generation_) : nullptr) n->onUpdate = std::move(action);
    return Me();
}

template <class Self>
bool TweenControls<Self>::IsActive() const {
    // Also true during the delay.
    return owner_ && owner_->Find(index_, generation_) != nullptr;
}

template <class Self>
void TweenControls<Self>::Kill(bool complete) {
    if (owner_ && owner_->Find(index_, generation_)) owner_->Kill(index_, complete);
}

template <class Self>
float TweenControls<Self>::Duration(bool includeLoops) const {
    const auto* n = owner_ ? owner_->Find(index_, generation_) : nullptr;
    if (!n) return 0.f;
    if (includeLoops && n->Infinite()) return std::numeric_limits<float>::infinity();
    // The delay is not included: three loops of 2 seconds give 6, or 2 without loops.
    return static_cast<float>(includeLoops ? n->PlayLength() : n->LoopLength());
}

template <class Self>
float TweenControls<Self>::Elapsed(bool includeLoops) const {
    const auto* n = owner_ ? owner_->Find(index_, generation_) : nullptr;
    if (!n) return 0.f;
    const double loop = n->LoopLength();
    // With 1 second loops, 2.5 played gives 0.5 without loops. A loop length of 0 skips fmod,
    // which would give NaN.
    return static_cast<float>(includeLoops || loop <= 0.0 ? n->played : std::fmod(n->played, loop));
}

template <class Self>
float TweenControls<Self>::ElapsedPercentage(bool includeLoops) const {
    const auto* n = owner_ ? owner_->Find(index_, generation_) : nullptr;
    if (!n) return 0.f;
    const double whole = includeLoops && !n->Infinite() ? n->PlayLength() : n->LoopLength();
    // Without a length there is no share to work out, so it goes from 0 to 1 when the tween
    // starts.
    if (whole <= 0.0) return n->started ? 1.f : 0.f;
    // At 2.25 of three 1 second loops this is 0.75 of the whole, or 0.25 of the current loop. An
    // endless tween has no whole and gives the share of its loop.
    const double share = includeLoops && !n->Infinite() ? n->played / whole : std::fmod(n->played, whole) / whole;
    return static_cast<float>(std::min(share, 1.0));
}

template <class Self>
int TweenControls<Self>::CompletedLoops() const {
    const auto* n = owner_ ? owner_->Find(index_, generation_) : nullptr;
    if (!n || n->LoopLength() <= 0.0) return 0;
    // The tolerance counts a loop that rounding left just short: 1.999999 of 1 second loops counts
    // as 2.
    const int loops = static_cast<int>(std::floor(n->played / n->LoopLength() + kTimeTolerance));
    return n->Infinite() ? loops : std::min(loops, n->loops);
}

template <class Self>
void TweenControls<Self>::MarkAwaited() const {
    // Makes Free report the end, so that Update wakes whoever waits. It changes the node, not the
    // handle, hence const.
    if (auto* n = owner_ ? owner_->Find(index_, generation_) : nullptr) n->awaited = true;
}

// The member functions are defined only here, so both handle types are instantiated here for the
// files that include the header.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

Sequence& Sequence::Append(const Tween& tween) {
    if (auto* s = owner_ ? owner_->Find(index_, generation_) : nullptr) owner_->AddToSequence(index_, tween, s->length);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    // In an empty sequence lastStart is 0, so the first Join starts at the beginning.
    if (auto* s = owner_ ? owner_->Find(index_, generation_) : nullptr) owner_->AddToSequence(index_, tween, s->lastStart);
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    if (owner_ && owner_->Find(index_, generation_)) owner_->AddToSequence(index_, tween, std::max(0.f, time));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = owner_ ? owner_->Find(index_, generation_) : nullptr) {
        // Only the length grows. lastStart stays, so a Join after an interval lines up with the
        // last item, not with the end of the gap.
        if (s->started) Log::Warning("Sequence: a sequence that has started cannot grow");
        else s->length += std::max(0.f, seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> action) {
    // The callback also becomes the place for Join: after a 1 second tween it sits at 1, and a
    // tween joined next starts there.
    if (auto* s = owner_ ? owner_->Find(index_, generation_) : nullptr) owner_->AddCallback(index_, std::move(action), s->length);
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> action) {
    // A negative time is moved to the start.
    if (owner_ && owner_->Find(index_, generation_)) owner_->AddCallback(index_, std::move(action), std::max(0.f, time));
    return *this;
}

} // namespace engine
