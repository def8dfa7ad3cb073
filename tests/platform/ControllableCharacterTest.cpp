/*
 * Checks what ControllableCharacter builds: the parts on the character, and the animator's attack
 * layer, whose states carry a tag and a sound behaviour holding the attack's kind and strength.
 * One test instantiates the template, listens to the sounds and plays a sample of states to see
 * which behaviour reports being entered. The other puts the layer on a bare animator, marked as
 * not the player's, and does so twice.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/Physics.h"
#include "engine/animation/Animator.h"
#include "platform/character/AttackSoundBehaviour.h"
#include "platform/character/CharacterController.h"
#include "platform/character/ControllableCharacter.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

using CC = CharacterController;

class ControllableCharacterTest : public EngineFixture {};

TEST_F(ControllableCharacterTest, TheBuiltCharacterHasItsBodyCapsuleAndAttackLayer) {
    GameObject& fighter = engine.instantiate(ControllableCharacter::makeTemplate("Fighter"));
    auto* controller = fighter.getComponent<CharacterController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_NE(controller->body(), nullptr);
    EXPECT_NE(controller->capsule(), nullptr);
    EXPECT_FALSE(controller->body()->useGravity) << "the controller does its own falling";
    Animator* animator = controller->animator();
    ASSERT_NE(animator, nullptr);
    for (const char* name :
         {CC::kWeakAttack, CC::kStrongAttack, CC::kPunchNumber, CC::kKickNumber, CC::kKatanaNumber, CC::kSwordNumber}) {
        EXPECT_TRUE(animator->hasParameter(name)) << name;
    }
    struct Expected {
        const char* tag;
        int kind;
        bool hard;
    };
    // Katana and Sword states share kind 3, while Punch has 0 and Kick 1. The Near and Far states
    // carry the fast-move tag instead, with kind 0 and the hard flag set.
    const std::map<std::string, Expected> states = {
        {"Punch0", {CC::kPunchTag, 0, false}},  {"Kick2", {CC::kPunchTag, 1, true}},
        {"Katana1", {CC::kPunchTag, 3, false}}, {"Sword2", {CC::kPunchTag, 3, false}},
        {"Near0", {CC::kFastMoveTag, 0, true}}, {"Near3", {CC::kFastMoveTag, 0, true}},
        {"Far2", {CC::kFastMoveTag, 0, true}},
    };
    for (const auto& [name, want] : states) {
        EXPECT_TRUE(animator->hasState(name, CC::kAttackLayer)) << name;
    }
    EXPECT_FALSE(animator->hasState("Near4", CC::kAttackLayer));
    EXPECT_FALSE(animator->hasState("Far3", CC::kAttackLayer));
    EXPECT_TRUE(animator->getCurrentStateInfo(CC::kAttackLayer).isName(CC::kAttackIdleState));
    // Each attack state's sound carries its kind; the player's say so.
    int sounds = 0;
    const AttackSoundBehaviour* entered = nullptr;
    for (AttackSoundBehaviour* sound : animator->getBehaviours<AttackSoundBehaviour>()) {
        ++sounds;
        EXPECT_TRUE(sound->isThisPlayer);
        // Every sound gets the listener, so whichever state is entered leaves its own behaviour in
        // entered.
        sound->addListener([&entered](const AttackSoundBehaviour& b, AttackSoundBehaviour::Moment m) {
            if (m == AttackSoundBehaviour::Moment::Enter) entered = &b;
        });
    }
    // Punch, Kick, Katana and Sword each have kAttackSets states; the 7 is Near0 to Near3 plus
    // Far0 to Far2, which is why Near4 and Far3 must be absent above.
    EXPECT_EQ(sounds, 4 * ControllableCharacter::kAttackSets + 7);
    for (const auto& [name, want] : states) {
        // Cleared for each state, so one that reports no Enter fails below and does not pass on
        // the behaviour left by the state before.
        entered = nullptr;
        animator->play(name, CC::kAttackLayer);
        frames(1);
        EXPECT_EQ(animator->getCurrentStateInfo(CC::kAttackLayer).tag, want.tag) << name;
        ASSERT_NE(entered, nullptr) << name;
        EXPECT_EQ(entered->currentAction, want.kind) << name;
        EXPECT_EQ(entered->lastHardAttack, want.hard) << name;
    }
}

TEST_F(ControllableCharacterTest, AnEnemysLayerSaysItIsNotThePlayerAndASecondCallAddsNothing) {
    GameObject& enemy = engine.createObject("Enemy");
    Animator& animator = enemy.addComponent<Animator>();
    ControllableCharacter::addAttackLayer(animator, false);
    ControllableCharacter::addAttackLayer(animator, false);
    const auto sounds = animator.getBehaviours<AttackSoundBehaviour>();
    // A second call that built the layer again would raise this count.
    EXPECT_EQ(sounds.size(), static_cast<std::size_t>(4 * ControllableCharacter::kAttackSets + 7));
    for (const AttackSoundBehaviour* sound : sounds) EXPECT_FALSE(sound->isThisPlayer);
    // The attack layer is the last one, so the count is its index plus one even though the
    // animator started bare.
    EXPECT_EQ(animator.layerCount(), CC::kAttackLayer + 1);
}

}  // namespace
}  // namespace ot::test
