/*
 * Checks kill goals, delayed start actions, the removal of mounts and chains of waypoints by
 * driving the components through simulated frames. The fixture creates the objects in the engine
 * and keeps two records: a goal event that counts how often it was raised and a list of arrivals.
 * Apart from the kill count, which needs no frame, a test sets the fields, runs a frame, then
 * moves objects or time on and reads the outcome. Timed effects are checked shortly before and
 * shortly after they are due.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/SphereCollider.h"
#include "game/events/GameEvent.h"
#include "game/gameplay/tasks/MyWaypoint.h"
#include "game/gameplay/tasks/TaskData.h"
#include "platform/animal/AnimalController.h"
#include "platform/animal/Rider.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class TaskDataTest : public EngineFixture {
protected:
    // Levels made in one test share the same goal event, so a test with several levels must
    // compare against a count taken beforehand.
    TaskData& makeLevel() {
        GameObject& root = engine.createObject("Level");
        auto& data = root.addComponent<TaskData>();
        data.onAllEnemiesKilledEvent = &goal;
        return data;
    }
    // A marker with a trigger, its arrival counted under its name.
    MyWaypoint& marker(const std::string& name, const Vector3& at, bool active) {
        GameObject& object = engine.createObject(name);
        object.transform().setPosition(at);
        object.addComponent<SphereCollider>().isTrigger = true;
        auto& waypoint = object.addComponent<MyWaypoint>();
        // The name is captured by value because the listener outlives this call.
        waypoint.onTargetArrivedEvent.addListener([this, name] { arrivals.push_back(name); });
        object.setActive(active);
        return waypoint;
    }
    // Walkers wait at z = -50, away from the markers along z = 0, so creating one reaches no
    // marker.
    GameObject& walker(const std::string& tag) {
        GameObject& object = engine.createObject("Walker" + tag);
        object.setTag(tag);
        object.addComponent<SphereCollider>().radius = 0.5f;
        object.transform().setPosition({0.0f, 0.0f, -50.0f});
        return object;
    }

    GameEvent goal{"taskEnemiesKilledEvent"};
    std::vector<std::string> arrivals;
};

// The goal is a threshold, not an exact match: with a goal of 3 the running total after each kill
// is 0, 0, 1, 2, and with a goal of 0 the first kill already raises the event.
TEST_F(TaskDataTest, AKillGoalOfThreeIsRaisedOnTheThirdKillAndAgainOnTheFourth) {
    struct Case {
        int goal;
        std::vector<int> raisedAfterKill;
    };
    for (const Case& c : {Case{3, {0, 0, 1, 2}}, Case{0, {1, 2, 3, 4}}}) {
        TaskData& level = makeLevel();
        level.totalEnemiesToKilled = c.goal;
        const int before = goal.timesRaised();
        for (std::size_t kill = 0; kill < c.raisedAfterKill.size(); ++kill) {
            level.incEnemyKilledAndCheckLevelClear();
            EXPECT_EQ(goal.timesRaised() - before, c.raisedAfterKill[kill]) << "goal " << c.goal << ", kill " << kill;
        }
    }
}

TEST_F(TaskDataTest, TheStartActionsRunOnceAfterTheirDelayAndTheCounterStartsAtZero) {
    TaskData& level = makeLevel();
    int runs = 0;
    // A leftover value proves the reset: a count set before the first frame is lost.
    level.enemyKillsCounter = 7;
    level.startEventDelayTime = 1.5f;
    level.eventToCallAtStart.addListener([&runs] { ++runs; });
    frames(1);
    EXPECT_EQ(level.enemyKillsCounter, 0);
    // 1.4 s is still short of the 1.5 s delay; the next 0.2 s brings the total to 1.6 s, past it.
    seconds(1.4);
    EXPECT_EQ(runs, 0);
    seconds(0.2);
    EXPECT_EQ(runs, 1);
    seconds(5.0);
    EXPECT_EQ(runs, 1);
}

TEST_F(TaskDataTest, MountsRemovedWithinASecondOfEachOtherGoTogetherASecondAfterTheLast) {
    TaskData& level = makeLevel();
    GameObject& first = engine.createObject("Mount1");
    GameObject& second = engine.createObject("Mount2");
    // A Ref turns false once its object is gone, so it can still be asked after the removal, when
    // the plain reference may no longer be used.
    const Ref<GameObject> firstRef = &first;
    const Ref<GameObject> secondRef = &second;
    frames(1);
    level.dismountAndDeleteHorse(firstRef);
    seconds(0.5);
    level.dismountAndDeleteHorse(secondRef);
    // The second call, at 0.5 s, restarts the one-second wait. At 1.4 s the first mount is still
    // there although its own second is over; at 1.6 s, 1.1 s after the second call, both are gone.
    seconds(0.9);
    EXPECT_TRUE(firstRef) << "the second removal put the first one off";
    EXPECT_TRUE(secondRef);
    seconds(0.2);
    EXPECT_FALSE(firstRef);
    EXPECT_FALSE(secondRef);
    // An already removed mount in the list needs nothing more.
    GameObject& third = engine.createObject("Mount3");
    const Ref<GameObject> thirdRef = &third;
    level.dismountAndDeleteHorse(thirdRef);
    seconds(1.1);
    EXPECT_FALSE(thirdRef);
    // Entries stay in the list after their objects are gone, so the third removal meets two dead
    // ones and the size is 3.
    EXPECT_EQ(level.objToDelete.size(), 3u);
}

TEST_F(TaskDataTest, ARiddenMountLosesItsRiderAtOnceAndARiderlessOneIsRemovedAsItIs) {
    TaskData& level = makeLevel();
    GameObject& ridden = engine.createObject("Ridden");
    auto& animal = ridden.addComponent<AnimalController>();
    GameObject& riderObject = engine.createObject("Rider");
    auto& rider = riderObject.addComponent<Rider>();
    rider.storedMount = &animal;
    rider.mountInstantly();
    ASSERT_TRUE(animal.ridden());
    GameObject& free = engine.createObject("Free");
    free.addComponent<AnimalController>();
    frames(1);

    // No frame runs between this call and the checks, so the dismount must happen inside the call;
    // only the deletion waits.
    level.dismountAndDeleteHorse(&ridden);
    EXPECT_FALSE(rider.isMounted());
    EXPECT_FALSE(animal.ridden());
    level.dismountAndDeleteHorse(&free);
    const Ref<GameObject> riddenRef = &ridden;
    const Ref<GameObject> freeRef = &free;
    seconds(1.1);
    EXPECT_FALSE(riddenRef);
    EXPECT_FALSE(freeRef);
    EXPECT_TRUE(riderObject.activeSelf()) << "the rider stays";
}

TEST_F(TaskDataTest, AChainOfMarkersLightsOneAtATimeAndEachFiresOnceForThePlayerOnly) {
    MyWaypoint& first = marker("Stop1", {0.0f, 0.0f, 0.0f}, true);
    MyWaypoint& second = marker("Stop2", {10.0f, 0.0f, 0.0f}, false);
    MyWaypoint& last = marker("Stop3", {20.0f, 0.0f, 0.0f}, false);
    first.nextWaypoint = &second;
    second.nextWaypoint = &last;
    GameObject& stranger = walker("Enemy");
    GameObject& player = walker("Player");
    frames(1);

    stranger.transform().setPosition({0.0f, 0.0f, 0.0f});
    frames(1);
    EXPECT_TRUE(arrivals.empty()) << "only the player reaches a marker";
    // The next marker is not live yet: walking through its spot first does nothing.
    player.transform().setPosition({10.0f, 0.0f, 0.0f});
    frames(1);
    EXPECT_TRUE(arrivals.empty());
    // The player reaches Stop1, walks off, returns to the same spot, then goes on to Stop2 and
    // Stop3. The return must not add a second Stop1, and each arrival has to activate the marker
    // that a later step needs.
    for (const Vector3 at : {Vector3{0.0f, 0.0f, 0.0f}, Vector3{0.0f, 0.0f, -50.0f}, Vector3{0.0f, 0.0f, 0.0f},
                             Vector3{10.0f, 0.0f, 0.0f}, Vector3{20.0f, 0.0f, 0.0f}}) {
        player.transform().setPosition(at);
        frames(2);
    }
    EXPECT_EQ(arrivals, (std::vector<std::string>{"Stop1", "Stop2", "Stop3"}));
    for (MyWaypoint* w : {&first, &second, &last}) {
        EXPECT_TRUE(w->called);
        EXPECT_FALSE(w->gameObject().activeSelf());
    }
    // Lit again by hand, a reached marker stays quiet.
    first.gameObject().setActive(true);
    player.transform().setPosition({0.0f, 0.0f, 0.0f});
    frames(2);
    EXPECT_EQ(arrivals.size(), 3u);
}

}  // namespace
}  // namespace ot::test
