#pragma once
// The price button of an upgrade card: shows the price (the coin sprite and the short
// number, or FREE), a default, a not-available and a MAX look, and takes the click. Every
// click punches the button; only an interactable one runs the card's action.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Kestrova {

class UpgradeButton : public engine::Component {
public:
    static constexpr const char* kFreeText = "FREE";
    static constexpr const char* kMaxText = "MAX";

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> backgroundImage;
    std::string defaultBackgroundSprite = "button";
    std::string inactiveBackgroundSprite = "button";
    std::string maxBackgroundSprite = "button";
    engine::Ref<engine::Text> priceText;
    engine::Vec4 defaultPriceColor{1.f};
    engine::Vec4 notAvailablePriceColor{1.f, 0.35f, 0.3f, 1.f};

    void Setup(std::function<void()> clickAction);
    void SetPrice(int price);
    void UpdateAvailableView(bool isAvailable);
    void SetMax();
    void SwitchLockState(bool isAvailable);
    // What a tap does: the punch, then the action when interactable.
    void Click();

    bool IsInteractable() const { return isInteractable; }
    void OnDestroy() override { clickSubscription.Reset(); }
    void Fields(engine::Archive& a) override;

private:
    void ShowLook(const std::string& sprite, const engine::Vec4& priceColor);

    bool isInteractable = true;
    std::function<void()> clickAction;
    engine::Subscription clickSubscription;
};

} // namespace Kestrova
