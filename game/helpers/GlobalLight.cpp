/*
 * Switches and reports the light through LightObject, which picks the named object while it exists
 * and the component's own otherwise, so SetOn and IsOn act on the same one. Awake registers it for
 * lookup.
 */
#include "game/helpers/GlobalLight.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/core/Mediator.h"

namespace Kestrova {

void GlobalLight::Awake() {
    if (Mediator* mediator = Mediator::Instance()) mediator->Add<GlobalLight>(this);
}

void GlobalLight::SetOn(bool on) { LightObject().SetActive(on); }

bool GlobalLight::IsOn() const { return LightObject().ActiveSelf(); }

engine::GameObject& GlobalLight::LightObject() const {
    engine::GameObject* named = lightObject.Get();
    return named ? *named : GetGameObject();
}

void GlobalLight::Fields(engine::Archive& a) { a("lightObject", lightObject); }

} // namespace Kestrova
