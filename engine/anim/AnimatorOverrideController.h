#pragma once
// An override set: a base controller whose clips are replaced by others, keeping its
// parameters, states and transitions (a worker plays the player's machine with its own clips).
//
// As a content file:
//   { "type": "AnimatorOverrideController",
//     "fields": { "name": "Mover", "controller": "anim/Character.json",
//                 "clips": { "Run": {"name": "MoverRun", "length": 0.7},
//                            "Swing": {"length": 0.9, "events": [{"time": 0.5, "function": "Hit"}]} } } }
// "controller" is the base controller's content path; "clips" maps a base clip's name to
// its replacement (a missing "name" keeps the base clip's name).
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Assets.h"

namespace engine {

class AnimatorOverrideController : public Asset {
public:
    struct ClipOverride {
        std::string original; // name of the base controller's clip
        AnimationClip replacement;
    };

    AnimatorOverrideController() = default;
    AnimatorOverrideController(std::string name, std::shared_ptr<const AnimatorController> base,
                               std::vector<ClipOverride> overrides);

    void Fields(Archive& archive) override;
    void Validate(std::vector<std::string>& problems) const override;
    void OnLoaded() override { Build(); }

    const std::string& Name() const { return name_; }
    const std::shared_ptr<const AnimatorController>& Base() const { return base_; }
    const std::vector<ClipOverride>& Overrides() const { return overrides_; }

    // The base controller with the clips replaced; what an animator plays.
    const std::shared_ptr<const AnimatorController>& Controller() const { return merged_; }

private:
    void Build();

    std::string name_;
    std::shared_ptr<const AnimatorController> base_;
    std::vector<ClipOverride> overrides_;
    std::shared_ptr<const AnimatorController> merged_;
};

} // namespace engine
