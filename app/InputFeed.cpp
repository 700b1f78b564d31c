#include "app/InputFeed.h"

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Joystick.h"

namespace kestrova_app {
namespace {

// Where a scripted touch on the stick goes down: a fixed stick's centre, or the middle of a
// floating stick's area (the lower middle of the screen when the area is the whole screen).
engine::Vec2 StickBase(const engine::JoystickSettings& s, engine::Vec2 screen) {
    if (!s.floating) return s.fixedCenter;
    if (s.areaMax.x > s.areaMin.x && s.areaMax.y > s.areaMin.y) return (s.areaMin + s.areaMax) * 0.5f;
    return {screen.x * 0.5f, screen.y * 0.75f};
}

} // namespace

void InputFeed::HoldStick(float x, float y) {
    auto& input = world_.GetOrAddSystem<engine::InputSystem>();
    const engine::Joystick* joystick = world_.GetScene().FindObjectOfType<engine::Joystick>();
    const engine::JoystickSettings settings = joystick ? joystick->Settings() : engine::JoystickSettings{};
    if (!stickDown_) {
        stickBase_ = StickBase(settings, input.State().ScreenSize());
        input.State().PointerDown(kStickPointer, stickBase_);
        stickDown_ = true;
    }
    // Screen y grows downwards; the stick's forward is up the screen.
    input.State().PointerMove(kStickPointer, stickBase_ + engine::Vec2(x, -y) * settings.radius);
}

void InputFeed::ReleaseStick() {
    if (!stickDown_) return;
    world_.GetOrAddSystem<engine::InputSystem>().State().PointerUp(kStickPointer, stickBase_);
    stickDown_ = false;
}

void InputFeed::Apply(const ScriptedEvent& event) {
    auto& state = world_.GetOrAddSystem<engine::InputSystem>().State();
    switch (event.kind) {
    case ScriptedEvent::Kind::Stick:
        HoldStick(event.x, event.y);
        break;
    case ScriptedEvent::Kind::Release:
        ReleaseStick();
        break;
    case ScriptedEvent::Kind::Tap:
        state.PointerDown(kTapPointer, {event.x, event.y});
        state.PointerUp(kTapPointer, {event.x, event.y});
        break;
    case ScriptedEvent::Kind::Background:
        world_.SetPaused(true);
        world_.SetPaused(false);
        break;
    case ScriptedEvent::Kind::Key: {
        const engine::Key key = engine::KeyFromName(event.key);
        if (key == engine::Key::Unknown) {
            engine::Log::Warning("Scripted input: unknown key '{}'", event.key);
            break;
        }
        state.KeyDown(key);
        keysToRelease_.push_back(key);
        break;
    }
    }
}

void InputFeed::EndFrame() {
    if (keysToRelease_.empty()) return;
    auto& state = world_.GetOrAddSystem<engine::InputSystem>().State();
    for (engine::Key key : keysToRelease_) state.KeyUp(key);
    keysToRelease_.clear();
}

} // namespace kestrova_app
