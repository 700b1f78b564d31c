#pragma once
// The scene's main light, off while the player is in a mine. The transitions switch its
// object; `lightObject` names the light's object when it lives elsewhere in the scene
// (the yard's sun), otherwise this component's own object is the light.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace Kestrova {

class GlobalLight : public engine::Component {
public:
    void Awake() override;

    void SetOn(bool on);
    bool IsOn() const;

    void SetLightObject(engine::GameObject& object) { lightObject = &object; }
    void Fields(engine::Archive& a) override;

private:
    engine::GameObject& LightObject() const;

    engine::Ref<engine::GameObject> lightObject;
};

} // namespace Kestrova
