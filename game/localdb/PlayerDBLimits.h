#pragma once
// The values a player record can really hold. A loaded record outside them (a negative
// count or price, a purchase with more left to pay than its price) comes from a damaged
// file, not from play, and is refused rather than played on.
#include <string>

namespace Kestrova {

class PlayerDB;

// Empty when every value is in range; else names the first one that is not:
// "moneyAmount is -5, below 0".
std::string FindValueOutOfRange(const PlayerDB& player);

} // namespace Kestrova
