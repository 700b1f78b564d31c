#pragma once
// A pooled object's one-time set-up, called by its pool when it makes the object, never
// again when the object is reused (a user that needs a fresh state resets it itself).
namespace Kestrova {

class IPoolingObject {
public:
    virtual ~IPoolingObject() = default;
    virtual void Setup() = 0;
};

} // namespace Kestrova
