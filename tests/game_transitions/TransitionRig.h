/*
 * Runs the bundled game's mode switch one frame at a time and turns what happens into a log that
 * tests can compare. Entries come from two sides: Record, called by the replaced seams and the
 * subscribed events, and Note, which polls the game and logs each value that differs from the
 * previous poll. Both stamp entries with the frame counter, which Tick alone advances, so frames
 * run directly through Frames do not count towards timing. Batches and FrameOf read the log back
 * by frame.
 */
#pragma once
// The bundled game with its mode switch wired to recording stand-ins for the blackout screen,
// the cameras and the current mine's entrance (a trigger, a return point and two out points
// in the yard). Every seam call, every switch event and every change of what the player
// sees and can do goes into one log with its frame; seam calls and events first write down
// the changes before them, so the log keeps their true order.
//
//   TransitionRig rig(data.Path());
//   rig.switcher->TransitionToMine();
//   rig.RunUntilComplete();
//   rig.Batches()   // what changed together, frame by frame
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/routines/Waits.h"
#include "game/characters/Player.h"
#include "game/core/Mediator.h"
#include "game/helpers/GlobalLight.h"
#include "game/managers/GameModeSwitcher.h"
#include "game/managers/InputManager.h"
#include "game/mining/lift/Lift.h"
#include "game/mining/mines/Mine.h"
#include "game/mining/mines/MinesController.h"
#include "game/mining/shop/ShopController.h"
#include "tests/game_mining/MinesBundledGame.h"

namespace transitions_test {

using namespace Kestrova;

inline engine::Task<> WaitMilliseconds(int milliseconds) { co_await engine::Delay(milliseconds); }

// The text is either the name of a call or event, such as "blackout in", or a polled fact with its
// new value, such as "input off".
struct LogEntry {
    int frame;
    std::string what;
};

class TransitionRig : public mines_test::BundledMine {
public:
    explicit TransitionRig(const std::filesystem::path& dataDir) : BundledMine(dataDir) {
        switcher = Mediator::Instance()->Get<GameModeSwitcher>();
        input = Mediator::Instance()->Get<InputManager>();
        light = Mediator::Instance()->Get<GlobalLight>();
        shop = Mediator::Instance()->Get<ShopController>();
        lift = mines->CurrentMine()->GetGameObject().GetComponentInChildren<Lift>(true);
        MakeEntrance();
        WireSeams();
        // Taken last, because Observe reads the lift and the entrance trigger set above. It is the
        // baseline: the shop's music, already playing here, is logged only once it stops.
        state = Observe();
    }

    // Ticks at least once even if no switch is running yet, and once more after the end to poll
    // what the last frame left. Reaching the limit is not reported, so callers check IsSwitching
    // themselves.
    void RunUntilComplete(int frameLimit = 600) {
        for (int i = 0; i < frameLimit && (i == 0 || switcher->IsSwitching()); ++i) Tick();
        Tick();
    }
    void Tick() {
        // Raised before the frame runs, so that calls made during the frame and changes polled
        // after it carry the same number and land in one batch.
        ++frame;
        Frames(1);
        Note();
    }

    // The log grouped by frame, each group sorted (changes polled together have no order).
    std::vector<std::vector<std::string>> Batches() const {
        std::vector<std::vector<std::string>> batches;
        // Frames start at 0, so -1 makes the first entry open a batch and back() below always has
        // one to return. Entries at frames 0, 0 and 31 give two batches; frames without entries
        // give none.
        int last = -1;
        for (const LogEntry& entry : log) {
            if (entry.frame != last) batches.emplace_back();
            batches.back().push_back(entry.what);
            last = entry.frame;
        }
        for (auto& batch : batches) std::sort(batch.begin(), batch.end());
        return batches;
    }
    // Finds the first match, or -1 if there is none. Entries such as "in cabin off" occur on both
    // ways, so the log has to be cleared before the second way is measured.
    int FrameOf(const std::string& what) const {
        for (const LogEntry& entry : log)
            if (entry.what == what) return entry.frame;
        return -1;
    }

    // Writes down what changed since the last look.
    void Note() {
        // Only the values at two polls are compared, so a fact that changes and changes back in
        // between leaves no entry.
        const std::map<std::string, std::string> now = Observe();
        for (const auto& [name, value] : now)
            if (state[name] != value) log.push_back({frame, name + " " + value});
        state = now;
    }
    void Record(const std::string& what) {
        Note();
        log.push_back({frame, what});
    }

    GameModeSwitcher* switcher = nullptr;
    InputManager* input = nullptr;
    GlobalLight* light = nullptr;
    ShopController* shop = nullptr;
    Lift* lift = nullptr;
    engine::BoxCollider* entranceTrigger = nullptr;
    engine::Transform* returnPoint = nullptr;
    // Ordered from near to far; the last one is where the walk out ends.
    std::vector<engine::Transform*> outPoints;
    // Read when the switch asks, not when the entrance is handed over, so a test can change it at
    // any time before that.
    bool entranceActive = true;
    std::vector<LogEntry> log;
    int frame = 0;

private:
    // The observed facts, polled in a fixed order.
    std::map<std::string, std::string> Observe() const {
        auto onOff = [](bool on) { return std::string(on ? "on" : "off"); };
        const engine::Transform* parent = player->GetTransform().Parent();
        const engine::Vec3 cabin = lift->Cabin()->Position();
        // The lift stands turned, so world positions carry rounding.
        auto at = [&](const engine::Transform* point) { return glm::length(cabin - point->Position()) < 1e-4f; };
        // Any position farther than 0.0001 from both end points counts as between, so a ride logs
        // "cabin between" once, however many frames it takes.
        std::string cabinAt = "between";
        if (at(lift->TopPoint())) cabinAt = "top";
        if (at(lift->DownPoint())) cabinAt = "bottom";
        return {
            {"input", onOff(input->IsInputActive())},
            {"light", onOff(light->IsOn())},
            {"shop music", onOff(shop->MusicAudioSource()->IsPlaying())},
            {"mine music", onOff(mines->MusicAudioSource()->IsPlaying())},
            {"mine", onOff(mines->CurrentMine()->GetGameObject().ActiveSelf())},
            {"mining", onOff(player->IsMining())},
            {"lift trigger", onOff(lift->InteractCollider()->Enabled())},
            {"entrance trigger", onOff(entranceTrigger->Enabled())},
            {"in cabin", onOff(parent == lift->PlayerPoint())},
            {"lift down sound", onOff(lift->DownAudioSource()->IsPlaying())},
            {"lift up sound", onOff(lift->UpAudioSource()->IsPlaying())},
            {"cabin", cabinAt},
            {"shop mode", onOff(switcher->IsCurrentShopMode())},
        };
    }

    void MakeEntrance() {
        engine::Scene& scene = world->GetScene();
        const engine::Vec3 shopPoint = shop->PlayerPoint()->Position();
        engine::GameObject& trigger = scene.CreateObject("TestEntrance");
        trigger.GetTransform().SetPosition(shopPoint + engine::Vec3(6.f, 0.f, 0.f));
        entranceTrigger = &trigger.AddComponent<engine::BoxCollider>();
        entranceTrigger->SetIsTrigger(true);
        returnPoint = &scene.CreateObject("ReturnPoint", &trigger.GetTransform()).GetTransform();
        for (float z : {1.5f, 3.f}) {
            engine::Transform& point = scene.CreateObject("OutPoint", &trigger.GetTransform()).GetTransform();
            point.SetLocalPosition({0.f, 0.f, z});
            outPoints.push_back(&point);
        }
    }

    // The callbacks capture this, so the rig must stay at one address for as long as the game can
    // call them.
    void WireSeams() {
        GameModeSwitcherPeers& peers = switcher->Peers();
        peers.blackoutAppear = [this](float seconds) {
            Record("blackout in");
            // The returned task lasts as long as the fade would: 0.5 seconds become 500
            // milliseconds, about 30 frames at 60 a second.
            return WaitMilliseconds(engine::ToMilliseconds(seconds));
        };
        // Returns nothing, so the switch has no task to wait for here, unlike the fade in.
        peers.blackoutDisappear = [this](float) { Record("blackout out"); };
        peers.setMineCamera = [this] { Record("mine camera"); };
        peers.setShopCamera = [this] { Record("shop camera"); };
        peers.currentEntrance = [this](MinesController&) {
            Record("entrance");
            return TransitionEntrance{entranceTrigger, returnPoint, outPoints, [this] { return entranceActive; }};
        };
        switcher->OnSwitchToMineGameMode.Subscribe([this] { Record("OnSwitchToMineGameMode"); });
        switcher->OnCompleteSwitchToMineGameMode.Subscribe([this] { Record("OnCompleteSwitchToMineGameMode"); });
        switcher->OnSwitchToShopGameMode.Subscribe([this] { Record("OnSwitchToShopGameMode"); });
        switcher->OnCompleteSwitchToShopGameMode.Subscribe([this] { Record("OnCompleteSwitchToShopGameMode"); });
    }

    std::map<std::string, std::string> state;
};

} // namespace transitions_test
