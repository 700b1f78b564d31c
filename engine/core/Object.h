#pragma once
// Object: the base of everything in a scene that can be destroyed (game objects and
// components). Ref<T>: a weak handle that reads as empty once its target is destroyed,
// so code can ask "is it still there" the way game code expects:
//
//   engine::Ref<Truck> truck = &someTruck;
//   if (truck) truck->Leave();          // false after the truck's object was destroyed
#include <memory>
#include <type_traits>

namespace engine {

class GameObject;
class Transform;

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId_; }
    bool IsAlive() const { return *alive_; }
    const std::shared_ptr<bool>& LifeToken() const { return alive_; }

protected:
    // Called by the scene when the object is destroyed, before its memory goes.
    void MarkDead() { *alive_ = false; }

private:
    friend class Scene;
    int instanceId_;
    std::shared_ptr<bool> alive_;
};

namespace detail {
const Object* OwnerOf(const Transform* transform); // a transform lives and dies with its game object

template <class T>
const Object* ObjectOf(const T* p) {
    if constexpr (std::is_same_v<std::remove_cv_t<T>, Transform>) {
        return OwnerOf(p);
    } else if constexpr (std::is_base_of_v<Object, T>) {
        return p;
    } else {
        static_assert(std::is_polymorphic_v<T>, "Ref<T> needs an Object or an interface implemented by one");
        return dynamic_cast<const Object*>(p);
    }
}
} // namespace detail

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Reset(p); }
    Ref(T& p) { Reset(&p); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>>>
    Ref(const Ref<U>& other) {
        Reset(other.Get());
    }

    void Reset(T* p = nullptr) {
        ptr_ = p;
        alive_.reset();
        if (p) {
            if (const Object* o = detail::ObjectOf(p)) alive_ = o->LifeToken();
            else ptr_ = nullptr;
        }
    }

    T* Get() const { return alive_ && *alive_ ? ptr_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    // Equal when both point at the same live target, or both are empty / dead.
    template <class U>
    bool operator==(const Ref<U>& other) const { return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get()); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<bool> alive_;
};

} // namespace engine
