/*
 * Loads the systems template into a test world by itself and checks it in two passes. The first
 * pass looks at what exists after loading: the registered services, the named pools and the
 * frame-rate label. The second pass plays one feedback sound and one effect, then expects both to
 * be resting in their pools again. The engine types are registered before the scene is loaded, and
 * everything after loading is reached through the global Mediator instance.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/AudioTypes.h"
#include "engine/core/Log.h"
#include "engine/core/SceneFile.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "engine/visual/VisualTypes.h"
#include "game/Level.h"
#include "game/core/ConfigsDB.h"
#include "game/core/pool/PoolingSystem.h"
#include "game/localdb/LocalDB.h"
#include "game/managers/AnalyticsManager.h"
#include "game/managers/FeedbackManager.h"
#include "game/managers/VfxsManager.h"
#include "GameTestWorld.h"

using namespace Kestrova;

// The bundled systems template on its own: every service registers, the level's core steps
// run, and the feedback and effect pools exist, with nothing logged as an error.
TEST(SystemsTemplate, BuildsTheServicesAndRunsTheCoreSteps) {
    engine::RegisterAudioTypes(engine::TypeRegistry::Global());
    engine::RegisterVisualTypes(engine::TypeRegistry::Global());
    engine::RegisterUiTypes(engine::TypeRegistry::Global());
    GameTestWorld t;
    t.world.GetScene().Destroy(t.mediator->GetGameObject()); // the template brings its own
    t.Frames(1);
    t.world.Assets().SetRoot(std::filesystem::path(KESTROVA_SOURCE_DIR) / "content");
    // The capture starts before the scene loads, so both error counts below cover loading as well
    // as the frames that follow.
    engine::LogCapture log;
    const auto scene = engine::Json::parse(R"({"objects":[{"name":"Systems","template":"templates/systems/Systems.json"}]})");
    ASSERT_TRUE(engine::LoadSceneJson(t.world, scene, "systems-only").loaded);
    t.Frames(2);

    Mediator* mediator = Mediator::Instance();
    // An assertion that ends the test is needed here, since the pointer is dereferenced from the
    // next line on.
    ASSERT_NE(mediator, nullptr);
    for (const bool registered : {mediator->Get<Level>() != nullptr, mediator->Get<ConfigsDB>() != nullptr, mediator->Get<LocalDB>() != nullptr,
                                  mediator->Get<PoolingSystem>() != nullptr, mediator->Get<FeedbackManager>() != nullptr,
                                  mediator->Get<VfxsManager>() != nullptr, mediator->Get<AnalyticsManager>() != nullptr,
                                  mediator->Get<PlayerDB>() != nullptr})
        EXPECT_TRUE(registered);
    EXPECT_TRUE(mediator->Get<LocalDB>()->IsInitialize());
    PoolingSystem* pooling = mediator->Get<PoolingSystem>();
    for (const char* pool : {"Audio", "Mining", "Grinder", "BlockDestroy", "Payment", "MiningHard", "StaffPurchase"}) EXPECT_TRUE(pooling->HasPool(pool)) << pool;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    const engine::GameObject* fps = t.world.GetScene().Find("Systems/DebugCanvas/FPSBack/FPSCounter");
    ASSERT_NE(fps, nullptr);
    // Searching backwards from position 0 can only match at the start, so the result is 0 for a
    // text such as "FPS: 60" and npos for one that lacks the prefix. The number itself is left
    // open.
    EXPECT_EQ(fps->GetComponent<engine::Text>()->text.rfind("FPS: ", 0), 0u) << "the frame-rate label is on screen";

    mediator->Get<FeedbackManager>()->Action(ActionType::EntityPurchase, -1.0f);
    mediator->Get<VfxsManager>()->ShowVfx(VfxType::StaffPurchase, {});
    // The 60 frames give the sound and the effect time to finish. A resting count of 1 then means
    // that each pool holds its one object again.
    t.Frames(60);
    EXPECT_EQ(pooling->RestingCount("Audio"), 1);
    EXPECT_EQ(pooling->RestingCount("StaffPurchase"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}
