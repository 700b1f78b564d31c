#pragma once
// The mining tool rig's player with a mining backpack (tiers of 2 × 2 slots), the collecting
// sphere (radius 1 standing, 2 moving, around the player's feet), the bar over it with
// background sprites "A" up to a fill of 0.5 and "B" up to 1, and the full sign. The pick-up
// sounds are heard: each of the two pick-up actions has one clip.
//
//   CollectingRig rig(w, 4);                   // capacity 4, collecting switched on
//   MiningResource& piece = rig.PieceAt(ResourceType::Copper, {3.f, 0.15f, 0.f});
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/characters/backpack/MiningBackpack.h"
#include "game/configs/AudioConfig.h"
#include "game/core/pool/PoolingSystem.h"
#include "game/mining/MiningCollectBehaviour.h"
#include "game/mining/MiningProgressBar.h"
#include "game/mining/mines/MinesTypes.h"
#include "tests/game_mining/MiningToolRig.h"

namespace mines_test {

using mining_test::BlockTestWorld;

struct CollectingRig {
    CollectingRig(BlockTestWorld& w, int capacity) : w(w), tool(w) {
        Kestrova::RegisterMinesTypes(engine::TypeRegistry::Global());
        engine::RegisterAudioTypes(engine::TypeRegistry::Global());
        HearPickUps();
        engine::GameObject& body = tool.player->GetGameObject();

        engine::GameObject& bagObject = mining_test::MiningToolRig::Child(body, "MiningBackpack", {0.f, 1.f, -0.4f});
        bag = &bagObject.AddComponent<Kestrova::MiningBackpack>();
        GridPreferences grid;
        grid.center = &bagObject.GetTransform();
        grid.xRowSize = 2;
        grid.zRowSize = 2;
        grid.cellSize = {0.3f, 0.3f, 0.3f};
        bag->SetGridPreferences(grid);

        engine::GameObject& sphereObject = mining_test::MiningToolRig::Child(body, "Collector", {0.f, 0.f, 0.f});
        sphere = &sphereObject.AddComponent<engine::SphereCollider>();
        sphere->SetIsTrigger(true);
        sphere->SetRadius(1.f);
        collector = &sphereObject.AddComponent<Kestrova::MiningCollectBehaviour>();
        collector->SetSphere(*sphere, 1.f, 2.f);

        engine::GameObject& barObject = mining_test::MiningToolRig::Child(body, "Bar", {0.f, 2.f, 0.f});
        bar = &barObject.AddComponent<Kestrova::MiningProgressBar>();
        text = &mining_test::MiningToolRig::Child(barObject, "Text", {}).AddComponent<engine::Text>();
        fill = &mining_test::MiningToolRig::Child(barObject, "Fill", {}).AddComponent<engine::Image>();
        background = &mining_test::MiningToolRig::Child(barObject, "Back", {}).AddComponent<engine::Image>();
        bar->SetParts(*text, *fill, *background);
        bar->BackgroundSpritesByProgress().Add("A", 0.5f);
        bar->BackgroundSpritesByProgress().Add("B", 1.f);
        sign = &mining_test::MiningToolRig::Child(body, "FullSign", {0.f, 2.4f, 0.f});

        bag->Setup();
        collector->Setup(*tool.player, *bag, bar, sign);
        bag->SetCapacity(capacity);
        collector->Activate();
    }

    // A piece lying still and collectable at `at`, recorded like one that came to rest.
    Kestrova::MiningResource& PieceAt(Kestrova::ResourceType type, engine::Vec3 at, int key) {
        auto* piece = dynamic_cast<Kestrova::MiningResource*>(w.Take(type, Kestrova::ResourceGradeType::Ore));
        piece->GetTransform().SetParent(w.levelParent, true);
        piece->GetTransform().SetPosition(at);
        piece->RestoreMining(key);
        w.playerDB->minedResourcesData.Add(key, {type, at});
        return *piece;
    }

    // Moves the player so that what lies around `at` enters the sphere at the next step.
    void StandAt(engine::Vec3 at) {
        tool.player->GetTransform().SetPosition(at);
        w.Frames(2);
    }

    std::vector<float> PlayingPitches() const {
        std::vector<float> pitches;
        for (auto* source : w.world.GetScene().FindObjectsOfType<engine::AudioSource>())
            if (source->IsPlaying()) pitches.push_back(source->Pitch());
        return pitches;
    }

    BlockTestWorld& w;
    mining_test::MiningToolRig tool;
    Kestrova::MiningBackpack* bag = nullptr;
    engine::SphereCollider* sphere = nullptr;
    Kestrova::MiningCollectBehaviour* collector = nullptr;
    Kestrova::MiningProgressBar* bar = nullptr;
    engine::Text* text = nullptr;
    engine::Image* fill = nullptr;
    engine::Image* background = nullptr;
    engine::GameObject* sign = nullptr;

private:
    void HearPickUps() {
        auto& audio = *w.feedback->audioConfig;
        audio.AudioSourceItemPrefab = std::make_shared<engine::Template>(engine::Json::parse(
            R"({"name":"AudioItem","components":[{"type":"AudioSource"},{"type":"AudioSourceItem","fields":{"audioSource":"AudioItem#AudioSource"}}]})"));
        for (Kestrova::ActionType action : {Kestrova::ActionType::MiningResourcePickUp, Kestrova::ActionType::GemPickUp}) {
            Kestrova::AudioData data;
            data.audioClips.push_back(std::make_shared<engine::AudioClip>("pop", std::vector<float>(4410, 0.1f)));
            data.volume = 1.f;
            data.minPitch = 0.5f;
            data.maxPitch = 0.6f;
            audio.ClipsMap.Add(action, data);
        }
        w.playerDB->isAudioEnable = true;
        w.mediator->Get<Kestrova::PoolingSystem>()->ClearPool("Audio"); // made silent by the world's own set-up
        w.feedback->Setup();
    }
};

} // namespace mines_test
