/*
 * Builds one mine entrance for each entry of the layout's levelsPerMine, hands them to the
 * inherited controller and records what they report through their Peers callbacks. Construction
 * only wires things up; Start then writes the saved mine record and runs the controller's Setup,
 * so a test builds the rig, calls Start and only then acts on an entrance. Sounds, unlock counts
 * and grinder moves pile up in public vectors in the order of the calls. Look condenses an
 * entrance's present state into one value that tests can compare whole and that prints itself when
 * an expectation fails.
 */
#pragma once
// The mines test world with real mine entrances built from the bundled entrance template,
// one per mine, whose sounds and grinder moves are written down with the game time.
//
//   EntrancesRig rig({4, 4, 4});
//   rig.Start();                               // the controller sets the entrances up
//   rig.Entrance(0).GetUnlockZone()->Unlock(); // the unlock scene runs
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/Bootstrap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/mining/entrances/MineEntrance.h"
#include "game/productions/zones/UnlockZone.h"
#include "tests/game_mining/MinesTestWorld.h"

namespace entrances_test {

using Kestrova::ActionType;
using Kestrova::MineEntrance;

struct Sound {
    // World time when the feedback callback ran, so the gap between two sounds can be measured.
    float time;
    ActionType action;
    float pitch;
};

// The entrance as the player sees it.
struct EntranceLook {
    bool locked;       // planks and dynamite
    bool completed;    // the completed look
    bool zoneShown;    // the unlock zone stands in front
    bool rowShown;     // the checkbox row
    bool triggerOn;
    bool active;       // IsActiveEntrance
    std::string name;
};

// A field added to EntranceLook has to be added here and in the printer, or two different looks
// compare equal.
inline bool operator==(const EntranceLook& a, const EntranceLook& b) {
    return a.locked == b.locked && a.completed == b.completed && a.zoneShown == b.zoneShown && a.rowShown == b.rowShown &&
           a.triggerOn == b.triggerOn && a.active == b.active && a.name == b.name;
}
// gtest finds this through the namespace of EntranceLook and prints both sides of a failed
// comparison with it.
inline std::ostream& operator<<(std::ostream& os, const EntranceLook& l) {
    return os << "{locked " << l.locked << ", completed " << l.completed << ", zone " << l.zoneShown << ", row " << l.rowShown
              << ", trigger " << l.triggerOn << ", active " << l.active << ", '" << l.name << "'}";
}

class EntrancesRig : public mines_test::MinesTestWorld {
public:
    static constexpr const char* kTemplate = "templates/entrances/MineEntrance.json";

    explicit EntrancesRig(mines_test::MinesLayout layout = {}) : MinesTestWorld(layout) {
        kestrova_app::RegisterAllTypes();
        world.Assets().SetRoot(std::filesystem::path(KESTROVA_SOURCE_DIR) / "content");
        world.Assets().Add("test/Block.json", mining_test::BlockTemplate(layout.block)); // the new root forgot it
        auto prefab = world.Assets().LoadTemplate(kTemplate);
        EXPECT_TRUE(prefab) << kTemplate;
        std::vector<engine::Ref<Kestrova::IMineEntrance>> refs;
        for (std::size_t m = 0; m < layout.levelsPerMine.size(); ++m) {
            engine::GameObject* object = world.GetScene().Instantiate(*prefab);
            // Names count from 1 but Entrance() counts from 0, so Entrance(0) is the object
            // "Entrance1".
            object->SetName("Entrance" + std::to_string(m + 1));
            // Three mines stand at x 0, 7 and 14, in mine order.
            object->GetTransform().SetPosition({7.f * static_cast<float>(m), 0.f, 17.f});
            MineEntrance* entrance = object->GetComponent<MineEntrance>();
            entrance->SetIsLastMineEntrance(m + 1 == layout.levelsPerMine.size());
            // The callbacks hold this rig's address, so the rig has to stay where it was built.
            entrance->Peers().feedback = [this](ActionType action, float pitch) { sounds.push_back({Now(), action, pitch}); };
            entrance->Peers().mineUnlocked = [this](int unlocked) { analyticsUnlocked.push_back(unlocked); };
            // Both transforms are ignored; which entrance asked is what counts.
            entrance->Peers().setGrinderShopParts = [this, entrance](engine::Transform*, engine::Transform*) { grinderBeside.push_back(entrance); };
            realEntrances.push_back(entrance);
            refs.emplace_back(entrance);
        }
        controller->SetMineEntrances(refs);
    }

    // The record as given, then the controller's set-up.
    void Start(int mine = 0, int level = 0, int unlocked = 0) {
        playerDB->currentMineIndex = mine;
        playerDB->currentMineLevelIndex = level;
        playerDB->currentUnlockedMinesAmount = unlocked;
        controller->Setup();
        Frames(1);
    }

    MineEntrance& Entrance(int i) const { return *realEntrances[static_cast<std::size_t>(i)]; }
    float Now() const { return world.GetTime().time; }
    // Adding 0.5 before the cut rounds to the nearest frame: a quotient of 24.99 gives 25 frames,
    // not 24.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kDt + 0.5f)); }

    // A missing LockView, CompleteView or Checkboxes child reads as not shown, but the Plate with
    // its Text has to exist.
    static EntranceLook Look(const MineEntrance& e) {
        const engine::GameObject& root = e.GetGameObject();
        auto active = [&](const char* child) {
            const engine::GameObject* o = Child(root, child);
            return o && o->ActiveSelf();
        };
        const Kestrova::UnlockZone* zone = e.GetUnlockZone();
        const engine::Text* name = Child(root, "Plate")->GetComponentInChildren<engine::Text>(true);
        return {active("LockView"), active("CompleteView"), zone && zone->GetGameObject().ActiveSelf(), active("Checkboxes"),
                e.InteractCollider()->Enabled(), e.IsActiveEntrance(), name->text};
    }
    // Searches direct children only and skips one waiting to be destroyed, so a replacement of the
    // same name is found instead.
    static engine::GameObject* Child(const engine::GameObject& root, const std::string& name) {
        for (engine::Transform* child : root.GetTransform().Children())
            if (child->GetGameObject().Name() == name && !child->GetGameObject().IsDestroyPending()) return &child->GetGameObject();
        return nullptr;
    }
    static engine::Vec4 Colour(const MineEntrance& e, int checkbox) { return e.MineLevelsCheckboxes()[static_cast<std::size_t>(checkbox)]->color; }
    // Checkboxes visible in the row, counted whether the row itself shows or not.
    static int CheckboxesActive(const MineEntrance& e) {
        int n = 0;
        for (const auto& c : e.MineLevelsCheckboxes()) n += c->GetGameObject().ActiveSelf() ? 1 : 0;
        return n;
    }
    std::vector<float> PitchesOf(ActionType action) const {
        std::vector<float> pitches;
        for (const Sound& s : sounds)
            if (s.action == action) pitches.push_back(s.pitch);
        return pitches;
    }

    // Indexed by mine; the scene owns the objects.
    std::vector<MineEntrance*> realEntrances;
    std::vector<Sound> sounds;
    std::vector<int> analyticsUnlocked;
    std::vector<MineEntrance*> grinderBeside;
};

} // namespace entrances_test
