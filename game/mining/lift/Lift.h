#pragma once
// The lift of a mine: a cabin that rides between its top and bottom points with a sound per
// direction, the point the player stands on inside it and the path out into the mine. The
// transitions drive it: a ride's preparation starts its sound and puts the cabin at the
// start; the ride moves the cabin and stops the sound on arrival.
//
//   lift.DownPrepare();
//   co_await lift.DownAnimation(0.4f).Completion();
#include <vector>

#include "engine/core/Object.h"
#include "engine/routines/Task.h"
#include "game/mining/lift/MineExit.h"

namespace engine {
class AudioSource;
class Collider;
class Transform;
} // namespace engine

namespace Kestrova {

class Lift : public MineExit {
public:
    void Awake() override;

    // Plays the ride's sound and puts the cabin at the ride's start.
    void DownPrepare();
    void UpPrepare();
    // Put the cabin at the start and move it to the end over moveTime seconds; complete on
    // arrival (or when the move is cut short, the cabin gone) and then stop the ride's sound.
    engine::Task<> DownAnimation(float moveTime);
    engine::Task<> UpAnimation(float moveTime);

    engine::Collider* InteractCollider() const { return interactCollider.Get(); }
    engine::Transform* PlayerPoint() const { return playerPoint.Get(); }
    std::vector<engine::Transform*> OutPoints() const;
    engine::Transform* Cabin() const { return liftObject.Get(); }
    engine::Transform* TopPoint() const { return topPoint.Get(); }
    engine::Transform* DownPoint() const { return downPoint.Get(); }
    engine::AudioSource* UpAudioSource() const { return upAudioSource.Get(); }
    engine::AudioSource* DownAudioSource() const { return downAudioSource.Get(); }

    void Fields(engine::Archive& a) override;

private:
    void Prepare(engine::AudioSource* sound, engine::Transform* start);
    engine::Task<> Ride(engine::Transform* start, engine::Transform* end, float moveTime, engine::AudioSource* sound);

    engine::Ref<engine::Collider> interactCollider;
    engine::Ref<engine::Transform> liftObject;
    engine::Ref<engine::Transform> playerPoint;
    engine::Ref<engine::Transform> topPoint;
    engine::Ref<engine::Transform> downPoint;
    std::vector<engine::Ref<engine::Transform>> outPoints;
    engine::Ref<engine::AudioSource> upAudioSource;
    engine::Ref<engine::AudioSource> downAudioSource;
};

} // namespace Kestrova
