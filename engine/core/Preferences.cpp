/*
 * Keeps typed values in a sorted map and mirrors them to a JSON file in which each value carries
 * its type name. Open replaces the map from disk; the setters go through Set, which changes the
 * map and then writes the whole file again. The getters read the map alone, so a file changed by
 * something else is not noticed until the next Open.
 */
#include "engine/core/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {

void Preferences::Open(std::filesystem::path file) {
    file_ = std::move(file);
    values_.clear();
    Files::RemoveLeftoverTemporaries(file_);
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link is not taken for a missing file and
    // goes on to the read below.
    if (std::filesystem::symlink_status(file_, ec).type() == std::filesystem::file_type::not_found) return;
    std::string problem;
    const auto text = Files::ReadRegularFile(file_, kMaxFileBytes, problem);
    if (!text) {
        SetAsideDamaged(problem);
        return;
    }
    try {
        const auto json = nlohmann::json::parse(*text);
        for (const auto& [key, v] : json.at("values").items()) {
            // An entry without a type or value, or with text where a number belongs, throws and
            // empties the whole store. An unknown type name is merely skipped, and the next Save
            // drops it from the file.
            const std::string type = v.at("type");
            if (type == "int") values_[key] = v.at("value").get<int>();
            else if (type == "float") values_[key] = v.at("value").get<float>();
            else if (type == "string") values_[key] = v.at("value").get<std::string>();
        }
    } catch (const std::exception& e) {
        // Drops the entries read before the fault, so a half-read file does not count as loaded.
        values_.clear();
        SetAsideDamaged(e.what());
    }
}

// Each damaged file gets a name of its own, so a second one does not replace the first.
void Preferences::SetAsideDamaged(const std::string& problem) {
    const auto kept = Files::MoveAside(file_, ".damaged");
    Log::Error("Preferences file {} is damaged ({}): {}, and the game starts with empty preferences", file_.string(), problem,
               kept ? "it was kept as " + kept->string() : std::string("it could not be kept aside"));
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    // A value stored under another type gives the fallback, with no conversion: after
    // SetFloat("a", 2), GetInt("a", 7) returns 7.
    return it != values_.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second) : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    return it != values_.end() && std::holds_alternative<float>(it->second) ? std::get<float>(it->second) : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it != values_.end() && std::holds_alternative<std::string>(it->second) ? std::get<std::string>(it->second) : fallback;
}

void Preferences::SetInt(const std::string& key, int value) { Set(key, value); }
void Preferences::SetFloat(const std::string& key, float value) { Set(key, value); }
void Preferences::SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

void Preferences::DeleteKey(const std::string& key) {
    // Deleting an absent key writes nothing.
    if (values_.erase(key)) Save();
}

void Preferences::Set(const std::string& key, Value value) {
    values_[key] = std::move(value);
    Save();
}

bool Preferences::Save() const {
    if (file_.empty()) return true; // in-memory store (tests)
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, v] : values_) {
        if (std::holds_alternative<int>(v)) values[key] = {{"type", "int"}, {"value", std::get<int>(v)}};
        else if (std::holds_alternative<float>(v)) values[key] = {{"type", "float"}, {"value", std::get<float>(v)}};
        else values[key] = {{"type", "string"}, {"value", std::get<std::string>(v)}};
    }
    return Files::WriteAtomic(file_, nlohmann::json{{"values", values}}.dump(2));
}

} // namespace engine
