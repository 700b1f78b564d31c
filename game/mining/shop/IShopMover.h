#pragma once
// What the shop controller needs of a hired mover to choose jobs: how much it carries and
// the job it is on. The mover sets its job to nothing before it asks for the next one, so
// it never counts against itself.
#include <string>

namespace Kestrova {

struct MoverTargetData;

class IShopMover {
public:
    virtual ~IShopMover() = default;
    // Its backpack's capacity.
    virtual int Capacity() const = 0;
    // The current job, or null when it has none.
    virtual const MoverTargetData* TargetData() const = 0;
    // A route the mover cannot walk just now (it gave a job on it back) is not offered to it.
    virtual bool RefusesRoute(const std::string& /*routeId*/) const { return false; }
};

} // namespace Kestrova
