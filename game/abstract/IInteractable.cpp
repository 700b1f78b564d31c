/*
 * Shows the state of an interaction zone by scaling its view and fading its sprite. Marking and
 * unmarking change the scale, while activating and deactivating set the lock and change the alpha.
 * All of these go through ZoneTweens, which keeps one cancellation source per target, so a new
 * animation replaces the one still running on that target.
 */
#include "game/abstract/IInteractable.h"

#include <memory>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/routines/CancellationToken.h"
#include "engine/routines/Ease.h"
#include "engine/routines/Task.h"
#include "engine/routines/Waits.h"
#include "engine/visual/SpriteRenderer.h"

namespace Kestrova {

namespace {

// The zone pulses and fades: one running animation per target; starting a new one stops
// the old where it stands. Default ease, game time.
class ZoneTweens {
public:
    // The start value is read when the call is made, so a pulse that interrupts another continues
    // from the current scale without a jump.
    static void ScaleTo(engine::Transform& target, engine::Vec3 to, float duration) {
        const engine::Vec3 from = target.LocalScale();
        engine::Ref<engine::Transform> ref(target);
        Run(target.GetGameObject(), duration, [ref, from, to](float share) {
            if (ref) ref->SetLocalScale(share >= 1.0f ? to : from + (to - from) * share); // ends exactly on `to`
        });
    }

    // Only alpha changes; the tint's other channels are left alone. Fading from 1 to 0.4, a share
    // of 0.5 gives 1 + (0.4 - 1) * 0.5 = 0.7.
    static void FadeTo(engine::SpriteRenderer& target, float alpha, float duration) {
        const float from = target.color.w;
        engine::Ref<engine::SpriteRenderer> ref(target);
        Run(target, duration, [ref, from, alpha](float share) {
            if (ref) ref->color.w = share >= 1.0f ? alpha : from + (alpha - from) * share;
        });
    }

private:
    using Apply = std::function<void(float)>;

    static void Run(const engine::Object& target, float duration, Apply apply) {
        // The key is the ID of the object passed in: the game object for a scale, the sprite for a
        // fade. The entry is created on first use.
        engine::CancellationTokenSource& source = Sources()[target.GetInstanceID()];
        // Cancelling before the new animation starts keeps two of them from writing to the same
        // target in turn.
        const engine::CancellationToken token = source.CancelAndReplace();
        Animate(engine::Ref<const engine::Object>(&target), duration, std::move(apply), token).Forget();
    }

    // The parameters are taken by value so that the coroutine owns them; references could dangle
    // once Run has returned.
    static engine::Task<> Animate(engine::Ref<const engine::Object> target, float duration, Apply apply, engine::CancellationToken token) {
        float elapsed = 0.0f;
        while (elapsed < duration) {
            co_await engine::NextFrame(token);
            // The target may have been destroyed during the wait, so it is checked again after
            // each frame.
            if (!target) co_return;
            elapsed += engine::World::Current()->GetTime().deltaTime;
            apply(engine::Evaluate(engine::kDefaultEase, elapsed / duration));
        }
        // With a zero or negative duration the loop is skipped, which also avoids the division,
        // and the end value is applied once. A positive duration has already had its last apply in
        // the loop.
        if (duration <= 0.0f) apply(1.0f);
    }

    static std::unordered_map<int, engine::CancellationTokenSource>& Sources() {
        static std::unordered_map<int, engine::CancellationTokenSource> sources;
        return sources;
    }
};

} // namespace

// The goal is based on the default scale and not the current one, so marking twice does not
// enlarge the view twice. A locked zone keeps the scale it has.
void IInteractable::MarkInteract() {
    if (!WithInteractVisualization() || IsLockInteraction()) return;
    if (engine::GameObject* view = InteractZoneView()) ZoneTweens::ScaleTo(view->GetTransform(), InteractZoneViewDefaultScale() * kMarkScale, kPulseDuration);
}

void IInteractable::UnMarkInteract() {
    if (!WithInteractVisualization() || IsLockInteraction()) return;
    if (engine::GameObject* view = InteractZoneView()) ZoneTweens::ScaleTo(view->GetTransform(), InteractZoneViewDefaultScale(), kPulseDuration);
}

// The lock is released even when there is no sprite to fade. Unlike the marking calls, this does
// not ask WithInteractVisualization.
void IInteractable::SetActiveInteract() {
    SetIsLockInteraction(false);
    if (engine::SpriteRenderer* sprite = InteractZoneViewSpriteRenderer()) ZoneTweens::FadeTo(*sprite, 1.0f, kFadeDuration);
}

// Once the lock is set, MarkInteract and UnMarkInteract return early until SetActiveInteract
// clears it.
void IInteractable::SetInactiveInteract() {
    SetIsLockInteraction(true);
    if (engine::SpriteRenderer* sprite = InteractZoneViewSpriteRenderer()) ZoneTweens::FadeTo(*sprite, kInactiveAlpha, kFadeDuration);
}

} // namespace Kestrova
