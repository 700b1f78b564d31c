#pragma once
// A text panel with one tutorial hint.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace Kestrova {

class TutorialHint : public engine::Component {
public:
    engine::Ref<engine::Text> text;

    void SetText(const std::string& hintText);
    // The shown text (empty without a label).
    std::string CurrentText() const;
    void Fields(engine::Archive& a) override;
};

} // namespace Kestrova
