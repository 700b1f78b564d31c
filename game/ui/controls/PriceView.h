#pragma once
// One price row of a price board: the resource's icon and its price as "{0}$".
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}

namespace Kestrova {

class PriceView : public engine::Component {
public:
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> priceText;

    void Setup(const std::string& icon, int price);
    void Fields(engine::Archive& a) override;

    // "{0}$": the plain decimal price followed by a dollar sign.
    static std::string PriceLabel(int price);
};

} // namespace Kestrova
