/*
 * Creates components and assets from the factories stored by name, and turns a C++ type back into
 * its registered name. An unknown name makes the create methods return null, so callers must test
 * the result.
 */
#include "engine/core/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"

namespace engine {

TypeRegistry& TypeRegistry::Global() {
    static TypeRegistry registry;
    return registry;
}

std::unique_ptr<Component> TypeRegistry::CreateComponent(std::string_view name) const {
    auto it = componentFactories_.find(std::string(name));
    return it == componentFactories_.end() ? nullptr : it->second();
}

std::shared_ptr<Asset> TypeRegistry::CreateAsset(std::string_view name) const {
    auto it = assetFactories_.find(std::string(name));
    return it == assetFactories_.end() ? nullptr : it->second();
}

std::string TypeRegistry::NameOf(const std::type_info& type) const {
    auto it = names_.find(std::type_index(type));
    if (it != names_.end()) return it->second;
    int status = 0;
    // The demangler returns a malloc'd buffer, or null on failure, when the raw type name is used
    // instead. The text is copied into the string before the buffer is freed, and freeing null
    // does nothing.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

} // namespace engine
