/*
 * Records analytics events as they are added and marks them sent after the set latency. Both add
 * methods either throw the configured refusal or hand an event to take(), which files it and
 * queues a copy for delivery. Queued work holds the service weakly and lapses with it. Adding
 * events does not depend on initialize() having completed.
 */
#include "platform/analytics/AnalyticsService.h"

#include "engine/Engine.h"
#include "platform/services/ServiceSlot.h"

namespace ot {

const char* progressionStatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Undefined:
            return "Undefined";
        case ProgressionStatus::Start:
            return "Start";
        case ProgressionStatus::Complete:
            return "Complete";
        case ProgressionStatus::Fail:
            return "Fail";
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    return "?";
}

AnalyticsService::AnalyticsService(Engine& engine) : timeline_(engine) {}

AnalyticsService& AnalyticsService::of(Engine& engine) {
    return serviceOf<AnalyticsService>(engine, "AnalyticsService");
}

void AnalyticsService::initialize() {
    ++initializeCalls_;
    std::weak_ptr<AnalyticsService> weak = weak_from_this();
    timeline_.after(settings_.latencySeconds, [weak] {
        if (auto self = weak.lock()) self->initialized_ = true;
    });
}

void AnalyticsService::setEnabledEventSubmission(bool enabled) { submissionEnabled_ = enabled; }

void AnalyticsService::addProgressionEvent(ProgressionStatus status, const std::string& progression) {
    // Thrown before take(), so a refused event appears in neither list.
    if (settings_.progressionEventError) throw AnalyticsError(*settings_.progressionEventError);
    take(AnalyticsEvent{AnalyticsEvent::Kind::Progression, status, progression, submissionEnabled_});
}

void AnalyticsService::addDesignEvent(const std::string& eventId) {
    if (settings_.designEventError) throw AnalyticsError(*settings_.designEventError);
    take(AnalyticsEvent{AnalyticsEvent::Kind::Design, ProgressionStatus::Undefined, eventId, submissionEnabled_});
}

void AnalyticsService::take(AnalyticsEvent event) {
    events_.push_back(event);
    // The submission switch was read when the event was added, so turning it off later does not
    // hold back an event already queued.
    if (!event.submitted) return;
    std::weak_ptr<AnalyticsService> weak = weak_from_this();
    timeline_.after(settings_.latencySeconds, [weak, event] {
        if (auto self = weak.lock()) self->sent_.push_back(event);
    });
}

}  // namespace ot
