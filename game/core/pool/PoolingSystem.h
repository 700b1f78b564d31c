#pragma once
// Pools of scene objects by text id. Each pool makes its objects lazily from the template
// it was created with, as children of the pooling object, and hands out the most recently
// returned one first. A pool keeps at most 500 resting objects; one returned beyond that is
// destroyed (steady play makes and destroys no objects).
//
//   pooling.CreatePool("Audio", config->AudioSourceItemPrefab);
//   AudioSourceItem* item = pooling.Get<AudioSourceItem>("Audio");
//   pooling.Release("Audio", *item);
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace Kestrova {

class PoolingSystem : public engine::Component {
public:
    static constexpr int kInitialCapacity = 10;
    static constexpr int kMaxResting = 500;

    // A template asset, or an object of the scene to copy.
    using PoolTemplate = std::variant<std::shared_ptr<engine::Template>, engine::Ref<engine::GameObject>>;

    void Awake() override;

    // Creates the pool unless the id has one already (then the first template stays).
    void CreatePool(const std::string& poolId, PoolTemplate poolTemplate);
    void CreatePool(const std::string& poolId, engine::GameObject& original) { CreatePool(poolId, engine::Ref<engine::GameObject>(original)); }
    void CreatePool(const std::string& poolId, engine::Component& original) { CreatePool(poolId, original.GetGameObject()); }

    bool HasPool(const std::string& poolId) const { return pools.contains(poolId); }

    // An active object of the pool as its component T; nothing (and an error logged) when
    // the id has no pool or the object has no T.
    template <class T>
    T* Get(const std::string& poolId) {
        engine::GameObject* object = Take(poolId);
        if (!object) return nullptr;
        if (T* component = object->GetComponent<T>()) return component;
        engine::Log::Error("Pool {}: the object {} has no component of the requested class", poolId, object->Name());
        return nullptr;
    }

    void Release(const std::string& poolId, engine::GameObject& object);
    void Release(const std::string& poolId, engine::Component& component) { Release(poolId, component.GetGameObject()); }

    // Forgets the pool; its resting objects stay, inactive, under the pooling object.
    void ClearPool(const std::string& poolId);

    int RestingCount(const std::string& poolId) const;
    int MadeCount(const std::string& poolId) const; // objects made and still tracked

private:
    struct Pool {
        PoolTemplate poolTemplate;
        std::vector<engine::Ref<engine::GameObject>> resting;
        int countAll = 0;
    };

    engine::GameObject* Take(const std::string& poolId);
    engine::GameObject* CreateFunc(const PoolTemplate& poolTemplate);
    void GetAction(engine::GameObject& object);
    void ReleaseAction(engine::GameObject& object);

    std::unordered_map<std::string, Pool> pools;
};

} // namespace Kestrova
