/*
 * Lists the group's settings under the names by which an Archive knows them.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Fields.h"

namespace engine {

void CanvasGroup::Fields(Archive& a) {
    a("alpha", alpha);
    a("interactable", interactable);
    a("blocksRaycasts", blocksRaycasts);
    a("ignoreParentGroups", ignoreParentGroups);
}

} // namespace engine
