/*
 * Drives the static analytics calls and checks what reaches the AnalyticsService of the fixture's
 * engine and what reaches the log. Accepted events are read back from the service's event list,
 * while refusals are arranged through its settings before the call. The last case covers start-up
 * through a component and the submission switch.
 */
#include <gtest/gtest.h>

#include "game/ads/CustomAnalytics.h"
#include "game/ads/InitSV.h"
#include "platform/analytics/AnalyticsService.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class CustomAnalyticsTest : public EngineFixture {
protected:
    AnalyticsService& analytics = AnalyticsService::of(engine);
};

TEST_F(CustomAnalyticsTest, ADesignEventNameHasUnderscoresForSpacesAndIsLogged) {
    CustomAnalytics::eventMessage("level two done");
    ASSERT_EQ(analytics.events().size(), 1u);
    EXPECT_EQ(analytics.events()[0].kind, AnalyticsEvent::Kind::Design);
    EXPECT_EQ(analytics.events()[0].name, "level_two_done");
    EXPECT_TRUE(Log::contains("Analytics: level_two_done"));
}

TEST_F(CustomAnalyticsTest, LevelProgressionMapsItsTypeToTheServiceStatus) {
    struct Case {
        int num;
        int type;
        ProgressionStatus status;
    };
    // The number becomes the event name and the type picks the status, independently: {12, 2}
    // gives the name "12" with Fail. Types 5 and -1 have no status of their own, so they are still
    // sent but as Undefined.
    const Case cases[] = {{3, 0, ProgressionStatus::Start},
                          {3, 1, ProgressionStatus::Complete},
                          {12, 2, ProgressionStatus::Fail},
                          {3, 5, ProgressionStatus::Undefined},
                          {-4, -1, ProgressionStatus::Undefined}};
    for (const Case& c : cases) {
        CustomAnalytics::LevelProgression(c.num, c.type);
        // Events pile up across the loop, so the newest one belongs to this case.
        const AnalyticsEvent& sent = analytics.events().back();
        EXPECT_EQ(sent.kind, AnalyticsEvent::Kind::Progression);
        EXPECT_EQ(sent.status, c.status) << c.type;
        EXPECT_EQ(sent.name, std::to_string(c.num));
    }
}

TEST_F(CustomAnalyticsTest, ARefusedEventIsLoggedAsAPlainLineAndSwallowed) {
    analytics.settings().designEventError = "quota reached";
    analytics.settings().progressionEventError = "closed";
    EXPECT_NO_THROW(CustomAnalytics::eventMessage("a b"));
    EXPECT_NO_THROW(CustomAnalytics::LevelProgression(1, 1));
    ASSERT_GE(Log::size(), 2u);
    EXPECT_EQ(Log::lines()[0].text, "Analytics: Error in Analytics: quota reached");
    EXPECT_EQ(Log::lines()[0].level, LogLevel::Info);
    // The success line is missing: a refused event must not also look as if it had been sent.
    EXPECT_FALSE(Log::contains("Analytics: a_b"));
    EXPECT_EQ(Log::lines()[1].text, "Analytics: Error in Analytics: closed");
}

TEST_F(CustomAnalyticsTest, InitSVStartsTheServiceWhenItsObjectIsCreated) {
    // This flag is static and outlives a test, so it is cleared to prove that the component sets
    // it.
    CustomAnalytics::isInitiated = false;
    InitSV& init = engine.createObject("Analytics").addComponent<InitSV>();
    EXPECT_EQ(analytics.initializeCalls(), 1);
    EXPECT_TRUE(CustomAnalytics::isInitiated);
    init.InitiatlizeStatvane(true);
    EXPECT_FALSE(analytics.eventSubmissionEnabled()) << "true switches submission off";
    init.InitiatlizeStatvane(false);
    EXPECT_TRUE(analytics.eventSubmissionEnabled());
}

}  // namespace
}  // namespace ot::test
