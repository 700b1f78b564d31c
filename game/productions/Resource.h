#pragma once
// A carried item (ore, cleaned ore, product, coin, box, mined piece): a pooled scene object
// whose type, race and grade are set on its template and never change.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/visual/Bounds.h"
#include "engine/visual/MeshRenderer.h"
#include "game/abstract/ResourceGradeType.h"
#include "game/abstract/ResourceRaceType.h"
#include "game/abstract/ResourceType.h"
#include "game/abstract/IPoolingObject.h"

namespace Kestrova {

class Resource : public engine::Component, public IPoolingObject {
public:
    const std::string& Icon() const { return icon; }
    Kestrova::ResourceRaceType GetResourceRaceType() const { return resourceRaceType; }
    Kestrova::ResourceGradeType GetResourceGradeType() const { return resourceGradeType; }
    Kestrova::ResourceType GetResourceType() const { return resourceType; }
    // The mesh's own bounds (the carried stack piles items by their heights).
    engine::Bounds LocalBounds() const;

    // The pool's one-time set-up of a new object.
    void Setup() override {}
    // Makes the item fit for reuse: its move and every tween of its transform stop where
    // they are (without landing or callbacks) and its scale is 1 again.
    virtual void ResetData();

    // The move in progress (ResourceFlights). A new move lands the current one first
    // (EndFlight(true)); a return to the pool drops it (EndFlight(false)), so an item never
    // lands in a holder it no longer belongs to.
    using FlightEnd = std::function<void(bool land)>;
    std::uint64_t BeginFlight(FlightEnd end);
    // Called by the flight itself when it ends on its own.
    void ForgetFlight(std::uint64_t flightId);
    void EndFlight(bool land);
    // Lands the move in progress and finishes every tween of the item's transform now
    // (their callbacks run): what a holder does before it sends the item on.
    void CompleteMoves();
    bool IsInFlight() const { return static_cast<bool>(flightEnd_); }

    void Fields(engine::Archive& a) override;

protected:
    std::string icon;
    Kestrova::ResourceRaceType resourceRaceType = Kestrova::ResourceRaceType::Unknown;
    Kestrova::ResourceGradeType resourceGradeType = Kestrova::ResourceGradeType::Unknown;
    Kestrova::ResourceType resourceType = Kestrova::ResourceType::Unknown;
    engine::Ref<engine::MeshRenderer> meshRenderer;

private:
    FlightEnd flightEnd_;
    std::uint64_t flightId_ = 0;
};

} // namespace Kestrova
