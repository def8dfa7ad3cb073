/*
 * Checks how a navigation agent walks to its destination, by setting a path, letting engine time
 * pass and comparing the position reached. The agents walk at 2 units per second, so the expected
 * positions follow from the time run. The tests share the fixture's helpers for creating an agent
 * and comparing its position, and cover arrival, stopping short, being held still and refusing a
 * bad destination.
 */
#include "engine/navigation/NavigationAgent.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/Transform.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class NavigationAgentTest : public EngineFixture {
protected:
    NavigationAgent& agentAt(const Vector3& start) {
        GameObject& obj = engine.createObject("walker");
        obj.transform().setPosition(start);
        NavigationAgent& agent = obj.addComponent<NavigationAgent>();
        agent.speed = 2.0f;
        return agent;
    }
    static void expectAt(const NavigationAgent& agent, const Vector3& where) {
        // The tolerance absorbs the rounding that builds up when a walk is the sum of many small
        // moves.
        EXPECT_TRUE(Vector3::approximately(agent.transform().position(), where, 1e-3f))
            << agent.transform().position().toString() << " instead of " << where.toString();
    }
};

TEST_F(NavigationAgentTest, WalksAStraightLineAtItsSpeedAndEndsThePathOnArrival) {
    NavigationAgent& agent = agentAt({0, 0, 0});
    // The way is a 3-4-5 triangle, so its direction is (0.6, 0, 0.8). After 1 s the agent is 2
    // units along, at (1.2, 0, 1.6), with 3 of 5 left.
    agent.setDestination({3, 0, 4});
    EXPECT_FLOAT_EQ(agent.remainingDistance(), 5.0f);
    seconds(1.0, 0.1);
    expectAt(agent, {1.2f, 0, 1.6f});  // 2 m along the line
    EXPECT_NEAR(agent.remainingDistance(), 3.0f, 1e-3f);
    EXPECT_NEAR(agent.velocity().magnitude(), 2.0f, 1e-3f);
    // Faces its way along the ground.
    EXPECT_TRUE(Vector3::approximately(agent.transform().forward(), Vector3{0.6f, 0, 0.8f}, 1e-3f));

    // Three seconds in all would cover 6 units, one more than the way is long, so the last move
    // has to be cut to end on the destination.
    seconds(2.0, 0.1);
    expectAt(agent, {3, 0, 4});  // never past the destination
    EXPECT_FALSE(agent.hasPath());
    EXPECT_FLOAT_EQ(agent.remainingDistance(), 0.0f);
    // Velocity is checked only after one more frame, in which the agent had no path to follow.
    frames(1);
    expectAt(agent, {3, 0, 4});
    EXPECT_FLOAT_EQ(agent.velocity().magnitude(), 0.0f);
}

TEST_F(NavigationAgentTest, StopsShortByTheStoppingDistance) {
    NavigationAgent& agent = agentAt({0, 0, 0});
    agent.stoppingDistance = 1.5f;
    agent.setDestination({0, 0, 5});
    seconds(5.0, 0.1);
    // Five units less the stopping distance of 1.5 leaves 3.5. From there the next destination is
    // only 0.5 away, which is already within the 1.5.
    expectAt(agent, {0, 0, 3.5f});
    EXPECT_FALSE(agent.hasPath());
    // Already within reach: the path ends without a step.
    agent.setDestination({0, 0, 4});
    frames(1);
    expectAt(agent, {0, 0, 3.5f});
    EXPECT_FALSE(agent.hasPath());
}

// Each way of holding the agent still keeps its path, so it walks on when let go.
TEST_F(NavigationAgentTest, SwitchedOffStoppedOrPausedItKeepsThePathAndStands) {
    struct Case {
        const char* hold;
        void (*stop)(NavigationAgent&, Engine&);
        void (*release)(NavigationAgent&, Engine&);
    };
    const Case cases[] = {
        {"switched off", [](NavigationAgent& a, Engine&) { a.setEnabled(false); },
         [](NavigationAgent& a, Engine&) { a.setEnabled(true); }},
        {"stopped", [](NavigationAgent& a, Engine&) { a.isStopped = true; },
         [](NavigationAgent& a, Engine&) { a.isStopped = false; }},
        {"object inactive", [](NavigationAgent& a, Engine&) { a.gameObject().setActive(false); },
         [](NavigationAgent& a, Engine&) { a.gameObject().setActive(true); }},
        {"time scale 0", [](NavigationAgent&, Engine& e) { e.clock().setTimeScale(0.0f); },
         [](NavigationAgent&, Engine& e) { e.clock().setTimeScale(1.0f); }},
        {"no speed", [](NavigationAgent& a, Engine&) { a.speed = 0.0f; },
         [](NavigationAgent& a, Engine&) { a.speed = 2.0f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hold);
        NavigationAgent& agent = agentAt({0, 0, 0});
        // Far enough away that no row reaches it, so a path that has ended can only mean that
        // holding the agent dropped it.
        agent.setDestination({10, 0, 0});
        c.stop(agent, engine);
        seconds(1.0, 0.1);
        expectAt(agent, {0, 0, 0});
        EXPECT_TRUE(agent.hasPath());
        c.release(agent, engine);
        seconds(1.0, 0.1);
        // Exactly one second of walking. The second spent held is not made up, which would put the
        // agent at 4.
        expectAt(agent, {2, 0, 0});
        // The engine is shared by all rows, so each one removes its agent, and its release step
        // has put back settings such as the time scale.
        engine.destroy(&agent.gameObject());
        frames(1);
    }
}

TEST_F(NavigationAgentTest, ADestinationThatIsNotAPointIsRefusedAndThePathKept) {
    NavigationAgent& agent = agentAt({0, 0, 0});
    agent.setDestination({0, 0, 4});
    // One coordinate that is not a number is enough for refusal. The call logs a message and
    // leaves the earlier destination in place, so the agent then walks 2 of its 4 units towards
    // it.
    agent.setDestination({std::numeric_limits<float>::quiet_NaN(), 0, 0});
    EXPECT_TRUE(Log::contains("destination"));
    EXPECT_TRUE(Vector3::approximately(agent.destination(), {0, 0, 4}));
    seconds(1.0, 0.1);
    expectAt(agent, {0, 0, 2});
    // Without the reset, another second would bring the agent to (0, 0, 4). Staying at 2 shows
    // that the path is dropped where the agent stands.
    agent.resetPath();
    seconds(1.0, 0.1);
    expectAt(agent, {0, 0, 2});
}

}  // namespace
}  // namespace ot::test
