/*
 * Holds the player's progress as plain values, observable numbers and keyed tables, with Fields
 * naming each member for whatever visitor is passed in. A new record starts with sound and
 * vibrations on, the tutorial not complete and the mine indices at zero. Equality is defaulted, so
 * a new member joins it by itself, but it has to be added to Fields by hand to be stored.
 */
#pragma once
// All progress of the player, in one record. Every part of the game reads and changes the
// one published PlayerDB in place (LocalDB owns it); the field order is the save file's.
#include <string>
#include <vector>

#include "game/abstract/ResourceType.h"
#include "game/abstract/WorkerType.h"
#include "game/localdb/MiningResourceData.h"
#include "game/localdb/PurchaseData.h"
#include "game/tools/containers/ObservableObject.h"
#include "game/tools/containers/SerializableDictionary.h"

namespace Kestrova {

class PlayerDB {
public:
    PlayerDB() = default;
    PlayerDB(const PlayerDB&) = default; // copies values only (see ObservableObject)
    PlayerDB& operator=(const PlayerDB&) = default;

    bool isAudioEnable = true;
    bool isVibrationsEnable = true;
    bool isTutorialComplete = false;
    int tutorialIndex = 0;
    // Subscribers belong to this object, not to its value: copying a record brings the amount over
    // without them.
    ObservableObject<int> moneyAmount;
    SerializableDictionary<std::string, PurchaseData> purchaseData;
    SerializableDictionary<std::string, int> upgradesLevelsData;
    ObservableObject<int> scoreAmount;
    SerializableDictionary<ResourceType, int> serviceOrdersAmountData;
    std::vector<ResourceType> cacheOrderedResourcesTypes;
    int currentUnlockedMinesAmount = 0;
    int currentMineIndex = 0;
    int currentMineLevelIndex = 0;
    SerializableDictionary<int, float> blockHealthData;
    SerializableDictionary<int, MiningResourceData> minedResourcesData;
    SerializableDictionary<std::string, std::vector<ResourceType>> zonesResourcesData;
    SerializableDictionary<WorkerType, int> purchasedWorkersAmountByType;
    SerializableDictionary<std::string, int> truckServicedAmountById;

    // One list serves reading and writing, since members are passed by reference and a reading
    // visitor can fill them. Unlike in MiningResourceData, no member is marked as required here.
    template <class V>
    void Fields(V& v) {
        // The quoted names identify the stored values: a member can be renamed while its string
        // stays, but changing a string cuts the record off from what was saved under the old one.
        v("isAudioEnable", isAudioEnable);
        v("isVibrationsEnable", isVibrationsEnable);
        v("isTutorialComplete", isTutorialComplete);
        v("tutorialIndex", tutorialIndex);
        v("moneyAmount", moneyAmount);
        v("purchaseData", purchaseData);
        v("upgradesLevelsData", upgradesLevelsData);
        v("scoreAmount", scoreAmount);
        v("serviceOrdersAmountData", serviceOrdersAmountData);
        v("cacheOrderedResourcesTypes", cacheOrderedResourcesTypes);
        v("currentUnlockedMinesAmount", currentUnlockedMinesAmount);
        v("currentMineIndex", currentMineIndex);
        v("currentMineLevelIndex", currentMineLevelIndex);
        v("blockHealthData", blockHealthData);
        v("minedResourcesData", minedResourcesData);
        v("zonesResourcesData", zonesResourcesData);
        v("purchasedWorkersAmountByType", purchasedWorkersAmountByType);
        v("truckServicedAmountById", truckServicedAmountById);
    }

    // Equal stored values (subscribers are not compared).
    bool operator==(const PlayerDB&) const = default;
};

} // namespace Kestrova
