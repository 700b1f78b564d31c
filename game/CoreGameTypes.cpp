/*
 * Enters the core components and configuration assets in the caller's registry, pairing each class
 * with the string that content uses for it. One class, an animator state behaviour, goes to a
 * separate global registry instead. No start-up step is set here: the core steps are built in
 * Level.cpp when the default sequence is first asked for.
 */
#include "game/CoreGameTypes.h"

#include "engine/anim/StateBehaviour.h"
#include "engine/core/TypeRegistry.h"
#include "game/Level.h"
#include "game/configs/AudioConfig.h"
#include "game/configs/BlockStageConfig.h"
#include "game/configs/CameraFocusConfig.h"
#include "game/configs/CustomersSpawningConfig.h"
#include "game/configs/GrinderConfig.h"
#include "game/configs/MinesConfig.h"
#include "game/configs/OrdersConfig.h"
#include "game/configs/ResourcesConfig.h"
#include "game/configs/ResourcesInteractionConfig.h"
#include "game/configs/ResourcesPriceConfig.h"
#include "game/configs/ScreensConfig.h"
#include "game/configs/ServiceAnimationConfig.h"
#include "game/configs/ShopLevelConfig.h"
#include "game/configs/UpgradeConfig.h"
#include "game/configs/VfxsConfig.h"
#include "game/configs/VibrationsConfig.h"
#include "game/configs/WorkerUpgradeConfig.h"
#include "game/core/ConfigsDB.h"
#include "game/core/Mediator.h"
#include "game/core/pool/PoolingSystem.h"
#include "game/localdb/LocalDB.h"
#include "game/managers/AnalyticsManager.h"
#include "game/managers/AudioSourceItem.h"
#include "game/managers/FeedbackManager.h"
#include "game/managers/Vfx.h"
#include "game/managers/VfxsManager.h"
#include "game/tools/FPSCounter.h"
#include "game/tools/RandomizerAnimatorBehaviour.h"

namespace Kestrova {

// The strings are independent of the C++ names. If a class is renamed or moved to another
// namespace, keep its string, or content that uses the old name no longer matches.
void RegisterCoreGameTypes(engine::TypeRegistry& registry) {
    registry.RegisterComponent<Mediator>("Mediator");
    registry.RegisterComponent<ConfigsDB>("ConfigsDB");
    registry.RegisterComponent<Level>("Level");
    registry.RegisterComponent<LocalDB>("LocalDB");
    registry.RegisterComponent<PoolingSystem>("PoolingSystem");
    registry.RegisterComponent<AnalyticsManager>("AnalyticsManager");
    registry.RegisterComponent<FeedbackManager>("FeedbackManager");
    registry.RegisterComponent<AudioSourceItem>("AudioSourceItem");
    registry.RegisterComponent<VfxsManager>("VfxsManager");
    registry.RegisterComponent<Vfx>("Vfx");
    registry.RegisterComponent<FPSCounter>("FPSCounter");
    // This entry ignores the registry argument: the behaviour is registered with the one global
    // StateBehaviourRegistry, so calling this function with a second registry reaches the same
    // global object again. The name is given without the Venkarro namespace.
    engine::StateBehaviourRegistry::Global().Register<Venkarro::RandomizerAnimatorBehaviour>("RandomizerAnimatorBehaviour");

    // From here on the entries are assets, which hold configuration data, where the ones above are
    // components. A new configuration class belongs in this group and also needs its header
    // included above.
    registry.RegisterAsset<AudioConfig>("AudioConfig");
    registry.RegisterAsset<VibrationsConfig>("VibrationsConfig");
    registry.RegisterAsset<VfxsConfig>("VfxsConfig");
    registry.RegisterAsset<ScreensConfig>("ScreensConfig");
    registry.RegisterAsset<CameraFocusConfig>("CameraFocusConfig");
    registry.RegisterAsset<ResourcesInteractionConfig>("ResourcesInteractionConfig");
    registry.RegisterAsset<ResourcesConfig>("ResourcesConfig");
    registry.RegisterAsset<ResourcesPriceConfig>("ResourcesPriceConfig");
    registry.RegisterAsset<OrdersConfig>("OrdersConfig");
    registry.RegisterAsset<CustomersSpawningConfig>("CustomersSpawningConfig");
    registry.RegisterAsset<ShopLevelConfig>("ShopLevelConfig");
    registry.RegisterAsset<ServiceAnimationConfig>("ServiceAnimationConfig");
    registry.RegisterAsset<BlockStageConfig>("BlockStageConfig");
    registry.RegisterAsset<GrinderConfig>("GrinderConfig");
    registry.RegisterAsset<MinesConfig>("MinesConfig");
    registry.RegisterAsset<UpgradeConfig>("UpgradeConfig");
    registry.RegisterAsset<WorkerUpgradeConfig>("WorkerUpgradeConfig");
}

} // namespace Kestrova
