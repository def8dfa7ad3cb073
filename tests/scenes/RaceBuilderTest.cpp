/*
 * Starts both of the race master's levels in the built town and checks their setup, their riders
 * and the countdown. A race is reached the way the game reaches it: the saved level is written,
 * the giver's task is offered and then started, and the race manager is read from the task data
 * that this creates. Each race is ended before the next begins, while the player's horse stays the
 * same throughout.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/race/Car.h"
#include "game/gameplay/race/HorseRacingController.h"
#include "game/gameplay/race/PlayerHitChances.h"
#include "game/gameplay/race/RaceHurdle.h"
#include "game/gameplay/race/RaceManager.h"
#include "game/gameplay/tasks/TaskData.h"
#include "game/gameplay/tasks/TaskGiver.h"
#include "game/gameplay/tasks/TaskGiverController.h"
#include "platform/animal/AnimalAIControl.h"
#include "platform/animal/AnimalController.h"
#include "platform/animal/Rider.h"
#include "scenes/openworld/OpenWorldScene.h"
#include "scenes/templates/ModalWindowTemplates.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

// The town as the program builds it, past its start, and the race master's levels as its task
// start creates them.
class RaceBuilderTest : public EngineFixture {
protected:
    RaceBuilderTest() {
        registerModalWindowTemplates(engine.resources());
        registerOpenWorldScene(engine);
        engine.scenes().loadScene(kOpenWorldSceneIndex);
        seconds(2.5);
    }

    // Looks the giver up by its object's name. On a miss it records a failure and returns the
    // first giver, because a reference has to be returned; the list must therefore not be empty.
    TaskGiver& master() {
        for (const Ref<TaskGiver>& giver : TaskGiverController::instance->AllTaskGivers) {
            if (giver->gameObject().name() == "RaceMaster") return *giver;
        }
        ADD_FAILURE() << "the race master is not one of the task controller's givers";
        return *TaskGiverController::instance->AllTaskGivers.front();
    }
    RaceManager& startRace(int index) {
        TaskGiver& giver = master();
        // The saved level decides which race the start creates, so it is written before the task
        // is started.
        engine.prefs().setInt(giver.savedTaskLevelKey(), index);
        // This makes the giver the current one, which startCurrentTask() then acts on.
        TaskGiverController::instance->showTaskButton(giver);
        TaskGiverController::instance->startCurrentTask();
        frames(1);
        return *giver.currentTaskData->getComponent<RaceManager>();
    }
};

TEST_F(RaceBuilderTest, ThePlayersHorseRacesAndTheMasterOffersACircuitAndAHurdleCourse) {
    const Car* player = GameController::instance->Horse->getComponent<Car>();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->isPlayer);
    ASSERT_EQ(master().taskLevelsList.size(), 2u);

    struct Case {
        int index;
        bool circuit;
    };
    // One flag drives three checks: a circuit has laps and neither hurdles nor hit chances, while
    // the hurdle course has no laps and has both.
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        RaceManager& race = startRace(c.index);
        const TaskData& data = *race.getComponent<TaskData>();
        EXPECT_TRUE(data.playerTransform && data.horseTransform);
        EXPECT_EQ(race.totalLaps > 0, c.circuit);
        EXPECT_EQ(race.gameObject().getComponentInChildren<RaceHurdle>() == nullptr, c.circuit);
        EXPECT_EQ(race.gameObject().getComponentInChildren<PlayerHitChances>() == nullptr, c.circuit);
        for (Transform* checkpoint : race.parentPositionSystem->transform().children()) {
            EXPECT_EQ(checkpoint->gameObject().tag(), Car::kCheckpointTag);
        }
        ASSERT_GE(race.allAIHorsesList.size(), 2u);
        for (const Ref<GameObject>& ai : race.allAIHorsesList) {
            EXPECT_NE(ai->getComponent<Car>(), nullptr);
            // The AI control sits on the horse's first child, so the order of the children is part
            // of the setup.
            EXPECT_NE(ai->transform().child(0)->gameObject().getComponent<AnimalAIControl>(), nullptr);
            const Rider* rider = ai->getComponentInChildren<Rider>();
            ASSERT_NE(rider, nullptr);
            EXPECT_EQ(rider->gameObject().tag(), "Enemy");
            // Each rider must be tied to the horse it sits under; a mount shared between two
            // horses would fail for one of them.
            EXPECT_EQ(rider->storedMount.get(), ai->getComponent<AnimalController>());
        }

        // The countdown ends in the race start by itself.
        EXPECT_FALSE(player->tracking());
        // Nothing is called during these seconds, so tracking can begin only from the countdown
        // itself.
        seconds(5.0);
        EXPECT_TRUE(player->tracking()) << c.index;
        for (const Ref<GameObject>& ai : race.allAIHorsesList) EXPECT_TRUE(ai->getComponent<Car>()->tracking());
        HorseRacingController::instance->endRaceLevel();
        // The ended race gets time to wind down before the next pass starts another with the same
        // player horse.
        seconds(3.5);
    }
}

}  // namespace
}  // namespace ot::test
