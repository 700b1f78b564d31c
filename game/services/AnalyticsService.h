#pragma once
// Our stand-in for the mobile analytics service: after activation it appends every event,
// with its payload text exactly as given, to a file in the data folder, one line each:
//
//   first_launch<TAB>{"value":"first_launch", }
//
// A line cut short by a kill is left as it is; the next event starts on a new line.
// The API key is kept only to tell whether one was given; it is never logged or written.
#include <filesystem>
#include <string>
#include <string_view>

struct AnalyticsConfiguration {
    std::string apiKey;
    bool firstActivationIsUpdate = false; // true: count this installation's first activation as an update
};

class AnalyticsService {
public:
    static constexpr std::string_view kEventsFileName = "analytics-events.log";

    static AnalyticsService& Instance();

    // Activates the service; events go to `eventsFile` from now on.
    void Activate(const AnalyticsConfiguration& configuration, std::filesystem::path eventsFile);
    // Back to the state before activation (tests).
    void Reset();

    bool IsActivated() const { return activated_; }
    bool HasApiKey() const { return !apiKey_.empty(); }
    bool FirstActivationIsUpdate() const { return firstActivationIsUpdate_; }
    const std::filesystem::path& EventsFile() const { return eventsFile_; }

    // Events before activation are dropped, as the service would.
    void ReportEvent(std::string_view eventName, std::string_view payload);

private:
    bool activated_ = false;
    bool firstActivationIsUpdate_ = false;
    bool lineOpen_ = false; // the events file ends in the middle of a line
    std::string apiKey_;
    std::filesystem::path eventsFile_;
};
