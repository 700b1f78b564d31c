/*
 * Builds a merged controller from a base controller and a list of clip replacements. The
 * constructor does this at once, while a loaded asset gets its members from Fields and is merged
 * in OnLoaded. The base itself is left as it is.
 */
#include "engine/anim/AnimatorOverrideController.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"

namespace engine {

AnimatorOverrideController::AnimatorOverrideController(std::string name, std::shared_ptr<const AnimatorController> base,
                                                       std::vector<ClipOverride> overrides)
    : name_(std::move(name)), base_(std::move(base)), overrides_(std::move(overrides)) {
    Build();
}

void AnimatorOverrideController::Fields(Archive& archive) {
    archive("name", name_);
    archive("controller", base_);
    Json& node = archive.Node();
    if (archive.IsSaving()) {
        Json clips = Json::object();
        for (const ClipOverride& o : overrides_) clips[o.original] = AnimationClipToJson(o.replacement);
        node["clips"] = clips;
        return;
    }
    // Without a "clips" entry the present list of overrides stays as it is.
    if (!node.contains("clips")) return;
    try {
        overrides_.clear();
        for (const auto& [original, clip] : node.at("clips").items())
            overrides_.push_back({original, AnimationClipFromJson(clip, original)});
    } catch (const std::exception& e) {
        archive.ReportError("clips", e.what());
    }
}

void AnimatorOverrideController::Validate(std::vector<std::string>& problems) const {
    if (!base_) problems.push_back("field 'controller': an override set needs its base controller");
}

void AnimatorOverrideController::Build() {
    // Reset first, so that without a base Controller() returns null rather than an earlier merge.
    merged_.reset();
    if (!base_) return;
    std::vector<AnimationClip> clips = base_->Clips();
    for (const ClipOverride& o : overrides_) {
        const int index = base_->FindClip(o.original);
        if (index < 0) {
            Log::Warning("Override set {}: controller {} has no clip \"{}\"", name_, base_->Name(), o.original);
            continue;
        }
        // The replacement takes the same index, so states that refer to clips by index need no
        // change. If two overrides name one clip, the later one wins.
        clips[static_cast<std::size_t>(index)] = o.replacement;
    }
    auto merged = base_->WithClips(std::move(clips), name_);
    merged_ = std::move(merged);
}

} // namespace engine
