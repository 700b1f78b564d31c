/*
 * Archives the fields that graphics share; Image and Text call it first.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Fields.h"

namespace engine {

void Graphic::GraphicFields(Archive& a) {
    a("color", color);
    a("raycastTarget", raycastTarget);
}

} // namespace engine
