// The unlock zone under the player's hold (the bundled entrance's zone) and the upgrade
// zone opening and closing its screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/Bootstrap.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "game/managers/FeedbackManager.h"
#include "game/mining/entrances/MineEntrance.h"
#include "game/productions/zones/UnlockZone.h"
#include "game/productions/zones/UpgradeZone.h"
#include "game/productions/zones/ZonesTypes.h"
#include "tests/game_carry/PlayerRig.h"

using namespace carry_test;
using Kestrova::UnlockZone;
using Kestrova::UpgradeZone;
using Kestrova::UpgradeZoneType;

namespace {

// The player beside the zone of a waiting entrance; each hold tick vibrates once.
struct UnlockRig {
    CarryTestWorld w;
    // Initialised from w, so it has to stay declared below it.
    PlayerRig rig{w};
    UnlockZone* zone = nullptr;
    int unlockActions = 0;
    int unlockedEvents = 0;

    // The order matters: the configurations and the audio switch are in place before
    // feedback.Setup, and the hold time and focus flag are written before the zone's own Setup.
    UnlockRig(float holdSeconds, bool lockFocus) {
        kestrova_app::RegisterAllTypes();
        w.world.Assets().SetRoot(std::filesystem::path(KESTROVA_SOURCE_DIR) / "content");
        auto& feedback = w.Add<Kestrova::FeedbackManager>("FeedbackManager");
        feedback.audioConfig = std::make_shared<Kestrova::AudioConfig>();
        feedback.vibrationsConfig = std::make_shared<Kestrova::VibrationsConfig>();
        // The hold tick's action gets a preset name that Ticks can count by.
        feedback.vibrationsConfig->VibrationsMap.Add(Kestrova::ActionType::SendMoney, "Selection");
        w.playerDB->isAudioEnable = false;
        feedback.Setup();
        auto prefab = w.world.Assets().LoadTemplate("templates/entrances/MineEntrance.json");
        engine::GameObject* entrance = w.world.GetScene().Instantiate(*prefab);
        entrance->GetTransform().SetPosition({0.f, 0.f, 20.f}); // out of the player's reach: the test says when it enters
        zone = entrance->GetComponent<Kestrova::MineEntrance>()->GetUnlockZone();
        CarryTestWorld::ReadFields(*zone, {{"targetInteractTime", holdSeconds}, {"isLockCameraFocus", lockFocus}});
        // The callback and the OnUnlocked event are counted apart, so a test can show that they
        // fire together.
        zone->Setup([this] { ++unlockActions; });
        zone->GetGameObject().SetActive(true); // as its entrance shows it
        zone->OnUnlocked.Subscribe([this] { ++unlockedEvents; });
    }
    engine::Collider& Collider() { return *zone->GetComponent<engine::Collider>(); }
    // The trigger is called directly instead of moving the player, so the visit begins on exactly
    // the frame the test chooses.
    void Enter() { rig.player->OnTriggerEnter(Collider()); }
    void Leave() { rig.player->OnTriggerExit(Collider()); }
    float Fill() { return zone->FillImage()->fillAmount; }
    int Ticks() {
        const auto& requests = w.world.GetOrAddSystem<engine::Haptics>().Requests();
        return static_cast<int>(std::count_if(requests.begin(), requests.end(), [](const auto& r) { return r.preset.name == "Selection"; }));
    }
};

TEST(UnlockZone, GrowsInAfterItsFocusShotUnlessTheFocusIsLocked) {
    for (bool lockFocus : {false, true}) {
        UnlockRig r(1.f, lockFocus);
        engine::Transform& t = r.zone->GetTransform();
        EXPECT_EQ(t.LocalScale(), engine::Vec3(0.f));
        r.w.Frames(5); // 0.1 s
        // Checked in both directions: with the focus locked the zone must already be growing after
        // 5 frames, otherwise it must still be at zero while the focus shot runs.
        EXPECT_EQ(t.LocalScale().x > 0.f, lockFocus) << "lock " << lockFocus;
        r.w.Frames(40);
        EXPECT_EQ(t.LocalScale(), engine::Vec3(1.f));
    }
}

struct HoldCase {
    const char* what;
    float holdSeconds;
    // At 0.02 s a frame, 40 frames are 0.8 s of a 1 s hold.
    int framesBeforeLeaving; // -1: stays
    bool unlocked;
};

class UnlockHold : public ::testing::TestWithParam<HoldCase> {};

// Standing the hold time unlocks once; leaving early drains the fill and unlocks nothing.
TEST_P(UnlockHold, FillsWhileStandingAndUnlocksOnce) {
    const HoldCase c = GetParam();
    // The locked focus lets the zone grow at once, and the 30 frames (0.6 s) below give it time to
    // do so before the player enters.
    UnlockRig r(c.holdSeconds, true);
    r.w.Frames(30);
    r.Enter();
    // 80 frames are 1.6 s, an upper bound for the 1 s hold; the loop ends as soon as the unlock
    // action has run.
    const int frames = c.framesBeforeLeaving < 0 ? 80 : c.framesBeforeLeaving;
    float lastFill = 0.f;
    for (int i = 0; i < frames && r.unlockActions == 0; ++i) {
        // Read before the frame runs, so this ends as the fill just before the unlocking frame:
        // close to 1 for a 1 s hold, 0 for a zero hold.
        lastFill = r.Fill();
        r.w.Frames(1);
    }
    if (c.framesBeforeLeaving >= 0) r.Leave();
    r.w.Frames(10);

    EXPECT_EQ(r.unlockActions, c.unlocked ? 1 : 0);
    EXPECT_EQ(r.unlockedEvents, r.unlockActions);
    // After an unlock the fill stays where it last stood, while 10 frames (0.2 s) are enough to
    // empty it for a player who left.
    EXPECT_FLOAT_EQ(r.Fill(), c.framesBeforeLeaving < 0 ? lastFill : 0.f) << "the fill drains after leaving";
    if (c.holdSeconds == 0.f) {
        EXPECT_EQ(r.Ticks(), 0) << "no progress and no sound";
        EXPECT_EQ(lastFill, 0.f);
    }
    if (c.unlocked && c.holdSeconds > 0.f) {
        EXPECT_NEAR(lastFill, 1.f, 0.05f);
        // One tick a frame makes the tick count a clock: 1 s is about 50 ticks, with two frames
        // allowed either way.
        EXPECT_NEAR(static_cast<float>(r.Ticks()) * CarryTestWorld::kDt, c.holdSeconds, 2.f * CarryTestWorld::kDt);
    }
    if (c.unlocked) {
        // Both ways to a second unlock are tried, another full stay and a direct Unlock call.
        r.Enter();
        r.w.Frames(60);
        r.zone->Unlock();
        EXPECT_EQ(r.unlockActions, 1) << "an unlocked zone unlocks nothing more";
        EXPECT_EQ(r.unlockedEvents, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Zones, UnlockHold,
                         ::testing::Values(HoldCase{"StaysTheTime", 1.f, -1, true}, HoldCase{"ZeroHold", 0.f, -1, true},
                                           HoldCase{"LeavesAtFourFifths", 1.f, 40, false}),
                         [](const auto& info) { return std::string(info.param.what); });

// Progress is not kept: the second visit starts from nothing and needs the whole time.
TEST(UnlockZone, LeavingDrainsInAPulseAndTheNextVisitStartsOver) {
    UnlockRig r(1.f, true);
    r.w.Frames(30);
    r.Enter();
    r.w.Frames(40);
    const float atLeaving = r.Fill();
    EXPECT_NEAR(atLeaving, 0.8f, 0.03f);
    r.Leave();
    // The drain takes time: after 4 frames (0.08 s) it is part way, and after 8 it has reached
    // exactly zero.
    r.w.Frames(4);
    EXPECT_GT(r.Fill(), 0.f);
    EXPECT_LT(r.Fill(), atLeaving);
    r.w.Frames(4);
    EXPECT_EQ(r.Fill(), 0.f);

    r.Enter();
    // Had the 0.8 been kept, about 10 of these 40 frames would have unlocked the zone. From
    // nothing they reach 0.8 again, and the 12 frames below take the visit to 1.04 s, just past
    // the hold time.
    r.w.Frames(40);
    EXPECT_EQ(r.unlockActions, 0);
    EXPECT_NEAR(r.Fill(), 0.8f, 0.03f);
    r.w.Frames(12);
    EXPECT_EQ(r.unlockActions, 1);
}

// A stand with a screen seam that makes and destroys plain objects.
struct UpgradeRig {
    CarryTestWorld w;
    PlayerRig rig{w};
    UpgradeZone* zone = nullptr;
    // Screen class names in the order they were asked for.
    std::vector<std::string> opened;
    int closed = 0, started = 0, stopped = 0;

    explicit UpgradeRig(UpgradeZoneType type) {
        Kestrova::RegisterZonesTypes(engine::TypeRegistry::Global());
        engine::GameObject& stand = w.world.GetScene().CreateObject("PlayerUpgradeStand");
        stand.GetTransform().SetPosition({0.f, 0.f, 20.f});
        PlayerRig::Trigger(stand);
        engine::GameObject& view = w.world.GetScene().CreateObject("View");
        view.GetTransform().SetParent(&stand.GetTransform(), false);
        zone = &stand.AddComponent<UpgradeZone>();
        zone->SetUpgradeZoneType(type);
        // The zone gets a plain scene object as its screen; the scene owns it, and the close
        // callback below destroys it.
        zone->Screens().open = [this](const std::string& screenClass) {
            opened.push_back(screenClass);
            return &w.world.GetScene().CreateObject(screenClass);
        };
        // Counts only closings made by the zone; a screen that a test destroys itself leaves
        // closed unchanged.
        zone->Screens().close = [this](engine::GameObject& screen) {
            ++closed;
            w.world.GetScene().Destroy(screen);
        };
        zone->OnStartInteract.Subscribe([this] { ++started; });
        zone->OnStopInteract.Subscribe([this] { ++stopped; });
        // The type, the screen callbacks and the subscriptions are all in place before this call.
        zone->Setup();
        w.Frames(30);
    }
    engine::Collider& Collider() { return *zone->GetComponent<engine::Collider>(); }
    void Enter() { rig.player->OnTriggerEnter(Collider()); }
    void Leave() { rig.player->OnTriggerExit(Collider()); }
};

TEST(UpgradeZone, OpensOneScreenWhileStandingAndClosesItOnLeaving) {
    UpgradeRig r(UpgradeZoneType::PlayerUpgrade);
    // Entering already interacts and opens the screen, so the direct Interact below is the second
    // one.
    r.Enter();
    r.zone->Interact();
    EXPECT_EQ(r.opened, (std::vector<std::string>{"PlayerUpgradeScreen"})) << "a second Interact opens nothing more";
    ASSERT_NE(r.zone->CurrentUpgradeScreen(), nullptr);
    EXPECT_FALSE(r.rig.player->InteractionRoutineOf(r.zone->GetGameObject())) << "no routine runs for a stand";

    r.Leave();
    EXPECT_EQ(r.closed, 1);
    EXPECT_EQ(r.stopped, 1);
    // The destroyed screen is gone only after a frame has passed, so the check for null waits for
    // one.
    r.w.Frames(1);
    EXPECT_EQ(r.zone->CurrentUpgradeScreen(), nullptr);

    // A screen closed by its own button counts as none: the next visit opens a new one.
    r.Enter();
    // Destroyed behind the zone's back, without its close callback, while the player still stands
    // there.
    r.w.world.GetScene().Destroy(*r.zone->CurrentUpgradeScreen());
    r.w.Frames(1);
    r.zone->Interact();
    EXPECT_EQ(r.opened.size(), 3u);
    // Four interactions give three starts: the one made while a screen was open neither opens nor
    // starts anything. The two entries and the Interact after the destroyed screen count.
    EXPECT_EQ(r.started, 3);
}

TEST(UpgradeZone, UnknownTypeOpensNothingButStillStarts) {
    UpgradeRig r(UpgradeZoneType::Unknown);
    r.Enter();
    EXPECT_TRUE(r.opened.empty());
    EXPECT_EQ(r.started, 1);
    EXPECT_EQ(r.zone->CurrentUpgradeScreen(), nullptr);
}

// Buying a stand opens its screen after the punch; the purchase waits until it closed.
TEST(UpgradeZone, ActivationWaitsForTheScreenItOpened) {
    // The two types part at the wait: one has a screen to wait for, the other has none.
    for (UpgradeZoneType type : {UpgradeZoneType::StaffUpgrade, UpgradeZoneType::Unknown}) {
        UpgradeRig r(type);
        bool activated = false;
        // The coroutine takes its data as parameters, not captures: the lambda object dies at the
        // end of this statement, while r and activated live on until the end of the loop body.
        [](UpgradeZone& zone, bool& done) -> engine::Task<> {
            co_await zone.Activate();
            done = true;
        }(*r.zone, activated).Forget();
        // 40 frames are 0.8 s, just past the punch.
        r.w.Frames(40); // the punch lasts 0.75 s
        EXPECT_EQ(r.opened.size(), type == UpgradeZoneType::Unknown ? 0u : 1u);
        EXPECT_EQ(activated, type == UpgradeZoneType::Unknown) << "Unknown ends right after the punch";
        // For StaffUpgrade this closes the screen and lets the purchase finish; for Unknown it was
        // already finished.
        r.Leave();
        r.w.Frames(2);
        EXPECT_TRUE(activated);
    }
}

} // namespace
