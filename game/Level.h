#pragma once
// The composition root: holds the scene's managers and controllers and, at start, runs the
// whole start-up sequence in one step, in a fixed order (see LevelStartupStep). It also
// forwards the save hooks to the shop controller and the shop floor.
//
// Fields whose class comes with a later subsystem are references to a component; the step
// that uses one asks for it by class with Manager<T>().
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/LevelSequence.h"

namespace Kestrova {

class LocalDB;
class FeedbackManager;
class VfxsManager;

class Level : public engine::Component {
public:
    engine::Ref<LocalDB> localDB;
    engine::Ref<engine::Component> resourcesManager;
    engine::Ref<engine::Component> cameraManager;
    engine::Ref<engine::Component> upgradesManager;
    engine::Ref<engine::Component> inputManager;
    engine::Ref<engine::Component> purchasesManager;
    engine::Ref<FeedbackManager> feedbackManager;
    engine::Ref<VfxsManager> vfxsManager;
    engine::Ref<engine::Component> screensManager;
    engine::Ref<engine::Component> player;
    engine::Ref<engine::Component> minesController;
    engine::Ref<engine::Component> shopController;
    engine::Ref<engine::Component> grinder;
    engine::Ref<engine::Component> gameModeSwitcher;
    engine::Ref<engine::Component> workersManager;
    engine::Ref<engine::Component> tutorialManager;

    void Awake() override;
    void Start() override;
    void Fields(engine::Archive& a) override;

    // Calls the shop controller's hooks (nothing before it exists), then the other save hooks
    // of the sequence (the customers manager's).
    void PrepareSave();
    void ResetCacheSave();

    // The referenced component as its class, or nothing when unset, destroyed or of another class.
    template <class T>
    static T* Manager(const engine::Ref<engine::Component>& field) {
        return dynamic_cast<T*>(field.Get());
    }

    // This level's steps (a copy of LevelSequence::Defaults() taken when it was made).
    LevelSequence& Sequence() { return sequence_; }

    // Runs the sequence; Start calls it once.
    void RunStartupSequence();

private:
    void InitContent();

    LevelSequence sequence_ = LevelSequence::Defaults();
};

} // namespace Kestrova
