/*
 * Turns a JSON sound description into mono float samples. SynthesizeClip parses and checks the
 * layers before it allocates the buffer, then adds one RenderLayer pass per repeat into it, so
 * overlapping layers and repeats sum. A pass runs its oscillators or noise through the low-pass,
 * then the high-pass, then gain and envelope. Phases, filter memory and noise state live inside
 * the pass, so no play affects another. The overall gain and the peak limit come last because they
 * need the finished sum.
 */
#include "engine/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include <fmt/format.h>

namespace engine {

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;
constexpr float kMaxClipSeconds = 60.f; // a typo must not allocate gigabytes

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// Times are in seconds and frequencies in Hz. A noise layer needs no frequencies, and a lowpass or
// highpass of 0 skips that filter.
struct Layer {
    Wave wave = Wave::Sine;
    std::vector<float> frequencies;
    float sweep = 1.f; // end frequency over start frequency
    float start = 0.f, duration = 0.f, gain = 1.f;
    float attack = 0.002f, decay = 0.f, sustain = 1.f, release = 0.01f;
    float lowpass = 0.f, lowpassEnd = 0.f, highpass = 0.f;
    int repeat = 1;
    float every = 0.f;

    // The last play begins (repeat - 1) * every after the first: start 0.5, 4 plays every 0.5 s
    // and duration 0.12 end at 2.12 s.
    float End() const { return start + static_cast<float>(repeat - 1) * every + duration; }
};

Wave ParseWave(const std::string& name) {
    if (name == "sine") return Wave::Sine;
    if (name == "triangle") return Wave::Triangle;
    if (name == "square") return Wave::Square;
    if (name == "saw") return Wave::Saw;
    if (name == "noise") return Wave::Noise;
    throw SynthError(fmt::format("unknown wave \"{}\"", name));
}

// Layer numbers in the messages count from 0.
void Require(bool ok, int layer, const char* what) {
    if (!ok) throw SynthError(fmt::format("layer {}: {}", layer, what));
}

Layer ParseLayer(const nlohmann::json& j, int index) {
    Layer l;
    l.wave = ParseWave(j.value("wave", std::string("sine")));
    if (j.contains("notes")) {
        l.frequencies = j.at("notes").get<std::vector<float>>();
        Require(!j.contains("frequencyEnd"), index, "a chord cannot sweep (\"frequencyEnd\" with \"notes\")");
    } else if (l.wave != Wave::Noise) {
        l.frequencies = {j.value("frequency", 440.f)};
        // A start frequency of 0 gives no usable ratio here, but the range check below rejects the
        // layer before sweep is used.
        if (j.contains("frequencyEnd")) l.sweep = j.at("frequencyEnd").get<float>() / l.frequencies[0];
    }
    // The upper bound is half the sample rate, the highest frequency that samples can represent.
    for (float f : l.frequencies) Require(f > 0.f && f < kAudioSampleRate / 2, index, "frequencies must lie in (0, 22050) Hz");
    Require(l.wave == Wave::Noise || !l.frequencies.empty(), index, "a tone needs a frequency or notes");
    Require(l.sweep > 0.f, index, "\"frequencyEnd\" must be above 0");
    l.start = j.value("start", 0.f);
    l.duration = j.value("duration", 0.f);
    l.gain = j.value("gain", 1.f);
    l.attack = j.value("attack", l.attack);
    l.decay = j.value("decay", l.decay);
    l.sustain = j.value("sustain", l.sustain);
    l.release = j.value("release", l.release);
    l.lowpass = j.value("lowpass", 0.f);
    // Defaulting to the start cut-off makes the ratio in RenderLayer 1, so the filter stays put.
    l.lowpassEnd = j.value("lowpassEnd", l.lowpass);
    l.highpass = j.value("highpass", 0.f);
    l.repeat = j.value("repeat", 1);
    l.every = j.value("every", 0.f);
    Require(l.duration > 0.f, index, "\"duration\" must be above 0");
    Require(l.start >= 0.f && l.every >= 0.f, index, "\"start\" and \"every\" cannot be negative");
    Require(l.attack >= 0.f && l.decay >= 0.f && l.release >= 0.f, index, "envelope times cannot be negative");
    Require(l.sustain >= 0.f && l.sustain <= 1.f, index, "\"sustain\" is a level from 0 to 1");
    Require(l.repeat >= 1, index, "\"repeat\" counts the plays, at least 1");
    Require(l.lowpass >= 0.f && l.lowpassEnd >= 0.f && l.highpass >= 0.f, index, "filter cut-offs cannot be negative");
    return l;
}

// 1 - (1 - x)^2: falls fast, then settles.
float EaseOut(float x) { return 1.f - (1.f - x) * (1.f - x); }

float Envelope(const Layer& l, float t) {
    float level = l.sustain;
    if (t < l.attack) level = t / l.attack;
    else if (t < l.attack + l.decay) level = 1.f + (l.sustain - 1.f) * EaseOut((t - l.attack) / l.decay);
    const float releaseStart = l.duration - l.release;
    if (l.release > 0.f && t > releaseStart) {
        const float left = std::max(0.f, (l.duration - t) / l.release);
        // Release scales whatever level was reached, so it also works when it starts before attack
        // or decay is over.
        level *= left * left;
    }
    return level;
}

// Expects phase in [0, 1); RenderLayer wraps it. Noise has no phase and is drawn from NoiseSource
// instead.
float Oscillator(Wave wave, float phase) {
    switch (wave) {
    case Wave::Sine: return std::sin(kTwoPi * phase);
    case Wave::Triangle: return phase < 0.5f ? 4.f * phase - 1.f : 3.f - 4.f * phase;
    case Wave::Square: return phase < 0.5f ? 1.f : -1.f;
    case Wave::Saw: return 2.f * phase - 1.f;
    case Wave::Noise: return 0.f;
    }
    return 0.f;
}

// xorshift32: a fixed sequence per seed on every platform.
struct NoiseSource {
    std::uint32_t state;
    // Xorshift can never leave state 0, so a zero seed is replaced.
    explicit NoiseSource(std::uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.f - 1.f;
    }
};

// The share of the gap to the input that the filter closes per sample: about 0.157 at 1200 Hz, and
// 0 at 0 Hz.
float OnePoleCoefficient(float cutoff) { return 1.f - std::exp(-kTwoPi * cutoff / kAudioSampleRate); }

// Adds one play of the layer, starting at sample `offset`.
void RenderLayer(const Layer& l, std::uint32_t seed, std::size_t offset, std::vector<float>& out) {
    const auto count = static_cast<std::size_t>(std::ceil(l.duration * kAudioSampleRate));
    const float dt = 1.f / kAudioSampleRate;
    const float notes = l.frequencies.empty() ? 1.f : static_cast<float>(l.frequencies.size());
    std::vector<float> phases(l.frequencies.size(), 0.f);
    // The count-th root, multiplied in once per sample, makes the sweep even in pitch: 440 to 880
    // Hz passes about 622 Hz halfway. A positive duration rounds up to at least one sample, so
    // count is not 0.
    const float sweepPerSample = std::pow(l.sweep, 1.f / static_cast<float>(count));
    const float cutoffPerSample = l.lowpass > 0.f ? std::pow(l.lowpassEnd / l.lowpass, 1.f / static_cast<float>(count)) : 1.f;
    const float highpassCoefficient = OnePoleCoefficient(l.highpass);
    float frequencyScale = 1.f, cutoff = l.lowpass, low = 0.f, highLow = 0.f;
    NoiseSource noise(seed);
    // The buffer may be shorter than the layers when the description sets its own "duration";
    // whatever lies past its end is cut off.
    for (std::size_t i = 0; i < count && offset + i < out.size(); ++i) {
        float x = 0.f;
        if (l.wave == Wave::Noise) {
            x = noise.Next();
        } else {
            for (std::size_t n = 0; n < phases.size(); ++n) {
                x += Oscillator(l.wave, phases[n]);
                phases[n] += l.frequencies[n] * frequencyScale * dt;
                // Keeps the phase in the range that Oscillator expects, and small enough not to
                // lose float precision in long tones.
                phases[n] -= std::floor(phases[n]);
            }
            // Averaging keeps a chord in the same [-1, 1] range as a single note.
            x /= notes;
            frequencyScale *= sweepPerSample;
        }
        if (l.lowpass > 0.f) {
            low += OnePoleCoefficient(cutoff) * (x - low);
            x = low;
            cutoff *= cutoffPerSample;
        }
        if (l.highpass > 0.f) {
            // Follows the slow part of the signal; subtracting it leaves the highs.
            highLow += highpassCoefficient * (x - highLow);
            x -= highLow;
        }
        out[offset + i] += x * l.gain * Envelope(l, static_cast<float>(i) * dt);
    }
}

} // namespace

std::vector<float> SynthesizeClip(const nlohmann::json& description) {
    // JSON type errors are rethrown as SynthError below, so callers have one exception type to
    // catch for a bad description.
    try {
        if (!description.is_object()) throw SynthError("a sound description is a JSON object");
        std::vector<Layer> layers;
        for (const auto& j : description.value("layers", nlohmann::json::array()))
            layers.push_back(ParseLayer(j, static_cast<int>(layers.size())));
        if (layers.empty()) throw SynthError("a sound needs at least one layer");

        float length = 0.f;
        for (const Layer& l : layers) length = std::max(length, l.End());
        length = description.value("duration", length);
        // The negated test also rejects NaN, and the limit has to be checked before the length
        // sizes the buffer.
        if (!(length > 0.f) || length > kMaxClipSeconds) throw SynthError("\"duration\" must lie in (0, 60] seconds");

        std::vector<float> samples(static_cast<std::size_t>(std::ceil(length * kAudioSampleRate)), 0.f);
        const auto seed = description.value("seed", 1u);
        for (std::size_t li = 0; li < layers.size(); ++li) {
            const Layer& l = layers[li];
            for (int r = 0; r < l.repeat; ++r) {
                const float at = l.start + static_cast<float>(r) * l.every;
                // Each layer and repeat gets its own noise seed, so repeated noise varies within a
                // clip yet is the same on every run: seed 7, layer 1, repeat 2 gives 55433 + 131 +
                // 2 = 55566.
                RenderLayer(l, seed * 7919u + static_cast<std::uint32_t>(li * 131 + r), static_cast<std::size_t>(at * kAudioSampleRate), samples);
            }
        }

        const float gain = description.value("gain", 1.f);
        float peak = 0.f;
        for (float& s : samples) {
            s *= gain;
            peak = std::max(peak, std::abs(s));
        }
        // Only loud clips are scaled: a peak of 2.5 multiplies every sample by 0.396, while
        // quieter clips keep their level.
        if (peak > 1.f)
            for (float& s : samples) s *= 0.99f / peak;
        return samples;
    } catch (const nlohmann::json::exception& e) {
        throw SynthError(e.what());
    }
}

} // namespace engine
