#pragma once
// Marks a zone that trucks load from: movers deliver there whatever it already holds
// (the shop controller admits routes into it without testing the destination).
namespace Kestrova {

class ITradingZone {
public:
    virtual ~ITradingZone() = default;
};

} // namespace Kestrova
