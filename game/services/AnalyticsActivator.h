#pragma once
// Activates the analytics service once per application start, before the first scene
// loads. The stored preference IS_FIRST_LAUNCH (0 until the first activation, then 1)
// tells the service whether this installation's first activation already happened.
// This is separate from the missing save file that makes LocalDB report "first_launch".
//
// The API key is a deployment setting: the environment variable KESTROVA_ANALYTICS_KEY,
// else "analyticsApiKey" in analytics-settings.json in the data folder.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {
class Preferences;
class World;
}

class AnalyticsActivator {
public:
    static constexpr const char* kFirstLaunchKey = "IS_FIRST_LAUNCH";
    static constexpr const char* kApiKeyVariable = "KESTROVA_ANALYTICS_KEY";
    static constexpr const char* kSettingsFileName = "analytics-settings.json";

    // Uses the world's preference store and data folder.
    static void Activate(engine::World& world);
    static void Activate(engine::Preferences& preferences, const std::filesystem::path& dataFolder);

    // Reads IS_FIRST_LAUNCH (0 when absent), stores 1, and tells whether it read 0.
    static bool IsFirstLaunch(engine::Preferences& preferences);

    // The configured key, when there is one in the GUID form (8-4-4-4-12 hexadecimal digits).
    static std::optional<std::string> ReadApiKey(const std::filesystem::path& dataFolder);
    static bool IsGuid(const std::string& text);
};
