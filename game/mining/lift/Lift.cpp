/*
 * Moves the lift's cabin between two points and plays a sound for the direction. A trip takes two
 * calls: the prepare method starts the sound and places the cabin, then the matching animation
 * moves it and stops that sound. Both directions share Prepare and Ride with the points and sounds
 * swapped. Awake adds the lift to the mediator so that other code can look it up.
 */
#include "game/mining/lift/Lift.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/routines/TweenSystem.h"
#include "engine/routines/Tweens.h"
#include "game/core/Mediator.h"

namespace Kestrova {

void Lift::Awake() {
    if (Mediator* mediator = Mediator::Instance()) mediator->Add<Lift>(this);
}

void Lift::DownPrepare() { Prepare(downAudioSource.Get(), topPoint.Get()); }
void Lift::UpPrepare() { Prepare(upAudioSource.Get(), downPoint.Get()); }

engine::Task<> Lift::DownAnimation(float moveTime) {
    return Ride(topPoint.Get(), downPoint.Get(), moveTime, downAudioSource.Get());
}
engine::Task<> Lift::UpAnimation(float moveTime) {
    return Ride(downPoint.Get(), topPoint.Get(), moveTime, upAudioSource.Get());
}

void Lift::Prepare(engine::AudioSource* sound, engine::Transform* start) {
    if (sound) sound->Play();
    if (engine::Transform* cabin = liftObject.Get(); cabin && start) cabin->SetPosition(start->Position());
}

// Awaiting the tween resumes when it completes and also when it is killed (the cabin
// destroyed with the scene), so a ride never waits for an arrival that cannot come.
engine::Task<> Lift::Ride(engine::Transform* start, engine::Transform* end, float moveTime, engine::AudioSource* sound) {
    // Held as a reference because the audio source may be destroyed while the ride is awaited.
    engine::Ref<engine::AudioSource> rideSound(sound);
    engine::Transform* cabin = liftObject.Get();
    // With the cabin or a point missing there is nothing to await, and the ride goes straight on
    // to stopping the sound.
    if (cabin && start && end) {
        cabin->SetPosition(start->Position());
        co_await engine::TweensOf(*cabin).Move(*cabin, end->Position(), moveTime);
    }
    if (engine::AudioSource* playing = rideSound.Get()) playing->Stop();
}

// Unset points are left out, so an index in the result can differ from the index in outPoints.
std::vector<engine::Transform*> Lift::OutPoints() const {
    std::vector<engine::Transform*> points;
    for (const auto& point : outPoints)
        if (point) points.push_back(point.Get());
    return points;
}

void Lift::Fields(engine::Archive& a) {
    a("interactCollider", interactCollider);
    a("liftObject", liftObject);
    a("playerPoint", playerPoint);
    a("topPoint", topPoint);
    a("downPoint", downPoint);
    a("outPoints", outPoints);
    a("upAudioSource", upAudioSource);
    a("downAudioSource", downAudioSource);
}

} // namespace Kestrova
