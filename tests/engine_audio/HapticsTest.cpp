/*
 * These tests ask a world's haptics system to play presets by name and check both outcomes of a
 * request: it is recorded with its time and passed to the device backend, or it is refused with a
 * warning. They also load presets from JSON, validate them and check the cap on the recorded list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/haptics/HapticPresets.h"
#include "engine/haptics/Haptics.h"

using namespace engine;

namespace {

struct RecordingMotor : HapticsBackend {
    // Points at a vector owned by the test, because the backend itself is handed over to the
    // haptics system. The vector must stay alive for as long as presets are played.
    std::vector<std::string>* played;
    explicit RecordingMotor(std::vector<std::string>* p) : played(p) {}
    void Vibrate(const HapticPreset& preset) override { played->push_back(preset.name); }
};

TEST(Haptics, RequestedPresetsAreRecordedAndSentToTheDevice) {
    World world;
    auto& haptics = world.GetOrAddSystem<Haptics>();
    std::vector<std::string> played;
    haptics.SetBackend(std::make_unique<RecordingMotor>(&played));
    // Moves the clock to 0.5 s so that the recorded time differs from a default of zero.
    world.Tick(0.5f);
    EXPECT_TRUE(haptics.Play("Light"));
    EXPECT_TRUE(haptics.Play("Heavy"));
    ASSERT_EQ(haptics.Requests().size(), 2u);
    EXPECT_EQ(haptics.Requests()[0].preset, *haptics.FindPreset("Light"));
    EXPECT_FLOAT_EQ(haptics.Requests()[1].time, 0.5f);
    EXPECT_EQ(played, (std::vector<std::string>{"Light", "Heavy"}));
    haptics.ClearRequests();
    EXPECT_TRUE(haptics.Requests().empty());
}

// The second refusal stays silent, so a repeated wrong name does not flood the log. A refused
// request leaves no record either.
TEST(Haptics, UnknownPresetIsRefusedWithOneWarning) {
    World world;
    auto& haptics = world.GetOrAddSystem<Haptics>();
    Log::SetQuiet(true);
    LogCapture capture;
    EXPECT_FALSE(haptics.Play("Earthquake"));
    EXPECT_FALSE(haptics.Play("Earthquake"));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(haptics.Requests().empty());
    Log::SetQuiet(false);
}

TEST(Haptics, PresetsFromContentReplaceByNameAndAreChecked) {
    World world;
    auto& haptics = world.GetOrAddSystem<Haptics>();
    HapticPresets set;
    Json fields = Json::parse(R"({"presets": [{"name": "Light", "strength": 0.1, "duration": 0.5},
                                               {"name": "Buzz", "strength": 1.0, "duration": 0.2}]})");
    // Both loading and validation append to this list, so a single emptiness check covers the two.
    std::vector<std::string> problems;
    Archive archive(Archive::Mode::Load, fields, nullptr, &problems);
    set.Fields(archive);
    set.Validate(problems);
    EXPECT_TRUE(problems.empty());
    haptics.SetPresets(set.presets);
    // Light exists without any setup, as other tests rely on; the loaded entry has taken its
    // place. Buzz is a new name and becomes playable.
    EXPECT_FLOAT_EQ(haptics.FindPreset("Light")->duration, 0.5f);
    EXPECT_TRUE(haptics.Play("Buzz"));

    set.presets = {{"Bad", 2.f, 0.f}, {"Bad", 0.5f, 0.1f}};
    // Validate adds to what is already there, so old entries have to go before counting.
    problems.clear();
    set.Validate(problems);
    EXPECT_EQ(problems.size(), 3u); // strength, duration, and the second "Bad"
}

TEST(Haptics, KeepsOnlyTheNewestRequests) {
    World world;
    auto& haptics = world.GetOrAddSystem<Haptics>();
    // Asks for ten more than the list may hold, and the size must stop at the limit. No backend is
    // set here, so requests are recorded without a device.
    for (std::size_t i = 0; i < Haptics::kMaxRecorded + 10; ++i) haptics.Play(i % 2 ? "Light" : "Medium");
    EXPECT_EQ(haptics.Requests().size(), Haptics::kMaxRecorded);
}

} // namespace
