#pragma once
// Relays the events of a machine's working clip: the clip calls "StartActiveWorking" and
// "StopActiveWorking" by name at the start and the end of the press.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Kestrova {

class FabricatorAnimatorEventsListener : public engine::Component {
public:
    engine::Event<> OnStartActiveWorking;
    engine::Event<> OnStopActiveWorking;

    void StartActiveWorking() { OnStartActiveWorking.Invoke(); }
    void StopActiveWorking() { OnStopActiveWorking.Invoke(); }

    bool InvokeMethod(std::string_view method) override {
        if (method == "StartActiveWorking") StartActiveWorking();
        else if (method == "StopActiveWorking") StopActiveWorking();
        else return false;
        return true;
    }
};

} // namespace Kestrova
