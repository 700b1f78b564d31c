#pragma once
// Fades and locks a whole subtree: alpha multiplies every element below it, interactable
// false makes its buttons refuse taps, blocksRaycasts false lets taps pass through its
// elements to whatever lies under them. Groups nest (their values multiply / combine)
// unless ignoreParentGroups is set.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void Fields(Archive& a) override;
};

} // namespace engine
