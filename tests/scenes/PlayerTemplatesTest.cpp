/*
 * Instantiates the playable character templates and checks each one's fight category, melee style
 * and components, then that the two lunge events show their slash effects. No scene is loaded:
 * each player is made directly in the fixture's engine. The order of the templates matters,
 * because the expected values are matched to them by index.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "game/gameplay/fight/MyTargetController.h"
#include "game/gameplay/fight/SwordEffects.h"
#include "platform/ability/GroundDash.h"
#include "platform/character/CharacterController.h"
#include "platform/character/ShooterLockOn.h"
#include "platform/character/ShooterManager.h"
#include "scenes/templates/PlayerTemplates.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

using Category = MyTargetController::PlayerCategory;
using Style = CharacterController::MeleeStyle;

class PlayerTemplatesTest : public EngineFixture {};

TEST_F(PlayerTemplatesTest, EachCharacterFightsInItsOwnCategoryWithTheWholeKit) {
    struct Case {
        const char* kind;
        Category category;
        Style style;
    };
    // Category and style are separate: Assassin and Ninja have categories of their own, yet both
    // fight unarmed.
    const Case cases[] = {{"Assassin", Category::Assassin, Style::Unarmed},
                          {"Katana", Category::Katana, Style::Katana},
                          {"Ninja", Category::Ninja, Style::Unarmed},
                          {"Sword", Category::Sword, Style::Sword}};
    const auto templates = playableCharacterTemplates();
    // This has to stop the test on a mismatch, since the loop indexes the cases by template.
    ASSERT_EQ(templates.size(), std::size(cases));
    for (std::size_t i = 0; i < templates.size(); ++i) {
        GameObject& player = engine.instantiate(templates[i]);
        const Case& c = cases[i];
        EXPECT_EQ(player.tag(), "Player") << c.kind;
        EXPECT_NE(player.transform().find(c.kind), nullptr) << c.kind;
        ASSERT_NE(player.getComponent<MyTargetController>(), nullptr) << c.kind;
        EXPECT_EQ(player.getComponent<MyTargetController>()->choosePlayer, c.category) << c.kind;
        EXPECT_EQ(player.getComponent<CharacterController>()->meleeStyle, c.style) << c.kind;
        EXPECT_NE(player.getComponent<ShooterLockOn>(), nullptr) << c.kind;
        EXPECT_NE(player.getComponent<ShooterManager>(), nullptr) << c.kind;
        EXPECT_NE(player.getComponent<GroundDash>(), nullptr) << c.kind;
        EXPECT_NE(player.getComponent<SwordEffects>(), nullptr) << c.kind;
        Animator& anim = *player.getComponent<Animator>();
        // The states are looked up on the fight layer, so a state of the same name on another
        // layer does not count.
        for (const char* state : {"Near0", "Near3", "Far0", "Far2"}) {
            EXPECT_TRUE(anim.hasState(state, MyTargetController::kFightLayer)) << c.kind << " " << state;
        }
        // The player is removed and a frame run before the next one is made, so that two players
        // do not stand in the engine together.
        engine.destroy(&player);
        frames(1);
    }
}

TEST_F(PlayerTemplatesTest, LungesPlayTheirSlash) {
    // Index 1 is the Katana character in the order checked above.
    GameObject& player = engine.instantiate(playableCharacterTemplates()[1]);
    frames(1);
    MyTargetController& fight = *player.getComponent<MyTargetController>();
    // The event is fired by hand, so the effect is tested without a target or an attack.
    fight.effectToPlayFromNearEvent.invoke();
    EXPECT_NE(engine.findActive("NearSlash"), nullptr);
    fight.effectToPlayFromFarEvent.invoke();
    EXPECT_NE(engine.findActive("FarSlash"), nullptr);
    seconds(0.6);
    EXPECT_EQ(engine.findActive("NearSlash"), nullptr) << "gone after half a second";
}

}  // namespace
}  // namespace ot::test
