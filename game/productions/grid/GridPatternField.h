#pragma once
// The editor-set choice of a zone's layout: which kind of pattern, with its settings.
// Zones build the pattern from it in their set-up.
#include <memory>
#include <utility>

#include "engine/core/Fields.h"
#include "game/productions/grid/ChildPointsGridPattern.h"
#include "game/productions/grid/PrewarmGridPattern.h"

namespace Kestrova {

enum class GridPatternKind { None, Prewarm, ChildPoints };

} // namespace Kestrova

template <>
struct engine::EnumNames<Kestrova::GridPatternKind> {
    using E = Kestrova::GridPatternKind;
    static constexpr std::pair<E, const char*> table[] = {
        {E::None, "None"},
        {E::Prewarm, "Prewarm"},
        {E::ChildPoints, "ChildPoints"},
    };
};

namespace Kestrova {

struct GridPatternField {
    GridPatternKind kind = GridPatternKind::None;
    PrewarmGridPatternData prewarm;
    ChildPointsGridPatternData childPoints;

    void Fields(engine::Archive& a) {
        a("kind", kind);
        a("prewarm", prewarm);
        a("childPoints", childPoints);
    }

    // A fresh pattern of the chosen kind (null for None).
    std::unique_ptr<IGridPattern> Build() const {
        switch (kind) {
        case GridPatternKind::Prewarm: return std::make_unique<PrewarmGridPattern>(prewarm);
        case GridPatternKind::ChildPoints: return std::make_unique<ChildPointsGridPattern>(childPoints);
        case GridPatternKind::None: break;
        }
        return nullptr;
    }
};

} // namespace Kestrova
