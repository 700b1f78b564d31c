#pragma once
// A seller's job: where it takes goods from, where it brings them and how many. The shop
// manager's reservation sums read it; no seller ever has one.
namespace Kestrova {

class IResourceReceiver;
class IResourceSender;

struct SellerTargetData {
    IResourceSender* resourceSender = nullptr;
    IResourceReceiver* resourceReceiver = nullptr;
    int targetResourcesAmount = 0;
};

} // namespace Kestrova
