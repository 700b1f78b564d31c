#pragma once
// Scripted input for tests and recordings: a text file with one JSON object a line, each
// with "t" (game time in seconds) and one action:
//   {"t": 0.5, "stick": [0, 1]}     hold the joystick at this direction (x right, y forward,
//                                   each -1..1) until the next stick or release
//   {"t": 2.0, "release": true}     let go of the joystick
//   {"t": 2.5, "key": "S"}          one key press
//   {"t": 3.0, "tap": [640, 360]}   a tap at a screen point in pixels
//   {"t": 4.0, "background": true}  the game goes to the background and straight back (it
//                                   saves, as when the player switches away)
// Blank lines and lines starting with '#' are ignored. Lines must be in time order.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kestrova_app {

struct ScriptedEvent {
    enum class Kind { Stick, Release, Key, Tap, Background };
    float time = 0.f;
    Kind kind = Kind::Release;
    float x = 0.f, y = 0.f; // stick direction or tap point
    std::string key;
};

class ScriptedInput {
public:
    // Parses the whole script; on a bad line returns nullopt and names the line in `error`.
    static std::optional<ScriptedInput> Parse(const std::string& text, std::string& error);
    static std::optional<ScriptedInput> Load(const std::filesystem::path& file, std::string& error);

    // The events due at or before `time` that were not handed out yet.
    std::vector<ScriptedEvent> TakeDue(float time);
    bool Finished() const { return next_ >= events_.size(); }
    const std::vector<ScriptedEvent>& Events() const { return events_; }

private:
    std::vector<ScriptedEvent> events_;
    std::size_t next_ = 0;
};

} // namespace kestrova_app
