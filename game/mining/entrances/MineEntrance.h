#pragma once
// A mine's entrance in the yard: a hole with a name plate and a row of level checkboxes.
// It shows one of four states, set by the mines controller:
//
//   locked     a later mine: planks and dynamite across the hole, no checkboxes
//   waiting    the next mine: locked, with its unlock zone in front
//   open       the current mine: the checkboxes show completed, current and coming levels,
//              and the player enters by stopping in the trigger
//   completed  an earlier mine: the completed look and "EMPTY"
//
// Holding the unlock zone plays the unlock scene (the dynamite shakes and goes off, the
// planks fly, the grinder's output groups pop up beside the entrance, the checkboxes
// appear one by one); completing the mine's last level plays the completion scene. A
// completed entrance never changes again, except the last one, which endless mode reopens.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routines/Task.h"
#include "engine/visual/Material.h"
#include "game/abstract/ActionType.h"
#include "game/abstract/StandStillInteractable.h"
#include "game/mining/mines/IMineEntrance.h"

namespace engine {
class Image;
class MeshRenderer;
class ParticleEffect;
class Text;
} // namespace engine

namespace Kestrova {

class UnlockZone;

// The services the entrance calls; by default the scene's, found in the Mediator when used.
struct MineEntrancePeers {
    std::function<void(ActionType, float pitch)> feedback;
    std::function<void(int unlockedMinesAmount)> mineUnlocked; // analytics
    std::function<void(engine::Transform* orePoint, engine::Transform* gemPoint)> setGrinderShopParts;
};

class MineEntrance : public engine::Component, public IMineEntrance, public StandStillInteractable {
public:
    static constexpr const char* kCompletedName = "EMPTY";

    static MineEntrancePeers& DefaultPeers();
    MineEntrancePeers& Peers() { return peers; }

    // IMineEntrance: by the mines controller.
    void Setup(const std::string& mineName, int levelCount) override;
    void Lock() override;
    void UnLock(int mineLevelIndex, bool isUnlocked) override;
    void Complete() override;
    void UnlockImmediate() override;
    engine::Task<> UpdateMineLevel(int targetMineLevel, bool immediate) override;
    engine::Task<> CompleteAnimation() override;
    engine::Transform* GrinderOreOutputGroupPoint() const override { return grinderOreOutputGroupPoint.Get(); }
    engine::Transform* GrinderGemOutputGroupPoint() const override { return grinderGemOutputGroupPoint.Get(); }
    engine::Collider* InteractCollider() const override { return trigger.Get(); }
    engine::Transform* PlayerReturnPoint() const override { return playerReturnPoint.Get(); }
    std::vector<engine::Ref<engine::Transform>> PlayerOutPoints() const override { return playerOutPoints; }
    bool IsActiveEntrance() const override { return isActiveEntrance; }

    engine::Transform* TutorialArrowPoint() const { return tutorialArrowPoint.Get(); }
    UnlockZone* GetUnlockZone() const { return unlockZone.Get(); }
    const std::string& MineName() const { return mineName; }
    int CurrentMineLevel() const { return currentMineLevel; }
    bool IsLastMineEntrance() const { return isLastMineEntrance; }
    void SetIsLastMineEntrance(bool last) { isLastMineEntrance = last; }
    const std::vector<engine::Ref<engine::Image>>& MineLevelsCheckboxes() const { return mineLevelsCheckboxes; }

    // IInteractable: the player must stop in it.
    engine::GameObject& GetInteractableObject() override { return GetGameObject(); }

    void Fields(engine::Archive& a) override;

private:
    // The hole is open only when neither flag is set.
    void SetView(bool isLock, bool isComplete);
    void SetTriggerEnabled(bool enabled);
    void ShowCheckboxRow(bool shown);
    void ColourCheckboxes(const engine::Vec4& colour);
    void SetName(const std::string& text);
    void DestroyUnlockZone();
    void SetFocusCamera(bool active);
    void Feedback(ActionType action, float pitch) const;
    void MoveGrinderShopParts() const;
    int CheckboxCount() const { return static_cast<int>(mineLevelsCheckboxes.size()); }

    // The unlock zone's action: a scene nobody awaits.
    engine::Task<> UnlockScene();
    void ShakeDynamites();
    void BlowPlanksOff();
    void PopUpGrinderPoints();
    engine::Task<> RevealCheckboxes();

    bool isLastMineEntrance = false;
    engine::Ref<engine::GameObject> lockView;
    engine::Ref<engine::GameObject> completeView;
    engine::Ref<engine::Collider> trigger;
    engine::Ref<engine::Transform> playerReturnPoint;
    engine::Ref<engine::Transform> grinderOreOutputGroupPoint;
    engine::Ref<engine::Transform> grinderGemOutputGroupPoint;
    engine::Ref<engine::Text> mineNameText;
    engine::Ref<engine::Transform> mineLevelsCheckboxesParent;
    std::vector<engine::Ref<engine::Image>> mineLevelsCheckboxes;
    engine::Vec4 completeMineLevelColor{0.3f, 0.8f, 0.35f, 1.f};
    engine::Vec4 currentMineLevelColor{1.f, 0.8f, 0.2f, 1.f};
    engine::Vec4 nextMineLevelColor{0.35f, 0.35f, 0.38f, 1.f};
    engine::Ref<engine::MeshRenderer> blackholeMesh;
    engine::MaterialPtr lockBlackHoleMaterial;
    engine::MaterialPtr activeBlackHoleMaterial;
    engine::Ref<UnlockZone> unlockZone;
    engine::Ref<engine::ParticleEffect> unlockExplosionVfx;
    engine::Ref<engine::Transform> tutorialArrowPoint;
    std::vector<engine::Ref<engine::Transform>> playerOutPoints;
    engine::Ref<engine::GameObject> focusCamera;
    int currentMineLevel = -1;
    std::string mineName;
    bool isActiveEntrance = false;
    MineEntrancePeers peers = DefaultPeers();
};

} // namespace Kestrova
