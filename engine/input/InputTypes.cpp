/*
 * Ties the name "Joystick" to its class, so that TypeRegistry::CreateComponent can build one.
 */
#include "engine/input/InputTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/input/Joystick.h"

namespace engine {

void RegisterInputTypes(TypeRegistry& registry) { registry.RegisterComponent<Joystick>("Joystick"); }

} // namespace engine
