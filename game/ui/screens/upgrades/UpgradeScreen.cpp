/*
 * Opens and closes a panel of upgrade cards with scale and alpha tweens, and passes a refresh from
 * one card on to all of them. Setup collects the cards and then plays the opening. Close stops
 * whatever still runs, plays the shrinking and destroys the object at its end.
 */
#include "game/ui/screens/upgrades/UpgradeScreen.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/routines/Ease.h"
#include "engine/routines/TweenSystem.h"
#include "engine/routines/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ui/cards/UpgradeCardNew.h"

namespace Kestrova {

void UpgradeScreen::Fields(engine::Archive& a) {
    a("closeButton", closeButton);
    a("headerText", headerText);
}

void UpgradeScreen::Setup() {
    if (closeButton) subscriptions.push_back(closeButton->onClick.SubscribeScoped([this] { Close(); }));
    for (UpgradeCardNew* card : GetComponentsInChildren<UpgradeCardNew>()) {
        upgradeCards.emplace_back(card);
        card->Setup();
        subscriptions.push_back(card->OnRefresh.SubscribeScoped([this] { RefreshCards(); }));
    }
    PlayOpening();
}

void UpgradeScreen::RefreshCards() {
    // The references are tested because a card may be gone while the list still holds its entry.
    for (const auto& card : upgradeCards)
        if (card) card->RefreshUpgradeData();
}

void UpgradeScreen::PlayOpening() {
    engine::Transform& transform = GetTransform();
    engine::Tweens& tweens = engine::TweensOf(transform);
    transform.SetLocalScale(engine::Vec3(0.f));
    canvasGroup = &GetGameObject().AddComponent<engine::CanvasGroup>();
    canvasGroup->alpha = 0.f;
    tweens.Alpha(*canvasGroup, 1.f, kFadeInSeconds).SetEase(engine::Ease::Linear);
    engine::Sequence grow = tweens.NewSequence();
    // The panel grows from 0 to 1.1 in 0.25 s and settles at 1 in another 0.1 s, so it counts as
    // active after 0.35 s; the fade is over after 0.2 s.
    grow.Append(tweens.Scale(transform, 1.1f, kGrowSeconds)).Append(tweens.Scale(transform, 1.f, kSettleSeconds));
    // The sequence is given the transform as its target so that KillAll on the transform in Close
    // finds it.
    grow.SetTarget(&transform).SetLink(*this).OnComplete([this] { isActive = true; });
}

// A second Close while the panel shrinks changes nothing.
void UpgradeScreen::Close() {
    if (isClosing) return;
    isClosing = true;
    isActive = false;
    engine::Transform& transform = GetTransform();
    engine::Tweens& tweens = engine::TweensOf(transform);
    // Stops an opening still in progress; otherwise two sequences would write the same scale.
    tweens.KillAll(&transform);
    engine::Sequence shrink = tweens.NewSequence();
    shrink.Append(tweens.Scale(transform, 1.1f, kCloseSwellSeconds)).Append(tweens.Scale(transform, 0.f, kShrinkSeconds));
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        tweens.KillAll(group);
        // The fade starts when the swell ends, at 0.1 s, and reaches 0 at 0.2 s, before the
        // shrinking ends at 0.3 s.
        shrink.Insert(kCloseSwellSeconds, tweens.Alpha(*group, 0.f, kFadeOutSeconds).SetEase(engine::Ease::Linear));
    }
    shrink.SetTarget(&transform).SetLink(*this).OnComplete([this] {
        // Listeners are told while the screen still exists; its destruction follows.
        OnClosed.Invoke();
        GetScene().Destroy(GetGameObject());
    });
}

void UpgradeScreen::OnDestroy() { subscriptions.clear(); }

} // namespace Kestrova
