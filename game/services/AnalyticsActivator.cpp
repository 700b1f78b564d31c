/*
 * Gathers what the analytics service needs at start-up and activates it: an optional API key,
 * whether this installation has launched before, and the path of the events file. The key comes
 * from the environment or else from the settings file, and must pass the GUID check. Without a
 * usable key the service is still activated and records locally.
 */
#include "game/services/AnalyticsActivator.h"

#include <cctype>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/World.h"
#include "game/services/AnalyticsService.h"

void AnalyticsActivator::Activate(engine::World& world) {
    Activate(world.GetPreferences(), world.DataFolder());
}

void AnalyticsActivator::Activate(engine::Preferences& preferences, const std::filesystem::path& dataFolder) {
    AnalyticsConfiguration configuration;
    if (auto key = ReadApiKey(dataFolder)) configuration.apiKey = std::move(*key);
    else engine::Log::Info("Analytics API key is not configured ({} or {}); events are recorded locally only", kApiKeyVariable, kSettingsFileName);
    // IsFirstLaunch also stores the mark, so call it once per start: a second call would read 1
    // and report an update.
    configuration.firstActivationIsUpdate = !IsFirstLaunch(preferences);
    AnalyticsService::Instance().Activate(configuration, dataFolder / AnalyticsService::kEventsFileName);
}

bool AnalyticsActivator::IsFirstLaunch(engine::Preferences& preferences) {
    const int stored = preferences.GetInt(kFirstLaunchKey, 0);
    preferences.SetInt(kFirstLaunchKey, 1);
    return stored == 0;
}

std::optional<std::string> AnalyticsActivator::ReadApiKey(const std::filesystem::path& dataFolder) {
    std::string key;
    std::string source = kApiKeyVariable;
    // A variable that is set but empty counts as absent, and the settings file is tried next.
    if (const char* fromEnvironment = std::getenv(kApiKeyVariable); fromEnvironment && *fromEnvironment) {
        key = fromEnvironment;
    } else if (const auto text = engine::Files::ReadAll(dataFolder / kSettingsFileName)) {
        source = kSettingsFileName;
        // With exceptions turned off, malformed text yields a discarded value, which is not an
        // object and so ends in the warning below.
        const auto settings = nlohmann::json::parse(*text, nullptr, false);
        if (settings.is_object() && settings.contains("analyticsApiKey") && settings["analyticsApiKey"].is_string())
            key = settings["analyticsApiKey"].get<std::string>();
        else
            engine::Log::Warning("{} has no text \"analyticsApiKey\"", kSettingsFileName);
    }
    if (key.empty()) return std::nullopt;
    // A malformed key from the environment is rejected here without falling back to the settings
    // file. The warning names the source and leaves out the key itself.
    if (!IsGuid(key)) {
        engine::Log::Warning("The analytics API key from {} is not a GUID (36 characters: 8, 4, 4, 4 and 12 hexadecimal digits "
                             "joined by hyphens, such as 01234567-89ab-cdef-0123-456789abcdef); it is not used",
                             source);
        return std::nullopt;
    }
    return key;
}

bool AnalyticsActivator::IsGuid(const std::string& text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Groups of 8, 4, 4, 4 and 12 digits put the hyphens at 8, 13, 18 and 23: 32 digits and 4
        // hyphens make 36.
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        // isxdigit is undefined for negative values, which a plain char above 127 can have, hence
        // the cast.
        if (hyphen ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}
