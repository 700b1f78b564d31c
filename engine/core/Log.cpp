/*
 * Hands each message to every live capture, and prints it to stderr only while no capture exists.
 * Captures register themselves on construction and unregister on destruction through one shared
 * list. Neither that list nor the two print switches is locked.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {
// Built on first use, so logging from another file's static initialisers finds a constructed list.
std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> captures;
    return captures;
}
bool g_verbose = true;
bool g_quiet = false;

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}
} // namespace

void Log::Write(LogLevel level, std::string_view message) {
    for (LogCapture* c : Captures()) c->entries_.push_back({level, std::string(message)});
    // Quiet outranks verbose, and verbose matters for Info alone.
    const bool print = !g_quiet && (level != LogLevel::Info || g_verbose) && Captures().empty();
    // The explicit length is needed because a string_view need not end in a null.
    if (print) std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

void Log::SetVerbose(bool verbose) { g_verbose = verbose; }
void Log::SetQuiet(bool quiet) { g_quiet = quiet; }

LogCapture::LogCapture() { Captures().push_back(this); }
LogCapture::~LogCapture() {
    auto& c = Captures();
    // Erasing by value lets captures end in any order.
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.level == level && e.message.find(text) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.level == level; }));
}

} // namespace engine
