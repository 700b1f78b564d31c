#pragma once
// A sales department's price board: one row per resource type, cheapest first, each shown
// by a PriceView with the type's icon and the price this department's truck pays for it.
// The rows are the current mine's types of the watched zone's family, plus any other type
// the zone holds at the moment. The board follows the zone's contents and every mine
// change; a row keeps the price it was made with for as long as it stays listed.
// Views beyond the rows are hidden; rows beyond the views are not shown.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/abstract/ResourceType.h"
#include "game/abstract/SalesResourcesType.h"

namespace engine {
class UiSpriteSheet;
}

namespace Kestrova {

class MinesController;
class PriceView;
class ResourcesManager;
class ResourcesZone;

class PriceTable : public engine::Component {
public:
    struct ResourcePriceData {
        ResourceType resourceType = ResourceType::Unknown;
        int price = 0;
        bool operator==(const ResourcePriceData&) const = default;
    };

    // By the owning department, once its zones are set up.
    void Setup(SalesResourcesType salesType);

    const std::vector<ResourcePriceData>& CurrentResourcesPriceData() const { return currentResourcesPriceData; }
    const std::vector<engine::Ref<PriceView>>& PriceViews() const { return priceViews; }
    // What the editor sets, for a board made in code (before Setup).
    void SetResourcesZone(ResourcesZone& zone);

    void Fields(engine::Archive& a) override;

private:
    void UpdateDefaultResourcesAmount();
    void AddResourceToStorageListener(ResourceType type);
    void RemoveResourceFromStorageListener(ResourceType type);
    void Refresh();
    void CollectPriceViews();
    void AddIconSprites();
    void AddRow(ResourceType type);
    bool IsDefault(ResourceType type) const;
    bool ZoneHolds(ResourceType type) const;
    bool HasRow(ResourceType type) const;

    engine::Ref<ResourcesZone> resourcesZone;
    // The resources' icons, drawn by the views; added to the interface's sprites at set-up.
    std::shared_ptr<engine::UiSpriteSheet> iconSheet;
    std::vector<ResourcePriceData> currentResourcesPriceData;
    std::vector<engine::Ref<PriceView>> priceViews;
    std::vector<ResourceType> defaultMiningResourceTypes;
    SalesResourcesType salesResourcesType = SalesResourcesType::Ore;
    ResourcesManager* resourcesManager = nullptr;
    MinesController* minesController = nullptr;
    engine::Subscription addedSubscription;
    engine::Subscription deletedSubscription;
    engine::Subscription mineChangedSubscription;
};

} // namespace Kestrova
