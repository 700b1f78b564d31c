#pragma once
// Component and asset classes by name, so JSON files can create them and the state dump
// can name them. Each module registers its types once (Register<Module>Types functions);
// registering a name again replaces the factory.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace engine {

class Asset;
class Component;

class TypeRegistry {
public:
    static TypeRegistry& Global();

    template <class T>
    void RegisterComponent(const std::string& name) {
        componentFactories_[name] = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        names_[std::type_index(typeid(T))] = name;
    }
    template <class T>
    void RegisterAsset(const std::string& name) {
        assetFactories_[name] = [] { return std::shared_ptr<Asset>(std::make_shared<T>()); };
        names_[std::type_index(typeid(T))] = name;
    }

    std::unique_ptr<Component> CreateComponent(std::string_view name) const;
    std::shared_ptr<Asset> CreateAsset(std::string_view name) const;
    bool HasComponent(std::string_view name) const { return componentFactories_.count(std::string(name)) != 0; }
    // Registered name, or the demangled C++ name of an unregistered class.
    std::string NameOf(const std::type_info& type) const;

private:
    std::unordered_map<std::string, std::function<std::unique_ptr<Component>()>> componentFactories_;
    std::unordered_map<std::string, std::function<std::shared_ptr<Asset>()>> assetFactories_;
    std::unordered_map<std::type_index, std::string> names_;
};

} // namespace engine
