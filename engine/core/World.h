#pragma once
// The frame loop: one scene, its clock, random source, content and preferences, and the
// engine systems (physics, routines, tweens, ...) that plug into each frame.
//
// One frame (Tick), in this order:
//   1. time advances (deltaTime = dt * timeScale, clamped to maximumDeltaTime)
//   2. systems' EarlyUpdate (input)
//   3. pending Start calls
//   4. zero or more physics steps of fixedDeltaTime: components' FixedUpdate, then the
//      systems' FixedStep (the physics world steps and raises trigger callbacks)
//   5. components' Update
//   6. delayed calls (Component::Invoke), then systems' Update (routines and tasks)
//   7. systems' TweenUpdate
//   8. components' LateUpdate, then systems' LateUpdate (cameras)
//   9. deferred destruction
//  10. systems' Draw
#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"

namespace engine {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The most recently created world that still exists (for the few lookups that have no
    // object at hand, such as a service registry's first search).
    static World* Current();

    Scene& GetScene() { return scene_; }
    Time& GetTime() { return time_; }
    const Time& GetTime() const { return time_; }
    Random& GetRandom() { return random_; }
    AssetDatabase& Assets() { return assets_; }
    Preferences& GetPreferences() { return preferences_; }

    const std::filesystem::path& DataFolder() const { return dataFolder_; }
    // Sets the data folder and opens the preference store in it.
    void SetDataFolder(std::filesystem::path folder);

    // Runs one frame of `dt` seconds.
    void Tick(float dt);
    // Application pause (true) and resume (false) to every live component.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }

    template <class T, class... Args>
    T& GetOrAddSystem(Args&&... args) {
        if (T* existing = GetSystem<T>()) return *existing;
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *system;
        AddSystem(std::type_index(typeid(T)), std::move(system));
        return ref;
    }
    template <class T>
    T* GetSystem() const {
        auto it = systemsByType_.find(std::type_index(typeid(T)));
        return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // Delayed calls by method name (Component::Invoke).
    void InvokeLater(Component& target, std::string method, float delaySeconds);
    void CancelInvokes(Component& target);

private:
    void AddSystem(std::type_index type, std::unique_ptr<System> system);
    void RunDelayedCalls();

    Time time_;
    Random random_;
    AssetDatabase assets_;
    Preferences preferences_;
    std::filesystem::path dataFolder_;
    std::vector<std::unique_ptr<System>> systems_;
    std::unordered_map<std::type_index, System*> systemsByType_;
    struct DelayedCall {
        Ref<Component> target;
        std::string method;
        float at;
    };
    std::vector<DelayedCall> delayedCalls_;
    double fixedAccumulator_ = 0.0;
    bool paused_ = false;
    World* previousCurrent_ = nullptr;
    // Declared last: destroyed first, while systems still exist for OnDisable/OnDestroy.
    Scene scene_;
};

} // namespace engine
