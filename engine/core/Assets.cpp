/*
 * Loads assets by content path and remembers the outcome. LoadAny normalises the path and answers
 * from the cache if it can; otherwise LoadFresh reads the JSON and builds either a Template or a
 * registered asset, whose fields it fills and validates. Failures along this path are logged,
 * counted and returned as null. Loads can nest, because AssetResolver gives an asset's fields
 * access to the same database, and loading_ holds the keys in progress to stop cycles.
 */
#include "engine/core/Assets.h"

#include "engine/core/Fields.h"
#include "engine/core/Files.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {
// Assets reference only other assets, never scene objects.
class AssetResolver final : public ReferenceResolver {
public:
    explicit AssetResolver(AssetDatabase& db) : db_(db) {}
    GameObject* FindObject(std::string_view) override { return nullptr; }
    std::string PathOf(const GameObject&) override { return {}; }
    AssetDatabase* Assets() override { return &db_; }

private:
    AssetDatabase& db_;
};
} // namespace

AssetDatabase::AssetDatabase(std::filesystem::path contentRoot) : root_(std::move(contentRoot)) {}

void AssetDatabase::SetRoot(std::filesystem::path root) {
    root_ = std::move(root);
    // Entries belong to the old root. Assets already handed out live on through their shared
    // pointers, and the error count is kept.
    cache_.clear();
}

void AssetDatabase::Add(std::string path, std::shared_ptr<Asset> asset) {
    // Normalising gives the same key that LoadAny looks up. An entry already under that key is
    // replaced.
    path = NormalizeContentPath(path);
    if (asset) asset->SetPath(path);
    cache_[path] = std::move(asset);
}

std::unique_ptr<nlohmann::json> AssetDatabase::ReadJson(std::string_view path) {
    const auto file = ResolveContentPath(root_, path);
    if (!file) {
        ++errors_;
        Log::Error("Content path '{}' is not inside the content folder", std::string(path));
        return nullptr;
    }
    const auto text = Files::ReadAll(*file);
    if (!text) {
        ++errors_;
        Log::Error("Content file '{}' is missing ({})", std::string(path), file->string());
        return nullptr;
    }
    // A parse error is turned into null here, so callers have one kind of failure to check for.
    try {
        return std::make_unique<nlohmann::json>(nlohmann::json::parse(*text));
    } catch (const nlohmann::json::exception& e) { // also numbers beyond a double (1e400)
        ++errors_;
        Log::Error("Content file '{}' is not valid JSON: {}", std::string(path), e.what());
        return nullptr;
    }
}

std::shared_ptr<Asset> AssetDatabase::LoadAny(std::string_view path) {
    const std::string key = NormalizeContentPath(path);
    // A hit may be null: a file that failed once is not read again until SetRoot clears the cache
    // or Add replaces the entry.
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    // The key is still being loaded further up the call stack, as when A refers to B and B back to
    // A. This return leaves the cache alone; the outer call stores the final result.
    if (loading_.count(key)) {
        ++errors_;
        Log::Error("Asset '{}' refers to itself", key);
        return nullptr;
    }
    loading_.insert(key);
    auto asset = LoadFresh(key);
    loading_.erase(key);
    cache_[key] = asset;
    return asset;
}

std::shared_ptr<Asset> AssetDatabase::LoadFresh(const std::string& key) {
    auto json = ReadJson(key);
    if (!json) return nullptr;
    if (!json->is_object() || !json->contains("type") || !(*json)["type"].is_string()) {
        ++errors_;
        Log::Error("Asset '{}': missing \"type\"", key);
        return nullptr;
    }
    const std::string type = (*json)["type"];
    if (type == "Template") {
        if (!json->contains("object") || !(*json)["object"].is_object()) {
            ++errors_;
            Log::Error("Template '{}': missing \"object\"", key);
            return nullptr;
        }
        // A template keeps its JSON as it stands. What is inside "object" is not checked here, and
        // the field and validation steps below are skipped.
        auto t = std::make_shared<Template>((*json)["object"]);
        t->SetPath(key);
        return t;
    }
    auto asset = TypeRegistry::Global().CreateAsset(type);
    if (!asset) {
        ++errors_;
        Log::Error("Asset '{}': unknown asset type '{}'", key, type);
        return nullptr;
    }
    asset->SetPath(key);
    // A missing "fields" becomes an empty object and is no error. A value of another kind is noted
    // as a problem, yet the steps go on so that one load can report as much as possible.
    nlohmann::json fields = json->value("fields", nlohmann::json::object());
    std::vector<std::string> problems;
    if (!fields.is_object()) problems.push_back("\"fields\": expected an object");
    AssetResolver resolver(*this);
    Archive archive(Archive::Mode::Load, fields, &resolver, &problems);
    asset->Fields(archive);
    asset->Validate(problems);
    if (!problems.empty()) {
        // One problem is enough to refuse the asset, but each is logged and counted: three
        // problems raise errors_ by 3.
        errors_ += static_cast<int>(problems.size());
        for (const auto& p : problems) Log::Error("Asset '{}' ({}): {}", key, type, p);
        return nullptr;
    }
    asset->OnLoaded();
    return asset;
}

} // namespace engine
