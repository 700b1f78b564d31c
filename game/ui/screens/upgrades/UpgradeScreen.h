#pragma once
// A pop-up panel of upgrade cards. Setup wires the close button, sets up every active card
// below it (in hierarchy order) and grows the panel in; IsActive holds from the end of that
// animation to the start of the closing one. Close shrinks it, raises OnClosed and destroys
// it. A purchase on one card refreshes every card of this screen.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/ui/screens/ScreenBase.h"

namespace engine {
class Button;
class CanvasGroup;
class Text;
} // namespace engine

namespace Kestrova {

class UpgradeCardNew;

class UpgradeScreen : public ScreenBase {
public:
    static constexpr float kFadeInSeconds = 0.2f;
    static constexpr float kGrowSeconds = 0.25f;
    static constexpr float kSettleSeconds = 0.1f;
    static constexpr float kCloseSwellSeconds = 0.1f;
    static constexpr float kShrinkSeconds = 0.2f;
    static constexpr float kFadeOutSeconds = 0.1f;

    engine::Event<> OnClosed;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> headerText;

    void Setup() override;
    void Close() override;
    void OnDestroy() override;

    bool IsActive() const { return isActive; }
    const std::vector<engine::Ref<UpgradeCardNew>>& Cards() const { return upgradeCards; }
    void Fields(engine::Archive& a) override;

private:
    void RefreshCards();
    void PlayOpening();

    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::vector<engine::Ref<UpgradeCardNew>> upgradeCards;
    std::vector<engine::Subscription> subscriptions;
    bool isActive = false;
    bool isClosing = false;
};

// The screen classes the upgrade stands ask for by name.
class DevicesUpgradeScreen : public UpgradeScreen {};
class PlayerUpgradeScreen : public UpgradeScreen {};
class ProductsUpgradeScreen : public UpgradeScreen {};
class StaffUpgradeScreen : public UpgradeScreen {};

} // namespace Kestrova
