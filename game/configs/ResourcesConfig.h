#pragma once
// The carried items: the coin, every item template (each bearing its own type, race and
// grade on its Resource component), the price table and the types of each race.
// Initialize builds the lookup by type and grade once, at the resources manager's set-up.
#include <memory>
#include <string>
#include <vector>

#include "game/configs/ConfigAsset.h"
#include "game/abstract/ResourceGradeType.h"
#include "game/abstract/ResourceRaceType.h"
#include "game/abstract/ResourceType.h"
#include "game/configs/ResourcesPriceConfig.h"
#include "game/tools/containers/SerializableDictionary.h"

namespace Kestrova {

class ResourcesConfig : public ConfigAsset {
public:
    using TemplatePtr = std::shared_ptr<engine::Template>;

    TemplatePtr MoneyPrefab; // the coin (a Money template)
    std::shared_ptr<Kestrova::ResourcesPriceConfig> ResourcesPriceConfig;
    SerializableDictionary<ResourceRaceType, std::vector<ResourceType>> ResourcesByRaceTypes;
    // Built by Initialize, never authored.
    SerializableDictionary<ResourceType, SerializableDictionary<ResourceGradeType, TemplatePtr>> ResourcesPrefabsMap;

    void Fields(engine::Archive& a) override;

    // Rebuilds ResourcesPrefabsMap from the templates, in list order; a template of type
    // Unknown is skipped. A second template of one type and grade is left out at load;
    // should one get here, it is logged and the build stops there.
    void Initialize();

    const std::vector<TemplatePtr>& ResourcesPrefabs() const { return resourcesPrefabs; }
    void SetResourcesPrefabs(std::vector<TemplatePtr> prefabs) { resourcesPrefabs = std::move(prefabs); }

    // The type and grade that a template's Resource component bears.
    static bool ReadTemplateKind(const engine::Template& prefab, ResourceType& type, ResourceGradeType& grade);

protected:
    void CheckEntries(std::vector<std::string>& leftOut) override;

private:
    std::vector<TemplatePtr> resourcesPrefabs;
};

} // namespace Kestrova
