#pragma once
// Authored data files in the content folder.
//
// A configuration asset is a JSON file {"type": "<registered asset type>", "fields": {...}}
// loaded into a registered Asset class through its Fields() list. Validate() may refuse
// values that would break the game later; a refused or broken asset loads as nullptr and
// the log names the file and the field.
//
// A template is a JSON file {"type": "Template", "object": {<object>}} that Scene::Instantiate
// copies into the scene (see SceneFile.h for the object format).
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

class Archive;

class Asset {
public:
    virtual ~Asset() = default;
    virtual void Fields(Archive& /*archive*/) {}
    // Adds "field: what is wrong" for each value the game cannot use.
    virtual void Validate(std::vector<std::string>& /*problems*/) const {}
    // Called after loading and validation succeeded (build lookup maps here).
    virtual void OnLoaded() {}

    const std::string& Path() const { return path_; }
    void SetPath(std::string path) { path_ = std::move(path); }

private:
    std::string path_;
};

class Template final : public Asset {
public:
    Template() = default;
    explicit Template(nlohmann::json object) : object_(std::move(object)) {}
    const nlohmann::json& Object() const { return object_; }
    std::string Name() const {
        const auto it = object_.find("name");
        return it != object_.end() && it->is_string() ? it->get<std::string>() : std::string("Template");
    }

private:
    friend class AssetDatabase;
    nlohmann::json object_;
};

class AssetDatabase {
public:
    explicit AssetDatabase(std::filesystem::path contentRoot = {});

    const std::filesystem::path& Root() const { return root_; }
    void SetRoot(std::filesystem::path root);

    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        auto asset = LoadAny(path);
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (asset && !typed) Log::Error("Asset '{}' is not of the expected type", std::string(path));
        return typed;
    }
    std::shared_ptr<Asset> LoadAny(std::string_view path);
    std::shared_ptr<Template> LoadTemplate(std::string_view path) { return Load<Template>(path); }

    // Reads and parses a JSON file of the content folder (logs and returns null on failure).
    std::unique_ptr<nlohmann::json> ReadJson(std::string_view path);
    // Registers an asset made in code under a path (tests, generated content).
    void Add(std::string path, std::shared_ptr<Asset> asset);
    // Number of load errors so far.
    int ErrorCount() const { return errors_; }

private:
    std::shared_ptr<Asset> LoadFresh(const std::string& key);
    std::filesystem::path root_;
    std::unordered_map<std::string, std::shared_ptr<Asset>> cache_; // failed loads stay null
    std::set<std::string> loading_;
    int errors_ = 0;
};

} // namespace engine
