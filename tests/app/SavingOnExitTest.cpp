// However a run of the bundled game ends (the window closed, --quit-after, SIGTERM or
// SIGINT, with a window or without), it ends with the application pause, so the next start
// finds what the player carried and collected.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "app/Bootstrap.h"
#include "app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/Mediator.h"
#include "game/mining/shop/SalesDepartment.h"
#include "game/mining/shop/TradingZone.h"
#include "game/mining/shop/Truck.h"
#include "game/productions/MoneyResourcesZone.h"
#include "game/productions/ResourcesZone.h"
#include "tests/game_core/TempDataFolder.h"
#include "tests/game_support/BundledGame.h"
#ifdef KESTROVA_WINDOWED
#include <SDL.h>

#include "app/window/WindowedApp.h"
#include "render/SdlGlWindow.h"
#endif

namespace {

struct Progress {
    int wallet = 0;
    int grinderOre = 0;
    int tradingZone = 0;
    bool operator==(const Progress&) const = default;
};

void PrintTo(const Progress& p, std::ostream* out) {
    *out << "wallet " << p.wallet << ", grinder's ore " << p.grinderOre << ", trading zone " << p.tradingZone;
}

constexpr int kSeededCoins = 30;
constexpr int kSeededOre = 6;

// The bundled yard with the ore department's truck held back, so what is put into its
// trading zone stays there.
class YardSession : public BundledGame {
public:
    explicit YardSession(const std::filesystem::path& dataDir) : BundledGame(dataDir) {
        if (!loaded) return;
        Department().SwitchTruckActivity(false);
        OpenGrinderShopPart();
    }

    // The truck's coins waiting in the ore department's money zone, cleaned ore at the grinder.
    static void PrepareSave(const std::filesystem::path& dataDir) {
        PrepareRecord(dataDir, [](BundledGame& game, Kestrova::PlayerDB& record) {
            auto& department = game.Part<Kestrova::SalesDepartment>(kDepartment);
            SeedZone(record, department.MoneyZone()->Id(), kSeededCoins, Kestrova::ResourceType::Money);
            SeedZone(record, game.GrinderOreOutput().Id(), kSeededOre, Kestrova::ResourceType::Copper);
        });
    }

    Kestrova::SalesDepartment& Department() { return Part<Kestrova::SalesDepartment>(kDepartment); }
    Progress Now() {
        return {Wallet(), GrinderOreOutput().GetResourcesAmount(), Department().TradingZone()->GetResourcesAmount()};
    }

    // Collects the coins, carries ore from the grinder's output into the trading zone and
    // steps off it, clear of every purchase marking (a purchase would save by itself).
    void Play() {
        auto& coins = *Department().MoneyZone();
        ASSERT_TRUE(WalkTo(coins.GetTransform().Position(), 900));
        ASSERT_TRUE(FramesUntil([&] { return Wallet() == kSeededCoins; }, 1200)) << Wallet() << " of " << kSeededCoins;

        Kestrova::ResourcesZone& ore = GrinderOreOutput();
        ASSERT_TRUE(WalkTo(ore.GetTransform().Position(), 900));
        ASSERT_TRUE(FramesUntil([&] { return ore.GetResourcesAmount() < kSeededOre; }, 600));
        Frames(120); // the hands fill
        const int carried = kSeededOre - ore.GetResourcesAmount();
        Kestrova::ResourcesZone& trading = *Department().TradingZone();
        ASSERT_TRUE(WalkTo(trading.GetTransform().Position(), 900));
        ASSERT_TRUE(FramesUntil([&] { return trading.GetResourcesAmount() == carried; }, 900));
        ASSERT_TRUE(WalkTo(trading.GetTransform().Position() + engine::Vec3(4.f, 0.f, 0.f)));
        Frames(30);
    }

private:
    static constexpr const char* kDepartment = "Shop/Departments/OreDepartment";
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

// The prepared save, started and played; nothing when that failed (the failure is reported).
std::unique_ptr<YardSession> StartAndPlay(const std::filesystem::path& dataDir) {
    YardSession::PrepareSave(dataDir);
    auto session = std::make_unique<YardSession>(dataDir);
    EXPECT_TRUE(session->loaded);
    if (!session->loaded) return nullptr;
    session->Play();
    if (testing::Test::HasFailure()) return nullptr;
    return session;
}

class SavingOnExit : public testing::TestWithParam<Ending> {};

} // namespace

TEST_P(SavingOnExit, TheNextStartHasTheCarriedItemsAndTheWallet) {
    if (NeedsWindow(GetParam()) && !HasDisplay()) GTEST_SKIP() << "no display for a window";
    TempDataFolder data;
    Progress before;
    {
        const auto played = StartAndPlay(data.Path());
        if (!played) return;
        YardSession& session = *played;
        before = session.Now();
        ASSERT_GT(before.wallet, 0);
        ASSERT_GT(before.tradingZone, 0);
        const int frameBefore = session.world->GetTime().frameCount;
        engine::LogCapture quiet;
        EXPECT_EQ(EndTheRun(session, GetParam()), 0);
        if (NeedsWindow(GetParam())) { // what the start-up measurement waits for
            EXPECT_TRUE(quiet.Contains(engine::LogLevel::Info, "start-up: first frame presented after"));
        }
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

// A scripted trip to the background saves as the real one does, and the run goes on.
TEST(SavingOnExit, AScriptedTripToTheBackgroundSavesAndPlayGoesOn) {
    TempDataFolder data;
    Progress before;
    {
        const auto played = StartAndPlay(data.Path());
        if (!played) return;
        YardSession& session = *played;
        const std::filesystem::path script = data.Path() / "background.input";
        std::ofstream(script) << "{\"t\": " << session.world->GetTime().time + 0.05f << ", \"background\": true}\n";
        kestrova_app::AppOptions options = session.options;
        options.inputFile = script;
        options.frames = 10;
        EXPECT_EQ(kestrova_app::RunHeadless(*session.world, options), 0);
        EXPECT_FALSE(session.world->IsPaused());
        before = session.Now();
        ASSERT_GT(before.tradingZone, 0);
    }
    YardSession restarted(data.Path());
    ASSERT_TRUE(restarted.loaded);
    EXPECT_EQ(restarted.Now(), before);
}
