#include "game/tutorial/steps/ResourcesSendTutorialStep.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/Waits.h"
#include "game/abstract/IResourceReceiver.h"
#include "game/characters/Player.h"
#include "game/mining/shop/ShopController.h"
#include "game/tutorial/steps/StepMotions.h"
#include "game/tutorial/TutorialServices.h"

namespace Kestrova {

namespace {
constexpr int kOpeningWaitMilliseconds = 500;
}

std::string ResourcesSendTutorialStep::CheckTargets() const {
    const engine::Transform* zone = targetZoneTransform.Get();
    if (!zone) return "targetZoneTransform is not set";
    if (!zone->GetGameObject().GetComponent<IResourceReceiver>())
        return "targetZoneTransform " + zone->GetGameObject().Path() + " takes no items";
    return {};
}

void ResourcesSendTutorialStep::Run() {
    player = TutorialService<Player>();
    engine::Transform* zone = targetZoneTransform.Get();
    if (!player || !zone) {
        CompleteTutorialStep();
        return;
    }
    if (withForcePlayerInteraction) player->SetForceStopInteractionTarget(*zone);
    sent = player->OnSentResource.SubscribeScoped(this, &ResourcesSendTutorialStep::PlayerSentResourceListener);
    if (ShopController* shop = TutorialService<ShopController>()) shop->RegisterTutorialTarget(*zone);
    ShowZone().Forget(*this);
}

engine::Task<> ResourcesSendTutorialStep::ShowZone() {
    co_await engine::Delay(kOpeningWaitMilliseconds);
    engine::Transform* zone = targetZoneTransform.Get();
    if (isComplete || !zone) co_return;
    co_await FocusShot(*zone);
    if (!isComplete && targetZoneTransform) ShowIndicators(*targetZoneTransform);
}

void ResourcesSendTutorialStep::PlayerSentResourceListener() {
    Player* giver = player.Get();
    if (isComplete || !giver || giver->GetResourcesAmountInBackpack() > 0) return;
    isComplete = true;
    sent.Reset();
    if (engine::Transform* zone = targetZoneTransform.Get(); withForcePlayerInteraction && zone)
        giver->ForceStopInteraction(*zone);
    RemoveIndicators();
    if (ShopController* shop = TutorialService<ShopController>()) shop->ResetTutorialTarget();
    CompleteTutorialStep();
}

void ResourcesSendTutorialStep::Fields(engine::Archive& a) {
    a("targetZoneTransform", targetZoneTransform);
    a("withForcePlayerInteraction", withForcePlayerInteraction);
}

} // namespace Kestrova
