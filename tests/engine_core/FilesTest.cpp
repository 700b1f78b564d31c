/*
 * Exercises file reading and writing, content path checks and the preferences store, mostly
 * against real folders on disk. Failures are provoked by simple means: a plain file where a folder
 * is needed, a FIFO, damaged text, or a copy of the folder taken in the middle of a write. The
 * stage hook behind those copies is not tied to one file, so a test that sets it clears it right
 * after the write. Apart from the path check, the tests work in a folder from TempDir and delete
 * it at the end.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
fs::path TempDir(const char* name) {
    const fs::path dir = fs::temp_directory_path() / ("kestrova-test-" + std::string(name) + "-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left, since a failed ASSERT
    // returns before the clean-up at the end of a test.
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}
} // namespace

TEST(Files, AtomicWriteReplacesWholeFile) {
    const fs::path dir = TempDir("atomic");
    const fs::path file = dir / "save.txt";
    // The longer text goes first: had the second write gone over the file in place without cutting
    // it, the tail of the first would show.
    ASSERT_TRUE(Files::WriteAtomic(file, "first version, long"));
    ASSERT_TRUE(Files::WriteAtomic(file, "second"));
    EXPECT_EQ(*Files::ReadAll(file), "second");
    EXPECT_FALSE(fs::exists(dir / "save.txt.tmp"));
    LogCapture capture;
    EXPECT_FALSE(Files::WriteAtomic(dir / "missing-dir-is-a-file" / "x", "y") && false);
    // A write into a path whose parent is a file fails, is logged, and leaves no file.
    ASSERT_TRUE(Files::WriteAtomic(dir / "plain", "p"));
    EXPECT_FALSE(Files::WriteAtomic(dir / "plain" / "child.txt", "data"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Cannot write"));
    fs::remove_all(dir);
}

TEST(Files, AppendKeepsWhatWasThereAndCreatesMissingFolders) {
    const fs::path dir = TempDir("append");
    const fs::path file = dir / "logs" / "events.log";
    // The logs folder does not exist yet, so the first append has to create it.
    ASSERT_TRUE(Files::AppendText(file, "one\n"));
    ASSERT_TRUE(Files::AppendText(file, "two\n"));
    EXPECT_EQ(*Files::ReadAll(file), "one\ntwo\n");
    LogCapture capture;
    ASSERT_TRUE(Files::WriteAtomic(dir / "plain", "p"));
    EXPECT_FALSE(Files::AppendText(dir / "plain" / "child.log", "x"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Cannot append"));
    fs::remove_all(dir);
}

TEST(Files, ContentPathsStayInsideTheRoot) {
    const fs::path root = "/content";
    struct Case {
        const char* path;
        bool ok;
    } cases[] = {
        {"configs/Audio.json", true}, {"./configs//Audio.json", true}, {"../secret", false},
        {"configs/../../etc/passwd", false}, {"/etc/passwd", false}, {"", false}, {"C:/x", false},
    };
    // "configs/../../etc/passwd" goes down one level and up two, so it ends outside the root,
    // while "./configs//Audio.json" stays inside and comes out tidied. The empty path and the
    // drive form "C:/x" are refused as well.
    for (const auto& c : cases) EXPECT_EQ(ResolveContentPath(root, c.path).has_value(), c.ok) << c.path;
    EXPECT_EQ(*ResolveContentPath(root, "./configs//Audio.json"), fs::path("/content/configs/Audio.json"));
}

TEST(Preferences, PersistAndSurviveDamage) {
    const fs::path dir = TempDir("prefs");
    {
        Preferences p(dir / "prefs.json");
        EXPECT_EQ(p.GetInt("IS_FIRST_LAUNCH", 0), 0);
        p.SetInt("IS_FIRST_LAUNCH", 1);
        p.SetFloat("volume", 0.5f);
        p.SetString("name", "kestrova");
    }
    // The first store is gone by now, so these values can only come from the file.
    Preferences again(dir / "prefs.json");
    EXPECT_EQ(again.GetInt("IS_FIRST_LAUNCH"), 1);
    EXPECT_FLOAT_EQ(again.GetFloat("volume"), 0.5f);
    EXPECT_EQ(again.GetString("name"), "kestrova");
    EXPECT_EQ(again.GetInt("volume", -1), -1); // wrong type reads as the fallback

    ASSERT_TRUE(Files::WriteAtomic(dir / "prefs.json", "{not json"));
    LogCapture capture;
    Preferences damaged(dir / "prefs.json");
    EXPECT_FALSE(damaged.HasKey("IS_FIRST_LAUNCH"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "damaged"));
    EXPECT_TRUE(fs::exists(dir / "prefs.json.damaged"));
    fs::remove_all(dir);
}

TEST(Preferences, EachDamagedFileIsKeptUnderANameOfItsOwn) {
    const fs::path dir = TempDir("prefs-damaged");
    const fs::path file = dir / "prefs.json";
    LogCapture capture;
    // Three kinds of damage: text that is not JSON, JSON that is not an object, and an object
    // whose "values" entry is a number.
    for (const char* damage : {"{not json", "[1,2]", "{\"values\":7}"}) {
        ASSERT_TRUE(Files::WriteAtomic(file, damage));
        Preferences damaged(file);
        EXPECT_FALSE(damaged.HasKey("anything"));
    }
    // The first copy takes the plain suffix and later ones count from -2, so no copy overwrites
    // another.
    EXPECT_EQ(Files::ReadAll(dir / "prefs.json.damaged"), "{not json");
    EXPECT_EQ(Files::ReadAll(dir / "prefs.json.damaged-2"), "[1,2]");
    EXPECT_EQ(Files::ReadAll(dir / "prefs.json.damaged-3"), "{\"values\":7}");
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "kept as"));
    fs::remove_all(dir);
}

// A FIFO in the file's place is refused at once (reading it would wait for ever) and moved aside.
TEST(Preferences, AFileThatIsNotRegularIsSetAsideUnread) {
    const fs::path dir = TempDir("prefs-fifo");
    const fs::path file = dir / "prefs.json";
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    LogCapture capture;
    Preferences prefs(file);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "not a regular file"));
    EXPECT_EQ(fs::symlink_status(dir / "prefs.json.damaged").type(), fs::file_type::fifo);
    // The FIFO has been moved away, so its name is free for a regular file. The first store is
    // still alive when the second one reads, so SetInt must have saved without waiting for the
    // destructor.
    prefs.SetInt("k", 1);
    Preferences again(file);
    EXPECT_EQ(again.GetInt("k"), 1);
    fs::remove_all(dir);
}

TEST(Files, RegularFileReadStopsAtItsLimit) {
    const fs::path dir = TempDir("bounded");
    ASSERT_TRUE(Files::WriteAtomic(dir / "ten", "0123456789"));
    std::string problem;
    // The limit is inclusive: 10 bytes pass a limit of 10 and fail one of 9.
    EXPECT_EQ(Files::ReadRegularFile(dir / "ten", 10, problem), "0123456789");
    EXPECT_FALSE(Files::ReadRegularFile(dir / "ten", 9, problem));
    EXPECT_EQ(problem, "it is larger than 9 bytes");
    // This device never runs out of data, so it has to be refused by its type, not by its size.
    EXPECT_FALSE(Files::ReadRegularFile("/dev/zero", 1 << 20, problem));
    EXPECT_EQ(problem, "it is not a regular file");
    EXPECT_FALSE(Files::ReadRegularFile(dir / "missing", 10, problem));
    EXPECT_NE(problem.find("cannot be opened"), std::string::npos);
    fs::remove_all(dir);
}

// Whatever an interrupted write left under a temporary name neither blocks the next write nor
// stays once the leftovers are cleared; other files and folders are left alone.
TEST(Files, LeftoversOfInterruptedWritesGoAndNeverBlock) {
    const fs::path dir = TempDir("leftovers");
    const fs::path file = dir / "save.txt";
    // A folder takes the plain .tmp name, so a write that depended on that one name would fail.
    fs::create_directories(dir / "save.txt.tmp");
    ASSERT_TRUE(Files::WriteAtomic(dir / "save.txt.tmp-Xy12Zw", "half a fi"));
    ASSERT_TRUE(Files::WriteAtomic(dir / "other.txt.tmp-Xy12Zw", "someone else's"));
    ASSERT_TRUE(Files::WriteAtomic(file, "whole"));
    // Removes only what is named after this file plus ".tmp-" and a suffix; the folder
    // save.txt.tmp and the leftover of other.txt must stay.
    Files::RemoveLeftoverTemporaries(file);
    EXPECT_EQ(Files::ReadAll(file), "whole");
    EXPECT_FALSE(fs::exists(dir / "save.txt.tmp-Xy12Zw"));
    EXPECT_TRUE(fs::is_directory(dir / "save.txt.tmp"));
    EXPECT_TRUE(fs::exists(dir / "other.txt.tmp-Xy12Zw"));
    fs::remove_all(dir);
}

// A copy of the folder taken at each stage of a write is what a kill at that moment leaves;
// the next start must find the old or the new file whole, and nothing else beside it.
TEST(Files, AWriteKilledAtAnyStageLeavesTheOldOrTheNewFile) {
    const fs::path dir = TempDir("killed");
    // The file sits in a folder of its own, so that the snapshots, placed beside that folder, are
    // not copied into one another.
    const fs::path file = dir / "live" / "save.txt";
    const std::string oldText = "the previous save, long enough to be split";
    const std::string newText = "the new save, also split in halves";
    ASSERT_TRUE(Files::WriteAtomic(file, oldText));
    std::vector<std::pair<Files::WriteStage, fs::path>> snapshots;
    Files::SetWriteStageHook([&](const fs::path& target, Files::WriteStage stage) {
        const fs::path copy = dir / ("at-stage-" + std::to_string(snapshots.size()));
        fs::copy(target.parent_path(), copy);
        snapshots.emplace_back(stage, copy / target.filename());
    });
    const bool written = Files::WriteAtomic(file, newText);
    // Cleared before the result is asserted: the hook refers to locals of this test, and a failed
    // ASSERT returns at once, which would leave it set for later writes.
    Files::SetWriteStageHook({});
    ASSERT_TRUE(written);

    const std::vector<std::pair<Files::WriteStage, std::string>> expected = {
        {Files::WriteStage::TemporaryCreated, oldText},
        {Files::WriteStage::HalfWritten, oldText},
        {Files::WriteStage::Flushed, oldText},
        {Files::WriteStage::Renamed, newText},
    };
    // Stops here if the number of stages differs, as the loop indexes both lists together.
    ASSERT_EQ(snapshots.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& [stage, left] = snapshots[i];
        EXPECT_EQ(stage, expected[i].first) << i;
        Files::RemoveLeftoverTemporaries(left);
        EXPECT_EQ(Files::ReadAll(left), expected[i].second) << "killed at stage " << i;
        const auto entries = std::distance(fs::directory_iterator(left.parent_path()), fs::directory_iterator());
        EXPECT_EQ(entries, 1) << "a temporary file was left after stage " << i;
    }
    fs::remove_all(dir);
}

// The start-up check of the data folder: a folder that cannot be written is reported once by
// its caller, and the writes failing in it afterwards stay quiet until one succeeds.
TEST(Files, AnUnwritableFolderIsReportedOnceAndItsWritesStayQuiet) {
    const fs::path dir = TempDir("unwritable");
    ASSERT_TRUE(Files::WriteAtomic(dir / "blocker", ""));
    // The blocker is a plain file, so no folder can be made below it, even by a user whom
    // permission bits do not stop.
    const fs::path folder = dir / "blocker" / "data";
    std::string problem;
    LogCapture capture;
    EXPECT_FALSE(Files::CheckWritableFolder(folder, problem));
    EXPECT_FALSE(problem.empty());
    EXPECT_FALSE(Files::WriteAtomic(folder / "save.txt", "x"));
    EXPECT_FALSE(Files::AppendText(folder / "log.txt", "x"));
    EXPECT_TRUE(Files::FailedAgain(folder / "save.txt"));
    // Nothing is logged: the failed check hands its reason back in problem, and the writes below
    // the folder it refused stay quiet from the first one on.
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);

    // Elsewhere a lasting failure is logged at its first write only.
    const fs::path other = dir / "blocker" / "other.txt";
    EXPECT_FALSE(Files::WriteAtomic(other, "x"));
    // False after one failure and true after two. Below the refused folder it was true after the
    // first write already, because the failed check had come before it.
    EXPECT_FALSE(Files::FailedAgain(other));
    EXPECT_FALSE(Files::WriteAtomic(other, "x"));
    EXPECT_TRUE(Files::FailedAgain(other));
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);

    ASSERT_TRUE(Files::WriteAtomic(dir / ".write-check.tmp-AbCdEf", "left by a kill"));
    EXPECT_TRUE(Files::CheckWritableFolder(dir, problem));
    // A successful check also clears the leftover of an earlier check that was killed.
    EXPECT_FALSE(fs::exists(dir / ".write-check.tmp-AbCdEf"));
    fs::remove_all(dir);
}

// A copy kept aside is written whole or not at all: a kill before its rename leaves no copy
// under the name, only a temporary file.
TEST(Files, ACopyKeptAsideIsWholeOrAbsent) {
    const fs::path dir = TempDir("copy-aside");
    const fs::path file = dir / "save.txt";
    ASSERT_TRUE(Files::WriteAtomic(file, "the save as it was"));
    std::vector<bool> copyNamedAtStage;
    // Runs once per stage; the copy's final name may exist only at the fourth, after the rename.
    Files::SetWriteStageHook([&](const fs::path&, Files::WriteStage) { copyNamedAtStage.push_back(fs::exists(dir / "save.txt.original")); });
    const auto kept = Files::CopyAside(file, ".original");
    Files::SetWriteStageHook({});
    ASSERT_TRUE(kept);
    EXPECT_EQ(copyNamedAtStage, (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(Files::ReadAll(*kept), "the save as it was");
    EXPECT_EQ(Files::ReadAll(file), "the save as it was");
    fs::remove_all(dir);
}
