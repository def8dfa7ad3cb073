/*
 * Builds the open world on the shared engine fixture and checks the hub's services by what the
 * player would see: combo labels, the revive offer, bonus cash and the ad countdown. Tests drive
 * the controllers directly or let time pass, then read the active objects by name. A label that is
 * hidden therefore counts as absent, even if its text is right.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/PreferenceStore.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/hud/ComboPointsController.h"
#include "platform/character/CharacterController.h"
#include "platform/fx/TextParticle.h"
#include "scenes/openworld/OpenWorldScene.h"
#include "scenes/templates/ModalWindowTemplates.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

// The open world as the program builds it, checked through what its objects show.
class HubServicesBuilderTest : public EngineFixture {
protected:
    // The window templates and the scene are both registered before the load, and one frame runs
    // so that the labels can be filled.
    HubServicesBuilderTest() {
        registerModalWindowTemplates(engine.resources());
        registerOpenWorldScene(engine);
        engine.scenes().loadScene(kOpenWorldSceneIndex);
        frames(1);
    }

    bool active(const std::string& name) const { return engine.findActive(name) != nullptr; }
    std::string text(const std::string& name) const {
        GameObject* object = engine.findActive(name);
        const Text* label = object ? object->getComponent<Text>() : nullptr;
        // The marker keeps a hidden or missing label apart from one that shows an empty text.
        return label ? label->text() : "<none>";
    }
};

TEST_F(HubServicesBuilderTest, ComboHitsShowTheComboPanelUntilItClears) {
    EXPECT_FALSE(active("ComboPanel"));
    EXPECT_EQ(text("WalletCashText"), "0 $");
    EXPECT_EQ(text("TotalPointsText"), "Pts: 0");
    // The text "07" counts as 7 points in the total, while the combo's own label shows 500 for the
    // first hit.
    ComboPointsController::createDamageTextParticle("07");
    EXPECT_TRUE(active("ComboPanel"));
    EXPECT_EQ(text("HitText"), "1");
    EXPECT_EQ(text("CurrentPointsText"), "+500 pts");
    EXPECT_EQ(text("TotalPointsText"), "Pts: 7");
    EXPECT_TRUE(active("ClassEffect0"));
    // Four more make five hits, which raises the combo label from 500 to 1000.
    for (int i = 0; i < 4; ++i) ComboPointsController::createDamageTextParticle("07");
    EXPECT_EQ(text("CurrentPointsText"), "+1000 pts");
    EXPECT_EQ(engine.findActive("Fill")->getComponent<Image>()->color, Color::green());
    EXPECT_FALSE(Log::contains("no \"Fill Area\" image"));
    // No hit lands during this wait, so the combo runs out and takes its panel with it.
    seconds(4.1);
    EXPECT_FALSE(active("ComboPanel"));
}

TEST_F(HubServicesBuilderTest, DeathOffersTheReviveAndTheBonusCashTemplateSpellsItsAmount) {
    GameController& hub = *GameController::instance;
    auto* body = hub.Player->getComponent<CharacterController>();
    ASSERT_TRUE(body);
    seconds(1.1);
    body->takeDamage(1000.0f);
    ASSERT_TRUE(active("RevivePanel"));
    EXPECT_EQ(engine.findActive("ReviveButton")->getComponent<Button>()->label(), "Revive 2000 $");

    // The wallet starts at 0, so a grant of 30 must show both as "+30 $" on the effect and as "30
    // $" in the wallet.
    hub.createBonusCashEffect(30);
    GameObject* effect = engine.findActive("BonusCashText");
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->getComponent<TextParticle>()->playedText(), "+30 $");
    EXPECT_EQ(text("WalletCashText"), "30 $");
}

TEST_F(HubServicesBuilderTest, TheCountdownPanelShowsWhileTheCountdownRuns) {
    EXPECT_FALSE(active("AdTimerPanel"));
    // The panel is up after 10.1 s with its count at 10. Another 10.2 s outlasts that count, and
    // by then the ad request flag is stored as 1.
    seconds(10.1);
    EXPECT_TRUE(active("AdTimerPanel"));
    EXPECT_EQ(text("AdTimerText"), "Ad in 10");
    seconds(10.2);
    EXPECT_FALSE(active("AdTimerPanel"));
    EXPECT_EQ(engine.prefs().getInt("LvlCompleteAdCallDB"), 1);
}

}  // namespace
}  // namespace ot::test
