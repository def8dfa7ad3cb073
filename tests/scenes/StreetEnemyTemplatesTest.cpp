/*
 * Exercises street enemies inside a running town and outside it, covering their links to the combo
 * points, the camera shake, the knock-back and the navigation agent. The town cases go through
 * loadTown first, and those that hit an enemy step a frame or two beforehand so that it has
 * started. Damage goes in through the enemy's brain and the effects are read from instances the
 * whole scene shares, so points and shakes are compared with values taken just before the hit. The
 * last case leaves the town out, so that the links can't be found and the log has to tell.
 */
#include "scenes/templates/StreetEnemyTemplates.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/Quaternion.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/fight/SimpleCollision.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/hub/MMAllFeedBacksManager.h"
#include "game/gameplay/hud/ComboPointsController.h"
#include "platform/character/AttackSoundBehaviour.h"
#include "platform/character/EnemyHealthBar.h"
#include "platform/character/EnemyMeleeAI.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "scenes/openworld/OpenWorldScene.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class StreetEnemyTemplatesTest : public EngineFixture {
protected:
    // Registration comes first because the scene is then loaded by its index; the half second lets
    // the placed objects start before a case looks at them.
    void loadTown() {
        registerOpenWorldScene(engine);
        engine.scenes().loadScene(kOpenWorldSceneIndex);
        seconds(0.5);
    }
    static EnemyMeleeAI& brainOf(GameObject& enemy) { return *enemy.getComponent<EnemyMeleeAI>(); }
};

TEST_F(StreetEnemyTemplatesTest, TheTownPlacesItsStreetEnemiesWithEveryLink) {
    loadTown();
    for (const char* name : {"StreetEnemy1", "StreetEnemy2"}) {
        GameObject* enemy = engine.findActive(name);
        ASSERT_NE(enemy, nullptr) << name;
        EXPECT_EQ(brainOf(*enemy).state(), EnemyMeleeAI::State::Idle);  // the player is out of its reach
    }
    // An enemy that misses a link logs a line beginning with this word, as the case outside the
    // town shows, so silence here means that each link was found.
    EXPECT_FALSE(Log::contains("StreetEnemy"));
    EXPECT_EQ(GameController::instance->AllEnemies.size(), 1u);
}

TEST_F(StreetEnemyTemplatesTest, AHitOnATownEnemyScoresTheComboShakesAndKnocksItBack) {
    loadTown();
    GameObject& enemy = buildStreetEnemy(engine, "Thug", {40, 0, 40});
    frames(1);
    ComboPointsController& combo = *ComboPointsController::instance;
    FeedbackPlayer& shake = *MMAllFeedBacksManager::instance->cameraShakeLittle;
    const int pointsBefore = combo.points;
    const int shakesBefore = shake.playCount();
    brainOf(enemy).takeDamageAmount(7.0f);
    // Compared outright with 1, not as a difference, so no other hit may have been counted since
    // the town was loaded.
    EXPECT_EQ(combo.hitsCounter, 1);
    EXPECT_EQ(combo.points - pointsBefore, 7);  // the scene's multiplier is 0 before the first class
    // The counter pads to two digits, so a hit of 7 reads "07".
    EXPECT_EQ(enemy.transform().find("HealthBar")->gameObject().getComponent<EnemyHealthBar>()->counterText(), "07");
    EXPECT_GE(shake.playCount() - shakesBefore, 1);
    // The knock-back is given 0.2 seconds to arrive, and the evidence is the list of forces on the
    // ragdoll body, not a change of position.
    seconds(0.2);
    const Rigidbody* ragdoll = enemy.getComponent<SimpleCollision>()->rigidBodyRagDoll.get();
    ASSERT_NE(ragdoll, nullptr);
    EXPECT_FALSE(ragdoll->addedForces().empty());
    EXPECT_TRUE(brainOf(enemy).onReceiveDamage.wiredTo("SimpleCollision.addForceToOppDirec"));
}

TEST_F(StreetEnemyTemplatesTest, ItsAttackSoundsAreNotThePlayersAndItHuntsThePlayer) {
    loadTown();
    GameObject& enemy = buildStreetEnemy(engine, "Thug", {0, 0, 0});
    const auto sounds = enemy.getComponent<Animator>()->getBehaviours<AttackSoundBehaviour>();
    // Without this the loop below would pass on an animator that has no sound behaviours at all.
    ASSERT_FALSE(sounds.empty());
    for (const AttackSoundBehaviour* sound : sounds) EXPECT_FALSE(sound->isThisPlayer);
    EXPECT_EQ(enemy.tag(), "Enemy");
    EXPECT_EQ(brainOf(enemy).targetTag, "Player");
    EXPECT_NE(enemy.getComponent<NavigationAgent>(), nullptr);
    EXPECT_TRUE(enemy.getComponent<SimpleCollision>()->enableAgent);
}

TEST_F(StreetEnemyTemplatesTest, ADeadEnemysAgentStaysOff) {
    loadTown();
    GameObject& enemy = buildStreetEnemy(engine, "Thug", {30, 0, 30});
    frames(2);
    brainOf(enemy).takeDamageAmount(1000.0f);
    // A full second after the fatal hit leaves time for anything that might switch the agent on
    // again; it has to be off at the end, not just at the moment of death.
    seconds(1.0);
    EXPECT_TRUE(brainOf(enemy).isDead());
    EXPECT_FALSE(enemy.getComponent<NavigationAgent>()->enabled());
}

TEST_F(StreetEnemyTemplatesTest, OutsideTheTownItIsMadeWithoutTheLinksItCannotFindAndSaysSo) {
    GameObject& enemy = engine.instantiate(streetEnemyTemplate("Spawned"), {3, 0, 4}, Quaternion::identity());
    EXPECT_TRUE(Vector3::approximately(enemy.transform().position(), {3, 0, 4}));
    EXPECT_TRUE(Log::contains("StreetEnemy Spawned: no combo wallet"));
    EXPECT_TRUE(Log::contains("StreetEnemy Spawned: no cameraShakeLittle effect"));
    frames(1);
    brainOf(enemy).takeDamageAmount(10.0f);
    // A hit of 10 leaves 90, so the enemy had 100 health and takes damage normally even with its
    // links missing.
    EXPECT_FLOAT_EQ(brainOf(enemy).health(), 90.0f);
}

}  // namespace
}  // namespace ot::test
