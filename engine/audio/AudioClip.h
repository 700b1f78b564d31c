#pragma once
// A sound: mono float samples at 44.1 kHz, shared read-only by every source that plays it.
// As a content file the samples are made at load from a description (see ClipSynth.h):
//   {"type": "AudioClip", "fields": {"name": "pop", "layers": [...]}}
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/ClipSynth.h"
#include "engine/core/Assets.h"

namespace engine {

class AudioClip : public Asset {
public:
    static constexpr int kSampleRate = kAudioSampleRate;

    AudioClip() = default;
    AudioClip(std::string name, std::vector<float> samples) : name_(std::move(name)), samples_(std::move(samples)) {}

    // Makes a clip from a description; logs the problem and returns nullptr when it is malformed.
    static std::shared_ptr<AudioClip> Synthesize(const nlohmann::json& description, std::string name = {});

    // Loading synthesises the samples; saving writes the description back.
    void Fields(Archive& archive) override;

    const std::string& Name() const { return name_; }
    const std::vector<float>& Samples() const { return samples_; }
    std::size_t SampleCount() const { return samples_.size(); }
    float Length() const { return static_cast<float>(samples_.size()) / kSampleRate; } // seconds

private:
    std::string name_;
    nlohmann::json description_;
    std::vector<float> samples_;
};

} // namespace engine
