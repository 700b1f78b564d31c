#pragma once
// The hiring of movers, as the staff purchase card sees it. The workers manager implements
// it and adds itself to the Mediator under this interface.
namespace Kestrova {

class IStaffHiring {
public:
    virtual ~IStaffHiring() = default;
    virtual int GetWorkersAmount() const = 0;
    virtual bool HasAvailableWorkerPurchase() const = 0;
    virtual int GetNextWorkerPurchasePrice() const = 0;
    // Pays for and hires the next mover; false when the wallet or the slots do not allow it.
    virtual bool TryPurchaseWorker() = 0;
};

} // namespace Kestrova
