/*
 * Runs the feedback and effects managers inside a GameTestWorld and checks what reaches the audio,
 * haptics and pooling systems. Each scene struct registers the engine types it needs, adds a pool
 * and a manager with a small configuration, and steps one frame before the manager's Setup.
 * FeedbackScene leaves Setup to the test, so that the player's switches can be chosen first, while
 * EffectsScene calls it in its constructor. Sounds and effects are counted by pool name, and the
 * tests advance time with Frames at 0.02 s a step, so the end of a clip or an effect can be worked
 * out in frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/haptics/Haptics.h"
#include "engine/visual/ParticleEffect.h"
#include "engine/visual/VisualTypes.h"
#include "game/core/pool/PoolingSystem.h"
#include "game/localdb/PlayerDB.h"
#include "game/managers/FeedbackManager.h"
#include "game/managers/Vfx.h"
#include "game/managers/VfxsManager.h"
#include "GameTestWorld.h"

using namespace Kestrova;

namespace {

std::shared_ptr<engine::Template> MakeTemplate(const char* json) {
    return std::make_shared<engine::Template>(engine::Json::parse(json));
}

// The services of feedback on a published record; the clip of SendResource lasts 0.1 s.
struct FeedbackScene {
    // Declared first, so it is destroyed last; pooling and feedback below are plain pointers to
    // components in its scene.
    GameTestWorld t;
    std::shared_ptr<PlayerDB> player = std::make_shared<PlayerDB>();
    PoolingSystem* pooling = nullptr;
    FeedbackManager* feedback = nullptr;

    FeedbackScene() {
        // GameTestWorld registers only the core game types, so the audio types named in the prefab
        // below must be added here.
        engine::RegisterAudioTypes(engine::TypeRegistry::Global());
        pooling = &t.Add<PoolingSystem>("PoolingSystem");
        feedback = &t.Add<FeedbackManager>("FeedbackManager");
        feedback->audioConfig = std::make_shared<AudioConfig>();
        // The audioSource field refers to its component by object name and type, so renaming the
        // object means changing both places in the text.
        feedback->audioConfig->AudioSourceItemPrefab = MakeTemplate(
            R"({"name":"AudioItem","components":[{"type":"AudioSource"},{"type":"AudioSourceItem","fields":{"audioSource":"AudioItem#AudioSource"}}]})");
        AudioData data;
        // 4410 samples for 0.1 s means 44100 samples a second.
        data.audioClips.push_back(std::make_shared<engine::AudioClip>("tone", std::vector<float>(4410, 0.1f)));
        data.volume = 0.5f;
        // The range leaves out 1.0 and the 1.5 used below, so a pitch inside it can be told from
        // an unchanged or a given one.
        data.minPitch = 0.8f;
        data.maxPitch = 0.9f;
        feedback->audioConfig->ClipsMap.Add(ActionType::SendResource, data);
        feedback->vibrationsConfig = std::make_shared<VibrationsConfig>();
        feedback->vibrationsConfig->VibrationsMap.Add(ActionType::SendResource, "Light");
        t.Frames(1);
    }
    void Setup() {
        // The record must be in the mediator before the manager's Setup, as the scene hands it
        // over in no other way. Switches set on the player before this call decide the starting
        // state.
        t.mediator->Add<PlayerDB>(player);
        feedback->Setup();
    }
    // The name must match the pool the manager takes its players from.
    int SoundsTaken() const { return pooling->MadeCount("Audio"); }
    std::size_t Vibrations() { return t.world.GetOrAddSystem<engine::Haptics>().Requests().size(); }
    float ListenerVolume() { return t.world.GetOrAddSystem<engine::AudioSystem>().ListenerVolume(); }
    // Returns the first source still playing, or null when there is none. That is enough for a
    // test that starts a single sound; with several it would not tell them apart.
    engine::AudioSource* PlayingSource() {
        for (auto* source : pooling->GetComponentsInChildren<engine::AudioSource>())
            if (source->IsPlaying()) return source;
        return nullptr;
    }
};

} // namespace

TEST(FeedbackManager, SoundAndVibrationFollowTheirSwitches) {
    const struct {
        bool audio, vibration;
    } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const auto& c : cases) {
        // A new scene for each case keeps the counts from adding up across the four combinations.
        FeedbackScene s;
        s.player->isAudioEnable = c.audio;
        s.player->isVibrationsEnable = c.vibration;
        s.Setup();
        // Checked before any action: Setup itself applies the stored audio switch to the listener.
        EXPECT_FLOAT_EQ(s.ListenerVolume(), c.audio ? 1.0f : 0.0f);
        s.feedback->Action(ActionType::SendResource, -1.0f);
        EXPECT_EQ(s.SoundsTaken(), c.audio ? 1 : 0) << c.audio << c.vibration;
        EXPECT_EQ(s.Vibrations(), c.vibration ? 1u : 0u) << c.audio << c.vibration;
        s.feedback->Action(ActionType::BlockHit, -1.0f); // nothing configured: silent
        EXPECT_EQ(s.SoundsTaken(), c.audio ? 1 : 0);
        EXPECT_EQ(s.Vibrations(), c.vibration ? 1u : 0u);
    }
}

TEST(FeedbackManager, PitchIsTheGivenOneOrRandomInTheRangeWhenNotAboveZero) {
    const float pitches[] = {1.5f, 0.0f, -1.0f};
    for (float pitch : pitches) {
        FeedbackScene s;
        s.Setup();
        s.feedback->Action(ActionType::SendResource, pitch);
        engine::AudioSource* source = s.PlayingSource();
        // Stops the test here on null, since the source is dereferenced below.
        ASSERT_NE(source, nullptr) << pitch;
        EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
        // Zero takes the random branch together with -1, so a caller cannot ask for a pitch of
        // exactly 0.
        if (pitch > 0.0f) {
            EXPECT_FLOAT_EQ(source->Pitch(), pitch);
        } else {
            EXPECT_GE(source->Pitch(), 0.8f) << pitch;
            EXPECT_LE(source->Pitch(), 0.9f) << pitch;
        }
    }
}

TEST(FeedbackManager, EachSoundTakesItsOwnPlayerAndGivesItBackWhenItEnds) {
    FeedbackScene s;
    s.Setup();
    s.feedback->Action(ActionType::SendResource, 1.0f);
    // No frame passes between the two calls, so the first player is still busy and the second
    // sound needs another one.
    s.feedback->Action(ActionType::SendResource, 1.0f);
    EXPECT_EQ(s.SoundsTaken(), 2);
    s.feedback->SwitchAudioEnable(); // silenced at once; the players still come back when the clips end
    EXPECT_FLOAT_EQ(s.ListenerVolume(), 0.0f);
    s.t.Frames(10); // 0.2 s > 0.1 s of clip
    EXPECT_EQ(s.pooling->RestingCount("Audio"), 2);
}

TEST(FeedbackManager, SwitchingTwiceRestoresTheSwitchAndRaisesTheEventTwice) {
    FeedbackScene s;
    s.Setup();
    int audioEvents = 0;
    int vibrationEvents = 0;
    s.feedback->OnSwitchedAudioEnable.Subscribe([&] { ++audioEvents; });
    s.feedback->OnSwitchedVibrationsEnable.Subscribe([&] { ++vibrationEvents; });
    s.feedback->SwitchAudioEnable();
    EXPECT_FALSE(s.feedback->IsAudioEnable());
    // The switch writes through to the player's record, so the choice is held there and not only
    // in the manager.
    EXPECT_FALSE(s.player->isAudioEnable);
    s.feedback->SwitchAudioEnable();
    s.feedback->SwitchVibrationsEnable();
    EXPECT_FALSE(s.player->isVibrationsEnable);
    s.feedback->SwitchVibrationsEnable();
    EXPECT_TRUE(s.feedback->IsAudioEnable() && s.feedback->IsVibrationsEnable());
    EXPECT_FLOAT_EQ(s.ListenerVolume(), 1.0f);
    EXPECT_EQ(audioEvents, 2);
    EXPECT_EQ(vibrationEvents, 2);
}

namespace {

// The effects' counterpart of FeedbackScene. The configuration is complete before Setup, and both
// pools exist once the constructor returns.
struct EffectsScene {
    GameTestWorld t;
    PoolingSystem* pooling = nullptr;
    VfxsManager* vfxs = nullptr;

    EffectsScene() {
        engine::RegisterVisualTypes(engine::TypeRegistry::Global());
        pooling = &t.Add<PoolingSystem>("PoolingSystem");
        vfxs = &t.Add<VfxsManager>("VfxsManager");
        vfxs->config = std::make_shared<VfxsConfig>();
        vfxs->config->VfxsPrefabs.Add(VfxType::Mining, MakeTemplate(
            R"({"name":"Chips","components":[{"type":"ParticleEffect","fields":{"duration":0.25}},{"type":"Vfx","fields":{"particleSystem":"Chips#ParticleEffect"}}]})"));
        // 0.0005 s is half a millisecond, which becomes 0 if cut to whole milliseconds; this
        // prefab covers that edge.
        vfxs->config->VfxsPrefabs.Add(VfxType::Payment, MakeTemplate(
            R"({"name":"Coins","components":[{"type":"ParticleEffect","fields":{"duration":0.0005}},{"type":"Vfx","fields":{"particleSystem":"Coins#ParticleEffect"}}]})"));
        t.Frames(1);
        vfxs->Setup();
    }
};

} // namespace

TEST(VfxsManager, EffectsComeFromTheirTypesPoolAndGoBackAfterTheirDuration) {
    EffectsScene s;
    // The scene never puts the manager into the mediator, so finding it here shows that it
    // registers itself.
    EXPECT_EQ(s.t.mediator->Get<VfxsManager>(), s.vfxs);
    EXPECT_TRUE(s.pooling->HasPool("Mining") && s.pooling->HasPool("Payment"));

    Vfx* first = s.vfxs->GetShowVfx(VfxType::Mining, {1.0f, 2.0f, 3.0f});
    Vfx* second = s.vfxs->GetShowVfx(VfxType::Mining, {4.0f, 0.0f, 0.0f});
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_FLOAT_EQ(first->GetTransform().Position().z, 3.0f);
    EXPECT_TRUE(first->ParticleSystem()->IsPlaying());

    // 11 steps of 0.02 s stay below the 0.25 s duration and three more pass it. The margin on both
    // sides keeps the test from depending on the exact frame of return.
    s.t.Frames(11); // 0.22 s
    EXPECT_EQ(s.pooling->RestingCount("Mining"), 0);
    s.t.Frames(3); // 0.28 s > 250 ms
    EXPECT_EQ(s.pooling->RestingCount("Mining"), 2);
    // The pointer is still usable because a returned effect is deactivated and kept, not
    // destroyed.
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());

    s.vfxs->ShowVfx(VfxType::Payment, {}); // shorter than a millisecond: back at the next frame step
    EXPECT_EQ(s.pooling->MadeCount("Payment"), 1);
    s.t.Frames(1);
    EXPECT_EQ(s.pooling->RestingCount("Payment"), 1);
}

TEST(VfxsManager, AnUnconfiguredTypeShowsNothingAndIsLogged) {
    EffectsScene s;
    // The capture must exist before the call whose message it is to catch.
    engine::LogCapture log;
    EXPECT_EQ(s.vfxs->GetShowVfx(VfxType::Grinder, {}), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "There is no pool Grinder"));
}

TEST(VfxsManager, ATintStaysOnThePooledEffectUntilTheNextCallerSetsItsOwn) {
    EffectsScene s;
    Vfx* tinted = s.vfxs->GetShowVfx(VfxType::Mining, {});
    ASSERT_NE(tinted, nullptr);
    const engine::MaterialPtr copper = engine::MakeMaterial({0.8f, 0.4f, 0.2f, 1.0f}, "Copper");
    tinted->ParticleSystemRenderer()->SetSharedMaterial(copper);
    s.t.Frames(14); // 0.28 s: back in its pool
    ASSERT_EQ(s.pooling->RestingCount("Mining"), 1);

    // The only resting effect is handed out again, so this is the same object as before.
    Vfx* again = s.vfxs->GetShowVfx(VfxType::Mining, {});
    EXPECT_EQ(again, tinted);
    // Neither the return nor the next show resets the material. A caller that needs a certain look
    // must set it on every show, or it may get the copper left by an earlier one.
    EXPECT_EQ(again->ParticleSystemRenderer()->SharedMaterial(), copper);
}
