/*
 * Reads two environment variables and, when either asks for something, installs one hook that
 * receives each write's target and stage. The stop setting is parsed in full before the hook goes
 * in, so a malformed value fails without installing anything. Tracing and stopping share the hook
 * and can be used together.
 */
#include "app/WriteStageTrace.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "engine/core/Files.h"

namespace kestrova_app {
namespace {

using engine::Files::WriteStage;

constexpr WriteStage kStages[] = {WriteStage::TemporaryCreated, WriteStage::HalfWritten, WriteStage::Flushed, WriteStage::Renamed};

const char* StageName(WriteStage stage) {
    switch (stage) {
    case WriteStage::TemporaryCreated: return "temporary-created";
    case WriteStage::HalfWritten: return "half-written";
    case WriteStage::Flushed: return "flushed";
    case WriteStage::Renamed: return "renamed";
    }
    return "unknown";
}

struct StopPoint {
    WriteStage stage = WriteStage::TemporaryCreated;
    long long write = 1;
};

// Splits at the first colon: "half-written:2" gives the stage HalfWritten and write 2. An unknown
// stage, a missing colon or a number below 1 gives nullopt.
std::optional<StopPoint> ParseStopPoint(const std::string& text) {
    const auto colon = text.find(':');
    if (colon == std::string::npos) return std::nullopt;
    const std::string name = text.substr(0, colon);
    const std::string number = text.substr(colon + 1);
    for (WriteStage stage : kStages) {
        if (name != StageName(stage)) continue;
        char* end = nullptr;
        const long long write = std::strtoll(number.c_str(), &end, 10);
        // strtoll stops at the first character it can't use, so "2x" leaves end at the x and is
        // refused.
        if (number.empty() || *end != '\0' || write < 1) return std::nullopt;
        return StopPoint{stage, write};
    }
    return std::nullopt;
}

} // namespace

bool InstallWriteStageTraceFromEnvironment(std::string& error) {
    const char* traceText = std::getenv("KESTROVA_WRITE_TRACE");
    const bool trace = traceText && std::string(traceText) == "1";
    const char* stopText = std::getenv("KESTROVA_STOP_AT_WRITE");
    std::optional<StopPoint> stop;
    if (stopText && *stopText) {
        stop = ParseStopPoint(stopText);
        if (!stop) {
            error = "KESTROVA_STOP_AT_WRITE needs <stage>:<write number from 1>, with the stage one of "
                    "temporary-created, half-written, flushed, renamed";
            return false;
        }
    }
    if (!trace && !stop) return true;
    engine::Files::SetWriteStageHook([trace, stop, reached = 0LL](const std::filesystem::path& target, WriteStage stage) mutable {
        if (trace) std::fprintf(stderr, "kestrova: write stage %s %s\n", StageName(stage), target.c_str());
        // The count goes up only at the chosen stage, so with half-written:2 the first write
        // passes and the second stops here. Because of the equality, a process that is continued
        // runs on.
        if (stop && stage == stop->stage && ++reached == stop->write) {
            std::fprintf(stderr, "kestrova: stopped at stage %s of write %lld (%s)\n", StageName(stage), reached, target.c_str());
            std::fflush(stderr);
            std::raise(SIGSTOP);
        }
    });
    return true;
}

} // namespace kestrova_app
