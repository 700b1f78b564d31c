/*
 * Fills one price row from a sprite name and a whole-number price; an icon or label that is not
 * assigned is skipped.
 */
#include "game/ui/controls/PriceView.h"

#include "engine/core/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Kestrova {

void PriceView::Fields(engine::Archive& a) {
    a("iconImage", iconImage);
    a("priceText", priceText);
}

// A price of 25 gives "25$" and 1500 gives "1500$", with no shortening.
std::string PriceView::PriceLabel(int price) { return std::to_string(price) + "$"; }

void PriceView::Setup(const std::string& icon, int price) {
    if (iconImage) iconImage->SetSprite(icon);
    if (priceText) priceText->SetText(PriceLabel(price));
}

} // namespace Kestrova
