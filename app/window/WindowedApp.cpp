/*
 * Opens the window and drives the game frame by frame until something asks it to quit. RunWindowed
 * creates the window and a WindowedRun on it, reads the script and hands over to Run, whose loop
 * polls events, checks for a stop signal, then updates, draws and presents a frame. Leaving the
 * loop pauses the world, which makes it save, before the requested files are written. The result
 * is an exit code: 0 for success, 1 for a window or run failure, 2 for an unreadable script.
 */
#include "app/window/WindowedApp.h"

#include <cstdio>
#include <fmt/format.h>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app/DisplayCheck.h"
#include "app/FrameClock.h"
#include "app/FramePacer.h"
#include "app/InputFeed.h"
#include "app/OutputFile.h"
#include "app/ScriptedInput.h"
#include "app/StartupStages.h"
#include "app/StopSignals.h"
#include "app/window/AudioOutput.h"
#include "app/window/HapticOutput.h"
#include "app/window/SdlInput.h"
#include "engine/audio/AudioSystem.h"
#include "engine/camera/CameraSystem.h"
#include "engine/haptics/Haptics.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "render/FontAtlas.h"
#include "render/ImGuiLayer.h"
#include "render/RenderTarget.h"
#include "render/Renderer.h"
#include "render/SceneCollector.h"
#include "render/SdlGlWindow.h"
#include "render/UiDrawer.h"
#include "render/WindowEvents.h"

namespace kestrova_app {
namespace {

// Holds what one windowed run needs: the constructor hooks sound and haptics into the world and
// the destructor takes them out again. The world, options, callback and window are kept by
// reference and must outlive it.
class WindowedRun {
public:
    WindowedRun(engine::World& world, const AppOptions& options, render::SdlGlWindow& window, const AfterFrame& afterFrame)
        : world_(world),
          options_(options),
          afterFrame_(afterFrame),
          window_(window),
          fonts_(render::FontSettings{}, window.PixelsPerScreenUnit()),
          ui_(window.Window(), window.Context(), fonts_),
          input_(world.GetOrAddSystem<engine::InputSystem>().State()),
          feed_(world),
          sound_(world.GetOrAddSystem<engine::AudioSystem>()),
          audio_(engine::Mixer::kSampleRate, [&mixer = sound_.GetMixer()](float* out, int frames) { mixer.Mix(out, frames); }),
          pacer_(clock_, [&window](int interval) { return window.SetSwapInterval(interval); }),
          screenshots_(options.screenshots) {
        renderer_.SetFont(&fonts_);
        // With a device its clock drives the mixer; without one the world mixes headless.
        sound_.SetDeviceDriven(audio_.HasDevice());
        world_.GetOrAddSystem<engine::Haptics>().SetBackend(std::make_unique<RumbleBackend>(haptics_));
    }

    ~WindowedRun() {
        // Closed first, so the audio thread no longer calls into the mixer when the world takes
        // mixing back. The haptics backend refers to haptics_, which is destroyed right after this
        // body, so it has to go here too.
        audio_.Close();
        sound_.SetDeviceDriven(false);
        world_.GetOrAddSystem<engine::Haptics>().SetBackend(nullptr);
    }

    // False with a message when the scripted input cannot be read.
    bool LoadScript(std::string& error) {
        if (!options_.inputFile) return true;
        script_ = ScriptedInput::Load(*options_.inputFile, error);
        return script_.has_value();
    }

    int Run() {
        long long frame = 0;
        while (!quit_) {
            PollEvents();
            if (stop_.Received()) {
                ReportStopSignal(stop_.Received(), frame);
                quit_ = true;
            }
            if (quit_) break;
            if (paused_) {
                // With a null event SDL leaves what arrives in the queue for PollEvents; the 100
                // ms limit lets the loop notice a stop signal as well.
                SDL_WaitEventTimeout(nullptr, 100); // nothing to draw while minimised
                continue;
            }
            Frame();
            if (afterFrame_) afterFrame_(frame);
            ++frame;
            if (options_.quitAfterSeconds && world_.GetTime().unscaledTime >= *options_.quitAfterSeconds) quit_ = true;
        }
        SetPaused(true); // saves, as going to the background does
        if (!WriteFrameTimes() || !WriteRequestedStateDump(world_, options_)) failed_ = true;
        return failed_ ? 1 : 0;
    }

private:
    void PollEvents() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            haptics_.Handle(event);
            input_.Handle(event, window_.PixelsPerScreenUnit(), window_.DrawableSize());
            switch (render::LifecycleOf(event)) {
            case render::AppLifecycle::Quit: quit_ = true; break;
            case render::AppLifecycle::Pause: SetPaused(true); break;
            case render::AppLifecycle::Resume: SetPaused(false); break;
            case render::AppLifecycle::None: break;
            }
        }
    }

    // Repeated requests are dropped, so the pause at the end of Run does nothing more if the game
    // was already paused. Resetting the pacer keeps the time spent paused out of the next frame's
    // step.
    void SetPaused(bool paused) {
        if (paused == paused_) return;
        paused_ = paused;
        world_.SetPaused(paused);
        audio_.SetPaused(paused);
        pacer_.Reset();
    }

    // The order matters: screen size and scripted input go in before the tick, the scene is drawn
    // from the ticked world, the interface goes over it, and the swap comes last.
    void Frame() {
        const float dt = pacer_.NextFrame();
        // A step of 0 means there was no earlier frame to measure from, so it isn't recorded.
        if (options_.frameTimesFile && dt > 0.f) frameTimes_.push_back(dt);
        const glm::ivec2 drawable = window_.DrawableSize();
        const glm::vec2 screen(drawable);
        world_.GetOrAddSystem<engine::InputSystem>().State().SetScreenSize(screen);
        engine::CameraSystem::Of(world_).SetScreenSize(screen);
        // Script times are matched against `time`, whereas screenshots and the quit limit use
        // `unscaledTime`. An event at 0.5 waits through a frame at 0.49 and is applied at 0.51,
        // before that frame's tick.
        if (script_)
            for (const ScriptedEvent& event : script_->TakeDue(world_.GetTime().time)) feed_.Apply(event);

        world_.Tick(dt);
        feed_.EndFrame();
        if (!firstFramePresented_) LogStartupStage("first frame updated");

        const render::Camera camera = render::SceneCamera(world_, screen);
        render::CollectScene(world_, camera, drawList_);
        render::RenderTarget::BindDefault();
        renderer_.Render(drawList_, camera, drawable);
        ui_.BeginFrame(drawable);
        render::DrawUi(ui_.DrawList(), world_, screen, fonts_);
        ui_.EndFrame();
        if (!firstFramePresented_) LogStartupStage("first frame drawn");
        // Read before the swap, as the back buffer's contents are undefined after it.
        TakeDueScreenshots(drawable);
        pacer_.Pace(world_.GetTime());
        window_.Swap();
        if (!firstFramePresented_) {
            firstFramePresented_ = true;
            // What start-up measurements wait for (shown with --verbose).
            LogStartupStage("first frame presented");
        }
    }

    void TakeDueScreenshots(glm::ivec2 drawable) {
        const float now = world_.GetTime().unscaledTime;
        for (auto it = screenshots_.begin(); it != screenshots_.end();) {
            // A request for 2.0 s waits at 1.99 and is taken at 2.01; requests that fall due
            // together get the same picture.
            if (it->atSeconds > now) {
                ++it;
                continue;
            }
            std::string error;
            if (!CheckOutputFile(it->file, error) ||
                !render::WritePng(it->file.string(), render::ReadFramebuffer(drawable), error)) {
                std::fprintf(stderr, "kestrova: %s\n", error.c_str());
                failed_ = true;
            }
            // Dropped whether or not writing worked, so a failure is reported once and not tried
            // again each frame.
            it = screenshots_.erase(it);
        }
    }

    // One line a frame: the seconds from the start of the frame before.
    bool WriteFrameTimes() {
        if (!options_.frameTimesFile) return true;
        std::string text;
        for (const float seconds : frameTimes_) text += fmt::format("{:.6f}\n", seconds);
        std::string error;
        if (WriteOutputFile(*options_.frameTimesFile, text, error)) return true;
        std::fprintf(stderr, "kestrova: %s\n", error.c_str());
        return false;
    }

    // Members are built in the order declared here, whatever the constructor's list says: fonts_
    // has to come before ui_, sound_ before audio_ and clock_ before pacer_, because the first of
    // each pair is used to build the second.
    engine::World& world_;
    const AppOptions& options_;
    const AfterFrame& afterFrame_;
    const StopSignals stop_;
    render::SdlGlWindow& window_;
    render::FontAtlas fonts_;
    render::Renderer renderer_;
    render::ImGuiLayer ui_;
    render::DrawList drawList_;
    SdlInput input_;
    InputFeed feed_;
    std::optional<ScriptedInput> script_;
    engine::AudioSystem& sound_;
    AudioOutput audio_;
    HapticOutput haptics_;
    SteadyFrameClock clock_;
    FramePacer pacer_;
    std::vector<float> frameTimes_;
    std::vector<ScreenshotRequest> screenshots_;
    bool quit_ = false;
    bool paused_ = false;
    bool failed_ = false;
    bool firstFramePresented_ = false;
};

} // namespace

// Starts SDL's video just to learn which driver it picks, then stops it again. A failed start also
// goes through NoDisplayProblem, and main takes an empty result as leave to go on.
std::string FindNoDisplayProblem() {
    const DisplaySettings settings = DisplaySettingsFromEnvironment();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return NoDisplayProblem(settings, "");
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string problem = NoDisplayProblem(settings, driver ? driver : "");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return problem;
}

int RunWindowed(engine::World& world, const AppOptions& options, const AfterFrame& afterFrame) {
    // SIGTERM and SIGINT go to the run's own handler (StopSignals), not SDL's.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    render::WindowSettings settings;
    settings.width = options.windowWidth;
    settings.height = options.windowHeight;
    std::string error;
    const auto window = render::SdlGlWindow::Create(settings, error);
    if (!window) {
        std::fprintf(stderr, "kestrova: cannot open a window (%s); run with --headless\n", error.c_str());
        return 1;
    }
    LogStartupStage("window open");
    try {
        // Lives in a scope inside the window's, so the run and its drawing objects are destroyed
        // before the window, also when an exception leaves the block.
        WindowedRun run(world, options, *window, afterFrame);
        LogStartupStage("renderer, interface and sound ready");
        if (!run.LoadScript(error)) {
            std::fprintf(stderr, "kestrova: %s\n", error.c_str());
            return 2;
        }
        return run.Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kestrova: %s\n", e.what());
        return 1;
    }
}

} // namespace kestrova_app
