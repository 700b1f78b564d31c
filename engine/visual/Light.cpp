/*
 * Hands each light setting to the archive under its serialised name.
 */
#include "engine/visual/Light.h"

namespace engine {

void Light::Fields(Archive& a) {
    a("type", type);
    a("color", color);
    a("intensity", intensity);
    a("range", range);
    a("spotAngle", spotAngle);
}

} // namespace engine
