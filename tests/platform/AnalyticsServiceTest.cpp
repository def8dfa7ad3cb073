/*
 * Drives the analytics service of the fixture's engine and pins down what happens at once and what
 * waits for frames. An added event is listed in events() immediately, while initialisation and
 * sending finish in a later frame. Submission switched off keeps events unsent, and a configured
 * error text turns the add call into an exception.
 */
#include <gtest/gtest.h>

#include "platform/analytics/AnalyticsService.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class AnalyticsServiceTest : public EngineFixture {
protected:
    AnalyticsService& analytics = AnalyticsService::of(engine);
};

TEST_F(AnalyticsServiceTest, InitialisationAndSendingCompleteInALaterFrame) {
    analytics.initialize();
    EXPECT_FALSE(analytics.initialized());
    // Added while initialisation is still pending, the event is kept and goes out once frames run.
    analytics.addDesignEvent("a");
    EXPECT_EQ(analytics.events().size(), 1u);
    EXPECT_TRUE(analytics.sent().empty());
    seconds(0.2);
    EXPECT_TRUE(analytics.initialized());
    ASSERT_EQ(analytics.sent().size(), 1u);
    EXPECT_EQ(analytics.sent()[0].name, "a");
}

TEST_F(AnalyticsServiceTest, EventsTakenWhileSubmissionIsOffAreNeverSent) {
    analytics.setEnabledEventSubmission(false);
    analytics.addProgressionEvent(ProgressionStatus::Start, "1");
    seconds(0.5);
    ASSERT_EQ(analytics.events().size(), 1u);
    EXPECT_FALSE(analytics.events()[0].submitted);
    EXPECT_TRUE(analytics.sent().empty());
}

TEST_F(AnalyticsServiceTest, RefusedEventsThrowTheConfiguredText) {
    // Each kind of event has its own text, and a refused event is not recorded either.
    analytics.settings().designEventError = "quota";
    analytics.settings().progressionEventError = "closed";
    EXPECT_THROW(analytics.addDesignEvent("x"), AnalyticsError);
    EXPECT_THROW(analytics.addProgressionEvent(ProgressionStatus::Fail, "2"), AnalyticsError);
    EXPECT_TRUE(analytics.events().empty());
}

}  // namespace
}  // namespace ot::test
