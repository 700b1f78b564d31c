#include "app/AppOptions.h"

#include <charconv>
#include <cstdlib>

namespace kestrova_app {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if constexpr (std::is_floating_point_v<T>) {
        char* end = nullptr;
        out = static_cast<T>(std::strtod(text.c_str(), &end));
        return !text.empty() && end == text.c_str() + text.size();
    } else {
        const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc() && ptr == text.data() + text.size();
    }
}

} // namespace

std::string UsageText() {
    return "usage: kestrova [options]\n"
           "  --content DIR          content folder (default: content)\n"
           "  --scene PATH           scene file inside the content folder (default: scenes/Main.json)\n"
           "  --data-dir DIR         folder for the save file and preferences\n"
           "  --seed N               random seed (default 1)\n"
           "  --input FILE           scripted input, one JSON object a line\n"
           "  --headless             run without a window on a fixed frame step\n"
           "  --frames N | --seconds S   headless: how long to run (game time)\n"
           "  --frame-step S         headless: seconds per frame (default 1/60)\n"
           "  --pause-at-end         raise application pause before exiting (saves the game)\n"
           "  --dump-state FILE      write a JSON snapshot of the scene at the end\n"
           "  --screenshot-at S:FILE.png   windowed: save a screenshot at game time S (repeatable)\n"
           "  --quit-after S         windowed: quit after S seconds\n"
           "  --size WxH             windowed: window size (default 1280x720)\n"
           "  --verbose              print info messages\n";
}

std::optional<AppOptions> ParseOptions(int argc, char** argv, std::string& error) {
    AppOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = "option " + arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless") o.headless = true;
        else if (arg == "--pause-at-end") o.pauseAtEnd = true;
        else if (arg == "--verbose") o.verbose = true;
        else if (arg == "--help" || arg == "-h") {
            error = UsageText();
            return std::nullopt;
        } else if (arg == "--content") {
            if (!value(v)) return std::nullopt;
            o.contentDir = v;
        } else if (arg == "--scene") {
            if (!value(v)) return std::nullopt;
            o.scene = v;
        } else if (arg == "--data-dir") {
            if (!value(v)) return std::nullopt;
            o.dataDir = v;
        } else if (arg == "--input") {
            if (!value(v)) return std::nullopt;
            o.inputFile = v;
        } else if (arg == "--dump-state") {
            if (!value(v)) return std::nullopt;
            o.dumpStateFile = v;
        } else if (arg == "--seed") {
            if (!value(v) ) return std::nullopt;
            if (!ParseNumber(v, o.seed)) { error = "--seed needs a whole number, not '" + v + "'"; return std::nullopt; }
        } else if (arg == "--frames") {
            long long n = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, n) || n < 0) { error = "--frames needs a whole number of at least 0, not '" + v + "'"; return std::nullopt; }
            o.frames = n;
        } else if (arg == "--seconds") {
            float s = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, s) || s < 0) { error = "--seconds needs a number of at least 0, not '" + v + "'"; return std::nullopt; }
            o.seconds = s;
        } else if (arg == "--frame-step") {
            float s = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, s) || s <= 0 || s > 1) { error = "--frame-step needs a number in (0, 1], not '" + v + "'"; return std::nullopt; }
            o.frameStep = s;
        } else if (arg == "--quit-after") {
            float s = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, s) || s < 0) { error = "--quit-after needs a number of at least 0, not '" + v + "'"; return std::nullopt; }
            o.quitAfterSeconds = s;
        } else if (arg == "--screenshot-at") {
            if (!value(v)) return std::nullopt;
            const auto colon = v.find(':');
            float s = 0;
            if (colon == std::string::npos || !ParseNumber(v.substr(0, colon), s) || s < 0 || colon + 1 >= v.size()) {
                error = "--screenshot-at needs SECONDS:FILE.png, not '" + v + "'";
                return std::nullopt;
            }
            o.screenshots.push_back({s, v.substr(colon + 1)});
        } else if (arg == "--size") {
            if (!value(v)) return std::nullopt;
            const auto x = v.find('x');
            int w = 0, h = 0;
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h) || w < 64 || h < 64) {
                error = "--size needs WIDTHxHEIGHT, not '" + v + "'";
                return std::nullopt;
            }
            o.windowWidth = w;
            o.windowHeight = h;
        } else {
            error = "unknown option '" + arg + "'\n" + UsageText();
            return std::nullopt;
        }
    }
    if (o.frames && o.seconds) {
        error = "give --frames or --seconds, not both";
        return std::nullopt;
    }
    return o;
}

} // namespace kestrova_app
