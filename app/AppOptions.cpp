/*
 * Turns argv into an AppOptions value or into one message for the user. A parser object walks the
 * arguments once from left to right; an option that takes a value pulls it in by moving the shared
 * index, checks it and stores it in the result. The first failure ends the walk and drops the
 * half-filled result. Rules that span several options wait until the walk is over, so the order of
 * the options does not affect them. The usage text prints its limits from the same constants the
 * checks use.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>

#include "app/OutputFile.h"

namespace kestrova_app {
namespace {

using Limits = OptionLimits;

// Succeeds only when the number takes up the whole text: "12x", "1.5", " 7", "+5" and empty text
// fail, and so does a number too large for long long. On failure `out` may already have changed
// ("12x" stores 12), so callers must not use it then.
bool ParseWhole(const std::string& text, long long& out) {
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// The unsigned overload accepts no minus sign, so "-1" is refused instead of wrapping round to a
// huge number.
bool ParseWhole(const std::string& text, unsigned long long& out) {
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// A finite number in [min, max]; strtod's own spellings of infinity and NaN are refused.
bool ParseSeconds(const std::string& text, float min, float max, float& out) {
    // Both cases must be caught before strtod. It skips leading white space by itself, and for
    // empty text it returns 0 with `end` at the start, which the whole-text test below would take
    // for a valid 0.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return false;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The end test refuses trailing characters, as in "5s". A number too large for double, such as
    // 1e999, comes back as infinity and is refused by isfinite. `out` is written only after these
    // tests pass.
    if (end != text.c_str() + text.size() || !std::isfinite(value) || value < min || value > max) return false;
    out = static_cast<float>(value);
    return true;
}

// Options that mean something only with a window, and only without one.
bool IsWindowOnly(const std::string& arg) {
    return arg == "--screenshot-at" || arg == "--quit-after" || arg == "--size" || arg == "--frame-times";
}
bool IsHeadlessOnly(const std::string& arg) {
    return arg == "--frames" || arg == "--seconds" || arg == "--frame-step" || arg == "--pause-at-end";
}

// Good for one Parse call, since the first-seen names and o_ are not reset. A step that returns
// false has already put its message in error_, and its callers pass the false on without adding to
// it.
class OptionParser {
public:
    OptionParser(int argc, char** argv, std::string& error) : argc_(argc), argv_(argv), error_(error) {}

    std::optional<AppOptions> Parse() {
        // Starts at 1, past the program name. Value() advances i_ as well, so "--seed 7 --verbose"
        // takes two turns of this loop, not three.
        for (i_ = 1; i_ < argc_; ++i_) {
            arg_ = argv_[i_];
            // Whether --headless was given is not known until the end, so the first name of each
            // group is kept for CheckCombination to judge and to quote in its message.
            if (IsWindowOnly(arg_) && firstWindowOnly_.empty()) firstWindowOnly_ = arg_;
            if (IsHeadlessOnly(arg_) && firstHeadlessOnly_.empty()) firstHeadlessOnly_ = arg_;
            if (!ParseOne()) return std::nullopt;
        }
        if (!CheckCombination()) return std::nullopt;
        return o_;
    }

private:
    // Returns false so that a check can set the message and leave in one statement. --help comes
    // this way too: its "error" is the usage text.
    bool Fail(std::string message) {
        error_ = std::move(message);
        return false;
    }

    // The next argument as the option's value; an empty value is refused.
    bool Value() {
        if (i_ + 1 >= argc_) return Fail("option " + arg_ + " needs a value");
        // Whatever comes next is taken, even when it looks like an option: "--scene --verbose"
        // makes "--verbose" the scene.
        value_ = argv_[++i_];
        if (value_.empty()) return Fail("option " + arg_ + " needs a value that is not empty");
        return true;
    }

    // `what` is the phrase the message puts after "needs". `out` keeps its old value when the text
    // is refused.
    bool SecondsValue(float min, float max, float& out, const char* what) {
        if (!Value()) return false;
        if (ParseSeconds(value_, min, max, out)) return true;
        return Fail(fmt::format("{} needs {} from {:g} to {:g}, not '{}'", arg_, what, min, max, value_));
    }

    bool OutputFileValue(std::optional<std::filesystem::path>& out) {
        if (!Value()) return false;
        out = value_;
        // Checking during parsing stops the program before the run when the path names a folder or
        // device, not after the run when the file is due to be written.
        return CheckOutputFile(*out, error_);
    }

    // Handles the option in arg_. Branches that can fail return at once and the rest fall through
    // to the final true. A repeated option overwrites its earlier value ("--seed 1 --seed 2"
    // leaves 2), while --screenshot-at adds to its list.
    bool ParseOne() {
        if (arg_ == "--headless") o_.headless = true;
        else if (arg_ == "--pause-at-end") o_.pauseAtEnd = true;
        else if (arg_ == "--verbose") o_.verbose = true;
        else if (arg_ == "--help" || arg_ == "-h") return Fail(UsageText());
        else if (arg_ == "--content") {
            if (!Value()) return false;
            o_.contentDir = value_;
        } else if (arg_ == "--scene") {
            if (!Value()) return false;
            o_.scene = value_;
        } else if (arg_ == "--data-dir") return DataDir();
        else if (arg_ == "--input") {
            if (!Value()) return false;
            o_.inputFile = value_;
        } else if (arg_ == "--dump-state") return OutputFileValue(o_.dumpStateFile);
        else if (arg_ == "--frame-times") return OutputFileValue(o_.frameTimesFile);
        else if (arg_ == "--seed") {
            if (!Value()) return false;
            // The type of o_.seed selects the unsigned overload, so the whole range of unsigned
            // long long can be given.
            if (!ParseWhole(value_, o_.seed)) return Fail("--seed needs a whole number of at least 0, not '" + value_ + "'");
        } else if (arg_ == "--frames") return Frames();
        else if (arg_ == "--seconds") {
            // Read into a plain float first, so that the optional is filled only by a valid value.
            // CheckCombination takes a filled optional to mean the option was given.
            float s = 0.f;
            if (!SecondsValue(0.f, Limits::kMaxSeconds, s, "a number of seconds")) return false;
            o_.seconds = s;
        } else if (arg_ == "--frame-step") {
            return SecondsValue(Limits::kMinFrameStep, Limits::kMaxFrameStep, o_.frameStep, "a number of seconds");
        } else if (arg_ == "--quit-after") {
            float s = 0.f;
            if (!SecondsValue(0.f, Limits::kMaxSeconds, s, "a number of seconds")) return false;
            o_.quitAfterSeconds = s;
        } else if (arg_ == "--screenshot-at") return Screenshot();
        else if (arg_ == "--size") return WindowSize();
        else return Fail("unknown option '" + arg_ + "'\n" + UsageText());
        return true;
    }

    bool DataDir() {
        if (!Value()) return false;
        std::error_code ec;
        // A folder that does not exist yet is accepted; only an existing path of another kind is
        // refused. The error_code overloads return false on failure instead of throwing.
        if (std::filesystem::exists(value_, ec) && !std::filesystem::is_directory(value_, ec))
            return Fail("--data-dir " + value_ + " exists and is not a folder");
        o_.dataDir = value_;
        return true;
    }

    bool Frames() {
        if (!Value()) return false;
        long long n = 0;
        // Both ends count: 0 and 100000000 pass, -1 and 100000001 fail.
        if (!ParseWhole(value_, n) || n < 0 || n > Limits::kMaxFrames)
            return Fail(fmt::format("--frames needs a whole number from 0 to {}, not '{}'", Limits::kMaxFrames, value_));
        o_.frames = n;
        return true;
    }

    bool Screenshot() {
        if (!Value()) return false;
        // Splits at the first colon, so "2.5:out/a.png" gives 2.5 and "out/a.png", and the file
        // name may itself hold colons. "3:" is refused for its empty name and ":a.png" for its
        // empty time.
        const auto colon = value_.find(':');
        float s = 0.f;
        if (colon == std::string::npos || colon + 1 >= value_.size() ||
            !ParseSeconds(value_.substr(0, colon), 0.f, Limits::kMaxSeconds, s))
            return Fail(fmt::format("--screenshot-at needs SECONDS:FILE.png with seconds from 0 to {:g}, not '{}'",
                                    Limits::kMaxSeconds, value_));
        // Requests stay in the order given and are not sorted by time.
        o_.screenshots.push_back({s, value_.substr(colon + 1)});
        return CheckOutputFile(o_.screenshots.back().file, error_);
    }

    bool WindowSize() {
        if (!Value()) return false;
        const auto x = value_.find('x');
        long long w = 0, h = 0;
        const auto inRange = [](long long side) { return side >= Limits::kMinWindowSide && side <= Limits::kMaxWindowSide; };
        // The npos test must come first, since npos + 1 wraps to 0 and the second substr would
        // then return the whole text. "800x600" gives 800 and 600; "800x600x2" fails because
        // "600x2" is not a whole number.
        if (x == std::string::npos || !ParseWhole(value_.substr(0, x), w) || !ParseWhole(value_.substr(x + 1), h) ||
            !inRange(w) || !inRange(h))
            return Fail(fmt::format("--size needs WIDTHxHEIGHT with each side from {} to {}, not '{}'",
                                    Limits::kMinWindowSide, Limits::kMaxWindowSide, value_));
        // The range check was made on long long, so these casts to int cannot lose anything.
        o_.windowWidth = static_cast<int>(w);
        o_.windowHeight = static_cast<int>(h);
        return true;
    }

    // Runs after the last argument, when o_.headless is final. "--size 640x480 --headless" fails
    // with --size in the message, and "--frames 10" alone fails for want of --headless.
    bool CheckCombination() {
        if (o_.frames && o_.seconds) return Fail("give --frames or --seconds, not both");
        if (o_.headless && !firstWindowOnly_.empty())
            return Fail(firstWindowOnly_ + " works only in the window; leave out --headless or the option");
        if (!o_.headless && !firstHeadlessOnly_.empty())
            return Fail(firstHeadlessOnly_ + " works only with --headless (the window runs until it is closed or --quit-after passes)");
        return true;
    }

    int argc_;
    char** argv_;
    // The caller's string, which must outlive the parser. It is written only on failure.
    std::string& error_;
    int i_ = 1;
    std::string arg_;
    std::string value_;
    // Empty means that no option of the group has been seen.
    std::string firstWindowOnly_;
    std::string firstHeadlessOnly_;
    AppOptions o_;
};

} // namespace

// The placeholders are filled by position, which is why kMaxSeconds is passed twice, for --seconds
// and for --quit-after. A new limit in the text needs its argument at the matching place. The
// defaults are typed into the text and have to be changed together with those in AppOptions.
std::string UsageText() {
    return fmt::format(
        "usage: kestrova [options]\n"
        "  --content DIR          content folder (default: content, so start from the repository root)\n"
        "  --scene PATH           scene file inside the content folder (default: scenes/Main.json)\n"
        "  --data-dir DIR         folder for the save file and preferences\n"
        "  --seed N               random seed (default 1)\n"
        "  --input FILE           scripted input, one JSON object a line\n"
        "  --dump-state FILE      write a JSON snapshot of the scene at the end\n"
        "  --verbose              print info messages\n"
        "headless only:\n"
        "  --headless             run without a window on a fixed frame step\n"
        "  --frames N | --seconds S   how long to run (N up to {}, S up to {:g} game seconds)\n"
        "  --frame-step S         seconds per frame, {:g} to {:g} (default 1/60)\n"
        "  --pause-at-end         raise application pause before exiting (saves the game)\n"
        "windowed only:\n"
        "  --screenshot-at S:FILE.png   save a screenshot at S seconds (repeatable)\n"
        "  --quit-after S         close after S seconds (up to {:g})\n"
        "  --frame-times FILE     write each frame's real time in seconds, one a line\n"
        "  --size WxH             window size, each side {} to {} (default 1280x720)\n"
        "Times in the window are seconds of unscaled game time: wall-clock time while the window\n"
        "is not minimised. The game saves when it is paused, minimised or closed, on SIGTERM and\n"
        "SIGINT, and after each purchase.\n",
        Limits::kMaxFrames, Limits::kMaxSeconds, Limits::kMinFrameStep, Limits::kMaxFrameStep, Limits::kMaxSeconds,
        Limits::kMinWindowSide, Limits::kMaxWindowSide);
}

std::optional<AppOptions> ParseOptions(int argc, char** argv, std::string& error) {
    return OptionParser(argc, argv, error).Parse();
}

} // namespace kestrova_app
