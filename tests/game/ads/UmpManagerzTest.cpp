/*
 * Checks the consent flow against a simulated service: an update request, then a form load if one
 * is available, then showing it if consent is required, and a new load after a dismissal. The
 * outcome is set in the service's settings before the component starts, then frames are stepped
 * and the service's counters are compared. An error at a step, or the loss of the component's
 * object, stops the steps after it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Button.h"
#include "game/ads/UmpManagerz.h"
#include "platform/consent/ConsentService.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class UmpManagerzTest : public EngineFixture {
protected:
    ConsentService& consent = ConsentService::of(engine);

    UmpManagerz& makeUmp(bool testMode = false) {
        GameObject& object = engine.instantiate([&](Engine& e) -> GameObject& {
            GameObject& o = e.createObject("UmpManager");
            o.addComponent<UmpManagerz>().TestBool = testMode;
            return o;
        });
        return *object.getComponent<UmpManagerz>();
    }
    void tapClose() {
        GameObject* button = engine.findActive("ConsentCloseButton");
        // In a helper this ASSERT leaves only tapClose, not the calling test. It keeps a missing
        // button from being dereferenced.
        ASSERT_TRUE(button);
        button->getComponent<Button>()->click();
    }
};

TEST_F(UmpManagerzTest, AFormIsLoadedButNotShownWhenConsentIsNotRequired) {
    for (ConsentStatus status : {ConsentStatus::NotRequired, ConsentStatus::Obtained, ConsentStatus::Unknown}) {
        SCOPED_TRACE(consentStatusName(status));
        // A new engine for each status starts its service counters at zero, so the expected counts
        // describe one run alone.
        Engine fresh;
        ConsentService& service = ConsentService::of(fresh);
        service.settings().statusAfterUpdate = status;
        fresh.createObject("UmpManager").addComponent<UmpManagerz>();
        for (int i = 0; i < 120; ++i) fresh.step(kFrame);
        EXPECT_EQ(service.updates(), 1);
        EXPECT_EQ(service.formLoads(), 1);
        EXPECT_EQ(service.formShows(), 0);
    }
}

TEST_F(UmpManagerzTest, NoFormAvailableMeansNothingIsLoadedOrShown) {
    consent.settings().statusAfterUpdate = ConsentStatus::Required;
    consent.settings().formAvailable = false;
    makeUmp();
    seconds(2.0);
    EXPECT_EQ(consent.formLoads(), 0);
    EXPECT_EQ(consent.formShows(), 0);
}

TEST_F(UmpManagerzTest, TheFormComesBackAfterEachDismissalWhileConsentIsStillRequired) {
    consent.settings().statusAfterUpdate = ConsentStatus::Required;
    // Used up one per dismissal. The first answer leads to a second form on screen; after the
    // second a third form is loaded but not shown, giving 3 loads and 2 shows.
    consent.settings().statusAfterClose = {ConsentStatus::Required, ConsentStatus::Obtained};
    UmpManagerz& ump = makeUmp();
    seconds(1.0);
    ASSERT_TRUE(consent.formOnScreen());
    EXPECT_EQ(ump._consentForm, consent.formOnScreen());
    tapClose();  // still required
    seconds(1.0);
    EXPECT_EQ(consent.formShows(), 2);
    ASSERT_TRUE(consent.formOnScreen()) << "a fresh form";
    tapClose();  // now obtained
    seconds(1.0);
    EXPECT_EQ(consent.formLoads(), 3) << "a form is loaded after every dismissal";
    EXPECT_EQ(consent.formShows(), 2);
    EXPECT_FALSE(consent.formOnScreen());
    EXPECT_FALSE(engine.findActive("ConsentFormOverlay"));
}

TEST_F(UmpManagerzTest, AnErrorAtAnyStepIsOneErrorLineAndEndsTheCheck) {
    struct Case {
        const char* name;
        std::function<void(ConsentSettings&)> arrange;
        // Attempts are counted, failed ones included: a failing load still gives 1 load, and a
        // failing show 1 show.
        int loads;
        int shows;
    };
    const Case cases[] = {
        {"update",
         [](ConsentSettings& s) {
             s.updateError = FormError{1, "update broke"};
         },
         0, 0},
        {"load",
         [](ConsentSettings& s) {
             s.loadError = FormError{2, "load broke"};
         },
         1, 0},
        {"show",
         [](ConsentSettings& s) {
             s.showError = FormError{3, "show broke"};
         },
         1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both log checks below look at the whole log, so lines from the previous case must go.
        Log::clear();
        Engine fresh;
        ConsentService& service = ConsentService::of(fresh);
        service.settings().statusAfterUpdate = ConsentStatus::Required;
        c.arrange(service.settings());
        fresh.createObject("UmpManager").addComponent<UmpManagerz>();
        for (int i = 0; i < 180; ++i) fresh.step(kFrame);
        // The message is built from the case name, so name and error text must stay in step.
        EXPECT_EQ(Log::count(std::string(c.name) + " broke"), 1u);
        EXPECT_EQ(Log::lines().back().level, LogLevel::Error);
        EXPECT_EQ(service.formLoads(), c.loads);
        EXPECT_EQ(service.formShows(), c.shows);
    }
}

TEST_F(UmpManagerzTest, DebugSettingsAreSentOnlyInTestMode) {
    makeUmp(false);
    frames(1);
    ASSERT_TRUE(consent.lastParameters());
    EXPECT_FALSE(consent.lastParameters()->tagForUnderAgeOfConsent);
    EXPECT_FALSE(consent.lastParameters()->debugSettings);

    // A second component in the same engine sends its own request, and lastParameters then holds
    // that newer one.
    makeUmp(true);
    frames(1);
    ASSERT_TRUE(consent.lastParameters()->debugSettings);
    EXPECT_EQ(consent.lastParameters()->debugSettings->debugGeography, DebugGeography::EEA);
    EXPECT_EQ(consent.lastParameters()->debugSettings->testDeviceHashedIds,
              std::vector<std::string>{UmpManagerz::kTestDeviceId});
}

TEST_F(UmpManagerzTest, AnAnswerAfterItsSceneIsGoneIsDropped) {
    consent.settings().statusAfterUpdate = ConsentStatus::Required;
    UmpManagerz& ump = makeUmp();
    frames(1);
    // The request has gone out in the frame before, and its answer is still to come. With consent
    // required, a living component would go on to load a form.
    engine.destroy(&ump.gameObject());
    seconds(2.0);
    EXPECT_EQ(consent.formLoads(), 0);
}

}  // namespace
}  // namespace ot::test
