/*
 * Checks what the hub controller does in the world: wanted stars and police, enemy spawners, the
 * junk sale, the horse call and levelling the player for a vehicle. One fixture supplies a player,
 * three stars and the templates, and tests add the objects their path needs, such as a level
 * controller or a car. Chance is fixed by queuing integers that the hub draws in order, so the
 * queue must match the draws made by the calls under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Random.h"
#include "engine/ui/Text.h"
#include "game/events/GameEvent.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/hud/ComboPointsController.h"
#include "game/gameplay/hud/UIManager.h"
#include "game/gameplay/levels/LevelOpenWorld.h"
#include "game/gameplay/levels/LevelsControllerOpenWorld.h"
#include "game/gameplay/world/tutorialController.h"
#include "platform/animal/AnimalAIControl.h"
#include "platform/animal/AnimalController.h"
#include "platform/character/EnemyMeleeAI.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

// A hub with a player at the origin facing +z (right is +x), three stars and the vignette channels.
class GameControllerWorldTest : public EngineFixture {
protected:
    GameControllerWorldTest() {
        GameObject& obj = engine.createObject("GameController");
        obj.setActive(false);
        hub = &obj.addComponent<GameController>();
        // The template leaves the player at the origin without rotation, so expected positions can
        // be read straight off the offsets.
        hub->AllPlayers = {[](Engine& e) -> GameObject& {
            GameObject& p = e.createObject("Player");
            p.setTag("Player");
            return p;
        }};
        for (int i = 0; i < 3; ++i) {
            GameObject& star = engine.createObject("Star" + std::to_string(i + 1));
            star.setActive(false);
            hub->starsList.emplace_back(&star);
        }
        hub->policeVignetteShowEvent = &show;
        hub->policeVignetteHideEvent = &hide;
        hub->showPlayerUiEvent = &playerUi;
        // The three lists use different names, so counting by name tells which spawner made an
        // object.
        hub->policeCharacters = {named("Police", true)};
        hub->AllEnemies = {named("Spawned", false)};
        hub->enemies = {named("AtSpot", false)};
        hub->particleCash = named("CashParticle", false);
        obj.setActive(true);
        wallet = &engine.createObject("Wallet").addComponent<ComboPointsController>();
        controls = &engine.createObject("UIManager").addComponent<UIManager>();
    }

    static Template named(const std::string& name, bool withAI) {
        // Name and flag are captured by value, since the hub runs the template long after this
        // function has returned.
        return [name, withAI](Engine& e) -> GameObject& {
            GameObject& o = e.createObject(name);
            if (withAI) o.addComponent<EnemyMeleeAI>();
            return o;
        };
    }

    int starsLit() const {
        int lit = 0;
        for (const auto& star : hub->starsList) lit += star->activeSelf() ? 1 : 0;
        return lit;
    }
    std::size_t count(const std::string& name) const {
        std::size_t n = 0;
        // Leaves out objects already marked, which can still be among the roots, and counts root
        // objects only, not children.
        for (const GameObject* o : engine.roots()) n += (!o->marked() && o->name() == name) ? 1 : 0;
        return n;
    }
    // One police attempt that creates a police character `d` behind and `s` to the left.
    void scriptPolice(int d, int s) {
        // The first two draws are rolls that must not be 0 for the attempt to go on; the last two
        // place the character.
        for (int v : {1, 1, 0, d, s}) engine.random().scriptInt(v);
    }

    GameEvent& show = engine.assets().getOrCreate<GameEvent>("policeVignetteShowEvent");
    GameEvent& hide = engine.assets().getOrCreate<GameEvent>("policeVignetteHideEvent");
    GameEvent& playerUi = engine.assets().getOrCreate<GameEvent>("showPlayerUiEvent");
    GameController* hub = nullptr;
    ComboPointsController* wallet = nullptr;
    UIManager* controls = nullptr;
};

TEST_F(GameControllerWorldTest, StarsLightWithOneTwoThreePoliceAttemptsAndGoOutEvery25SecondsAfterTheLastIncrease) {
    // No level controller counts as switched off: the police come.
    const int policeAfter[] = {1, 3, 6, 6};
    for (int increase = 0; increase < 4; ++increase) {
        if (increase < 3) {
            // Queues five draws for each attempt this increase will make.
            for (int attempt = 0; attempt <= increase; ++attempt) scriptPolice(4, 0);
        }
        hub->incrementWantedStars();
        EXPECT_EQ(starsLit(), std::min(increase + 1, 3)) << "increase " << increase + 1;
        EXPECT_EQ(count("Police"), static_cast<std::size_t>(policeAfter[increase])) << "increase " << increase + 1;
        // The fourth increase comes at 30 s. Had the decay kept counting from the first one, a
        // star would have gone out at 25 s.
        if (increase < 3) seconds(10.0);
    }
    // The vignette is raised for the first star and not again for later ones.
    EXPECT_EQ(show.timesRaised(), 1);
    // The fourth increase restarted the decay: 25, 50, 75 s after it.
    const double outAt[] = {25.0, 25.0, 25.0};
    for (int left = 2; left >= 0; --left) {
        // Stops 0.1 s short to show that the star is still lit, then crosses the 25 s mark.
        seconds(outAt[2 - left] - 0.1);
        EXPECT_EQ(starsLit(), left + 1);
        EXPECT_EQ(hide.timesRaised(), 0);
        seconds(0.1);
        EXPECT_EQ(starsLit(), left) << "star " << left + 1;
        // Stars go out from the last to the first: index 2, then 1, then 0.
        EXPECT_FALSE(hub->starsList[static_cast<std::size_t>(left)]->activeSelf());
    }
    EXPECT_EQ(hide.timesRaised(), 1);
    EXPECT_EQ(hub->starNo, 0);
    // The repeating call must end with the last star, or it would go on firing with nothing left
    // to put out.
    EXPECT_FALSE(hub->isInvoking("decrementWantedStars"));
}

TEST_F(GameControllerWorldTest, PoliceRollsDecideWhoComesAndWhere) {
    struct Case {
        const char* what;
        std::vector<int> draws;
        bool created;
    };
    // A roll of 0 ends the attempt at once, so a case queues no draws beyond it.
    const Case cases[] = {
        {"an attempt roll of 0", {0}, false},
        {"a void roll of 0", {3, 0}, false},
        {"both rolls through", {4, 2, 0, 7, -10}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t before = count("Police");
        for (int v : c.draws) engine.random().scriptInt(v);
        // Makes every case a first star, which brings a single attempt.
        hub->starNo = 0;
        hub->incrementWantedStars();
        EXPECT_EQ(count("Police"), before + (c.created ? 1 : 0));
    }
    // 7 m behind and, with a side draw of -10, 10 m to the player's right.
    GameObject* cop = engine.findActive("Police");
    ASSERT_NE(cop, nullptr);
    const Vector3 at = cop->transform().position();
    // The side draw counts to the left, so -10 lands at x = +10; a distance of 7 behind a player
    // facing +z gives z = -7.
    EXPECT_NEAR(at.x, 10.0f, 1e-4f);
    EXPECT_NEAR(at.z, -7.0f, 1e-4f);
    EXPECT_EQ(cop->getComponent<EnemyMeleeAI>()->currentTarget().get(), hub->Player.get());
}

TEST_F(GameControllerWorldTest, NoPoliceWhileTheLevelControllersObjectIsOn) {
    GameObject& levels = engine.createObject("LevelsControllerOpenWorld");
    levels.addComponent<LevelsControllerOpenWorld>();
    // The star lights even though no police may come, so the two effects are separate.
    hub->incrementWantedStars();
    EXPECT_EQ(starsLit(), 1);
    EXPECT_EQ(count("Police"), 0u);
    levels.setActive(false);
    // The next increase is the second and makes two attempts, so two sets of draws are queued.
    scriptPolice(5, 1);
    scriptPolice(5, 1);
    hub->incrementWantedStars();
    EXPECT_EQ(count("Police"), 2u);
}

TEST_F(GameControllerWorldTest, EmptyTemplateListsCreateNobodyAndSayWhy) {
    hub->policeCharacters.clear();
    hub->AllEnemies.clear();
    hub->enemies.clear();
    // One non-zero roll takes the direct police call as far as its empty template list.
    engine.random().scriptInt(1);
    hub->createPoliceNearPlayer();
    hub->createEnemy();
    hub->createNewEnemy(hub->Player);
    EXPECT_TRUE(Log::contains("policeCharacters is empty"));
    EXPECT_TRUE(Log::contains("AllEnemies is empty"));
    EXPECT_TRUE(Log::contains("enemies is empty"));
    EXPECT_TRUE(hub->enemiesList.empty());
}

TEST_F(GameControllerWorldTest, TheSpawnerKeepsAtMostFiveAliveAndMakesOneMoreOnceOneIsGone) {
    for (int i = 0; i < 7; ++i) hub->createEnemy();
    EXPECT_EQ(count("Spawned"), 5u);
    const Vector3 spot = hub->spawnPosition;
    // With the player at the origin, these bounds mean 4 to 10 m ahead, up to 3 m to either side
    // and 4 m up.
    EXPECT_GE(spot.z, 4.0f);
    EXPECT_LE(spot.z, 10.0f);
    EXPECT_LE(std::abs(spot.x), 3.0f);
    EXPECT_FLOAT_EQ(spot.y, 4.0f);
    // Takes one from the middle, so the spawner has to notice a gap inside its list and not just
    // at the end.
    engine.destroy(hub->enemiesList[2].get());
    frames(1);
    hub->createEnemy();
    EXPECT_EQ(count("Spawned"), 5u);
    // Five and not six: the destroyed enemy's entry does not stay beside the new one.
    EXPECT_EQ(hub->enemiesList.size(), 5u);
    // The spot spawner has no limit.
    GameObject& spotObject = engine.createObject("Spot");
    spotObject.transform().setPosition({3.0f, 0.0f, 9.0f});
    for (int i = 0; i < 7; ++i) hub->createNewEnemy(&spotObject);
    EXPECT_EQ(count("AtSpot"), 7u);
}

TEST_F(GameControllerWorldTest, TheJunkExitTakingThreeTriesRaisesTheUiThreeTimesAndPaysOnce) {
    GameObject& car = engine.createObject("Car");
    car.transform().setPosition({2.0f, 0.0f, 2.0f});
    GameObject& panel = engine.createObject("SellAsJunkPanel");
    panel.setActive(false);
    hub->sellAsJunkPanel = &panel;
    Text& price = engine.createObject("OfferPriceText").addComponent<Text>();
    hub->offerPriceText = &price;
    hub->showSellAsJunkPanel(500, &car);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(price.text(), "500 $");

    // While this flag is set the exit keeps being tried, and each try raises the UI event.
    // Clearing it after 0.25 s lets the sale finish.
    controls->isOnVehicle = true;
    hub->AccepOffer();
    hub->AccepOffer();  // a second accept while the first still runs adds nothing
    seconds(0.25);
    controls->isOnVehicle = false;
    seconds(0.5);
    EXPECT_EQ(playerUi.timesRaised(), 3);
    // Paying per try would give 1500, and letting both accepts run would give 1000.
    EXPECT_EQ(wallet->cash, 500);
    EXPECT_EQ(count("Car"), 0u);
    // The sale empties this reference, which is why a later accept finds nothing to sell.
    EXPECT_EQ(hub->veh.get(), nullptr);
    // The offer is spent: another accept does nothing.
    hub->AccepOffer();
    seconds(0.5);
    EXPECT_EQ(wallet->cash, 500);
    EXPECT_EQ(playerUi.timesRaised(), 3);
}

TEST_F(GameControllerWorldTest, ASaleCompletesTheLevelOnlyWhenTheTutorialLevelIsTwo) {
    for (int tutorialLevel : {0, 2}) {
        SCOPED_TRACE(tutorialLevel);
        GameObject& levelObject = engine.createObject("Level");
        auto& level = levelObject.addComponent<LevelOpenWorld>();
        auto& levels = engine.createObject("LevelsControllerOpenWorld").addComponent<LevelsControllerOpenWorld>();
        levels.allLevelsOpenWorld = {&level};
        GameObject& tutorialObject = engine.createObject("Tutorial");
        // Kept inactive until currentLevel is set, so start-up code sees the value of this round.
        tutorialObject.setActive(false);
        tutorialObject.addComponent<tutorialController>().currentLevel = tutorialLevel;
        tutorialObject.setActive(true);
        GameObject& car = engine.createObject("Car");
        hub->showSellAsJunkPanel(300, &car);
        hub->AccepOffer();
        seconds(0.2);
        EXPECT_EQ(level.completed(), tutorialLevel == 2);
    }
    // Both rounds paid 300, so the money does not depend on the tutorial level.
    EXPECT_EQ(wallet->cash, 600);
}

TEST_F(GameControllerWorldTest, TheCalledHorseComesTo5mBehindFromBeyond30mAndWalksToThePlayer) {
    struct Case {
        float away;
        Vector3 after;
    };
    // The limit itself does not count as too far: at 30 m the horse stays, while at 30.01 m it is
    // moved to z = -5, behind a player facing +z.
    const Case cases[] = {{30.0f, {0.0f, 0.0f, 30.0f}}, {30.01f, {0.0f, 0.0f, -5.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away);
        GameObject& horse = engine.createObject("Horse");
        horse.transform().setPosition({0.0f, 0.0f, c.away});
        auto& animal = horse.addComponent<AnimalController>();
        // The follow component sits on a child, so the call has to look below the horse object
        // itself.
        auto& follow = engine.createObject("HorseAI", &horse).addComponent<AnimalAIControl>();
        // Switched off first, so finding it enabled afterwards proves that the call did it.
        follow.setEnabled(false);
        hub->Horse = &horse;
        hub->callHorse();
        EXPECT_NEAR(horse.transform().position().z, c.after.z, 1e-4f);
        EXPECT_TRUE(animal.enabled());
        EXPECT_TRUE(follow.enabled());
        EXPECT_EQ(follow.target().get(), hub->Player.get());
    }
}

TEST_F(GameControllerWorldTest, AHorseCallWithoutAHorseOrItsAnimalSaysSoOnce) {
    hub->callHorse();
    hub->callHorse();
    // Two calls leave one line, so repeated calls do not fill the log.
    EXPECT_EQ(Log::count("no horse; the horse call does nothing"), 1u);
}

TEST_F(GameControllerWorldTest, EnterInVehLevelsThePlayerToItsHeading) {
    // Tilted on all three axes: the pitch of 20 and roll of 10 must go, and the heading of 75 must
    // stay.
    hub->Player->transform().setEulerAngles({20.0f, 75.0f, 10.0f});
    hub->enterInVeh();
    const Vector3 e = hub->Player->transform().eulerAngles();
    EXPECT_NEAR(e.x, 0.0f, 1e-3f);
    EXPECT_NEAR(e.y, 75.0f, 1e-3f);
    EXPECT_NEAR(e.z, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace ot::test
