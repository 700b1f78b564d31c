/*
 * Owns the objects of a world and drives the lifecycle of their components. A component given to
 * QueueStart gets its Start in RunPendingStarts and then a slot in live_, the list that the three
 * update passes walk. Destroy only queues; FlushDestroyed tears the queued items down and then
 * closes the holes in live_. The queues hold Refs, so whatever is destroyed while it waits is
 * passed over.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

Scene::Scene(World& world) : world_(&world) {}

Scene::~Scene() { Clear(); }

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& o = *objects_.back();
    // Each object knows its own index, which lets DestroyNow remove it without a search.
    o.sceneIndex_ = objects_.size() - 1;
    Track(o);
    if (parent) {
        o.transform_.parent_ = parent;
        parent->children_.push_back(&o.transform_);
        o.activeInHierarchy_ = parent->GetGameObject().ActiveInHierarchy();
    } else {
        roots_.push_back(&o.transform_);
    }
    return o;
}

void Scene::RemoveRoot(Transform& t) { roots_.erase(std::remove(roots_.begin(), roots_.end(), &t), roots_.end()); }

GameObject* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    // Roots may share a name: when the rest of the path is not found under one, the next is tried.
    for (Transform* root : roots_) {
        if (root->GetGameObject().Name() != rootName) continue;
        if (slash == std::string_view::npos) return &root->GetGameObject();
        if (Transform* t = root->Find(path.substr(slash + 1))) return &t->GetGameObject();
    }
    return nullptr;
}

Object* Scene::FindByInstanceId(int id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

void Scene::ForEachObject(const std::function<void(GameObject&)>& visit) const {
    // Walks a copy, so visit may add roots, but it must not free one: the copy holds plain
    // pointers.
    const auto roots = roots_;
    for (Transform* root : roots)
        root->GetGameObject().VisitHierarchy(true, [&](const GameObject& o) {
            visit(const_cast<GameObject&>(o));
            return true;
        });
}

// --- lifecycle bookkeeping ---------------------------------------------------

void Scene::BeginBatch() { ++batchDepth_; }

// Batches nest, and only the outermost end wakes components up. The queue is moved out first,
// because an Activate may open another batch, for example through Instantiate.
void Scene::EndBatch() {
    if (--batchDepth_ > 0) return;
    auto queued = std::move(batchActivations_);
    batchActivations_.clear();
    for (auto& ref : queued)
        if (Component* c = ref.Get())
            if (c->GetGameObject().ActiveInHierarchy()) c->Activate();
}

void Scene::QueueStart(Component& c) {
    if (c.startQueued_) return;
    c.startQueued_ = true;
    pendingStart_.emplace_back(&c);
}

void Scene::RegisterLive(Component& c) {
    if (c.updateSlot_ >= 0) return;
    c.updateSlot_ = static_cast<int>(live_.size());
    live_.push_back(&c);
}

void Scene::UnregisterLive(Component& c) {
    if (c.updateSlot_ < 0) return;
    // Leaves a hole rather than erasing, so a ForEachLive in progress keeps its indices.
    live_[static_cast<std::size_t>(c.updateSlot_)] = nullptr;
    c.updateSlot_ = -1;
    ++liveHoles_;
}

void Scene::RunPendingStarts() {
    // Objects made inside Start are started in the same pass, up to a sane depth.
    for (int pass = 0; pass < 16 && !pendingStart_.empty(); ++pass) {
        // Components queued by a Start land in the emptied list for the next pass; what remains
        // after 16 passes waits for the next call.
        auto batch = std::move(pendingStart_);
        pendingStart_.clear();
        for (auto& ref : batch) {
            Component* c = ref.Get();
            if (!c) continue;
            c->startQueued_ = false;
            if (!c->isLive_ || c->started_) continue; // re-queued when it is enabled again
            c->started_ = true;
            c->Start();
            if (c->IsAlive() && c->isLive_) RegisterLive(*c);
        }
    }
}

// Reads live_ by index and checks its size each round, since f may append and so move the storage.
template <class F>
void Scene::ForEachLive(F&& f) {
    // New entries appended during the pass are visited too; disabled ones become holes.
    for (std::size_t i = 0; i < live_.size(); ++i)
        if (Component* c = live_[i]) f(*c);
}

void Scene::RunFixedUpdate() {
    ForEachLive([](Component& c) { c.FixedUpdate(); });
}

void Scene::RunUpdate() {
    ForEachLive([](Component& c) { c.Update(); });
}

void Scene::RunLateUpdate() {
    ForEachLive([](Component& c) { c.LateUpdate(); });
}

void Scene::RunPause(bool paused) {
    // Gathered first, because a pause callback may change the tree or the component lists being
    // walked.
    std::vector<Ref<Component>> targets;
    ForEachObject([&](GameObject& o) {
        for (const auto& c : o.Components())
            if (c->isLive_) targets.emplace_back(c.get());
    });
    for (auto& ref : targets)
        if (Component* c = ref.Get()) c->OnApplicationPause(paused);
}

// --- destruction -------------------------------------------------------------

void Scene::Destroy(GameObject& object) {
    if (object.destroyPending_) return;
    object.destroyPending_ = true;
    destroyQueue_.emplace_back(&object);
}

void Scene::Destroy(Component& component) {
    if (component.destroyPending_) return;
    component.destroyPending_ = true;
    componentDestroyQueue_.emplace_back(&component);
}

void Scene::Destroy(GameObject& object, float delaySeconds) {
    if (delaySeconds <= 0.f) {
        Destroy(object);
        return;
    }
    delayedDestroys_.push_back({Ref<GameObject>(&object), world_->GetTime().time + delaySeconds});
}

void Scene::AdvanceDelayedDestroys(float now) {
    if (delayedDestroys_.empty()) return;
    // Waiting entries stay in front in their order, and those with at <= now are due. A Destroy
    // with delay 2 made at time 5 is carried out by the first call whose now is at least 7.
    auto due = std::stable_partition(delayedDestroys_.begin(), delayedDestroys_.end(),
                                     [now](const DelayedDestroy& d) { return d.at > now; });
    std::vector<DelayedDestroy> ready(due, delayedDestroys_.end());
    delayedDestroys_.erase(due, delayedDestroys_.end());
    for (auto& d : ready)
        if (GameObject* o = d.object.Get()) Destroy(*o);
}

void Scene::DestroyImmediate(GameObject& object) { DestroyNow(object); }

// The order matters: Deactivate, the event and OnDestroy run while the component still counts as
// alive and can be found by id. The erase at the end frees it, so c must not be used afterwards.
void Scene::DestroyComponentNow(Component& c) {
    c.Deactivate();
    c.OnDeactivatedOrDestroyed.Invoke();
    if (c.awoken_) c.OnDestroy();
    c.OnDeactivatedOrDestroyed.Clear();
    c.MarkDead();
    Untrack(c);
    auto& list = c.owner_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) list.erase(it);
}

void Scene::DestroyNow(GameObject& root) {
    if (!root.IsAlive()) return;
    std::vector<GameObject*> subtree;
    root.VisitHierarchy(true, [&](const GameObject& o) {
        subtree.push_back(const_cast<GameObject*>(&o));
        return true;
    });
    // Marked before any callback runs, so a Destroy called from one on an object of this subtree
    // queues nothing.
    for (GameObject* o : subtree) o->destroyPending_ = true;
    // Disable, then destroy: every OnDisable runs before any OnDestroy.
    for (GameObject* o : subtree)
        for (const auto& c : o->components_) {
            c->destroyPending_ = true;
            c->Deactivate();
            c->OnDeactivatedOrDestroyed.Invoke();
        }
    // The inner loop goes by index, as an OnDestroy that attaches a component would invalidate
    // iterators.
    for (GameObject* o : subtree)
        for (std::size_t i = 0; i < o->components_.size(); ++i)
            if (o->components_[i]->awoken_) o->components_[i]->OnDestroy();
    for (GameObject* o : subtree) {
        for (const auto& c : o->components_) {
            c->OnDeactivatedOrDestroyed.Clear();
            c->MarkDead();
            Untrack(*c);
        }
        o->MarkDead();
        Untrack(*o);
    }
    root.transform_.DetachFromParent();
    // Free children before parents; swap-and-pop keeps removal O(1).
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        const std::size_t index = (*it)->sceneIndex_;
        // With A, B, C, D and B at index 1 to go, D is swapped into slot 1 and takes that index,
        // and pop_back frees B.
        if (index != objects_.size() - 1) {
            std::swap(objects_[index], objects_.back());
            objects_[index]->sceneIndex_ = index;
        }
        objects_.pop_back();
    }
}

void Scene::FlushDestroyed() {
    // Teardown callbacks may queue more destruction, which the next pass takes; after 16 passes
    // the rest stays queued.
    for (int pass = 0; pass < 16 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++pass) {
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& ref : components)
            if (Component* c = ref.Get()) DestroyComponentNow(*c);
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : objects)
            if (GameObject* o = ref.Get()) DestroyNow(*o);
    }
    // Must not run during a ForEachLive pass, since it shifts slots. Update order is kept: a,
    // hole, b becomes a, b, and b's slot goes from 2 to 1.
    if (liveHoles_ > 0) {
        std::size_t out = 0;
        for (Component* c : live_)
            if (c) {
                c->updateSlot_ = static_cast<int>(out);
                live_[out++] = c;
            }
        live_.resize(out);
        liveHoles_ = 0;
    }
}

// Roots go through DestroyNow, so teardown callbacks still run, and a root made by one is taken by
// the same loop. The lists are emptied only after that.
void Scene::Clear() {
    clearing_ = true;
    while (!roots_.empty()) DestroyNow(roots_.back()->GetGameObject());
    objects_.clear();
    live_.clear();
    liveHoles_ = 0;
    pendingStart_.clear();
    destroyQueue_.clear();
    componentDestroyQueue_.clear();
    delayedDestroys_.clear();
    clearing_ = false;
}

} // namespace engine
