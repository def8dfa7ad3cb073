/*
 * Drives the consent service through its whole course: ask for an update, load a form, show it and
 * answer it. Each test writes the outcome it wants into settings(), makes the request and then
 * moves the engine's clock on, because answers come back through callbacks later and not inside
 * the call. The tests that show a form run updated() and loadedForm() first, and give the shown
 * form a frame before they tap one of its buttons.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/ui/Button.h"
#include "platform/consent/ConsentForm.h"
#include "platform/consent/ConsentService.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class ConsentServiceTest : public EngineFixture {
protected:
    ConsentService& consent = ConsentService::of(engine);

    std::shared_ptr<ConsentForm> loadedForm() {
        std::shared_ptr<ConsentForm> form;
        // The callback writes into a local by reference, so the half second below has to outlast
        // the load. A load that fails, or has not answered by then, leaves the result null.
        consent.loadForm([&](std::shared_ptr<ConsentForm> f, std::optional<FormError>) { form = std::move(f); });
        seconds(0.5);
        return form;
    }
    void updated() {
        consent.update(ConsentRequestParameters{}, [](std::optional<FormError>) {});
        seconds(0.5);
    }
    bool tap(const char* name) {
        // No active object of that name gives false; one that is found must carry a Button, since
        // the component is used without a check.
        GameObject* object = engine.findActive(name);
        return object && object->getComponent<Button>()->click();
    }
};

TEST_F(ConsentServiceTest, AnUpdateAnswersLaterWithWhatTheSettingsSay) {
    consent.settings().statusAfterUpdate = ConsentStatus::Required;
    bool answered = false;
    consent.update(ConsentRequestParameters{true, std::nullopt}, [&](std::optional<FormError> e) {
        answered = true;
        EXPECT_FALSE(e);
    });
    // Nothing may change inside the call itself: the status stays Unknown and no form is offered
    // until the clock has moved.
    EXPECT_FALSE(answered);
    EXPECT_EQ(consent.consentStatus(), ConsentStatus::Unknown);
    EXPECT_FALSE(consent.isConsentFormAvailable());
    seconds(0.5);
    EXPECT_TRUE(answered);
    EXPECT_EQ(consent.consentStatus(), ConsentStatus::Required);
    EXPECT_TRUE(consent.isConsentFormAvailable());
    ASSERT_TRUE(consent.lastParameters());
    EXPECT_TRUE(consent.lastParameters()->tagForUnderAgeOfConsent);
}

TEST_F(ConsentServiceTest, AnUpdateErrorLeavesTheStatusAlone) {
    consent.settings().updateError = FormError{7, "offline"};
    std::optional<FormError> error;
    consent.update(ConsentRequestParameters{}, [&](std::optional<FormError> e) { error = e; });
    seconds(0.5);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, "offline");
    EXPECT_EQ(consent.consentStatus(), ConsentStatus::Unknown);
}

TEST_F(ConsentServiceTest, AShownFormWaitsOnScreenForTheUsersAnswer) {
    consent.settings().statusAfterUpdate = ConsentStatus::Required;
    updated();
    auto form = loadedForm();
    ASSERT_TRUE(form);
    int dismissed = 0;
    form->show([&](std::optional<FormError> e) {
        EXPECT_FALSE(e);
        ++dismissed;
    });
    frames(1);
    EXPECT_TRUE(form->onScreen());
    seconds(30.0);
    EXPECT_EQ(dismissed, 0);
    EXPECT_TRUE(tap("ConsentAgreeButton"));
    // The tap sets the status at once, but the dismissal callback waits for the next frame, and
    // the overlay is looked for one frame after that.
    EXPECT_EQ(consent.consentStatus(), ConsentStatus::Obtained);
    EXPECT_EQ(dismissed, 0) << "the answer comes through the queue";
    frames(1);
    EXPECT_EQ(dismissed, 1);
    frames(1);
    EXPECT_FALSE(engine.findActive("ConsentFormOverlay"));
}

TEST_F(ConsentServiceTest, ClosingWithoutAChoiceTakesTheNextScriptedStatus) {
    consent.settings().statusAfterUpdate = ConsentStatus::Required;
    consent.settings().statusAfterClose = {ConsentStatus::Required, ConsentStatus::Obtained};
    updated();
    // Two statuses are scripted for three rounds: the first close gives Required, the second
    // Obtained, and the third Obtained again, so the last entry holds once the list has run out.
    for (ConsentStatus expected : {ConsentStatus::Required, ConsentStatus::Obtained, ConsentStatus::Obtained}) {
        auto form = loadedForm();
        form->show([](std::optional<FormError>) {});
        frames(1);
        EXPECT_TRUE(tap("ConsentCloseButton"));
        EXPECT_EQ(consent.consentStatus(), expected);
        // One frame delivers the dismissal and one more sees the overlay gone, so the next round's
        // button lookup cannot find the old form.
        frames(2);
    }
}

TEST_F(ConsentServiceTest, AFormClosesByItselfWhenTheSettingsSaySo) {
    consent.settings().formOpenSeconds = 1.0;
    updated();
    auto form = loadedForm();
    bool dismissed = false;
    form->show([&](std::optional<FormError>) { dismissed = true; });
    // At 0.9 seconds the form is still inside its 1.0 second; the next 0.3 brings the total to
    // 1.2, past the limit.
    seconds(0.9);
    EXPECT_FALSE(dismissed);
    seconds(0.3);
    EXPECT_TRUE(dismissed);
}

TEST_F(ConsentServiceTest, ShowAndLoadErrorsComeBackThroughTheirCallbacks) {
    updated();
    auto form = loadedForm();
    std::optional<FormError> error;
    form->show([&](std::optional<FormError> e) { error = e; });
    frames(1);
    tap("ConsentAgreeButton");
    frames(1);
    EXPECT_FALSE(error);
    // This is the same form object, already answered, so the second show must report an error
    // instead of opening again.
    form->show([&](std::optional<FormError> e) { error = e; });
    frames(1);
    ASSERT_TRUE(error) << "a form shows once";

    consent.settings().loadError = FormError{4, "no form today"};
    std::optional<FormError> loadError;
    consent.loadForm([&](std::shared_ptr<ConsentForm> f, std::optional<FormError> e) {
        EXPECT_FALSE(f);
        loadError = e;
    });
    seconds(0.5);
    ASSERT_TRUE(loadError);
    EXPECT_EQ(loadError->message, "no form today");
}

}  // namespace
}  // namespace ot::test
