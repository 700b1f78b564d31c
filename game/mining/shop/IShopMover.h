#pragma once
// What the shop controller needs of a hired mover to choose jobs: how much it carries and
// the job it is on. The mover sets its job to nothing before it asks for the next one, so
// it never counts against itself.
namespace Kestrova {

struct MoverTargetData;

class IShopMover {
public:
    virtual ~IShopMover() = default;
    // Its backpack's capacity.
    virtual int Capacity() const = 0;
    // The current job, or null when it has none.
    virtual const MoverTargetData* TargetData() const = 0;
};

} // namespace Kestrova
