/*
 * Drives one scene and its systems through each frame, and keeps the clock and the delayed calls
 * that frame works from. Tick advances time first, so every later stage reads the same new values,
 * then lets systems and components take turns. Delayed calls wait in a list until the scaled clock
 * reaches them. Worlds also form a chain through the global current pointer, which the
 * constructor, Tick and the destructor maintain.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {
World* g_current = nullptr;
// Frame steps such as 0.01 do not add up exactly in float; a timer due within this much
// of now is due now, so a 0.05 s delay on 0.01 s frames fires on the fifth frame.
constexpr float kTimeTolerance = 1e-5f;
}

World::World() : scene_(*this) {
    previousCurrent_ = g_current;
    g_current = this;
}

World::~World() {
    // Systems hear of the clearing first, while the scene's objects still exist. The scene is then
    // emptied here in the body, before member destruction takes the systems away.
    for (auto& s : systems_) s->OnSceneClearing();
    scene_.Clear();
    if (g_current == this) g_current = previousCurrent_;
}

World* World::Current() { return g_current; }

void World::SetDataFolder(std::filesystem::path folder) {
    dataFolder_ = std::move(folder);
    std::error_code ec;
    std::filesystem::create_directories(dataFolder_, ec);
    preferences_.Open(dataFolder_ / "preferences.json");
}

void World::AddSystem(std::type_index type, std::unique_ptr<System> system) {
    // The world link is set before the system can be found by type. The map holds a raw pointer to
    // the object systems_ owns, so it must be taken before the move empties `system`.
    system->world_ = this;
    systemsByType_[type] = system.get();
    systems_.push_back(std::move(system));
}

void World::Tick(float dt) {
    World* const previous = g_current;
    g_current = this;

    time_.unscaledDeltaTime = dt;
    time_.unscaledTime += dt;
    // The limit applies to dt before scaling, so the result can exceed it: dt 0.5 with a maximum
    // of 0.1 and a scale of 2 gives 0.2.
    time_.deltaTime = std::min(dt, time_.maximumDeltaTime) * time_.timeScale;
    time_.time += time_.deltaTime;
    ++time_.frameCount;

    // Loops over systems go by index because a callback may call GetOrAddSystem, which can
    // reallocate the vector and would invalidate iterators.
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->EarlyUpdate();
    scene_.RunPendingStarts();

    // The remainder carries over to later frames: with a step of 0.02, a frame of 0.05 runs two
    // steps and leaves about 0.01.
    fixedAccumulator_ += time_.deltaTime;
    // A tiny tolerance so that float frame steps that add up to a whole physics step count.
    while (fixedAccumulator_ + 1e-7 >= time_.fixedDeltaTime) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        time_.fixedTime += time_.fixedDeltaTime;
        time_.inFixedStep = true;
        scene_.RunFixedUpdate();
        for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep(time_.fixedDeltaTime);
        time_.inFixedStep = false;
        // Runs again after each step, so that Start calls left pending by a physics step come
        // before the next step or Update.
        scene_.RunPendingStarts();
    }

    scene_.RunUpdate();
    RunDelayedCalls();
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->Update();
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->TweenUpdate();
    scene_.RunLateUpdate();
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->LateUpdate();

    scene_.AdvanceDelayedDestroys(time_.time + kTimeTolerance);
    scene_.FlushDestroyed();
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->Draw();

    g_current = previous ? previous : this;
}

// Tick does not read this flag; setting it informs the components but does not stop frames from
// running.
void World::SetPaused(bool paused) {
    paused_ = paused;
    scene_.RunPause(paused);
}

void World::InvokeLater(Component& target, std::string method, float delaySeconds) {
    // A negative delay counts as zero. The due time is on the scaled clock, so a time scale of 0
    // holds back a call with a real delay.
    delayedCalls_.push_back({Ref<Component>(&target), std::move(method), time_.time + std::max(0.f, delaySeconds)});
}

void World::CancelInvokes(Component& target) {
    // Also discards calls whose target no longer exists.
    std::erase_if(delayedCalls_, [&](const DelayedCall& d) { return d.target.Get() == &target || !d.target; });
}

void World::RunDelayedCalls() {
    if (delayedCalls_.empty()) return;
    // Due calls leave the list before any of them runs, because an invoked method may itself add
    // or cancel calls. One it adds, even with no delay, waits for the next frame.
    std::vector<DelayedCall> due;
    std::erase_if(delayedCalls_, [&](DelayedCall& d) {
        if (!d.target) return true;
        if (d.at > time_.time + kTimeTolerance) return false;
        due.push_back(std::move(d));
        return true;
    });
    for (auto& call : due) {
        // Looked up again because an earlier call in this batch may have destroyed the target.
        Component* target = call.target.Get();
        if (!target) continue;
        if (!target->InvokeMethod(call.method))
            Log::Error("Delayed call: {} on '{}' has no method '{}'", target->TypeName(), target->GetGameObject().Name(), call.method);
    }
}

} // namespace engine
