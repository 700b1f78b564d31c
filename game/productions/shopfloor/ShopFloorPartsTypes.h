#pragma once
// Registers the shop floor's counter: the cashbox, its cashier and cashier zone, the seller,
// and the player's serving at the cashbox.
namespace engine {
class TypeRegistry;
}

namespace Kestrova {

void RegisterShopFloorPartsTypes(engine::TypeRegistry& registry);

} // namespace Kestrova
