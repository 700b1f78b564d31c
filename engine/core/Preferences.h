#pragma once
// A small key-value store (integers, floats, text) kept as JSON in the data folder.
// Each change is written through atomically, so nothing is lost when the game is killed.
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

class Preferences {
public:
    Preferences() = default;
    explicit Preferences(std::filesystem::path file) { Open(std::move(file)); }

    // A preferences file is a few hundred bytes; anything beyond this is not one.
    static constexpr std::size_t kMaxFileBytes = 1 << 20;

    // Loads the store from `file` (a missing file is an empty store; a damaged one, or one
    // that is not a regular file, is logged, kept aside as "<file>.damaged" (then
    // ".damaged-2", ...) and treated as empty). Temporary files of an interrupted write
    // are removed first.
    void Open(std::filesystem::path file);

    bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0.f) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, std::string value);
    void DeleteKey(const std::string& key);
    bool Save() const;

private:
    using Value = std::variant<int, float, std::string>;
    void Set(const std::string& key, Value value);
    void SetAsideDamaged(const std::string& problem);
    std::filesystem::path file_;
    std::map<std::string, Value> values_;
};

} // namespace engine
