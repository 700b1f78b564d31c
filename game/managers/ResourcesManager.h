#pragma once
// Owns the pools of carried items: one pool per configured pair of resource type and grade.
// Every holder borrows its items here and gives them back here; nothing else creates or
// destroys them. Also answers coin, price, icon and race questions from the configuration.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/abstract/ResourceGradeType.h"
#include "game/abstract/ResourceRaceType.h"
#include "game/abstract/ResourceType.h"
#include "game/abstract/SalesResourcesType.h"

namespace Kestrova {

class PoolingSystem;
class Resource;
class ResourcesConfig;

class ResourcesManager : public engine::Component {
public:
    void Awake() override;
    // Once, after the player record is loaded and before any holder asks for items.
    void Setup();

    // An active item from the pool of that pair, wherever the pool left it; null (and an
    // error logged) when the configuration has no template for the pair.
    Resource* GetResource(ResourceType resourceType, ResourceGradeType resourceGradeType);
    // The only way an item leaves play: reset, then back into its own pool.
    void ReturnResource(Resource& resource);

    // The value of one ordinary coin.
    int GetMoneyValue() const;
    // The coin price of one item sold by a department of that sales kind; 0 (and an error
    // logged) when the price table has no entry.
    int GetResourcePrice(ResourceType resourceType, SalesResourcesType salesResourcesType) const;
    // The template's icon, or an empty text when there is no template (nothing logged).
    std::string GetResourceIconByType(ResourceType resourceType, ResourceGradeType resourceGradeType) const;
    // The configuration's own list of the race's types; empty for a race that it does not
    // list, or without a configuration (Setup has said so).
    const std::vector<ResourceType>& GetResourcesTypesByRace(ResourceRaceType targetRaceType) const;
    bool IsConsistentResource(ResourceType resourceType, ResourceRaceType targetRaceType) const;
    // The race whose list holds the type; Unknown when no list does.
    ResourceRaceType RaceOf(ResourceType resourceType) const;

    static std::string GetResourcePoolId(ResourceType resourceType, ResourceGradeType resourceGradeType);

    const std::shared_ptr<ResourcesConfig>& Config() const { return resourcesConfig; }
    void SetConfig(std::shared_ptr<ResourcesConfig> config) { resourcesConfig = std::move(config); }

    void Fields(engine::Archive& a) override;

private:
    std::shared_ptr<ResourcesConfig> resourcesConfig;
    PoolingSystem* poolingSystem = nullptr;
};

} // namespace Kestrova
