#pragma once
// Relays the mining animation's hit event: the clip calls "Hit" by name at the blow.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Kestrova {

class AnimatorEventsListener : public engine::Component {
public:
    engine::Event<> OnHit;

    void Hit() { OnHit.Invoke(); }

    bool InvokeMethod(std::string_view method) override {
        if (method != "Hit") return false;
        Hit();
        return true;
    }
};

} // namespace Kestrova
