/*
 * Takes a mine entrance through its states: locked, waiting at its unlock zone, open, and
 * completed. Setup comes first, as it stores the name and closes the trigger. Lock, UnLock,
 * Complete and UnlockImmediate then put a state in place at once, while UnlockScene and
 * CompleteAnimation play a change as a timed scene. Both kinds work through the small part setters
 * near the end, which skip parts that are not set. Sounds, analytics and the grinder are reached
 * through the callbacks in peers.
 */
#include "game/mining/entrances/MineEntrance.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/routines/TweenSystem.h"
#include "engine/routines/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/ParticleEffect.h"
#include "game/core/Mediator.h"
#include "game/helpers/Plank.h"
#include "game/localdb/PlayerDB.h"
#include "game/managers/AnalyticsManager.h"
#include "game/managers/FeedbackManager.h"
#include "game/mining/entrances/Dynamite.h"
#include "game/mining/grinder/Grinder.h"
#include "game/productions/zones/UnlockZone.h"

namespace Kestrova {

namespace {

// Gives null when there is no Mediator, so the callbacks below test the result before using it.
template <class T>
T* Service() {
    Mediator* mediator = Mediator::Instance();
    return mediator ? mediator->Get<T>() : nullptr;
}

// The scene's services, looked up at each call: an entrance may outlive a service at teardown.
MineEntrancePeers SceneServices() {
    MineEntrancePeers services;
    services.feedback = [](ActionType action, float pitch) {
        if (auto* feedback = Service<FeedbackManager>()) feedback->Action(action, pitch);
    };
    services.mineUnlocked = [](int unlockedMinesAmount) {
        if (auto* analytics = Service<AnalyticsManager>()) analytics->MineUnlocked(unlockedMinesAmount);
    };
    services.setGrinderShopParts = [](engine::Transform* orePoint, engine::Transform* gemPoint) {
        if (auto* grinder = Service<Grinder>()) grinder->SetShopPartPositions(orePoint, gemPoint);
    };
    return services;
}

constexpr float kCameraSettle = 0.25f;
constexpr float kCheckboxFade = 0.5f;
const engine::Vec3 kCheckboxPunch{0.3f, 0.3f, 0.3f};

} // namespace

// One shared set, built on the first call and returned by reference, so a change made through it
// reaches later callers too.
MineEntrancePeers& MineEntrance::DefaultPeers() {
    static MineEntrancePeers defaults = SceneServices();
    return defaults;
}

// --- States ---

void MineEntrance::Setup(const std::string& name, int levelCount) {
    mineName = name;
    SetName(mineName);
    // With three levels and five checkboxes, the first three are switched on and the other two
    // off.
    for (int i = 0; i < CheckboxCount(); ++i)
        if (engine::Image* checkbox = mineLevelsCheckboxes[static_cast<std::size_t>(i)].Get())
            checkbox->GetGameObject().SetActive(i < levelCount);
    SetTriggerEnabled(false);
}

// The zone is hidden rather than destroyed, because UnLock sets it up later. The trigger is not
// touched, so a closed trigger relies on Setup having run.
void MineEntrance::Lock() {
    if (unlockZone) unlockZone->GetGameObject().SetActive(false);
    SetView(true, false);
    ShowCheckboxRow(false);
    ColourCheckboxes(nextMineLevelColor);
    isActiveEntrance = false;
}

// With isUnlocked false the entrance still looks locked and waits for its zone to start
// UnlockScene; with true the open state is put in place without the scene.
void MineEntrance::UnLock(int mineLevelIndex, bool isUnlocked) {
    if (!isUnlocked) {
        ShowCheckboxRow(false);
        SetView(true, false);
        if (UnlockZone* zone = unlockZone.Get()) {
            // The zone gets its callback before it is switched on, so it is not shown without a
            // scene to start.
            zone->Setup([this] { UnlockScene().Forget(*this); });
            zone->GetGameObject().SetActive(true);
        }
        return;
    }
    DestroyUnlockZone();
    SetView(false, false);
    ShowCheckboxRow(true);
    // The immediate path sets the colours and returns without awaiting anything, so no tween or
    // camera move happens here.
    UpdateMineLevel(mineLevelIndex, true).Forget(*this);
    SetTriggerEnabled(true);
    MoveGrinderShopParts();
    isActiveEntrance = true;
}

// Puts the completed look in place without the scene of CompleteAnimation. The plate's text is
// replaced, but mineName keeps the entrance's own name, which UnlockImmediate writes back.
void MineEntrance::Complete() {
    DestroyUnlockZone();
    SetView(false, true);
    SetName(kCompletedName);
    ShowCheckboxRow(false);
    ColourCheckboxes(completeMineLevelColor);
    SetTriggerEnabled(false);
    isActiveEntrance = false;
}

// Endless mode: the last entrance opens again under its own name; the checkboxes, the
// unlock zone and the grinder's place stay as they are.
void MineEntrance::UnlockImmediate() {
    SetView(false, false);
    SetName(mineName);
    SetTriggerEnabled(true);
    isActiveEntrance = true;
}

// --- Checkboxes ---

engine::Task<> MineEntrance::UpdateMineLevel(int target, bool immediate) {
    if (immediate) {
        for (int i = 0; i < CheckboxCount(); ++i) {
            engine::Image* checkbox = mineLevelsCheckboxes[static_cast<std::size_t>(i)].Get();
            if (!checkbox) continue;
            // With target 2 and five boxes, 0 and 1 become complete, 2 current, 3 and 4 next. A
            // target equal to the number of boxes marks them all complete.
            checkbox->color = i < target ? completeMineLevelColor : i == target ? currentMineLevelColor : nextMineLevelColor;
        }
        currentMineLevel = target;
        co_return;
    }

    engine::Tweens& tweens = engine::TweensOf(GetTransform());
    engine::Sequence sequence = tweens.NewSequence();
    // Settling time is added only when this call switches the camera on; coming from UnlockScene
    // it is on already.
    if (focusCamera && !focusCamera->ActiveSelf()) {
        SetFocusCamera(true);
        sequence.AppendInterval(kCameraSettle);
    }
    const int old = currentMineLevel;
    // The box left behind is recoloured only on a move forward. With target 0, as in UnlockScene,
    // no old index can pass the test, so just the first box is animated.
    if (old >= 0 && old < CheckboxCount() && old < target)
        if (engine::Image* done = mineLevelsCheckboxes[static_cast<std::size_t>(old)].Get()) {
            sequence.AppendCallback([this] { Feedback(ActionType::CollectMoney, 0.5f); });
            sequence.Append(tweens.Color(*done, completeMineLevelColor, kCheckboxFade));
        }
    if (target >= 0 && target < CheckboxCount())
        if (engine::Image* next = mineLevelsCheckboxes[static_cast<std::size_t>(target)].Get()) {
            sequence.AppendCallback([this] { Feedback(ActionType::CollectMoney, 1.f); });
            sequence.Append(tweens.Color(*next, currentMineLevelColor, kCheckboxFade));
            // Join runs the punch alongside the fade. Going from level 1 to 2 with the camera off
            // at first takes 0.25 + 0.5 + 0.5 = 1.25 s.
            sequence.Join(tweens.PunchScale(next->GetTransform(), kCheckboxPunch, kCheckboxFade, 5, 0.5f));
        }
    sequence.AppendCallback([this] { SetFocusCamera(false); });
    sequence.SetLink(GetGameObject());
    co_await sequence;
    // Written after the wait, so while the sequence runs currentMineLevel still holds the level
    // being left.
    currentMineLevel = target;
}

// --- The unlock scene ---

engine::Task<> MineEntrance::UnlockScene() {
    // Measured from the start, the sticks explode at 750 ms, the planks fly at 900, the grinder's
    // points pop up at 1150 and the lock view goes at 1700; then the checkboxes appear and level 0
    // is marked. The unlock is counted before the first wait, so a scene cut short has still
    // counted it.
    if (auto* playerDB = Service<PlayerDB>()) {
        playerDB->currentUnlockedMinesAmount += 1;
        if (peers.mineUnlocked) peers.mineUnlocked(playerDB->currentUnlockedMinesAmount);
    }
    // Moved directly under the entrance with their world pose kept. A stick placed under the zone
    // would otherwise shrink and vanish with it, well before the explosion.
    for (Dynamite* dynamite : GetGameObject().GetComponentsInChildren<Dynamite>(true))
        dynamite->GetTransform().SetParent(&GetTransform(), true);
    if (UnlockZone* zone = unlockZone.Get()) {
        engine::GameObject& zoneObject = zone->GetGameObject();
        // Delay and shrink together remove the zone after 0.2 s. The callback holds a Ref and
        // tests it, because the object may already be gone by then.
        engine::TweensOf(zoneObject.GetTransform())
            .Scale(zoneObject.GetTransform(), 0.f, 0.1f)
            .SetDelay(0.1f)
            .OnComplete([ref = engine::Ref<engine::GameObject>(&zoneObject)] {
                if (ref) ref->GetScene().Destroy(*ref);
            });
    }
    SetFocusCamera(true);
    ShakeDynamites();
    co_await engine::Delay(750);

    if (unlockExplosionVfx) unlockExplosionVfx->Play();
    Feedback(ActionType::DynamiteExplosion, -1.f);
    for (Dynamite* dynamite : GetGameObject().GetComponentsInChildren<Dynamite>(true)) GetScene().Destroy(dynamite->GetGameObject());
    co_await engine::Delay(150);

    BlowPlanksOff();
    if (blackholeMesh && activeBlackHoleMaterial) blackholeMesh->SetSharedMaterial(activeBlackHoleMaterial);
    co_await engine::Delay(250);

    Feedback(ActionType::EntityPurchase, -1.f);
    MoveGrinderShopParts();
    PopUpGrinderPoints();
    co_await engine::Delay(550);

    if (lockView) lockView->SetActive(false);
    // The trigger works from here on, while isActiveEntrance turns true only after the checkboxes
    // and the camera are done.
    SetTriggerEnabled(true);
    co_await RevealCheckboxes();
    co_await UpdateMineLevel(0, false);
    SetFocusCamera(false);
    co_await engine::Delay(250);
    isActiveEntrance = true;
}

// An endless shake of each stick, a different strength per stick.
void MineEntrance::ShakeDynamites() {
    engine::Random& random = GetWorld().GetRandom();
    for (Dynamite* dynamite : GetGameObject().GetComponentsInChildren<Dynamite>(true)) {
        engine::Transform& stick = dynamite->GetTransform();
        const float strength = random.Range(1.f, 10.f);
        // With -1 loops the shake has no end of its own; UnlockScene stops it by destroying the
        // sticks at the explosion.
        engine::TweensOf(stick).PunchRotation(stick, engine::Vec3(strength), 0.1f, 10, 1.f).SetLoops(-1, engine::LoopType::Yoyo);
    }
}

// Each plank jumps off forward and to a side, turning flat, then shrinks away.
void MineEntrance::BlowPlanksOff() {
    engine::Random& random = GetWorld().GetRandom();
    for (Plank* plank : GetGameObject().GetComponentsInChildren<Plank>(true)) {
        engine::Transform& t = plank->GetTransform();
        const float x = random.Range(-1.f, 1.f);
        const float z = random.Range(0.5f, 1.f);
        const engine::Vec3 target = t.TransformPoint(t.LocalPosition() + engine::Vec3(x, 0.f, z));
        const float duration = random.Range(0.2f, 0.4f);
        const float jumpPower = random.Range(1.5f, 2.f);
        engine::Tweens& tweens = engine::TweensOf(t);
        engine::Sequence flight = tweens.NewSequence();
        // The turn is joined to the jump and lasts as long. Jump, rest and shrink add up to
        // between 0.55 and 0.75 s, so planks started at 900 ms are done before UnlockScene hides
        // lockView at 1700.
        flight.Append(tweens.Jump(t, engine::Vec3(target.x, 0.f, target.z), jumpPower, 1, duration))
            .Join(tweens.LocalRotateEuler(t, engine::Vec3(-90.f, 0.f, 0.f), duration))
            .AppendInterval(0.2f)
            .Append(tweens.Scale(t, 0.f, 0.15f))
            .AppendCallback([ref = engine::Ref<engine::GameObject>(&plank->GetGameObject())] {
                // The plank is switched off, not destroyed; the Ref is tested in case the object
                // went during the flight.
                if (ref) ref->SetActive(false);
            })
            .SetTarget(&t);
    }
}

// The grinder's output groups pop up at their new place: to 1.2 in 0.4 s, settling on 1.
void MineEntrance::PopUpGrinderPoints() {
    for (engine::Transform* point : {grinderOreOutputGroupPoint.Get(), grinderGemOutputGroupPoint.Get()}) {
        if (!point) continue;
        point->SetLocalScale(engine::Vec3(0.f));
        engine::Tweens& tweens = engine::TweensOf(*point);
        engine::Sequence pop = tweens.NewSequence();
        // Insert counts from the start of the sequence, not from the end of the first tween: the
        // point reaches 1.2 at 0.4 s, holds for 0.1 s and is back at 1 after 0.65 s.
        pop.Append(tweens.Scale(*point, 1.2f, 0.4f)).Insert(0.5f, tweens.Scale(*point, 1.f, 0.15f)).SetTarget(point);
    }
}

engine::Task<> MineEntrance::RevealCheckboxes() {
    // The row is shown and its boxes hidden with no wait between, so it starts out empty and fills
    // from the first box to the last.
    ShowCheckboxRow(true);
    for (const auto& checkbox : mineLevelsCheckboxes)
        if (checkbox) checkbox->GetGameObject().SetActive(false);
    for (const auto& checkbox : mineLevelsCheckboxes) {
        Feedback(ActionType::SendMoney, 0.5f);
        if (checkbox) checkbox->GetGameObject().SetActive(true);
        // An empty entry is waited for like the others, so five entries take about half a second.
        co_await engine::Delay(100);
    }
}

// --- The completion scene ---

engine::Task<> MineEntrance::CompleteAnimation() {
    // The last entrance skips the scene and keeps its present state.
    if (isLastMineEntrance) co_return;
    DestroyUnlockZone();
    std::vector<engine::Ref<engine::GameObject>> revealed;
    if (completeView) {
        // The children are hidden before their parent is shown, so that they can come on one by
        // one below. They are kept as Refs because one may be destroyed before its turn.
        for (engine::Transform* child : completeView->GetTransform().Children()) {
            child->GetGameObject().SetActive(false);
            revealed.emplace_back(&child->GetGameObject());
        }
        completeView->SetActive(true);
    }
    ShowCheckboxRow(false);

    engine::Tweens& tweens = engine::TweensOf(GetTransform());
    engine::Sequence sequence = tweens.NewSequence();
    sequence.AppendCallback([this] { SetFocusCamera(true); }).AppendInterval(kCameraSettle);
    sequence.AppendCallback([this] {
        if (blackholeMesh && lockBlackHoleMaterial) blackholeMesh->SetSharedMaterial(lockBlackHoleMaterial);
    });
    for (const auto& child : revealed) {
        sequence.AppendCallback([this, child] {
            if (!child) return;
            // The pitch climbs with the sibling index: 0.5 for the first child, 0.8 for the
            // fourth.
            Feedback(ActionType::CollectResource, 0.5f + 0.1f * static_cast<float>(child->GetTransform().GetSiblingIndex()));
            child->SetActive(true);
        });
        sequence.AppendInterval(0.1f);
    }
    sequence.AppendCallback([this] { Feedback(ActionType::CollectMoney, 0.5f); });
    if (engine::Text* plate = mineNameText.Get()) {
        engine::Transform& t = plate->GetTransform();
        sequence.Append(tweens.Scale(t, 1.1f, 0.1f)).Append(tweens.Scale(t, 0.f, 0.25f));
        // The text changes while the plate is at scale 0, so the swap is not seen. The four
        // scalings around it take 0.1 + 0.25 + 0.25 + 0.15 = 0.75 s.
        sequence.AppendCallback([this] {
            SetName(kCompletedName);
            Feedback(ActionType::CollectResource, 1.f);
        });
        sequence.Append(tweens.Scale(t, 1.1f, 0.25f)).Append(tweens.Scale(t, 1.f, 0.15f));
    } else {
        sequence.AppendCallback([this] { Feedback(ActionType::CollectResource, 1.f); });
    }
    // Closing comes last in the sequence; until then the trigger and isActiveEntrance keep the
    // values they had.
    sequence.AppendCallback([this] {
        SetFocusCamera(false);
        SetTriggerEnabled(false);
        isActiveEntrance = false;
    });
    sequence.SetLink(GetGameObject());
    co_await sequence;
}

// --- Parts ---

void MineEntrance::SetView(bool isLock, bool isComplete) {
    // Locked and completed entrances share the lock material, so only SetView(false, false) gives
    // the active one. If the chosen material is not set, the mesh keeps what it has.
    const engine::MaterialPtr& hole = isLock || isComplete ? lockBlackHoleMaterial : activeBlackHoleMaterial;
    if (blackholeMesh && hole) blackholeMesh->SetSharedMaterial(hole);
    if (lockView) lockView->SetActive(isLock);
    if (completeView) completeView->SetActive(isComplete);
}

void MineEntrance::SetTriggerEnabled(bool enabled) {
    if (trigger) trigger->SetEnabled(enabled);
}

void MineEntrance::ShowCheckboxRow(bool shown) {
    if (mineLevelsCheckboxesParent) mineLevelsCheckboxesParent->GetGameObject().SetActive(shown);
}

void MineEntrance::ColourCheckboxes(const engine::Vec4& colour) {
    for (const auto& checkbox : mineLevelsCheckboxes)
        if (checkbox) checkbox->color = colour;
}

void MineEntrance::SetName(const std::string& text) {
    if (mineNameText) mineNameText->SetText(text);
}

void MineEntrance::DestroyUnlockZone() {
    if (UnlockZone* zone = unlockZone.Get()) GetScene().Destroy(zone->GetGameObject());
    // Cleared by hand so that later calls find no zone and do nothing, as when UnLock has removed
    // it before CompleteAnimation runs.
    unlockZone.Reset();
}

void MineEntrance::SetFocusCamera(bool active) {
    if (focusCamera) focusCamera->SetActive(active);
}

void MineEntrance::Feedback(ActionType action, float pitch) const {
    // An empty callback is skipped, so an entrance also runs with peers that are only partly
    // filled.
    if (peers.feedback) peers.feedback(action, pitch);
}

void MineEntrance::MoveGrinderShopParts() const {
    if (peers.setGrinderShopParts) peers.setGrinderShopParts(grinderOreOutputGroupPoint.Get(), grinderGemOutputGroupPoint.Get());
}

// mineName, currentMineLevel and isActiveEntrance are not passed to the archive; Setup and the
// state calls set them while the game runs.
void MineEntrance::Fields(engine::Archive& a) {
    a("isLastMineEntrance", isLastMineEntrance);
    a("lockView", lockView);
    a("completeView", completeView);
    a("trigger", trigger);
    a("playerReturnPoint", playerReturnPoint);
    a("grinderOreOutputGroupPoint", grinderOreOutputGroupPoint);
    a("grinderGemOutputGroupPoint", grinderGemOutputGroupPoint);
    a("mineNameText", mineNameText);
    a("mineLevelsCheckboxesParent", mineLevelsCheckboxesParent);
    a("mineLevelsCheckboxes", mineLevelsCheckboxes);
    a("completeMineLevelColor", completeMineLevelColor);
    a("currentMineLevelColor", currentMineLevelColor);
    a("nextMineLevelColor", nextMineLevelColor);
    a("blackholeMesh", blackholeMesh);
    a("lockBlackHoleMaterial", lockBlackHoleMaterial);
    a("activeBlackHoleMaterial", activeBlackHoleMaterial);
    a("unlockZone", unlockZone);
    a("unlockExplosionVfx", unlockExplosionVfx);
    a("tutorialArrowPoint", tutorialArrowPoint);
    a("playerOutPoints", playerOutPoints);
    a("focusCamera", focusCamera);
}

} // namespace Kestrova
