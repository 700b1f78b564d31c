/*
 * Publishes the component in the registry on Awake and ties the serialized name ScaleCurve to its
 * curve.
 */
#include "game/core/ConfigsDB.h"

#include "engine/core/Fields.h"
#include "game/core/Mediator.h"

namespace Kestrova {

void ConfigsDB::Awake() {
    if (Mediator* mediator = Mediator::Instance()) mediator->Add<ConfigsDB>(this);
}

void ConfigsDB::Fields(engine::Archive& a) { a("ScaleCurve", scaleCurve); }

} // namespace Kestrova
