#pragma once
// The analytics SDK as the game uses it: one call, an event with one string parameter. Android
// only; the desktop build has none and logs nothing, and the game holds no network code.

#include <string>
#include <vector>

namespace bowhold {

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) = 0;
};

class NullAnalyticsService final : public IAnalyticsService {
public:
    void LogEvent(const std::string&, const std::string&, const std::string&) override {}
};

// Keeps every event it is given, for tests and the console's stand-in for a phone.
class RecordingAnalyticsService final : public IAnalyticsService {
public:
    struct Event {
        std::string name, parameter, value;
        bool operator==(const Event&) const = default;
    };
    std::vector<Event> events;
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override {
        events.push_back({name, parameter, value});
    }
};

// The process's analytics; NullAnalyticsService until another is installed.
IAnalyticsService& AnalyticsService();
// Installs `service` (not owned; it must outlive its use). Null restores the NullAnalyticsService.
void SetAnalyticsService(IAnalyticsService* service);

}  // namespace bowhold
