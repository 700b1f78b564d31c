/*
 * Hands out pooled scene objects and takes them back, keyed by text id. A take pops the newest
 * resting object or copies the template, then switches it on; a release switches it off, resets
 * its scale and parents it here before it rests. countAll rises with each copy and drops when a
 * resting object turns out dead or a full pool lets one go. CreatePool has to come before both.
 */
#include "game/core/pool/PoolingSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/abstract/IPoolingObject.h"
#include "game/core/Mediator.h"

namespace Kestrova {

namespace {
// Searches again after each erase, so repeated suffixes go too: "Coin(Clone)(Clone)" becomes
// "Coin".
std::string WithoutClone(std::string name) {
    static const std::string clone = "(Clone)";
    for (auto at = name.find(clone); at != std::string::npos; at = name.find(clone)) name.erase(at, clone.size());
    return name;
}
} // namespace

void PoolingSystem::Awake() {
    if (Mediator* mediator = Mediator::Instance()) mediator->Add<PoolingSystem>(this);
}

void PoolingSystem::CreatePool(const std::string& poolId, PoolTemplate poolTemplate) {
    if (pools.contains(poolId)) return;
    Pool pool;
    pool.poolTemplate = std::move(poolTemplate);
    pool.resting.reserve(kInitialCapacity);
    pools.emplace(poolId, std::move(pool));
}

engine::GameObject* PoolingSystem::Take(const std::string& poolId) {
    const auto it = pools.find(poolId);
    if (it == pools.end()) {
        engine::Log::Error("There is no pool {}", poolId);
        return nullptr;
    }
    Pool& pool = it->second;
    engine::GameObject* object = nullptr;
    // With a dead reference on top of a live one, the first pass drops the dead one and lowers
    // countAll, and the second hands out the live one. If none is left, object stays null and a
    // new copy is made below.
    while (!object && !pool.resting.empty()) {
        object = pool.resting.back().Get(); // a resting object destroyed by someone else is skipped
        pool.resting.pop_back();
        if (!object) --pool.countAll;
    }
    if (!object) {
        object = CreateFunc(pool.poolTemplate);
        if (!object) {
            engine::Log::Error("Pool {}: its template could not be copied", poolId);
            return nullptr;
        }
        ++pool.countAll;
    }
    GetAction(*object);
    return object;
}

engine::GameObject* PoolingSystem::CreateFunc(const PoolTemplate& poolTemplate) {
    engine::Scene& scene = GetScene();
    engine::GameObject* copy = nullptr;
    // Either alternative may hold nothing, an unset asset or a destroyed original; copy then stays
    // null and Take logs the failure.
    if (const auto* asset = std::get_if<std::shared_ptr<engine::Template>>(&poolTemplate)) {
        if (*asset) copy = scene.Instantiate(**asset, &GetTransform());
    } else if (engine::GameObject* original = std::get<engine::Ref<engine::GameObject>>(poolTemplate).Get()) {
        copy = &scene.Instantiate(*original, &GetTransform());
    }
    if (!copy) return nullptr;
    copy->SetName(WithoutClone(copy->Name()));
    // Runs once per copy, not when a resting object is taken again, so state that must be fresh on
    // each reuse cannot rely on it.
    if (auto* pooled = copy->GetComponent<IPoolingObject>()) pooled->Setup();
    return copy;
}

void PoolingSystem::GetAction(engine::GameObject& object) { object.SetActive(true); }

void PoolingSystem::ReleaseAction(engine::GameObject& object) {
    object.SetActive(false);
    object.GetTransform().SetLocalScale(engine::Vec3(1.0f));
    object.GetTransform().SetParent(&GetTransform(), true);
}

void PoolingSystem::Release(const std::string& poolId, engine::GameObject& object) {
    const auto it = pools.find(poolId);
    if (it == pools.end()) {
        engine::Log::Error("There is no pool {} to take back {}", poolId, object.Name());
        object.SetActive(false);
        return;
    }
    ReleaseAction(object);
    Pool& pool = it->second;
    // With 499 resting, the object is kept as the 500th; with 500 it falls through and is
    // destroyed.
    if (static_cast<int>(pool.resting.size()) < kMaxResting) {
        pool.resting.emplace_back(object);
        return;
    }
    // A full pool lets the object go: destroy it rather than leave it alive outside any pool.
    --pool.countAll;
    GetScene().Destroy(object);
}

// An object still handed out is not touched. If it is released before the id gets a new pool,
// Release logs an error and just switches it off.
void PoolingSystem::ClearPool(const std::string& poolId) { pools.erase(poolId); }

int PoolingSystem::RestingCount(const std::string& poolId) const {
    const auto it = pools.find(poolId);
    return it == pools.end() ? 0 : static_cast<int>(it->second.resting.size());
}

int PoolingSystem::MadeCount(const std::string& poolId) const {
    const auto it = pools.find(poolId);
    return it == pools.end() ? 0 : it->second.countAll;
}

} // namespace Kestrova
