/*
 * Turns a JSON description into samples, either directly through Synthesize or while loading
 * through Fields. The description is kept because saving writes it back instead of the samples.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Synthesize(const nlohmann::json& description, std::string name) {
    try {
        auto clip = std::make_shared<AudioClip>(name, SynthesizeClip(description));
        clip->description_ = description;
        // A name passed by the caller wins over the one in the description.
        if (clip->name_.empty()) clip->name_ = description.value("name", std::string());
        return clip;
    } catch (const SynthError& e) {
        Log::Error("Sound {}: {}", name, e.what());
        return nullptr;
    }
}

void AudioClip::Fields(Archive& archive) {
    if (archive.IsSaving()) {
        archive.Node() = description_;
        return;
    }
    description_ = archive.Node();
    name_ = description_.value("name", Path());
    try {
        // If synthesis throws, the assignment does not happen and samples_ keeps what it held.
        samples_ = SynthesizeClip(description_);
    } catch (const SynthError& e) {
        archive.ReportError("layers", e.what());
    }
}

} // namespace engine
