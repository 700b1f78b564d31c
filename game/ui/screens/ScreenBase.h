#pragma once
// The base of every screen that ScreensManager opens. The manager calls Setup once, right
// after making the screen; each screen closes and destroys itself (nobody keeps a list).
#include "engine/core/Component.h"

namespace Kestrova {

class ScreenBase : public engine::Component {
public:
    virtual void Setup() = 0;
    virtual void Close() = 0;
};

} // namespace Kestrova
