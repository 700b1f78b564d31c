#pragma once
// An engine module that takes part in the frame loop (physics, routines, tweens, audio, ...).
// Attach with World::GetOrAddSystem<T>(). The hooks run once per frame (FixedStep once per
// physics step), in this order:
//   EarlyUpdate  input
//   FixedStep    after the components' FixedUpdate, once per physics step (physics + triggers)
//   Update       after the components' Update (routines, tasks, delayed calls)
//   TweenUpdate  tweens
//   LateUpdate   after the components' LateUpdate (cameras)
//   Draw         after deferred destruction
namespace engine {

class World;

class System {
public:
    virtual ~System() = default;
    virtual void EarlyUpdate() {}
    virtual void FixedStep(float /*dt*/) {}
    virtual void Update() {}
    virtual void TweenUpdate() {}
    virtual void LateUpdate() {}
    virtual void Draw() {}
    // Scene teardown starts (objects are about to be destroyed).
    virtual void OnSceneClearing() {}

    World& GetWorld() const { return *world_; }

private:
    friend class World;
    World* world_ = nullptr;
};

} // namespace engine
