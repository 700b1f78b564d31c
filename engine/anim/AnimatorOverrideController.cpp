#include "engine/anim/AnimatorOverrideController.h"

#include "engine/core/Log.h"

namespace engine {

AnimatorOverrideController::AnimatorOverrideController(std::string name, std::shared_ptr<const AnimatorController> base,
                                                       std::vector<ClipOverride> overrides)
    : name_(std::move(name)), base_(std::move(base)), overrides_(std::move(overrides)) {
    if (!base_) return;
    std::vector<AnimationClip> clips = base_->Clips();
    for (const ClipOverride& o : overrides_) {
        const int index = base_->FindClip(o.original);
        if (index < 0) {
            Log::Warning("Override set {}: controller {} has no clip \"{}\"", name_, base_->Name(), o.original);
            continue;
        }
        clips[static_cast<std::size_t>(index)] = o.replacement;
    }
    merged_ = base_->WithClips(std::move(clips), name_);
}

std::optional<AnimatorOverrideController> AnimatorOverrideController::FromJson(const nlohmann::json& json,
                                                                               const ControllerResolver& resolve,
                                                                               std::string_view source) {
    try {
        const auto baseName = json.at("controller").get<std::string>();
        auto base = resolve ? resolve(baseName) : nullptr;
        if (!base) {
            Log::Error("Override set {}: base controller \"{}\" not found", source, baseName);
            return std::nullopt;
        }
        std::vector<ClipOverride> overrides;
        const nlohmann::json clips = json.value("clips", nlohmann::json::object());
        for (const auto& [original, c] : clips.items()) overrides.push_back({original, AnimationClipFromJson(c, original)});
        return AnimatorOverrideController(json.value("name", std::string(source)), std::move(base), std::move(overrides));
    } catch (const std::exception& e) {
        Log::Error("Override set {}: {}", source, e.what());
        return std::nullopt;
    }
}

} // namespace engine
