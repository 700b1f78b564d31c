/*
 * Reads the item templates, the price table and the types per race, drops templates that cannot be
 * used, and indexes the rest by type and grade. ReadTemplateKind takes both keys from a template's
 * component data; CheckEntries uses it to find duplicates, and Initialize uses it again to fill
 * ResourcesPrefabsMap from the same list. The map follows the list only when Initialize runs, so
 * it must run again after SetResourcesPrefabs.
 */
#include "game/configs/ResourcesConfig.h"

#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "game/configs/ConfigChecks.h"

namespace Kestrova {

namespace {
// The component classes that are a Resource.
const std::vector<std::string> kResourceComponents{"Resource", "Money", "MiningResource", "PackingBox"};
} // namespace

void ResourcesConfig::Fields(engine::Archive& a) {
    ReadOrLeaveOut(a, "MoneyPrefab", MoneyPrefab);
    ReadEach(a, "ResourcesPrefabs", resourcesPrefabs);
    ReadOrLeaveOut(a, "ResourcesPriceConfig", ResourcesPriceConfig);
    a("ResourcesByRaceTypes", ResourcesByRaceTypes);
}

bool ResourcesConfig::ReadTemplateKind(const engine::Template& prefab, ResourceType& type, ResourceGradeType& grade) {
    const auto& components = prefab.Object().find("components");
    if (components == prefab.Object().end() || !components->is_array()) return false;
    for (const auto& component : *components) {
        const auto typeName = component.find("type");
        if (typeName == component.end() || !typeName->is_string()) continue;
        bool isResource = false;
        for (const auto& name : kResourceComponents) isResource = isResource || *typeName == name;
        if (!isResource) continue;
        const auto fields = component.value("fields", nlohmann::json::object());
        // Both outputs are written only once a resource component is found; on a false return they
        // keep the caller's values. A component without fields still counts and gives Unknown for
        // both.
        type = ResourceType::Unknown;
        grade = ResourceGradeType::Unknown;
        std::string text;
        if (const auto t = fields.find("resourceType"); t != fields.end()) {
            // The stored value may be the enum's number or its name; any other JSON kind leaves
            // Unknown.
            if (t->is_number_integer()) type = static_cast<ResourceType>(t->get<int>());
            else if (t->is_string()) TryParseEnum(t->get<std::string>(), type);
        }
        if (const auto g = fields.find("resourceGradeType"); g != fields.end()) {
            if (g->is_number_integer()) grade = static_cast<ResourceGradeType>(g->get<int>());
            else if (g->is_string()) TryParseEnum(g->get<std::string>(), grade);
        }
        // The first resource component decides; later ones on the same root are not looked at.
        return true;
    }
    return false;
}

// Each part works without the others: no coin template leaves coins of value 1 and no coin
// items, no price table leaves every item without a price, a bad item template only that item.
void ResourcesConfig::CheckEntries(std::vector<std::string>& leftOut) {
    ConfigChecks::OptionalTemplate(leftOut, "MoneyPrefab", MoneyPrefab, {"Money"});
    if (!ResourcesPriceConfig) ConfigChecks::Add(leftOut, "ResourcesPriceConfig", "no price configuration is set");
    std::set<std::pair<ResourceType, ResourceGradeType>> seen;
    ConfigChecks::ListEntries(leftOut, "ResourcesPrefabs", resourcesPrefabs, [&](const TemplatePtr& prefab, std::size_t, ConfigChecks::Problems& why) {
        ConfigChecks::TemplateEntry(why, prefab);
        ResourceType type{};
        ResourceGradeType grade{};
        // TemplateEntry has already noted the missing template, and the next check dereferences
        // it.
        if (!prefab) return;
        // The first template of a type and grade stays and a later one is removed, because emplace
        // reports false for a pair already in the set. Templates of type Unknown may repeat, since
        // Initialize skips them.
        if (!ReadTemplateKind(*prefab, type, grade)) why.push_back(": the template " + prefab->Path() + " has no Resource component");
        else if (type != ResourceType::Unknown && !seen.emplace(type, grade).second)
            why.push_back(": a second template for " + EnumToString(type) + " " + EnumToString(grade));
    });
    ConfigChecks::MapEntries(leftOut, "ResourcesByRaceTypes", ResourcesByRaceTypes);
    // The look-up of a family's types fails on a family without an entry; an empty list answers instead.
    for (const auto& [race, name] : engine::EnumNames<ResourceRaceType>::table) {
        // Runs after the load problems are reported, so a race without an entry, for whatever
        // reason, gets an empty list here.
        if (race == ResourceRaceType::Unknown || ResourcesByRaceTypes.ContainsKey(race)) continue;
        ConfigChecks::Add(leftOut, "ResourcesByRaceTypes", std::string("no entry for the family ") + name + "; it is taken as having no types");
        ResourcesByRaceTypes.Add(race, {});
    }
}

void ResourcesConfig::Initialize() {
    // Starts from an empty map, or a second call would take its own earlier entries for
    // duplicates.
    ResourcesPrefabsMap = {};
    for (const auto& prefab : resourcesPrefabs) {
        ResourceType type{};
        ResourceGradeType grade{};
        if (!prefab || !ReadTemplateKind(*prefab, type, grade) || type == ResourceType::Unknown) continue;
        auto& grades = ResourcesPrefabsMap[type];
        if (grades.ContainsKey(grade)) {
            engine::Log::Error("ResourcesConfig: a second template for {} {}", EnumToString(type), EnumToString(grade));
            return;
        }
        grades.Add(grade, prefab);
    }
}

} // namespace Kestrova
