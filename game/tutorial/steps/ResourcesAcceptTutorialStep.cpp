#include "game/tutorial/steps/ResourcesAcceptTutorialStep.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/Waits.h"
#include "game/abstract/IResourceSender.h"
#include "game/characters/Player.h"
#include "game/mining/shop/ShopController.h"
#include "game/tutorial/steps/SceneTransform.h"
#include "game/tutorial/steps/StepMotions.h"
#include "game/tutorial/TutorialServices.h"

namespace Kestrova {

namespace {
constexpr int kOpeningWaitMilliseconds = 500;
}

IResourceSender* ResourcesAcceptTutorialStep::Sender() const {
    const engine::Transform* zone = zoneTransform.Get();
    return zone ? zone->GetGameObject().GetComponent<IResourceSender>() : nullptr;
}

void ResourcesAcceptTutorialStep::ResolveTargets() { zoneTransform = SceneTransform(*this, targetZoneTransform); }

std::string ResourcesAcceptTutorialStep::CheckTargets() const {
    if (targetZoneTransform.empty()) return "targetZoneTransform is not set";
    if (!zoneTransform) return "no object at '" + targetZoneTransform + "'";
    if (!Sender()) return "its zone " + targetZoneTransform + " gives out no items";
    return {};
}

void ResourcesAcceptTutorialStep::Run() {
    player = TutorialService<Player>();
    engine::Transform* zone = zoneTransform.Get();
    if (!player || !zone) {
        CompleteTutorialStep();
        return;
    }
    received = player->OnReceivedResource.SubscribeScoped(this, &ResourcesAcceptTutorialStep::PlayerReceiveResourceListener);
    if (ShopController* shop = TutorialService<ShopController>()) shop->RegisterTutorialTarget(*zone);
    ShowWhenFilled().Forget(*this);
}

engine::Task<> ResourcesAcceptTutorialStep::ShowWhenFilled() {
    co_await engine::Delay(kOpeningWaitMilliseconds);
    co_await engine::WaitUntil([this] {
        IResourceSender* sender = Sender();
        return isComplete || (sender && sender->HasResources());
    });
    engine::Transform* zone = zoneTransform.Get();
    if (isComplete || !zone) co_return;
    co_await FocusShot(*zone);
    if (isComplete || !zoneTransform) co_return;
    ShowIndicators(*zoneTransform);
    SpawnHint(hint);
}

void ResourcesAcceptTutorialStep::PlayerReceiveResourceListener() {
    const Player* taker = player.Get();
    if (isComplete || !taker || taker->GetResourcesTypesAmountInBackpack(targetResourceType) < 1) return;
    isComplete = true;
    received.Reset();
    RemoveIndicators();
    if (ShopController* shop = TutorialService<ShopController>()) shop->ResetTutorialTarget();
    CompleteTutorialStep();
}

void ResourcesAcceptTutorialStep::Fields(engine::Archive& a) {
    a("targetResourceType", targetResourceType);
    a("targetZoneTransform", targetZoneTransform);
    a("hint", hint);
}

} // namespace Kestrova
