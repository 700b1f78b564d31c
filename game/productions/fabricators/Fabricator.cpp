/*
 * Runs a machine's item cycle as one routine, Recycle, started by zone events through
 * TryRecycling. An item leaves the input zone, rides in through Intake, is turned into a product
 * by the derived machine's Working and goes to the output zone through Output. The isRecycling
 * flag admits one item at a time, and each finished cycle tries to start the next. The saved
 * booking made at the start is exchanged for the real product in Output.
 */
#include "game/productions/fabricators/Fabricator.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/Ease.h"
#include "engine/routines/TweenSystem.h"
#include "engine/routines/Tweens.h"
#include "engine/routines/Waits.h"
#include "game/core/Mediator.h"
#include "game/managers/ResourcesManager.h"
#include "game/productions/Resource.h"
#include "game/productions/ResourcesZone.h"
#include "game/productions/fabricators/Conveyor.h"
#include "game/productions/fabricators/FabricatorAnimatorEventsListener.h"

namespace Kestrova {

namespace {
constexpr engine::Ease kLinear = engine::Ease::Linear;
}

void Fabricator::Setup() {
    Mediator* mediator = Mediator::Instance();
    resourcesManager = mediator ? mediator->Get<ResourcesManager>() : nullptr;
    const std::string& owner = GetGameObject().Name();
    // The handlers are subscribed after the zone's Setup, so nothing raised while restoring
    // reaches them. Setup itself starts no work: restored items wait for Run or the next zone
    // event.
    if (ResourcesZone* input = recyclingResourcesZone.Get()) {
        input->Setup(owner + "_" + input->GetGameObject().Name());
        input->SetCapacity(ResourcesZone::kUnlimitedCapacity);
        ValidateRecyclingInteractionZoneViewActivity(*input);
        input->OnSentResource.Subscribe(this, &Fabricator::ValidateRecyclingZoneView);
        input->OnReceiveResource.Subscribe(this, &Fabricator::ValidateRecyclingZoneView);
        input->OnReceiveResource.Subscribe(this, &Fabricator::TryRecycling);
    }
    if (ResourcesZone* output = outputResourcesZone.Get()) {
        output->Setup(owner + "_" + output->GetGameObject().Name());
        // Set after the zone's Setup, while restored items beyond the limit can still be dropped.
        output->SetCapacity(outputZoneCapacity);
        // A full output zone stops the machine, so an item leaving it has to wake the machine
        // again. With capacity 10 and 10 products, taking one makes room for the next cycle.
        output->OnSentResource.Subscribe(this, &Fabricator::TryRecycling);
    }
}

void Fabricator::ValidateRecyclingInteractionZoneViewActivity(ResourcesZone& zone) {
    if (zone.HasSpace()) zone.SetActiveInteract();
    else zone.SetInactiveInteract();
}

void Fabricator::ValidateRecyclingZoneView() {
    if (ResourcesZone* input = recyclingResourcesZone.Get()) ValidateRecyclingInteractionZoneViewActivity(*input);
}

// Can be called at any time: Recycle ends at once while a cycle runs, when the input is empty or
// when the output is full.
void Fabricator::TryRecycling() { Recycle().Forget(*this); }

// The item being worked is no longer in the input zone and does not count. With the defaults, 12
// waiting items give 12 / 5 = 2 whole steps, so 1 + 0.5 × 2 = 2, and the 4 s recycling time
// becomes 2 s.
float Fabricator::GetCurrentSpeedCoefficient() const {
    const ResourcesZone* input = recyclingResourcesZone.Get();
    const int waiting = input ? input->GetContainsAmount() : 0;
    const int steps = waiting / resourcesAmountForIncreaseSpeed;
    return 1.f + speedCoefficient * static_cast<float>(steps);
}

float Fabricator::GetTargetWorkingDuration() const { return recyclingTime / GetCurrentSpeedCoefficient(); }

int Fabricator::WorkingMilliseconds() const { return engine::ToMilliseconds(GetTargetWorkingDuration()); }

engine::Task<> Fabricator::Recycle() {
    ResourcesZone* input = recyclingResourcesZone.Get();
    ResourcesZone* output = outputResourcesZone.Get();
    if (isRecycling || !input || !output || !output->HasSpace() || !input->HasResources()) co_return;
    // Set before the item is taken, because taking it changes the zones whose events lead back
    // here.
    isRecycling = true;
    Resource* item = input->GetResource();
    // The newest item may still be flying into the input zone; its flight must end before Intake
    // starts moves of its own on the same transform.
    item->CompleteMoves();
    const ResourceType type = item->GetResourceType();
    // Until Output adds the product, neither zone holds the item, so this booking is what a save
    // finds of it.
    output->AddCachedResource(type);
    co_await Intake(*item);
    item->GetTransform().SetParent(workingPoint.Get(), true);
    Resource* product = co_await Working(*item);
    if (!product) {
        // Without a product template nothing can come out; the machine waits for the next event.
        output->RemoveCachedResource(type);
        if (Conveyor* belt = conveyor.Get()) belt->StopMoving();
        isRecycling = false;
        co_return;
    }
    co_await Output(*product, type);
    // Cleared before the retry, which would otherwise stop at the flag. The retry picks up items
    // whose arrival events were ignored during the cycle.
    isRecycling = false;
    TryRecycling();
}

// A missing point skips its move, and the routine goes on to the next step. The belt started here
// keeps running through Working and is stopped at the end of Output.
engine::Task<> Fabricator::Intake(Resource& item) {
    Play(resourceInAudioSource);
    if (Conveyor* belt = conveyor.Get()) belt->StartMoving();
    engine::Transform& transform = item.GetTransform();
    engine::Tweens& tweens = engine::TweensOf(transform);
    if (engine::Transform* in = slotInPoint.Get()) co_await tweens.Jump(transform, in->Position(), 0.5f, 1, 0.5f).SetEase(kLinear);
    if (engine::Transform* work = workingPoint.Get()) co_await tweens.Move(transform, work->Position(), 0.25f).SetEase(kLinear);
}

engine::Task<> Fabricator::Output(Resource& product, ResourceType bookedType) {
    Play(resourceOutAudioSource);
    engine::Transform& transform = product.GetTransform();
    engine::Tweens& tweens = engine::TweensOf(transform);
    if (engine::Transform* out = slotOutPoint.Get()) co_await tweens.Move(transform, out->Position(), 0.25f).SetEase(kLinear);
    ResourcesZone* output = outputResourcesZone.Get();
    if (!output) co_return;
    // Booking out and adding in happen with no wait between them, so the product is not listed
    // twice, nor missing from a save made between frames. The type is the one booked at the start,
    // so the same entry is removed.
    output->RemoveCachedResource(bookedType);
    transform.SetParent(output->GetResourceReceiveRootPoint(), true);
    tweens.LocalRotate(transform, output->GetResourceReceiveRotation(product), 0.5f);
    // Reserves the product's slot, which fixes where the jump lands.
    engine::Tween jump = tweens.LocalJump(transform, output->GetResourceReceivePosition(product), 1.f, 1, 0.5f);
    jump.SetEase(kLinear);
    // The zone counts the product from the start of its jump.
    output->AddResource(product);
    output->ApplyAddResource(product);
    // The cycle lasts until the product has landed; only then does the belt stop and the next item
    // get its turn.
    co_await jump;
    if (Conveyor* belt = conveyor.Get()) belt->StopMoving();
}

Resource* Fabricator::PrepareProduct(ResourceType type) {
    Resource* product = resourcesManager ? resourcesManager->GetResource(type, ResourceGradeType::Production) : nullptr;
    if (!product) return nullptr;
    product->ResetData();
    if (engine::Transform* work = workingPoint.Get())
        product->GetTransform().SetPositionAndRotation(work->Position(), work->Rotation());
    return product;
}

void Fabricator::Play(const engine::Ref<engine::AudioSource>& source) {
    if (engine::AudioSource* audio = source.Get()) audio->Play();
}

void Fabricator::Stop(const engine::Ref<engine::AudioSource>& source) {
    if (engine::AudioSource* audio = source.Get()) audio->Stop();
}

void Fabricator::Fields(engine::Archive& a) {
    a("recyclingTime", recyclingTime);
    a("speedCoefficient", speedCoefficient);
    // The lower bound of 1 keeps the divisor in GetCurrentSpeedCoefficient from being zero.
    a("resourcesAmountForIncreaseSpeed", resourcesAmountForIncreaseSpeed, engine::AtLeast(1));
    a("outputZoneCapacity", outputZoneCapacity);
    a("recyclingResourcesZone", recyclingResourcesZone);
    a("outputResourcesZone", outputResourcesZone);
    a("conveyor", conveyor);
    a("slotInPoint", slotInPoint);
    a("workingPoint", workingPoint);
    a("slotOutPoint", slotOutPoint);
    a("animator", animator);
    a("animatorEventsListener", animatorEventsListener);
    a("resourceInAudioSource", resourceInAudioSource);
    a("workingAudioSource", workingAudioSource);
    a("resourceOutAudioSource", resourceOutAudioSource);
}

} // namespace Kestrova
