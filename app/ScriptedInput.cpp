/*
 * Reads a text of one JSON object a line into a list of timed events, then hands them out as the
 * clock reaches them. Load checks the file and passes its text to Parse, which sends each line to
 * ParseLine. A reason for refusal travels back the same way, gaining the line number and then the
 * file name, and one bad line refuses the whole script. TakeDue walks the list with a cursor and
 * relies on the time order that Parse enforces.
 */
#include "app/ScriptedInput.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/AppOptions.h"
#include "engine/core/Files.h"
#include "engine/input/Key.h"

namespace kestrova_app {
namespace {

// A script is typed or recorded text; anything larger is not one.
constexpr std::uintmax_t kMaxScriptBytes = 64u << 20;
// ReadPair applies this bound to stick pairs as well; their narrower range is checked afterwards.
constexpr float kMaxTapPixels = 100'000.f;
// The members that name a line's action, in the order messages list them.
constexpr std::array<std::string_view, 5> kActionNames = {"stick", "release", "key", "tap", "background"};

std::string ActionList() {
    std::string list;
    for (const std::string_view name : kActionNames) list += (list.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    return list;
}

bool ReadPair(const nlohmann::json& v, float& x, float& y) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
    const double dx = v[0].get<double>(), dy = v[1].get<double>();
    // Checked as double, before the cast to float, and x and y stay untouched on refusal. Negative
    // numbers pass here, since a stick needs them; the tap branch refuses them itself.
    if (!std::isfinite(dx) || !std::isfinite(dy) || std::fabs(dx) > kMaxTapPixels || std::fabs(dy) > kMaxTapPixels)
        return false;
    x = static_cast<float>(dx);
    y = static_cast<float>(dy);
    return true;
}

bool IsKnownMember(const std::string& name) {
    // A name added to kActionNames is accepted here at once, but it also needs its own branch in
    // ReadAction, whose last branch takes whatever is left for a tap.
    return name == "t" || std::ranges::find(kActionNames, name) != kActionNames.end();
}

bool ReadTime(const nlohmann::json& j, float& time, std::string& why) {
    // A missing or non-numeric "t" becomes -1, which is out of range and so gets the same message.
    // The contains test must come first, as a const json must not be indexed with a missing key.
    const double t = j.contains("t") && j["t"].is_number() ? j["t"].get<double>() : -1.0;
    if (!(t >= 0.0 && t <= OptionLimits::kMaxSeconds)) {
        why = fmt::format("needs \"t\": a time in seconds from 0 to {:g}", OptionLimits::kMaxSeconds);
        return false;
    }
    time = static_cast<float>(t);
    return true;
}

// Reads the one action of the line into `e`; false with the reason otherwise.
bool ReadAction(const nlohmann::json& j, ScriptedEvent& e, std::string& why) {
    // Relies on ParseLine having found exactly one action: the last branch reads "tap" without
    // testing for it. On failure `e` is partly filled and the caller discards it.
    if (j.contains("stick")) {
        e.kind = ScriptedEvent::Kind::Stick;
        if (ReadPair(j["stick"], e.x, e.y) && std::fabs(e.x) <= 1.f && std::fabs(e.y) <= 1.f) return true;
        why = "\"stick\" needs [x, y] with each in -1..1";
    } else if (j.contains("release")) {
        e.kind = ScriptedEvent::Kind::Release;
        // Only the JSON value true matches; 1 and "true" are refused.
        if (j["release"] == true) return true;
        why = "\"release\" takes only true (leave the line out to keep holding the stick)";
    } else if (j.contains("key")) {
        e.kind = ScriptedEvent::Kind::Key;
        // Testing the name now reports a misspelt key with its line number before the run begins.
        if (j["key"].is_string() && engine::KeyFromName(j["key"].get<std::string>()) != engine::Key::Unknown) {
            e.key = j["key"].get<std::string>();
            return true;
        }
        why = "\"key\" needs a key name: A..Z, 0..9, Up, Down, Left, Right, Space, Enter, Escape, Tab, Backspace, "
              "LeftShift, RightShift, LeftControl, RightControl or F1..F12, not " + j["key"].dump();
    } else if (j.contains("background")) {
        e.kind = ScriptedEvent::Kind::Background;
        if (j["background"] == true) return true;
        why = "\"background\" takes only true";
    } else {
        e.kind = ScriptedEvent::Kind::Tap;
        if (ReadPair(j["tap"], e.x, e.y) && e.x >= 0.f && e.y >= 0.f) return true;
        why = "\"tap\" needs [x, y] in pixels, each at least 0";
    }
    return false;
}

std::optional<ScriptedEvent> ParseLine(const std::string& line, std::string& why) {
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(line);
    } catch (const nlohmann::json::parse_error&) {
        why = "not a JSON object";
        return std::nullopt;
    }
    // Numbers, strings and arrays are valid JSON too, so a line such as 5 gets past the parser and
    // has to be refused here.
    if (!j.is_object()) {
        why = "not a JSON object";
        return std::nullopt;
    }
    int actions = 0;
    for (const auto& [name, value] : j.items()) {
        if (!IsKnownMember(name)) {
            why = "unknown member \"" + name + "\" (a line has \"t\" and one of " + ActionList() + ")";
            return std::nullopt;
        }
        // {"t": 1} counts 0 actions, and a line with both "tap" and "key" counts 2; both are
        // refused below.
        if (name != "t") ++actions;
    }
    ScriptedEvent e;
    if (!ReadTime(j, e.time, why)) return std::nullopt;
    if (actions != 1) {
        why = "needs exactly one of " + ActionList();
        return std::nullopt;
    }
    if (!ReadAction(j, e, why)) return std::nullopt;
    return e;
}

} // namespace

std::optional<ScriptedInput> ScriptedInput::Parse(const std::string& text, std::string& error) {
    ScriptedInput script;
    std::size_t start = 0;
    int lineNumber = 0;
    // The last piece sets start to size + 1, which ends the loop. Empty text, or text after a
    // final newline, gives one blank line that is skipped, so an empty script is valid and has no
    // events.
    while (start <= text.size()) {
        const auto end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? text.size() + 1 : end + 1;
        // Counted before blank lines and comments are skipped, so messages give the line number an
        // editor shows.
        ++lineNumber;
        // Treating \r as blank lets files with Windows line endings through.
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        std::string why;
        auto event = ParseLine(line, why);
        if (!event) {
            error = "line " + std::to_string(lineNumber) + ": " + why;
            return std::nullopt;
        }
        // Equal times are allowed and keep their order in the file.
        if (!script.events_.empty() && event->time < script.events_.back().time) {
            error = "line " + std::to_string(lineNumber) + ": times must not go backwards";
            return std::nullopt;
        }
        script.events_.push_back(*event);
    }
    return script;
}

std::optional<ScriptedInput> ScriptedInput::Load(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "input script " + file.string() +
                (std::filesystem::exists(file, ec) ? " is not a regular file" : " does not exist");
        return std::nullopt;
    }
    // A file of exactly 64 MiB still passes; the shift by 20 turns bytes into MiB for the message.
    if (std::filesystem::file_size(file, ec) > kMaxScriptBytes) {
        error = fmt::format("input script {} is larger than {} MiB", file.string(), kMaxScriptBytes >> 20);
        return std::nullopt;
    }
    const auto text = engine::Files::ReadAll(file);
    if (!text) {
        error = "cannot read input script " + file.string();
        return std::nullopt;
    }
    auto script = Parse(*text, error);
    if (!script) error = file.string() + ": " + error;
    return script;
}

// Returns the events due by `time` in file order and moves next_ past them, so an event is handed
// out once. The tolerance lets a clock reading 0.499995 take an event set for 0.5 instead of
// leaving it for the next frame.
std::vector<ScriptedEvent> ScriptedInput::TakeDue(float time) {
    std::vector<ScriptedEvent> due;
    while (next_ < events_.size() && events_[next_].time <= time + 1e-5f) due.push_back(events_[next_++]);
    return due;
}

} // namespace kestrova_app
