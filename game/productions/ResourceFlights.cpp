/*
 * Moves an item frame by frame in a routine and makes sure its landing runs once, whether the move
 * ends by itself or is cut short. Each Start function builds a `finish` step that sets the exact
 * final pose and passes it to Begin with a routine. Begin claims the item's flight slot first and
 * starts the routine second. The routines only animate; the end pose comes from `finish`, followed
 * by the caller's landing action.
 */
#include "game/productions/ResourceFlights.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/routines/Curve.h"
#include "engine/routines/Ease.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineSystem.h"
#include "engine/routines/Waits.h"
#include "game/productions/Resource.h"

namespace Kestrova {

namespace {

// The routine of a move and its landing, shared by the flight slot (which may end the move
// from outside) and the routine (which ends it itself).
struct Move {
    engine::RoutineHandle routine;
    std::uint64_t flightId = 0;
};

// Puts the move into the item's flight slot and starts its routine. `finish` places the
// item at the end of the move (before `landed` runs), whether the move ends by itself or is
// landed early by the next move.
template <class MakeRoutine>
void Begin(Resource& resource, std::function<void()> finish, LandingAction landed, MakeRoutine makeRoutine) {
    auto move = std::make_shared<Move>();
    auto land = [finish = std::move(finish), landed = std::move(landed)] {
        finish();
        if (landed) landed();
    };
    // BeginFlight lands the previous move before it returns, and the routine is made only
    // afterwards, so the new move starts from the pose where the old one ended. The callback
    // shares `move` because the routine handle is filled in later.
    move->flightId = resource.BeginFlight([move, land](bool landNow) {
        move->routine.Stop();
        if (landNow) land();
    });
    const std::uint64_t id = move->flightId;
    engine::Ref<Resource> item = resource;
    // The natural end. The slot is given up before landing: if `landed` starts another move while
    // the slot is still set, BeginFlight would land this one a second time.
    auto ended = [item, id, land] {
        Resource* self = item.Get();
        if (!self) return;
        self->ForgetFlight(id);
        land();
    };
    move->routine = engine::StartRoutine(resource, makeRoutine(std::move(ended)));
}

// Goal, rotation and `ended` are taken by value because the coroutine outlives the call that makes
// it. With a duration of 0 the loop is skipped and the item goes straight to its landing.
engine::Routine JumpRoutine(Resource& resource, engine::Vec3 goal, engine::Quat goalRotation, float power, float duration,
                            std::function<void()> ended) {
    engine::Transform& transform = resource.GetTransform();
    const engine::Vec3 start = transform.LocalPosition();
    const engine::Quat startRotation = transform.LocalRotation();
    const float turnTime = duration * 0.5f;
    float t = 0.f;
    while (t < duration) {
        co_await engine::NextFrame();
        t += resource.GetTime().deltaTime;
        const float s = engine::math::Clamp01(duration > 0.f ? t / duration : 1.f);
        const float k = engine::Evaluate(engine::kDefaultEase, s);
        engine::Vec3 position = start + (goal - start) * k;
        // A parabola on uneased time, added to the eased path: 0 at both ends, `power` at s = 0.5
        // and 0.75 of it at s = 0.25.
        position.y += power * 4.f * s * (1.f - s);
        transform.SetLocalPosition(position);
        const float turn = turnTime > 0.f ? t / turnTime : 1.f;
        transform.SetLocalRotation(engine::math::Slerp(startRotation, goalRotation, engine::Evaluate(engine::kDefaultEase, engine::math::Clamp01(turn))));
    }
    ended();
}

// `flight` is a copy in the coroutine's frame, which keeps the reference held by `ease` valid
// across frames. The result of the curve is clamped to 0..1, so an overshooting curve cannot carry
// the item past its goal.
engine::Routine HomingRoutine(Resource& resource, engine::Ref<engine::Transform> target, HomingFlight flight,
                              std::function<void()> ended) {
    engine::Transform& transform = resource.GetTransform();
    auto ease = [&flight](float t) {
        return engine::math::Clamp01(flight.curve && !flight.curve->Empty() ? flight.curve->Evaluate(t) : t);
    };
    const engine::Vec3 startPosition = transform.Position();
    const engine::Quat startRotation = transform.Rotation();
    float t = 0.f;
    while (t < flight.duration) {
        const engine::Transform* holder = target.Get();
        // The target is looked up again each frame as it may be destroyed in flight. The item then
        // stays where it is, since `finish` does nothing without a holder, but `landed` still
        // runs.
        if (!holder) break;
        const engine::Vec3 goal = holder->TransformPoint(flight.targetLocalPosition);
        engine::Vec3 position = startPosition + (goal - startPosition) * ease(t / flight.duration);
        // With a duration of 2, t = 1 gives sin(pi/2) = 1, the full height above the straight
        // line.
        position += engine::math::kUp * (flight.height * std::sin(std::numbers::pi_v<float> * t / flight.duration));
        transform.SetPosition(position);
        if (!flight.ignoreRotation) {
            const engine::Quat goalRotation = holder->Rotation() * flight.targetLocalRotation;
            // Turning runs at double speed: with a duration of 2, the ease input is already 1 at t
            // = 1.
            transform.SetRotation(engine::math::Nlerp(startRotation, goalRotation, ease(t / (flight.duration * 0.5f))));
        }
        t += resource.GetTime().deltaTime;
        co_await engine::NextFrame();
    }
    ended();
}

// The step that passes `duration` is clamped to 1. A duration of 0 never enters the loop, so
// nothing divides by it and `finish` sets the goal.
engine::Routine LocalMoveRoutine(Resource& resource, engine::Vec3 goal, float duration, std::function<void()> ended) {
    engine::Transform& transform = resource.GetTransform();
    const engine::Vec3 start = transform.LocalPosition();
    float t = 0.f;
    while (t < duration) {
        co_await engine::NextFrame();
        t += resource.GetTime().deltaTime;
        const float k = engine::Evaluate(engine::kDefaultEase, engine::math::Clamp01(t / duration));
        transform.SetLocalPosition(start + (goal - start) * k);
    }
    ended();
}

} // namespace

void StartJump(Resource& resource, const engine::Vec3& localPosition, const engine::Quat& localRotation, float power,
               float duration, LandingAction landed) {
    engine::Ref<Resource> item = resource;
    auto finish = [item, localPosition, localRotation] {
        if (Resource* self = item.Get()) {
            self->GetTransform().SetLocalPosition(localPosition);
            self->GetTransform().SetLocalRotation(localRotation);
        }
    };
    // Capturing by reference is fine here because Begin calls this builder before it returns.
    Begin(resource, std::move(finish), std::move(landed), [&](std::function<void()> ended) {
        return JumpRoutine(resource, localPosition, localRotation, power, duration, std::move(ended));
    });
}

void StartHomingFlight(Resource& resource, engine::Transform& target, const HomingFlight& flight, LandingAction landed) {
    engine::Ref<Resource> item = resource;
    engine::Ref<engine::Transform> targetRef = target;
    auto finish = [item, targetRef, flight] {
        Resource* self = item.Get();
        engine::Transform* holder = targetRef.Get();
        if (!self || !holder) return;
        // Parenting comes first, as the local position and rotation below are measured in the
        // holder's space.
        self->GetTransform().SetParent(holder, true);
        self->GetTransform().SetLocalPosition(flight.targetLocalPosition);
        if (!flight.ignoreRotation) self->GetTransform().SetLocalRotation(flight.targetLocalRotation);
    };
    Begin(resource, std::move(finish), std::move(landed), [&](std::function<void()> ended) {
        return HomingRoutine(resource, targetRef, flight, std::move(ended));
    });
}

void StartLocalMove(Resource& resource, const engine::Vec3& localPosition, float duration) {
    engine::Ref<Resource> item = resource;
    auto finish = [item, localPosition] {
        if (Resource* self = item.Get()) self->GetTransform().SetLocalPosition(localPosition);
    };
    // The null landing action is skipped when the move lands, so only the position is set.
    Begin(resource, std::move(finish), nullptr, [&](std::function<void()> ended) {
        return LocalMoveRoutine(resource, localPosition, duration, std::move(ended));
    });
}

} // namespace Kestrova
