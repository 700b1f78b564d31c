#include "app/InputFeed.h"

namespace kestrova_app {

// Wired to the engine's input model once it exists.
void InputFeed::Apply(const ScriptedEvent& /*event*/) {}
void InputFeed::EndFrame() {}

} // namespace kestrova_app
