#pragma once
// The bundled game on the headless frame step, steered by the test through the same
// on-screen joystick the scripted input uses. Suites that play the real content build on it.
//
//   BundledGame game(data.Path());
//   ASSERT_TRUE(game.WalkTo({-4.f, 0.f, -12.f}));
//   game.FramesUntil([&] { return done; }, 600);
//
// The yard starts empty-handed (no coins, no goods); a test that needs some prepares a save
// first with PrepareRecord. The tutorial is switched off, so that it holds nothing back; a
// suite that plays it passes BundledGame::PlayTutorial as beforeStart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/Bootstrap.h"
#include "app/InputFeed.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/abstract/ResourceRaceType.h"
#include "game/abstract/ResourceType.h"
#include "game/cameras/CameraManager.h"
#include "game/characters/Player.h"
#include "game/core/Mediator.h"
#include "game/localdb/PlayerDB.h"
#include "game/managers/PurchasesManager.h"
#include "game/mining/grinder/Grinder.h"
#include "game/mining/shop/ShopController.h"
#include "game/productions/ResourcesZone.h"
#include "game/tutorial/TutorialManager.h"

class BundledGame {
public:
    // Runs after the scene loaded and before its first frame (the start-up sequence).
    using BeforeStart = std::function<void(engine::World&)>;

    explicit BundledGame(const std::filesystem::path& dataDir, unsigned long long seed = 1, const BeforeStart& beforeStart = {},
                         const std::string& scene = "scenes/Main.json") {
        options.headless = true;
        options.scene = scene;
        options.contentDir = std::filesystem::path(KESTROVA_SOURCE_DIR) / "content";
        options.dataDir = dataDir;
        options.seed = seed;
        std::string error;
        loaded = kestrova_app::SetUpWorld(*world, options, error);
        EXPECT_TRUE(loaded) << error;
        if (loaded) SetTutorial(*world, false);
        if (loaded && beforeStart) beforeStart(*world);
        Frames(2);
    }

    static void PlayTutorial(engine::World& world) { SetTutorial(world, true); }
    static void SetTutorial(engine::World& world, bool on) {
        for (Kestrova::TutorialManager* manager : world.GetScene().FindObjectsOfType<Kestrova::TutorialManager>()) manager->isActiveTutorial = on;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world->Tick(options.frameStep);
            feed.EndFrame();
            ++framesRun;
        }
    }
    template <class Done>
    bool FramesUntil(Done done, int frameLimit) {
        for (int i = 0; i < frameLimit && !done(); ++i) Frames(1);
        return done();
    }

    engine::GameObject& Object(const std::string& path) {
        engine::GameObject* object = world->GetScene().Find(path);
        if (!object) throw std::runtime_error("no object " + path);
        return *object;
    }
    template <class T>
    T& Part(const std::string& path) {
        T* part = Object(path).GetComponent<T>();
        if (!part) throw std::runtime_error("no such part on " + path);
        return *part;
    }
    Kestrova::PlayerDB& Record() { return *Kestrova::Mediator::Instance()->Get<Kestrova::PlayerDB>(); }
    int Wallet() { return Kestrova::Mediator::Instance()->Get<Kestrova::PurchasesManager>()->GetMoneyAmount(); }
    Kestrova::ShopController& Shop() { return *Kestrova::Mediator::Instance()->Get<Kestrova::ShopController>(); }
    // The grinder's output zone for cleaned copper: where the yard's goods come from.
    Kestrova::ResourcesZone& GrinderOreOutput() {
        Kestrova::ResourcesZone* zone = Shop().GetResourceZoneForResourceType(Kestrova::ResourceRaceType::Ore, Kestrova::ResourceType::Copper);
        if (!zone) throw std::runtime_error("the yard has no output zone for cleaned ore");
        return *zone;
    }
    // What an open mine entrance does for the grinder: shows its shop part, where it stands.
    void OpenGrinderShopPart() {
        Kestrova::Grinder* grinder = Kestrova::Mediator::Instance()->Get<Kestrova::Grinder>();
        if (!grinder) throw std::runtime_error("the yard has no grinder");
        grinder->SetShopPartPositions(nullptr, nullptr);
    }
    // Taps the middle of the button as laid out on the screen, then runs a frame; true when
    // the tap reached that button.
    bool Tap(engine::Button& button) {
        const engine::UiRect r = button.GetComponent<engine::RectTransform>()->ScreenRect();
        const bool clicked = engine::UiSystem::Of(*world).Tap(r.min + r.size * 0.5f) == &button;
        Frames(1);
        return clicked;
    }
    // Wherever the player is parented (the lift's cabin holds it during a ride).
    engine::Vec3 PlayerPosition() { return Kestrova::Mediator::Instance()->Get<Kestrova::Player>()->GetTransform().Position(); }
    // The first launch shows the first mine's unlock zone in a focus shot; this waits until the
    // view is back on the player's camera (the brain eases back over 0.8 s).
    bool SettleFocusShots(int frameLimit = 900) {
        Kestrova::CameraManager* cameras = Kestrova::Mediator::Instance()->Get<Kestrova::CameraManager>();
        if (!cameras) return false;
        const bool settled = FramesUntil([&] { return !cameras->IsFocusProcess(); }, frameLimit);
        Frames(60);
        return settled;
    }

    // Holds the stick along the ground direction (y is ignored); a tiny one leaves it as it is.
    void Steer(engine::Vec3 direction) {
        const float length = std::sqrt(direction.x * direction.x + direction.z * direction.z);
        if (length < 1e-4f) return;
        kestrova_app::ScriptedEvent stick;
        stick.kind = kestrova_app::ScriptedEvent::Kind::Stick;
        stick.x = direction.x / length;
        stick.y = direction.z / length;
        if (recording) {
            // Whole steps of the angle keep a recorded walk to a few lines.
            const float step = 3.f * 3.14159265f / 180.f;
            const float angle = std::round(std::atan2(stick.y, stick.x) / step) * step;
            stick.x = std::round(std::cos(angle) * 1e4f) / 1e4f;
            stick.y = std::round(std::sin(angle) * 1e4f) / 1e4f;
        }
        Apply(stick);
    }
    void Release() { Apply(kestrova_app::ScriptedEvent{}); }

    // From now on the stick is kept as the app's headless runner reads it (`--input`), each
    // change stamped half a frame before the frame it steers, so a replay with the same seed
    // and frame step on a fresh data folder plays the same frames.
    void RecordInput() {
        recording = true;
        last.kind = kestrova_app::ScriptedEvent::Kind::Tap; // the stick as held now is written too
    }
    std::string RecordedScript() const { return script; }

    // Steers toward a point on the ground until the player stands there, then lets go.
    bool WalkTo(engine::Vec3 target, int frameLimit = 600) {
        const bool arrived = FramesUntil(
            [&] {
                engine::Vec3 to = target - PlayerPosition();
                if (std::sqrt(to.x * to.x + to.z * to.z) < 0.25f) return true;
                Steer(to);
                return false;
            },
            frameLimit);
        Release();
        Frames(1);
        return arrived;
    }

    // A prepared save: starts the game on `dataDir`, lets `edit` change the live player record
    // (edit(game, record)) and pauses, which writes it. The next game on the folder starts from it.
    template <class Edit>
    static void PrepareRecord(const std::filesystem::path& dataDir, Edit edit) {
        BundledGame game(dataDir);
        ASSERT_TRUE(game.loaded);
        edit(game, game.Record());
        game.world->SetPaused(true);
    }
    // Puts `count` entries of `type` into a zone's saved contents, as a save would list them.
    static void SeedZone(Kestrova::PlayerDB& record, const std::string& zoneId, int count, Kestrova::ResourceType type) {
        record.zonesResourcesData[zoneId] = std::vector<Kestrova::ResourceType>(static_cast<std::size_t>(count), type);
    }

private:
    // The same stick again is no new input (a replayed script holds it the same way).
    void Apply(const kestrova_app::ScriptedEvent& event) {
        const bool same = event.kind == last.kind && event.x == last.x && event.y == last.y;
        if (same) return;
        last = event;
        if (recording) {
            const float t = std::max(0.f, world->GetTime().time - options.frameStep / 2.f);
            char line[96];
            if (event.kind == kestrova_app::ScriptedEvent::Kind::Stick)
                std::snprintf(line, sizeof line, "{\"t\": %.4f, \"stick\": [%.4f, %.4f]}\n", t, event.x, event.y);
            else
                std::snprintf(line, sizeof line, "{\"t\": %.4f, \"release\": true}\n", t);
            script += line;
        }
        feed.Apply(event);
    }
    bool recording = false;
    kestrova_app::ScriptedEvent last;
    std::string script;

public:
    kestrova_app::AppOptions options;
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    kestrova_app::InputFeed feed{*world};
    bool loaded = false;
    // Frames run since the game started: its game time is framesRun * options.frameStep.
    long long framesRun = 0;
};
