#pragma once
// ActionType: a game action answered with sound and vibration (there is no 8 or 9).
// The numbers are stored in the save file and the configuration files; never renumber.
#include <utility>

#include "game/tools/EnumNames.h"

namespace Kestrova {

enum class ActionType : int {
    Unknown = 0,
    CollectResource = 1,
    SendResource = 2,
    CollectMoney = 3,
    SendMoney = 4,
    Service = 5,
    EntityPurchase = 6,
    EntityUpgrade = 7,
    BlockHit = 10,
    BlockDamage = 11,
    BlockDestroy = 12,
    MiningResourcePickUp = 13,
    MiningResourceSendGrinder = 14,
    GemSpawn = 15,
    GemPickUp = 16,
    GemSendGrinder = 17,
    DynamiteExplosion = 18,
};

} // namespace Kestrova

template <>
struct engine::EnumNames<Kestrova::ActionType> {
    using E = Kestrova::ActionType;
    static constexpr std::pair<E, const char*> table[] = {
        {E::Unknown, "Unknown"},
        {E::CollectResource, "CollectResource"},
        {E::SendResource, "SendResource"},
        {E::CollectMoney, "CollectMoney"},
        {E::SendMoney, "SendMoney"},
        {E::Service, "Service"},
        {E::EntityPurchase, "EntityPurchase"},
        {E::EntityUpgrade, "EntityUpgrade"},
        {E::BlockHit, "BlockHit"},
        {E::BlockDamage, "BlockDamage"},
        {E::BlockDestroy, "BlockDestroy"},
        {E::MiningResourcePickUp, "MiningResourcePickUp"},
        {E::MiningResourceSendGrinder, "MiningResourceSendGrinder"},
        {E::GemSpawn, "GemSpawn"},
        {E::GemPickUp, "GemPickUp"},
        {E::GemSendGrinder, "GemSendGrinder"},
        {E::DynamiteExplosion, "DynamiteExplosion"},
    };
};
