#pragma once
// Command-line options of the kestrova executable (windowed and headless).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kestrova_app {

struct ScreenshotRequest {
    float atSeconds = 0.f;
    std::filesystem::path file;
};

// The largest values the command line takes: beyond them a run would take longer than
// anyone waits for, or a frame count would no longer fit the game's clock.
struct OptionLimits {
    static constexpr long long kMaxFrames = 100'000'000;
    static constexpr float kMaxSeconds = 86'400.f; // a day
    static constexpr float kMinFrameStep = 0.001f;
    static constexpr float kMaxFrameStep = 1.f;
    static constexpr int kMinWindowSide = 64;
    static constexpr int kMaxWindowSide = 16'384;
};

struct AppOptions {
    bool headless = false;
    std::filesystem::path contentDir = "content";
    std::string scene = "scenes/Main.json";     // content-relative
    std::optional<std::filesystem::path> dataDir; // default: the per-user data folder
    unsigned long long seed = 1;
    std::optional<long long> frames;              // headless: run this many frames
    std::optional<float> seconds;                 // headless: or this much game time
    float frameStep = 1.f / 60.f;                 // headless fixed frame step
    std::optional<std::filesystem::path> inputFile;
    bool pauseAtEnd = false;
    std::optional<std::filesystem::path> dumpStateFile;
    bool verbose = false;
    // Windowed tools
    std::vector<ScreenshotRequest> screenshots;
    std::optional<float> quitAfterSeconds;
    std::optional<std::filesystem::path> frameTimesFile;
    int windowWidth = 1280;
    int windowHeight = 720;
};

// Parses argv; on a bad argument returns nullopt and sets `error` to a message for the user.
std::optional<AppOptions> ParseOptions(int argc, char** argv, std::string& error);
std::string UsageText();

} // namespace kestrova_app
