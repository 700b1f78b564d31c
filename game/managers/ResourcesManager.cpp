/*
 * Links the resource configuration to the object pools and answers lookups from the same
 * configuration. Setup creates one pool for each configured type and grade; GetResource and
 * ReturnResource then reach that pool through the id built by GetResourcePoolId. Coin values and
 * icons are read from the template data itself, so no item has to be spawned to learn them.
 * Lookups tolerate a missing configuration and fall back to a neutral answer such as 1 coin, an
 * empty text or Unknown.
 */
#include "game/managers/ResourcesManager.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/configs/ResourcesConfig.h"
#include "game/core/Mediator.h"
#include "game/core/pool/PoolingSystem.h"
#include "game/productions/Resource.h"
#include "game/tools/EnumNames.h"

namespace Kestrova {

namespace {
// A field of the first component of that class in a template, or nothing.
const nlohmann::json* TemplateField(const engine::Template& prefab, std::string_view component, std::string_view field) {
    const auto& object = prefab.Object();
    const auto components = object.find("components");
    if (components == object.end() || !components->is_array()) return nullptr;
    for (const auto& entry : *components) {
        // The first component of the wanted class decides: if it lacks the field, the result is
        // null and later components of that class are not tried.
        if (entry.value("type", std::string()) != component) continue;
        const auto fields = entry.find("fields");
        if (fields == entry.end() || !fields->is_object()) return nullptr;
        const auto value = fields->find(field);
        return value == fields->end() ? nullptr : &*value;
    }
    return nullptr;
}

// Null means that the pair has no entry. An entry may still hold an empty pointer, so a caller
// that reads the template has to test both levels.
const std::shared_ptr<engine::Template>* FindTemplate(const ResourcesConfig& config, ResourceType type, ResourceGradeType grade) {
    const auto* grades = config.ResourcesPrefabsMap.Find(type);
    return grades ? grades->Find(grade) : nullptr;
}
} // namespace

void ResourcesManager::Awake() {
    if (Mediator* mediator = Mediator::Instance()) mediator->Add<ResourcesManager>(this);
}

void ResourcesManager::Setup() {
    if (!resourcesConfig) {
        engine::Log::Error("ResourcesManager on {} has no ResourcesConfig", GetGameObject().Name());
        return;
    }
    // Runs before the prefab map is walked below, so the pools are made from the initialized
    // configuration.
    resourcesConfig->Initialize();
    Mediator* mediator = Mediator::Instance();
    poolingSystem = mediator ? mediator->Get<PoolingSystem>() : nullptr;
    if (!poolingSystem) return;
    for (const auto& [type, grades] : resourcesConfig->ResourcesPrefabsMap)
        for (const auto& [grade, prefab] : grades) poolingSystem->CreatePool(GetResourcePoolId(type, grade), prefab);
}

Resource* ResourcesManager::GetResource(ResourceType resourceType, ResourceGradeType resourceGradeType) {
    // The configuration is checked before the pool so that an unknown pair is reported by name. A
    // missing pooling system returns null without a message.
    if (!resourcesConfig || !FindTemplate(*resourcesConfig, resourceType, resourceGradeType)) {
        engine::Log::Error("Not find {}_{} in ResourcesConfig. Please check prefab.", EnumToString(resourceType),
                           EnumToString(resourceGradeType));
        return nullptr;
    }
    if (!poolingSystem) return nullptr;
    return poolingSystem->Get<Resource>(GetResourcePoolId(resourceType, resourceGradeType));
}

void ResourcesManager::ReturnResource(Resource& resource) {
    // The pool id is built after the reset, so ResetData has to leave type and grade unchanged;
    // otherwise the item would go to another pool.
    resource.ResetData();
    if (!poolingSystem) return;
    poolingSystem->Release(GetResourcePoolId(resource.GetResourceType(), resource.GetResourceGradeType()), resource);
}

int ResourcesManager::GetMoneyValue() const {
    if (!resourcesConfig || !resourcesConfig->MoneyPrefab) return 1;
    const nlohmann::json* value = TemplateField(*resourcesConfig->MoneyPrefab, "Money", "defaultalue");
    // Only a JSON integer counts: 5 gives 5, while 5.0, a text or a missing field gives 1.
    return value && value->is_number_integer() ? value->get<int>() : 1;
}

int ResourcesManager::GetResourcePrice(ResourceType resourceType, SalesResourcesType salesResourcesType) const {
    // Each step passes null on, so a missing configuration, price table, sales kind or type all
    // end in the same error and a price of 0. A configured price of 0 is returned without an
    // error.
    const auto* priceConfig = resourcesConfig ? resourcesConfig->ResourcesPriceConfig.get() : nullptr;
    const auto* prices = priceConfig ? priceConfig->PriceMap.Find(salesResourcesType) : nullptr;
    const int* price = prices ? prices->Find(resourceType) : nullptr;
    if (!price) {
        engine::Log::Error("No find price in ResourcesPriceConfig for {}_{}", EnumToString(salesResourcesType),
                           EnumToString(resourceType));
        return 0;
    }
    return *price;
}

std::string ResourcesManager::GetResourceIconByType(ResourceType resourceType, ResourceGradeType resourceGradeType) const {
    const auto* prefab = resourcesConfig ? FindTemplate(*resourcesConfig, resourceType, resourceGradeType) : nullptr;
    if (!prefab || !*prefab) return {};
    // The order sets the priority: the first of these components with a text icon wins, and one
    // without it lets the search go on.
    for (const char* component : {"Resource", "Money", "MiningResource", "PackingBox"})
        if (const nlohmann::json* icon = TemplateField(**prefab, component, "icon"); icon && icon->is_string())
            return icon->get<std::string>();
    return {};
}

const std::vector<ResourceType>& ResourcesManager::GetResourcesTypesByRace(ResourceRaceType targetRaceType) const {
    // A static empty list gives the returned reference something that outlives the call.
    static const std::vector<ResourceType> kNone;
    const auto* types = resourcesConfig ? resourcesConfig->ResourcesByRaceTypes.Find(targetRaceType) : nullptr;
    return types ? *types : kNone;
}

bool ResourcesManager::IsConsistentResource(ResourceType resourceType, ResourceRaceType targetRaceType) const {
    const auto& types = GetResourcesTypesByRace(targetRaceType);
    return std::find(types.begin(), types.end(), resourceType) != types.end();
}

ResourceRaceType ResourcesManager::RaceOf(ResourceType resourceType) const {
    if (!resourcesConfig) return ResourceRaceType::Unknown;
    // If two races list the same type, the one that comes first in the map's iteration order is
    // returned.
    for (const auto& [race, types] : resourcesConfig->ResourcesByRaceTypes)
        if (std::find(types.begin(), types.end(), resourceType) != types.end()) return race;
    return ResourceRaceType::Unknown;
}

std::string ResourcesManager::GetResourcePoolId(ResourceType resourceType, ResourceGradeType resourceGradeType) {
    // Creating, getting and releasing all use this one format; an id built differently elsewhere
    // would miss the pool.
    return "resources_" + EnumToString(resourceType) + "_" + EnumToString(resourceGradeType);
}

void ResourcesManager::Fields(engine::Archive& a) { a("resourcesConfig", resourcesConfig); }

} // namespace Kestrova
