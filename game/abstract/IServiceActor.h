#pragma once
// A character that serves at the cashbox.
namespace Kestrova {

class IServiceActor {
public:
    virtual ~IServiceActor() = default;
    virtual float GetServiceSpeed() = 0;
};

} // namespace Kestrova
