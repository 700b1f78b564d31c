/*
 * Tests the program's start-up layer: command-line options, input scripts, the headless run and
 * the feeding of scripted input into a world. Parsers are checked both ways, for the values they
 * return and for messages that name the fault. Tests that need files work in a temporary folder
 * named after the process id, so that test programs running side by side do not collide, and
 * remove it at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "app/AppOptions.h"
#include "app/Bootstrap.h"
#include "app/HeadlessRunner.h"
#include "app/InputFeed.h"
#include "engine/input/Joystick.h"
#include "app/ScriptedInput.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

using namespace kestrova_app;
namespace fs = std::filesystem;

namespace {
// Runs ParseOptions as if from a shell. The arguments are taken by value because argv needs
// writable characters.
std::optional<AppOptions> Parse(std::vector<std::string> args, std::string& error) {
    // The program name goes in before any pointer is taken, since inserting moves the strings and
    // would leave earlier pointers dangling.
    args.insert(args.begin(), "kestrova");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return ParseOptions(static_cast<int>(argv.size()), argv.data(), error);
}
} // namespace

TEST(AppOptions, ParsesRunnerOptions) {
    std::string error;
    auto o = Parse({"--headless", "--frames", "120", "--seed", "9", "--data-dir", "/tmp/d", "--pause-at-end",
                    "--dump-state", "out.json"},
                   error);
    // ASSERT stops the test here, as the lines below dereference the result.
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(*o->frames, 120);
    EXPECT_EQ(o->seed, 9u);
    EXPECT_TRUE(o->pauseAtEnd);

    // The window's tools go without --headless.
    o = Parse({"--screenshot-at", "1.5:a.png", "--screenshot-at", "3:b.png", "--quit-after", "10", "--frame-times",
               "times.txt", "--size", "640x360", "--dump-state", "out.json"},
              error);
    ASSERT_TRUE(o) << error;
    ASSERT_EQ(o->screenshots.size(), 2u);
    EXPECT_FLOAT_EQ(o->screenshots[0].atSeconds, 1.5f);
    EXPECT_EQ(o->screenshots[1].file, "b.png");
    EXPECT_FLOAT_EQ(*o->quitAfterSeconds, 10.f);
    EXPECT_EQ(*o->frameTimesFile, "times.txt");
    EXPECT_EQ(o->windowWidth, 640);
}

TEST(AppOptions, RejectsBadArgumentsWithAMessage) {
    // Covers missing values, wrong types, a negative count, options that exclude each other and
    // unknown names. Just the refusal and a non-empty message are checked; the next test looks at
    // the wording.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"}, {"--frames", "ten"}, {"--frames", "-1"}, {"--seconds", "x"}, {"--frames", "1", "--seconds", "1"},
        {"--bogus"}, {"--screenshot-at", "shot.png"}, {"--seed", "1.5"}, {"--frame-step", "0"},
    };
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(Parse(args, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

// Each bad command line is refused, and the message names what is wrong.
TEST(AppOptions, RefusesNonFiniteAbsurdAndMisplacedValues) {
    const fs::path folder = fs::temp_directory_path() / ("kestrova-options-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string aFile = (folder / "file").string();
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // cases use it.
    std::ofstream(aFile) << "x";
    const std::string aFolder = folder.string();
    struct Case {
        std::vector<std::string> args;
        // A part of the expected message, not the whole text.
        const char* message;
    };
    // Several values are picked to slip past a careless check: nan fails every comparison, 1e400
    // is too big for a double, and 4294967360 is 2^32 + 64, which cut to 32 bits would be an
    // allowed width of 64. 100000001 is one above the limit. Misplaced options are tried with
    // --headless before and after them, so the order must not matter.
    const Case cases[] = {
        {{"--headless", "--frame-step", "nan"}, "--frame-step needs a number of seconds from 0.001 to 1"},
        {{"--headless", "--frame-step", "1e-9"}, "--frame-step"},
        {{"--headless", "--frame-step", "-inf"}, "--frame-step"},
        {{"--headless", "--seconds", "inf"}, "--seconds needs a number of seconds from 0 to 86400"},
        {{"--headless", "--seconds", "1e12"}, "--seconds"},
        {{"--headless", "--seconds", "1e400"}, "--seconds"},
        {{"--headless", "--seconds", " 5"}, "--seconds"},
        {{"--headless", "--frames", "100000001"}, "--frames needs a whole number from 0 to 100000000"},
        {{"--headless", "--frames", "99999999999999999999999"}, "--frames"},
        {{"--quit-after", "nan"}, "--quit-after"},
        {{"--screenshot-at", "inf:a.png"}, "--screenshot-at"},
        {{"--size", "100000x100000"}, "--size needs WIDTHxHEIGHT with each side from 64 to 16384"},
        {{"--size", "4294967360x720"}, "--size"},
        {{"--seed", "-1"}, "--seed"},
        {{"--data-dir", ""}, "--data-dir needs a value that is not empty"},
        {{"--data-dir", aFile}, "is not a folder"},
        {{"--content", ""}, "--content needs a value"},
        {{"--input", ""}, "--input needs a value"},
        {{"--headless", "--dump-state", "/dev/null"}, "/dev/null exists and is not a regular file"},
        {{"--headless", "--dump-state", aFolder}, "is not a regular file"},
        {{"--screenshot-at", "1:/dev/null"}, "/dev/null exists and is not a regular file"},
        {{"--frame-times", aFolder}, "is not a regular file"},
        {{"--headless", "--quit-after", "5"}, "--quit-after works only in the window"},
        {{"--headless", "--screenshot-at", "1:a.png"}, "--screenshot-at works only in the window"},
        {{"--size", "640x360", "--headless"}, "--size works only in the window"},
        {{"--headless", "--frame-times", "t.txt"}, "--frame-times works only in the window"},
        {{"--frames", "10"}, "--frames works only with --headless"},
        {{"--pause-at-end"}, "--pause-at-end works only with --headless"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.args, error)) << c.args[1];
        // EXPECT lets the remaining cases run after a failure and still reaches the clean-up
        // below.
        EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error;
    }
    fs::remove_all(folder);
}

TEST(ScriptedInput, ParsesActionsAndNamesBadLines) {
    std::string error;
    // Six lines but four events, since the blank line and the comment produce none. The last two
    // share a time, which is allowed.
    auto script = ScriptedInput::Parse(
        "{\"t\": 0, \"stick\": [0, 1]}\n\n# comment\n{\"t\": 1.5, \"release\": true}\n{\"t\": 2, \"key\": \"S\"}\n"
        "{\"t\": 2, \"tap\": [640, 360]}\n",
        error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->Events().size(), 4u);
    EXPECT_EQ(script->Events()[0].kind, ScriptedEvent::Kind::Stick);
    EXPECT_EQ(script->Events()[2].key, "S");
    // Events are handed out once: the first call takes the one at 0, the second those at 1.5, 2
    // and 2. An event due exactly at the given time is included.
    EXPECT_EQ(script->TakeDue(1.f).size(), 1u);
    EXPECT_EQ(script->TakeDue(2.f).size(), 3u);
    EXPECT_TRUE(script->Finished());

    // Each script is paired with a part of its message. The "# start" case shows that comment
    // lines count towards the line number, and the pair with times 2 and 1 that time may not run
    // backwards.
    const std::pair<const char*, const char*> bad[] = {
        {"{\"t\": 1, \"stick\": [2, 0]}", "line 1"},
        {"{\"stick\": [0, 0]}", "\"t\""},
        {"{\"t\": 1}", "exactly one"},
        {"{\"t\": 1, \"key\": \"S\", \"release\": true}", "exactly one"},
        {"{\"t\": 2, \"release\": true}\n{\"t\": 1, \"release\": true}", "line 2: times"},
        {"not json", "line 1"},
        {"{\"t\": 1, \"stik\": [0, 1]}", "line 1: unknown member \"stik\""},
        {"{\"t\": 1, \"release\": true, \"x\": 0}", "unknown member \"x\""},
        {"# start\n{\"t\": 1, \"key\": \"Shift\"}", "line 2: \"key\" needs a key name"},
        {"{\"t\": 1, \"key\": 5}", "\"key\" needs a key name"},
        {"{\"t\": 1, \"release\": false}", "line 1: \"release\" takes only true"},
        {"{\"t\": 1, \"release\": 1}", "\"release\" takes only true"},
        {"{\"t\": 1, \"background\": false}", "\"background\" takes only true"},
        {"{\"t\": 1e300, \"release\": true}", "\"t\": a time in seconds from 0 to 86400"},
        {"{\"t\": -0.5, \"release\": true}", "\"t\""},
        {"{\"t\": 1, \"tap\": [-1, 5]}", "\"tap\" needs [x, y] in pixels"},
        {"{\"t\": 1, \"tap\": [1e30, 5]}", "\"tap\""},
        {"[1, 2]", "line 1: not a JSON object"},
    };
    for (const auto& [text, expected] : bad) {
        std::string why;
        EXPECT_FALSE(ScriptedInput::Parse(text, why)) << text;
        EXPECT_NE(why.find(expected), std::string::npos) << why;
    }
}

TEST(ScriptedInput, ReadsOnlyARegularFile) {
    const fs::path folder = fs::temp_directory_path() / ("kestrova-script-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // The pipe case means nothing if the pipe could not be made, so a failure ends the test.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    const std::pair<fs::path, const char*> cases[] = {
        {folder, "is not a regular file"},
        {folder / "pipe", "is not a regular file"}, // would block the start for ever
        {folder / "missing.jsonl", "does not exist"},
    };
    for (const auto& [file, expected] : cases) {
        std::string error;
        EXPECT_FALSE(ScriptedInput::Load(file, error)) << file;
        EXPECT_NE(error.find(expected), std::string::npos) << error;
    }
    fs::remove_all(folder);
}

TEST(HeadlessRunner, RunsTheSceneAndDumpsState) {
    const fs::path dir = fs::temp_directory_path() / ("kestrova-runner-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left.
    fs::remove_all(dir);
    fs::create_directories(dir / "content" / "scenes");
    // A parent and a child at (1, 2, 3): the smallest scene that shows nested paths and positions
    // in the dump.
    std::ofstream(dir / "content" / "scenes" / "Main.json")
        << R"({"objects": [{"name": "Yard", "children": [{"name": "Spot", "position": [1, 2, 3]}]}]})";
    AppOptions options;
    options.headless = true;
    options.contentDir = dir / "content";
    options.dataDir = dir / "data";
    options.frames = 30;
    options.dumpStateFile = dir / "dump.json";
    engine::World world;
    std::string error;
    ASSERT_TRUE(SetUpWorld(world, options, error)) << error;
    // Runs the 30 frames set above and writes the dump; 0 means success.
    EXPECT_EQ(RunHeadless(world, options), 0);
    EXPECT_EQ(world.GetTime().frameCount, 30);
    const auto dump = nlohmann::json::parse(*engine::Files::ReadAll(dir / "dump.json"));
    // The parent is listed first, so the child is at index 1, with the names on the way to it
    // joined by a slash. Index 2 of its position is z.
    EXPECT_EQ(dump["objects"][1]["path"], "Yard/Spot");
    EXPECT_EQ(dump["objects"][1]["position"][2], 3.0);

    // A folder that took the dump's name since the options were read is left alone.
    fs::remove(dir / "dump.json");
    // The inner folder makes dump.json a non-empty folder, and its survival shows that the failed
    // write neither replaced nor emptied it.
    fs::create_directories(dir / "dump.json" / "kept");
    EXPECT_EQ(RunHeadless(world, options), 1);
    EXPECT_TRUE(fs::is_directory(dir / "dump.json" / "kept"));

    // A fresh world, so that nothing loaded above can hide the missing scene.
    engine::World other;
    options.scene = "scenes/Missing.json";
    engine::LogCapture quiet;
    EXPECT_FALSE(SetUpWorld(other, options, error));
    EXPECT_NE(error.find("Missing.json"), std::string::npos);
    fs::remove_all(dir);
}

TEST(InputFeed, ScriptedStickDrivesTheOnScreenJoystick) {
    RegisterAllTypes();
    engine::World world;
    auto& stick = world.GetScene().CreateObject("Joystick").AddComponent<engine::Joystick>();
    InputFeed feed(world);
    std::string error;
    // Forward from 0 s, right from 0.1 s, let go at 0.2 s.
    auto script = ScriptedInput::Parse("{\"t\": 0, \"stick\": [0, 1]}\n{\"t\": 0.1, \"stick\": [1, 0]}\n{\"t\": 0.2, \"release\": true}", error);
    ASSERT_TRUE(script) << error;
    std::vector<engine::Vec2> seen;
    // 18 frames at 60 a second make 0.3 s, which leaves several frames after the release.
    for (int frame = 0; frame < 18; ++frame) {
        // Events are applied before the tick, so the one at time 0 already counts in the first
        // frame. EndFrame comes after the tick that used the input.
        for (const auto& e : script->TakeDue(world.GetTime().time)) feed.Apply(e);
        world.Tick(1.f / 60.f);
        feed.EndFrame();
        seen.push_back(stick.Direction());
    }
    // Samples are taken well between events: frame 2 ends at 0.05 s and frame 9 at about 0.17 s,
    // so rounding in the summed time cannot move an event across them.
    EXPECT_NEAR(seen[2].y, 1.f, 1e-4f); // forward
    EXPECT_NEAR(seen[9].x, 1.f, 1e-4f); // then right
    EXPECT_FALSE(stick.HasTouch());     // released
    EXPECT_NEAR(glm::length(seen.back()), 0.f, 1e-4f);
}
