/*
 * These tests check sound at three levels: sources playing in a ticking world, the mixer called
 * directly, and clips synthesized from JSON descriptions. The world tests share a fixture that
 * creates sources and counts frames, and they judge the output by the peak of the last mix. The
 * mixer tests read single output samples against hand-computed values. The synthesis tests look at
 * length, loudness, pitch and timing, and the last one loads a set of sound files through the
 * asset database.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/Mixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// At 44100 samples a second one frame is exactly 735 sample frames, so the frame counts below come
// out whole.
constexpr float kFrame = 1.f / 60.f;

// Since each sample has the same value, the mixed output shows the applied volume directly,
// wherever the playback position is.
std::shared_ptr<AudioClip> Constant(float seconds, float value = 0.5f) {
    return std::make_shared<AudioClip>("constant", std::vector<float>(static_cast<std::size_t>(seconds * AudioClip::kSampleRate), value));
}

// Sample i holds i / samples, so an output value reveals the position it was read from.
std::shared_ptr<AudioClip> Ramp(int samples) {
    std::vector<float> s(static_cast<std::size_t>(samples));
    std::iota(s.begin(), s.end(), 0.f);
    for (float& v : s) v /= static_cast<float>(samples);
    return std::make_shared<AudioClip>("ramp", std::move(s));
}

// Takes absolute values, so a negative swing counts as much as a positive one. An empty buffer
// gives 0.
float Peak(const std::vector<float>& samples) {
    float peak = 0.f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

class AudioInWorld : public ::testing::Test {
protected:
    // The source belongs to the scene; the reference is good for as long as its object lives.
    // Nothing plays until the test asks for it.
    AudioSource& MakeSource(std::shared_ptr<const AudioClip> clip) {
        auto& source = world.GetScene().CreateObject("Speaker").AddComponent<AudioSource>();
        source.SetClip(std::move(clip));
        return source;
    }
    // Ticks until the source stops; returns the number of frames it was heard playing.
    int FramesPlaying(AudioSource& source, int limit) {
        // The frame in which the source stops is not counted, so a sound lasting 60 frames gives
        // 59. The limit ends the loop for sources that do not stop by themselves.
        int frames = 0;
        while (frames < limit) {
            world.Tick(kFrame);
            if (!source.IsPlaying()) break;
            ++frames;
        }
        return frames;
    }

    // Must stay declared before the audio reference, because members are initialized in order and
    // the system is obtained from this world.
    World world;
    AudioSystem& audio = world.GetOrAddSystem<AudioSystem>();
};

// A one-second clip at pitch 2 is used up in half a second, or 30 frames, and at pitch 0.5 in two
// seconds, or 120.
TEST_F(AudioInWorld, PitchedClipFinishesInItsLengthOverThePitch) {
    struct Case {
        float pitch;
        int frames; // 60 frames a second
    };
    for (const Case c : {Case{2.f, 30}, Case{1.f, 60}, Case{0.5f, 120}}) {
        SCOPED_TRACE(c.pitch);
        auto& source = MakeSource(Constant(1.f));
        source.SetPitch(c.pitch);
        source.Play();
        // Playing through the frame before the last; finished at the end of the last one.
        EXPECT_EQ(FramesPlaying(source, 1000), c.frames - 1);
    }
}

TEST_F(AudioInWorld, ListenerVolumeZeroSilencesTheMixButTimeGoesOn) {
    auto& effect = MakeSource(Constant(0.5f, 0.8f));
    auto& music = MakeSource(Constant(2.f, 0.8f));
    music.SetMusic(true);
    music.SetLoop(true);
    effect.Play();
    music.Play();
    world.Tick(kFrame);
    // Both sources at 0.8 would add up to 1.6, which the mixer limits to 1; even one of them alone
    // passes this check.
    EXPECT_GT(Peak(audio.LastMix()), 0.5f);

    audio.SetListenerVolume(0.f);
    for (int i = 0; i < 5; ++i) {
        world.Tick(kFrame);
        EXPECT_EQ(Peak(audio.LastMix()), 0.f);
    }
    // A silent tick still delivers a full buffer: 735 sample frames of two channels.
    EXPECT_EQ(audio.LastMix().size(), 735u * 2u);
    // The silenced effect still ends on time, half a second after it started.
    EXPECT_EQ(FramesPlaying(effect, 100), 23);
    EXPECT_TRUE(music.IsPlaying());
    audio.SetListenerVolume(1.f);
    world.Tick(kFrame);
    // The effect is over, so just the music at 0.8 remains, and it is heard again at once.
    EXPECT_NEAR(Peak(audio.LastMix()), 0.8f, 1e-6f);
}

// The second run of 60 ticks happens while paused and must not move the position, which stays at 1
// s. Play after Pause resumes from there, but Play after Stop begins at 0.
TEST_F(AudioInWorld, PausedMusicCarriesOnWherePlayLeftIt) {
    auto& music = MakeSource(Constant(10.f));
    music.SetMusic(true);
    music.Play();
    for (int i = 0; i < 60; ++i) world.Tick(kFrame);
    music.Pause();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(music.IsPaused());
    for (int i = 0; i < 60; ++i) world.Tick(kFrame);
    EXPECT_NEAR(music.Time(), 1.f, 1e-4f);
    music.Play();
    EXPECT_TRUE(music.IsPlaying());
    world.Tick(kFrame);
    EXPECT_NEAR(music.Time(), 1.f + kFrame, 1e-4f);
    // Stop, then Play starts over.
    music.Stop();
    music.Play();
    EXPECT_NEAR(music.Time(), 0.f, 1e-6f);
}

TEST_F(AudioInWorld, LoopingSourceNeverEndsAndDisablingStopsIt) {
    auto& source = MakeSource(Constant(0.1f));
    source.SetLoop(true);
    source.Play();
    // The clip is 6 frames long, so 120 frames take it through 20 loops.
    EXPECT_EQ(FramesPlaying(source, 120), 120);
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
    // Disabling gives the voice back to the mixer immediately, with no tick in between.
    EXPECT_EQ(audio.GetMixer().ActiveVoiceCount(), 0);
}

TEST_F(AudioInWorld, PlayOnAwakePlaysWhenEnabled) {
    GameObject& speaker = world.GetScene().CreateObject("Speaker");
    // The object is switched off before the component is added, so the clip and the flag are in
    // place by the time the source is first enabled.
    speaker.SetActive(false);
    auto& source = speaker.AddComponent<AudioSource>();
    source.SetClip(Constant(1.f));
    source.SetPlayOnAwake(true);
    EXPECT_FALSE(source.IsPlaying());
    speaker.SetActive(true);
    // Activation itself starts the sound; no tick is needed.
    EXPECT_TRUE(source.IsPlaying());
}

// At pitch 2 the mixer reads every second sample. At pitch 0.5 each second output falls midway
// between two samples, so the second value is (0.00 + 0.01) / 2 = 0.005.
TEST(Mixer, ResamplesByLinearInterpolationIntoBothChannels) {
    Mixer mixer;
    auto ramp = Ramp(100); // sample i is i / 100
    struct Case {
        float pitch;
        std::vector<float> expected; // the first four output frames
    };
    const Case cases[] = {
        {1.f, {0.00f, 0.01f, 0.02f, 0.03f}},
        {2.f, {0.00f, 0.02f, 0.04f, 0.06f}},
        {0.5f, {0.000f, 0.005f, 0.010f, 0.015f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pitch);
        const auto voice = mixer.Play(ramp, {.volume = 1.f, .pitch = c.pitch});
        // Left uninitialized, which relies on Mix overwriting the buffer instead of adding to it.
        // Four frames fill eight floats, left and right alternating.
        float out[8];
        mixer.Mix(out, 4);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(out[2 * i], c.expected[static_cast<std::size_t>(i)], 1e-6f);
            EXPECT_EQ(out[2 * i], out[2 * i + 1]);
        }
        // Voices add up, so one left running would spoil the values of the next case.
        mixer.Stop(voice);
    }
}

TEST(Mixer, VoicesAddUpAndTheSumIsClamped) {
    Mixer mixer;
    auto clip = Constant(1.f, 0.4f);
    mixer.Play(clip, {.volume = 0.5f});
    mixer.Play(clip, {.volume = 1.f});
    float out[2];
    mixer.Mix(out, 1);
    // 0.4 × 0.5 + 0.4 × 1 = 0.6. The third voice adds 0.4 × 2 = 0.8, and the total of 1.4 is cut
    // to 1.
    EXPECT_NEAR(out[0], 0.6f, 1e-6f);
    mixer.Play(clip, {.volume = 2.f});
    mixer.Mix(out, 1);
    EXPECT_EQ(out[0], 1.f);
    // None of the voices named a bus, so silence here also shows that they play on the effects bus
    // by default.
    mixer.SetBusVolume(AudioBus::Effects, 0.f);
    mixer.Mix(out, 1);
    EXPECT_EQ(out[0], 0.f);
}

// An id kept after Stop must not reach a voice started later; calls with it are harmless and do
// nothing.
TEST(Mixer, StoppedVoiceIdsStayInvalidWhenTheSlotIsReused) {
    Mixer mixer;
    auto clip = Constant(1.f);
    const auto first = mixer.Play(clip, {});
    mixer.Stop(first);
    const auto second = mixer.Play(clip, {});
    EXPECT_NE(first, second);
    EXPECT_FALSE(mixer.IsActive(first));
    EXPECT_TRUE(mixer.IsActive(second));
    mixer.SetVolume(first, 0.f); // must not touch the new voice
    float out[2];
    mixer.Mix(out, 1);
    EXPECT_GT(out[0], 0.f);
    // Zero is the id for "no voice", returned when there is no clip to play.
    EXPECT_EQ(mixer.Play(nullptr, {}), 0u);
}

// Even noise must come out sample for sample the same for the same description, and changing the
// seed must change it. A quarter of a second gives 11025 samples.
TEST(ClipSynth, LengthGainAndDeterminism) {
    const auto description = nlohmann::json::parse(R"({"gain": 0.5, "layers": [
        {"wave": "noise", "duration": 0.25, "attack": 0, "release": 0}]})");
    const auto a = SynthesizeClip(description);
    const auto b = SynthesizeClip(description);
    EXPECT_EQ(a.size(), static_cast<std::size_t>(0.25f * kAudioSampleRate));
    EXPECT_EQ(a, b);
    // With attack and release at 0 no envelope lowers the noise, so its peak should come close to
    // the gain of 0.5 without passing it.
    EXPECT_LE(Peak(a), 0.5f);
    EXPECT_GT(Peak(a), 0.4f);
    auto reseeded = description;
    reseeded["seed"] = 2;
    EXPECT_NE(SynthesizeClip(reseeded), a);
}

TEST(ClipSynth, ToneHasItsFrequencyAndTheEnvelopeEndsInSilence) {
    const auto samples = SynthesizeClip(nlohmann::json::parse(R"({"layers": [
        {"wave": "sine", "frequency": 441, "duration": 1.0, "attack": 0.01, "release": 0.1}]})"));
    int crossings = 0; // rising zero crossings over the steady middle second half
    // Stops 4410 samples before the end, where the 0.1 s release begins. That leaves 17640
    // samples, or 0.4 s, and about 176 rising crossings; the tolerance of 2 covers partial periods
    // at the edges.
    for (std::size_t i = 22050; i + 1 < 44100 - 4410; ++i)
        if (samples[i] <= 0.f && samples[i + 1] > 0.f) ++crossings;
    EXPECT_NEAR(crossings, 441 * 0.4, 2);
    EXPECT_LT(std::abs(samples.back()), 1e-3f);
    EXPECT_LT(std::abs(samples.front()), 1e-3f);
}

TEST(ClipSynth, RepeatsAndStartsPlaceLayersInTime) {
    const auto samples = SynthesizeClip(nlohmann::json::parse(R"({"duration": 1.0, "layers": [
        {"wave": "square", "frequency": 100, "start": 0.2, "duration": 0.1, "repeat": 3, "every": 0.3,
         "attack": 0, "release": 0}]})"));
    // One sample is enough to judge by because a square wave holds its full level between flips; a
    // sine could be near zero at the probed moment.
    auto loud = [&](float t) { return std::abs(samples[static_cast<std::size_t>(t * kAudioSampleRate)]) > 0.5f; };
    // The bursts begin at 0.2, 0.5 and 0.8 s and last 0.1 s each. The probes alternate between
    // bursts and the gaps around them, and the last one falls in the silence that pads the clip to
    // 1 s.
    EXPECT_FALSE(loud(0.1f));
    EXPECT_TRUE(loud(0.21f));
    EXPECT_FALSE(loud(0.35f));
    EXPECT_TRUE(loud(0.51f));
    EXPECT_TRUE(loud(0.81f));
    EXPECT_FALSE(loud(0.95f));
}

TEST(ClipSynth, MalformedDescriptionsAreRefused) {
    const char* cases[] = {
        R"({"layers": []})",
        R"({"layers": [{"wave": "organ", "duration": 1}]})",
        R"({"layers": [{"wave": "sine", "frequency": 440}]})",
        R"({"layers": [{"wave": "sine", "frequency": -5, "duration": 1}]})",
        R"({"layers": [{"notes": [440, 550], "frequencyEnd": 880, "duration": 1}]})",
        R"({"layers": [{"duration": 1, "sustain": 2}]})",
        R"({"duration": 600, "layers": [{"duration": 1}]})",
        R"({"layers": [{"duration": "long"}]})",
        R"([1, 2])",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // All the texts are valid JSON, so the exception comes from the synthesis and not the
        // parser. A value of the wrong type must also surface as SynthError, not as the JSON
        // library's own exception.
        EXPECT_THROW(SynthesizeClip(nlohmann::json::parse(text)), SynthError);
    }
}

// The game's sound set loads as content: each one audible, not clipped, and short unless a loop.
TEST(ClipSynth, SoundSetLoadsAsContent) {
    // The audio types are registered before the database is asked for its first clip.
    RegisterAudioTypes(TypeRegistry::Global());
    AssetDatabase assets(std::filesystem::path(KESTROVA_SOURCE_DIR) / "tests/engine_audio");
    struct Case {
        const char* file;
        float maxSeconds;
    };
    const Case cases[] = {{"pop", 0.2f},   {"click", 0.1f},  {"coin", 0.4f},  {"thud", 0.3f},      {"crack", 0.3f},
                          {"rumble", 2.f}, {"whoosh", 1.f},  {"chord", 1.f},  {"shop_loop", 4.01f}, {"mine_loop", 4.01f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        auto clip = assets.Load<AudioClip>(std::string("sounds/") + c.file + ".json");
        ASSERT_NE(clip, nullptr);
        // The clip is named after its file, without folder or extension.
        EXPECT_EQ(clip->Name(), c.file);
        EXPECT_GT(Peak(clip->Samples()), 0.05f);
        EXPECT_LE(Peak(clip->Samples()), 1.f);
        EXPECT_LE(clip->Length(), c.maxSeconds);
    }
    // Catches a load that yields a clip but still reports a problem.
    EXPECT_EQ(assets.ErrorCount(), 0);
}

} // namespace
