#include <string_view>

#include "FuzzTargets.h"
#include "ScratchFolder.h"
#include "app/Bootstrap.h"
#include "engine/core/SceneFile.h"
#include "engine/core/World.h"

namespace fs = std::filesystem;

namespace kestrova_fuzz {
namespace {

constexpr std::string_view kInputPath = "fuzz/Input.json";
constexpr int kFrames = 3;

// A copy of the bundled content with a folder for the input beside it, so that an input may
// name the bundled templates and configurations, and an empty data folder.
class FuzzContentFolders {
public:
    FuzzContentFolders() : scratch_("content") {
        fs::copy(fs::path(KESTROVA_SOURCE_DIR) / "content", Content(), fs::copy_options::recursive);
        fs::create_directories(Content() / fs::path(kInputPath).parent_path());
        fs::create_directories(Data());
        kestrova_app::RegisterAllTypes();
    }
    fs::path Content() const { return scratch_.Path() / "content"; }
    fs::path Data() const { return scratch_.Path() / "data"; }
    fs::path Input() const { return Content() / kInputPath; }

private:
    ScratchFolder scratch_;
};

// A JSON object with a "type" is an asset; everything else is offered as a scene.
bool LooksLikeAsset(engine::World& world) {
    const auto json = world.Assets().ReadJson(kInputPath);
    return json && json->is_object() && json->contains("type");
}

void LoadInput(engine::World& world) {
    if (!LooksLikeAsset(world)) {
        engine::LoadScene(world, kInputPath);
        return;
    }
    const auto prefab = world.Assets().LoadTemplate(kInputPath);
    if (!prefab) return;
    // Twice, as pools do: two copies must live side by side and be torn down in any order.
    world.GetScene().Instantiate(*prefab, nullptr);
    world.GetScene().Instantiate(*prefab, nullptr);
}

} // namespace

int FuzzContent(const std::uint8_t* data, std::size_t size) {
    static const FuzzContentFolders folders;
    WriteBytes(folders.Input(), data, size);
    ClearFolder(folders.Data());
    engine::World world;
    world.Assets().SetRoot(folders.Content());
    world.SetDataFolder(folders.Data());
    world.GetRandom().SetSeed(1);
    LoadInput(world);
    for (int frame = 0; frame < kFrames; ++frame) world.Tick(1.0f / 60.0f);
    return 0;
}

} // namespace kestrova_fuzz
