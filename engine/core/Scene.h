#pragma once
// The set of game objects of a world, their hierarchy and their lifecycle bookkeeping.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Template;
class World;

class Scene {
public:
    explicit Scene(World& world);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    World& GetWorld() const { return *world_; }

    // Creates an active object under `parent` (nullptr: at the root).
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);

    // Destruction is deferred to the end of the frame; Refs read as empty from then on.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void Destroy(GameObject& object, float delaySeconds);
    // Immediate destruction, for teardown and tools (never during a lifecycle callback).
    void DestroyImmediate(GameObject& object);
    void Clear();

    // A deep copy of `original` (components, fields and children; references inside the
    // copy point into the copy), named like the original plus "(Clone)".
    GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
    GameObject& Instantiate(const GameObject& original, Transform* parent, const Vec3& position, const Quat& rotation);
    GameObject* Instantiate(const Template& prefab, Transform* parent = nullptr);
    GameObject* Instantiate(const Template& prefab, Transform* parent, const Vec3& position, const Quat& rotation);

    const std::vector<Transform*>& Roots() const { return roots_; }
    // "Root/Child/Name"; the first match at each level.
    GameObject* Find(std::string_view path) const;
    Object* FindByInstanceId(int id) const;

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Transform* root : roots_)
            if (T* t = root->GetGameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> result;
        for (Transform* root : roots_)
            for (T* t : root->GetGameObject().GetComponentsInChildren<T>(includeInactive)) result.push_back(t);
        return result;
    }
    // Calls visit for every object in hierarchy order (inactive ones too).
    void ForEachObject(const std::function<void(GameObject&)>& visit) const;
    std::size_t ObjectCount() const { return objects_.size(); }

    // While loading a file, Awake/OnEnable wait until every field is set.
    void BeginBatch();
    void EndBatch();

    // Frame-loop entry points (called by World).
    void RunPendingStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void RunPause(bool paused);
    void FlushDestroyed();
    void AdvanceDelayedDestroys(float now);

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    void AddRoot(Transform& t) { roots_.push_back(&t); }
    void RemoveRoot(Transform& t);
    void RegisterLive(Component& c);
    void UnregisterLive(Component& c);
    void QueueStart(Component& c);
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void Track(Object& o) { byId_[o.GetInstanceID()] = &o; }
    void Untrack(Object& o) { byId_.erase(o.GetInstanceID()); }
    template <class F> void ForEachLive(F&& f);

    World* world_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
    std::unordered_map<int, Object*> byId_;
    std::vector<Component*> live_;          // started, enabled and active; nullptr = free slot
    std::size_t liveHoles_ = 0;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    struct DelayedDestroy { Ref<GameObject> object; float at; };
    std::vector<DelayedDestroy> delayedDestroys_;
    int batchDepth_ = 0;
    std::vector<Ref<Component>> batchActivations_;
    bool clearing_ = false;
};

} // namespace engine
