#include "app/ScriptedInput.h"

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"

namespace kestrova_app {
namespace {

bool ReadPair(const nlohmann::json& v, float& x, float& y) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
    x = v[0].get<float>();
    y = v[1].get<float>();
    return true;
}

std::optional<ScriptedEvent> ParseLine(const std::string& line, std::string& why) {
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(line);
    } catch (const nlohmann::json::parse_error&) {
        why = "not a JSON object";
        return std::nullopt;
    }
    if (!j.is_object() || !j.contains("t") || !j["t"].is_number() || j["t"].get<float>() < 0.f) {
        why = "needs \"t\": a time in seconds of at least 0";
        return std::nullopt;
    }
    ScriptedEvent e;
    e.time = j["t"].get<float>();
    int actions = 0;
    if (j.contains("stick")) {
        ++actions;
        e.kind = ScriptedEvent::Kind::Stick;
        if (!ReadPair(j["stick"], e.x, e.y) || e.x < -1.f || e.x > 1.f || e.y < -1.f || e.y > 1.f) {
            why = "\"stick\" needs [x, y] with each in -1..1";
            return std::nullopt;
        }
    }
    if (j.contains("release")) {
        ++actions;
        e.kind = ScriptedEvent::Kind::Release;
    }
    if (j.contains("key")) {
        ++actions;
        e.kind = ScriptedEvent::Kind::Key;
        if (!j["key"].is_string() || j["key"].get<std::string>().empty()) {
            why = "\"key\" needs a key name such as \"S\"";
            return std::nullopt;
        }
        e.key = j["key"].get<std::string>();
    }
    if (j.contains("tap")) {
        ++actions;
        e.kind = ScriptedEvent::Kind::Tap;
        if (!ReadPair(j["tap"], e.x, e.y)) {
            why = "\"tap\" needs [x, y] in pixels";
            return std::nullopt;
        }
    }
    if (actions != 1) {
        why = "needs exactly one of \"stick\", \"release\", \"key\", \"tap\"";
        return std::nullopt;
    }
    return e;
}

} // namespace

std::optional<ScriptedInput> ScriptedInput::Parse(const std::string& text, std::string& error) {
    ScriptedInput script;
    std::size_t start = 0;
    int lineNumber = 0;
    while (start <= text.size()) {
        const auto end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? text.size() + 1 : end + 1;
        ++lineNumber;
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        std::string why;
        auto event = ParseLine(line, why);
        if (!event) {
            error = "line " + std::to_string(lineNumber) + ": " + why;
            return std::nullopt;
        }
        if (!script.events_.empty() && event->time < script.events_.back().time) {
            error = "line " + std::to_string(lineNumber) + ": times must not go backwards";
            return std::nullopt;
        }
        script.events_.push_back(*event);
    }
    return script;
}

std::optional<ScriptedInput> ScriptedInput::Load(const std::filesystem::path& file, std::string& error) {
    const auto text = engine::Files::ReadAll(file);
    if (!text) {
        error = "cannot read input script " + file.string();
        return std::nullopt;
    }
    auto script = Parse(*text, error);
    if (!script) error = file.string() + ": " + error;
    return script;
}

std::vector<ScriptedEvent> ScriptedInput::TakeDue(float time) {
    std::vector<ScriptedEvent> due;
    while (next_ < events_.size() && events_[next_].time <= time + 1e-5f) due.push_back(events_[next_++]);
    return due;
}

} // namespace kestrova_app
