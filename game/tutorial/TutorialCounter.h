#pragma once
// A progress label "current/target" for a step that counts something.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace Kestrova {

class TutorialCounter : public engine::Component {
public:
    engine::Ref<engine::Text> counterText;

    void SetProgress(int currentAmount, int targetAmount);
    std::string CurrentText() const;
    void Fields(engine::Archive& a) override;
};

} // namespace Kestrova
