/*
 * Turns game calls into progression and design events and hands them to the running engine's
 * analytics service. Both entry points look the service up anew through service(), give up when no
 * engine is running, and turn a std::exception from the submission into a log line.
 */
#include "game/ads/CustomAnalytics.h"

#include <algorithm>
#include <exception>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/analytics/AnalyticsService.h"

namespace {

ot::AnalyticsService* service(const char* operation) {
    ot::Engine* engine = ot::Engine::current();
    if (!engine) {
        ot::Log::error(std::string("CustomAnalytics.") + operation + ": no running engine, event dropped");
        return nullptr;
    }
    return &ot::AnalyticsService::of(*engine);
}

// A number outside the three level constants maps to Undefined and is still submitted:
// LevelProgression(7, 5) sends an Undefined event for "7".
ot::ProgressionStatus statusFor(int typeProg) {
    switch (typeProg) {
        case CustomAnalytics::STARTED_LEVEL:
            return ot::ProgressionStatus::Start;
        case CustomAnalytics::COMPLETED_LEVEL:
            return ot::ProgressionStatus::Complete;
        case CustomAnalytics::FAILED_LEVEL:
            return ot::ProgressionStatus::Fail;
        default:
            return ot::ProgressionStatus::Undefined;
    }
}

void logRefusal(const std::exception& error) {
    ot::Log::info(std::string("Analytics: Error in Analytics: ") + error.what());
}

}  // namespace

void CustomAnalytics::LevelProgression(int num, int TypeProg) {
    ot::AnalyticsService* analytics = service("LevelProgression");
    if (!analytics) return;
    // A refused event never takes the game down; it is logged like a refused design event.
    try {
        analytics->addProgressionEvent(statusFor(TypeProg), std::to_string(num));
    } catch (const std::exception& error) {
        logRefusal(error);
    }
}

void CustomAnalytics::eventMessage(std::string eventName) {
    // The parameter is the function's own copy, so the caller's string stays as it was; "level 3
    // won" is submitted and logged as "level_3_won".
    std::replace(eventName.begin(), eventName.end(), ' ', '_');
    ot::AnalyticsService* analytics = service("eventMessage");
    if (!analytics) return;
    try {
        analytics->addDesignEvent(eventName);
        ot::Log::info("Analytics: " + eventName);
    } catch (const std::exception& error) {
        logRefusal(error);
    }
}
