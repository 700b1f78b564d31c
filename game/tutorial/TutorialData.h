/*
 * Groups the indicator templates into one serializable value, which TutorialManager loads as its
 * own field and passes to the steps through SetupData before preparing them.
 */
#pragma once
// The indicator templates the tutorial manager hands to every step.
#include <memory>

#include "engine/core/Assets.h"
#include "engine/core/Fields.h"

namespace Kestrova {

struct TutorialData {
    std::shared_ptr<engine::Template> tutorialArrowPrefab;
    std::shared_ptr<engine::Template> tutorialHintPrefab;
    std::shared_ptr<engine::Template> tutorialHandPrefab;
    std::shared_ptr<engine::Template> waypointIndicatorPrefab;

    // The quoted names are the archive keys, so they must match the stored content.
    void Fields(engine::Archive& a) {
        a("tutorialArrowPrefab", tutorialArrowPrefab);
        a("tutorialHintPrefab", tutorialHintPrefab);
        a("tutorialHandPrefab", tutorialHandPrefab);
        a("waypointIndicatorPrefab", waypointIndicatorPrefab);
    }
};

} // namespace Kestrova
