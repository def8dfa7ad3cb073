#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/services/ServiceTimeline.h"

namespace ot {

class Engine;

enum class ProgressionStatus { Undefined, Start, Complete, Fail };
const char* progressionStatusName(ProgressionStatus status);

// What the analytics service throws when it refuses an event.
class AnalyticsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct AnalyticsSettings {
    double latencySeconds = 0.1;
    // When set, every design event is refused with this text.
    std::optional<std::string> designEventError;
    // When set, every progression event is refused with this text.
    std::optional<std::string> progressionEventError;
};

// An event as the service took it.
struct AnalyticsEvent {
    enum class Kind { Progression, Design };
    Kind kind = Kind::Design;
    ProgressionStatus status = ProgressionStatus::Undefined;
    std::string name;
    // False when event submission was switched off: the service drops it.
    bool submitted = true;
};

// The simulated analytics service of one engine. Initialisation completes in a later frame, through
// the engine's main-thread queue; events are taken at once (or refused by throwing AnalyticsError, as
// the settings say) and sent in a later frame.
class AnalyticsService : public std::enable_shared_from_this<AnalyticsService> {
public:
    // Use of(engine).
    explicit AnalyticsService(Engine& engine);
    static AnalyticsService& of(Engine& engine);

    AnalyticsSettings& settings() { return settings_; }

    void initialize();
    int initializeCalls() const { return initializeCalls_; }
    bool initialized() const { return initialized_; }
    void setEnabledEventSubmission(bool enabled);
    bool eventSubmissionEnabled() const { return submissionEnabled_; }

    void addProgressionEvent(ProgressionStatus status, const std::string& progression);
    void addDesignEvent(const std::string& eventId);

    // Every event taken, in order; `sent` holds those already delivered.
    const std::vector<AnalyticsEvent>& events() const { return events_; }
    const std::vector<AnalyticsEvent>& sent() const { return sent_; }

private:
    void take(AnalyticsEvent event);

    AnalyticsSettings settings_;
    ServiceTimeline timeline_;
    int initializeCalls_ = 0;
    bool initialized_ = false;
    bool submissionEnabled_ = true;
    std::vector<AnalyticsEvent> events_;
    std::vector<AnalyticsEvent> sent_;
};

}  // namespace ot
