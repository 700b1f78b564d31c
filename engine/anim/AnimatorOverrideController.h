#pragma once
// An override set: a base controller whose clips are replaced by others, keeping its
// parameters, states and transitions (a worker plays the player's machine with its own clips).
//
// JSON form:
//   { "name": "Mover", "controller": "anim/character.json",
//     "clips": { "Run": {"name": "MoverRun", "length": 0.7},
//                "Swing": {"name": "MoverSwing", "length": 0.9, "events": [{"time": 0.5, "function": "Hit"}]} } }
// "controller" names the base controller; the caller's resolver turns it into one.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorController.h"

namespace engine {

class AnimatorOverrideController {
public:
    struct ClipOverride {
        std::string original; // name of the base controller's clip
        AnimationClip replacement;
    };
    using ControllerResolver = std::function<std::shared_ptr<const AnimatorController>(std::string_view name)>;

    AnimatorOverrideController(std::string name, std::shared_ptr<const AnimatorController> base,
                               std::vector<ClipOverride> overrides);

    // Logs the problem and returns nothing when the JSON is malformed or the base is unknown.
    static std::optional<AnimatorOverrideController> FromJson(const nlohmann::json& json, const ControllerResolver& resolve,
                                                              std::string_view source = {});

    const std::string& Name() const { return name_; }
    const std::shared_ptr<const AnimatorController>& Base() const { return base_; }
    const std::vector<ClipOverride>& Overrides() const { return overrides_; }

    // The base controller with the clips replaced; what an animator plays.
    const std::shared_ptr<const AnimatorController>& Controller() const { return merged_; }

private:
    std::string name_;
    std::shared_ptr<const AnimatorController> base_;
    std::vector<ClipOverride> overrides_;
    std::shared_ptr<const AnimatorController> merged_;
};

} // namespace engine
