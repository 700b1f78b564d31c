/*
 * Makes a world ready to run: types are registered, folders set, random numbers seeded and
 * analytics activated before the scene is loaded last. A missing content folder or a scene that
 * cannot be loaded ends the set-up with a message for the caller, while a data folder that cannot
 * be written is only logged.
 */
#include "app/Bootstrap.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/SceneFile.h"
#include "engine/core/TypeRegistry.h"
#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/camera/CameraTypes.h"
#include "engine/haptics/HapticsTypes.h"
#include "engine/input/InputTypes.h"
#include "engine/nav/NavTypes.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/ui/UiTypes.h"
#include "engine/visual/VisualTypes.h"
#include "game/GameTypes.h"
#include "game/services/AnalyticsActivator.h"

namespace kestrova_app {

// The types go into the one global registry, not into a world, so this needs no world and can run
// before one is set up.
void RegisterAllTypes() {
    engine::TypeRegistry& registry = engine::TypeRegistry::Global();
    engine::RegisterAnimTypes(registry);
    engine::RegisterAudioTypes(registry);
    engine::RegisterCameraTypes(registry);
    engine::RegisterHapticsTypes(registry);
    engine::RegisterInputTypes(registry);
    engine::RegisterNavTypes(registry);
    engine::RegisterPhysicsTypes(registry);
    engine::RegisterUiTypes(registry);
    engine::RegisterVisualTypes(registry);
    Kestrova::RegisterGameTypes(registry);
}

bool SetUpWorld(engine::World& world, const AppOptions& options, std::string& error) {
    RegisterAllTypes();
    std::error_code ec;
    // Checked before the world is given any setting. A folder that cannot be examined also counts
    // as missing, because the error_code overload then returns false.
    if (!std::filesystem::is_directory(options.contentDir, ec)) {
        error = "content folder " + options.contentDir.string() + " does not exist";
        return false;
    }
    world.Assets().SetRoot(options.contentDir);
    // Must come before the write check below, which reads the folder back from the world.
    world.SetDataFolder(options.dataDir ? *options.dataDir : engine::DefaultDataFolder());
    if (std::string problem; !engine::Files::CheckWritableFolder(world.DataFolder(), problem))
        engine::Log::Error("The data folder {} cannot be written ({}): the game plays on, but keeps no progress, preferences "
                           "or analytics from this run",
                           world.DataFolder().string(), problem);
    // Seeded ahead of the load, so numbers drawn from this generator while the scene loads follow
    // the seed too.
    world.GetRandom().SetSeed(options.seed);
    AnalyticsActivator::Activate(world); // once per start, before the first scene loads
    const auto result = engine::LoadScene(world, options.scene);
    // Only a scene that did not load at all is a failure; one that loaded with errors gets a
    // warning and the run goes on.
    if (!result.loaded) {
        error = "cannot load scene " + options.scene + " from " + options.contentDir.string();
        return false;
    }
    if (result.errors > 0) engine::Log::Warning("Scene {} loaded with {} problem(s); see the errors above", options.scene, result.errors);
    return true;
}

} // namespace kestrova_app
