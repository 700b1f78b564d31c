// However a run of the bundled game ends (the window closed, --quit-after, SIGTERM or
// SIGINT, with a window or without), it ends with the application pause, so the next start
// finds what the player carried and collected.
#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "app/Bootstrap.h"
#include "app/HeadlessRunner.h"
#include "app/InputFeed.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/Mediator.h"
#include "game/managers/PurchasesManager.h"
#include "game/productions/MoneyResourcesZone.h"
#include "game/productions/ResourcesZone.h"
#include "tests/game_core/TempDataFolder.h"
#ifdef KESTROVA_WINDOWED
#include <SDL.h>

#include "app/window/WindowedApp.h"
#include "render/SdlGlWindow.h"
#endif

namespace {

struct Progress {
    int wallet = 0;
    int orePile = 0;
    int oreDrop = 0;
    bool operator==(const Progress&) const = default;
};

void PrintTo(const Progress& p, std::ostream* out) {
    *out << "wallet " << p.wallet << ", ore pile " << p.orePile << ", ore drop " << p.oreDrop;
}

// The bundled game on the headless frame step, steered by the test through the same
// on-screen joystick the scripted input uses.
class YardSession {
public:
    explicit YardSession(const std::filesystem::path& dataDir) {
        options.headless = true;
        options.contentDir = std::filesystem::path(KESTROVA_SOURCE_DIR) / "content";
        options.dataDir = dataDir;
        std::string error;
        loaded = kestrova_app::SetUpWorld(*world, options, error);
        EXPECT_TRUE(loaded) << error;
        Frames(2);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world->Tick(options.frameStep);
            feed.EndFrame();
        }
    }
    template <class Done>
    bool WaitFor(Done done, int frameLimit) {
        for (int i = 0; i < frameLimit && !done(); ++i) Frames(1);
        return done();
    }

    // Holds the stick toward `target` until the player stands there, then lets go.
    bool SteerTo(float x, float z) {
        const bool there = WaitFor(
            [&] {
                const engine::Vec3 at = Object("Yard/Player").GetTransform().Position();
                const engine::Vec2 to(x - at.x, z - at.z);
                const float distance = glm::length(to);
                if (distance < 0.25f) return true;
                kestrova_app::ScriptedEvent stick;
                stick.kind = kestrova_app::ScriptedEvent::Kind::Stick;
                stick.x = to.x / distance;
                stick.y = to.y / distance;
                feed.Apply(stick);
                return false;
            },
            900);
        feed.Apply(kestrova_app::ScriptedEvent{}); // release
        Frames(1);
        return there;
    }

    engine::GameObject& Object(const std::string& path) {
        engine::GameObject* object = world->GetScene().Find(path);
        if (!object) throw std::runtime_error("no object " + path);
        return *object;
    }
    Kestrova::ResourcesZone& Pile(const std::string& name) {
        return *Object("Yard/Zones/" + name).GetComponent<Kestrova::ResourcesZone>();
    }
    int Wallet() { return Kestrova::Mediator::Instance()->Get<Kestrova::PurchasesManager>()->GetMoneyAmount(); }
    Progress Now() { return {Wallet(), Pile("CopperOrePile").GetResourcesAmount(), Pile("OreDrop").GetResourcesAmount()}; }

    // Collects the coin pile, carries ore from its pile to the drop pile and steps off it,
    // well clear of the purchase plots (a purchase would save by itself).
    void Play() {
        auto& coins = *Object("Shop/Yard/CoinPile/Money").GetComponent<Kestrova::MoneyResourcesZone>();
        const int coinCount = coins.GetResourcesAmount();
        ASSERT_TRUE(SteerTo(-4.f, -12.f));
        ASSERT_TRUE(WaitFor([&] { return Wallet() == coinCount; }, 1200)) << Wallet() << " of " << coinCount;

        Kestrova::ResourcesZone& ore = Pile("CopperOrePile");
        const int oreAtStart = ore.GetResourcesAmount();
        ASSERT_TRUE(SteerTo(-10.f, -14.f));
        ASSERT_TRUE(WaitFor([&] { return ore.GetResourcesAmount() < oreAtStart; }, 600));
        Frames(120); // the hands fill
        const int carried = oreAtStart - ore.GetResourcesAmount();
        ASSERT_TRUE(SteerTo(-10.f, -16.5f));
        ASSERT_TRUE(SteerTo(10.f, -16.5f));
        ASSERT_TRUE(SteerTo(10.f, -14.f));
        ASSERT_TRUE(WaitFor([&] { return Pile("OreDrop").GetResourcesAmount() == carried; }, 900));
        ASSERT_TRUE(SteerTo(10.f, -16.5f));
        Frames(30);
    }

    kestrova_app::AppOptions options;
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    kestrova_app::InputFeed feed{*world};
    bool loaded = false;
};

enum class Ending { HeadlessSigterm, HeadlessSigint, WindowClosed, WindowSigterm, QuitAfter };

std::string NameOf(const testing::TestParamInfo<Ending>& info) {
    switch (info.param) {
    case Ending::HeadlessSigterm: return "HeadlessSigterm";
    case Ending::HeadlessSigint: return "HeadlessSigint";
    case Ending::WindowClosed: return "WindowClosed";
    case Ending::WindowSigterm: return "WindowSigterm";
    case Ending::QuitAfter: return "QuitAfter";
    }
    return "Unknown";
}

bool NeedsWindow(Ending ending) {
    return ending == Ending::WindowClosed || ending == Ending::WindowSigterm || ending == Ending::QuitAfter;
}

// Runs on from where the session is and ends the way `ending` says, a few frames in.
int EndTheRun(YardSession& session, Ending ending) {
    constexpr long long kEndFrame = 3;
    kestrova_app::AppOptions options = session.options;
    options.frames = 100'000; // far beyond the end
    const auto raiseAt = [](int signal) {
        return [signal](long long frame) {
            if (frame == kEndFrame) std::raise(signal);
        };
    };
    switch (ending) {
    case Ending::HeadlessSigterm: return kestrova_app::RunHeadless(*session.world, options, raiseAt(SIGTERM));
    case Ending::HeadlessSigint: return kestrova_app::RunHeadless(*session.world, options, raiseAt(SIGINT));
    default: break;
    }
#ifdef KESTROVA_WINDOWED
    options.headless = false;
    options.frames.reset();
    if (ending == Ending::QuitAfter) {
        options.quitAfterSeconds = session.world->GetTime().unscaledTime + 0.05f;
        return kestrova_app::RunWindowed(*session.world, options);
    }
    if (ending == Ending::WindowSigterm) return kestrova_app::RunWindowed(*session.world, options, raiseAt(SIGTERM));
    return kestrova_app::RunWindowed(*session.world, options, [](long long frame) {
        if (frame != kEndFrame) return;
        SDL_Event quit{};
        quit.type = SDL_QUIT; // what the window manager's close button sends
        SDL_PushEvent(&quit);
    });
#else
    return -1;
#endif
}

// A hidden window kept to the end of the process: closing the last one unloads the GL
// driver, and the leak checker would then count the driver's own leftovers as ours.
bool HasDisplay() {
#ifdef KESTROVA_WINDOWED
    static const auto* const kept = [] {
        render::WindowSettings settings;
        settings.hidden = true;
        std::string error;
        return render::SdlGlWindow::Create(settings, error).release();
    }();
    return kept != nullptr;
#else
    return false;
#endif
}

class SavingOnExit : public testing::TestWithParam<Ending> {};

} // namespace

TEST_P(SavingOnExit, TheNextStartHasTheCarriedItemsAndTheWallet) {
    if (NeedsWindow(GetParam()) && !HasDisplay()) GTEST_SKIP() << "no display for a window";
    TempDataFolder data;
    Progress before;
    {
        YardSession session(data.Path());
        ASSERT_TRUE(session.loaded);
        session.Play();
        if (HasFailure()) return;
        before = session.Now();
        ASSERT_GT(before.wallet, 0);
        ASSERT_GT(before.oreDrop, 0);
        const int frameBefore = session.world->GetTime().frameCount;
        engine::LogCapture quiet;
        EXPECT_EQ(EndTheRun(session, GetParam()), 0);
        EXPECT_LT(session.world->GetTime().frameCount, frameBefore + 1000) << "the run ended early";
        EXPECT_TRUE(session.world->IsPaused());
        EXPECT_EQ(session.Now(), before) << "nothing changed while the run ended";
    }
    YardSession restarted(data.Path());
    ASSERT_TRUE(restarted.loaded);
    EXPECT_EQ(restarted.Now(), before);
}

INSTANTIATE_TEST_SUITE_P(Endings, SavingOnExit,
                         testing::Values(Ending::HeadlessSigterm, Ending::HeadlessSigint, Ending::WindowClosed,
                                         Ending::WindowSigterm, Ending::QuitAfter),
                         NameOf);
