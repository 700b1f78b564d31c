#pragma once
// A yard object that the shop controller sets up at start-up: the sales departments, the
// upgrade stands and the other bought objects of the yard. A department also books its
// truck's unpaid coins around a save.
namespace Kestrova {

class IShopObject {
public:
    virtual ~IShopObject() = default;
    virtual void Setup() = 0;
    // Around a save on pause (only departments with a trading truck book anything).
    virtual void PrepareSave() {}
    virtual void ResetCacheSave() {}
};

} // namespace Kestrova
