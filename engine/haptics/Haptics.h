#pragma once
// The world's vibration service. Play a preset by name; every request is recorded (tests
// read Requests()) and passed to the device backend when the front end has set one.
//
//   world.GetOrAddSystem<engine::Haptics>().Play("Light");
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/System.h"
#include "engine/haptics/HapticPreset.h"

namespace engine {

// What a platform's vibration motor needs; the front end provides one.
class HapticsBackend {
public:
    virtual ~HapticsBackend() = default;
    virtual void Vibrate(const HapticPreset& preset) = 0;
};

class Haptics : public System {
public:
    struct Request {
        HapticPreset preset;
        float time; // unscaled seconds since the world started
    };
    static constexpr std::size_t kMaxRecorded = 256; // the oldest requests are forgotten

    Haptics();

    // Adds or replaces presets by name.
    void SetPresets(const std::vector<HapticPreset>& presets);
    const HapticPreset* FindPreset(std::string_view name) const;

    // Returns false (and warns once per name) for an unknown preset.
    bool Play(std::string_view presetName);
    void Play(const HapticPreset& preset);

    const std::deque<Request>& Requests() const { return requests_; }
    void ClearRequests() { requests_.clear(); }

    void SetBackend(std::unique_ptr<HapticsBackend> backend) { backend_ = std::move(backend); }

private:
    std::vector<HapticPreset> presets_;
    std::deque<Request> requests_;
    std::unique_ptr<HapticsBackend> backend_;
    std::vector<std::string> warned_;
};

} // namespace engine
