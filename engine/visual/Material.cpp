#include "engine/visual/Material.h"

#include "engine/core/Fields.h"
#include "engine/visual/VisualFields.h"

namespace engine {

void Material::Fields(Archive& a) {
    a("name", name);
    a("color", color);
    a("pattern", pattern);
    a("textureScale", textureScale);
    a("textureOffset", textureOffset);
    a("emission", emission);
}

MaterialPtr MakeMaterialInstance(const Material* source) {
    auto instance = source ? std::make_shared<Material>(*source) : std::make_shared<Material>();
    instance->name = (source && !source->name.empty() ? source->name : std::string("Material")) + " (Instance)";
    instance->SetPath({}); // an instance is not the content file: it never saves as that path
    return instance;
}

} // namespace engine
