/*
 * Initializes the analytics service in awake() and only then sets the shared isInitiated flag;
 * InitiatlizeStatvane, registered by name, switches event submission on or off.
 */
#include "game/ads/InitSV.h"

#include "engine/Engine.h"
#include "game/ads/CustomAnalytics.h"
#include "platform/analytics/AnalyticsService.h"

void InitSV::registerMethods(ot::ClassInfo& cls) { cls.method("InitiatlizeStatvane", &InitSV::InitiatlizeStatvane); }

void InitSV::awake() {
    ot::AnalyticsService::of(engine()).initialize();
    CustomAnalytics::isInitiated = true;
}

void InitSV::InitiatlizeStatvane(bool personalized) {
    ot::AnalyticsService::of(engine()).setEnabledEventSubmission(!personalized);
}
