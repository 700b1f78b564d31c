/*
 * Appends analytics events to a text file, one per line, once Activate has named that file. The
 * flag lineOpen_ records whether the file ends in mid-line; it is read from the file at activation
 * and after a failed write, and makes the next event begin with a line break.
 */
#include "game/services/AnalyticsService.h"

#include <fstream>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace {
// True when the file's last line has no line break: a write was cut short (a kill mid-line).
bool EndsMidLine(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    // Opened at its end, so the position is the size; a missing or empty file has no torn line.
    if (!in || in.tellg() <= 0) return false;
    in.seekg(-1, std::ios::end);
    char last = '\n';
    in.get(last);
    return last != '\n';
}
} // namespace

AnalyticsService& AnalyticsService::Instance() {
    static AnalyticsService service;
    return service;
}

void AnalyticsService::Activate(const AnalyticsConfiguration& configuration, std::filesystem::path eventsFile) {
    activated_ = true;
    apiKey_ = configuration.apiKey;
    firstActivationIsUpdate_ = configuration.firstActivationIsUpdate;
    eventsFile_ = std::move(eventsFile);
    lineOpen_ = EndsMidLine(eventsFile_);
}

void AnalyticsService::Reset() { *this = AnalyticsService(); }

void AnalyticsService::ReportEvent(std::string_view eventName, std::string_view payload) {
    if (!activated_) return;
    std::string line;
    if (lineOpen_) line = "\n"; // a torn line stays alone on its line
    line.append(eventName).append("\t").append(payload).append("\n");
    if (engine::Files::AppendText(eventsFile_, line)) {
        lineOpen_ = false;
        return;
    }
    if (!engine::Files::FailedAgain(eventsFile_)) engine::Log::Error("Analytics events are not recorded while {} cannot be written", eventsFile_.string());
    // A failed append may have written part of the line, so the file's real ending is read again.
    lineOpen_ = EndsMidLine(eventsFile_);
}
