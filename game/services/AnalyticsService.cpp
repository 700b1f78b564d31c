#include "game/services/AnalyticsService.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

AnalyticsService& AnalyticsService::Instance() {
    static AnalyticsService service;
    return service;
}

void AnalyticsService::Activate(const AnalyticsConfiguration& configuration, std::filesystem::path eventsFile) {
    activated_ = true;
    apiKey_ = configuration.apiKey;
    firstActivationIsUpdate_ = configuration.firstActivationIsUpdate;
    eventsFile_ = std::move(eventsFile);
}

void AnalyticsService::Reset() { *this = AnalyticsService(); }

void AnalyticsService::ReportEvent(std::string_view eventName, std::string_view payload) {
    if (!activated_) return;
    std::string line;
    line.append(eventName).append("\t").append(payload).append("\n");
    if (!engine::Files::AppendText(eventsFile_, line)) engine::Log::Error("Analytics event {} was not recorded", std::string(eventName));
}
