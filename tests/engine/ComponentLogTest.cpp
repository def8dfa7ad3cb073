/*
 * Checks that a log line written about a component gets the component's class name in front and
 * keeps the level asked for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

struct Reporter : Component {
    OT_CLASS(Reporter, Component)
};

// Named after its own class, not the one that wrote the line.
struct LateReporter : Reporter {
    OT_CLASS(LateReporter, Reporter)
};

using ComponentLogTest = EngineFixture;

TEST_F(ComponentLogTest, ALineAboutAComponentStartsWithItsClassNameAtTheLevelAsked) {
    GameObject& object = engine.createObject("Holder");
    const Reporter& reporter = object.addComponent<Reporter>();
    // Held as a Reporter reference on purpose: the name must come from the object's real class,
    // LateReporter, not from the type of the reference.
    const Reporter& late = object.addComponent<LateReporter>();
    Log::info(reporter, "ready");
    Log::warning(late, "field \"x\" is not set");
    // An empty message still makes a line, consisting of the name, the colon and the space.
    Log::error(reporter, "");
    const std::vector<LogLine> lines = Log::lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].level, LogLevel::Info);
    EXPECT_EQ(lines[0].text, "Reporter: ready");
    EXPECT_EQ(lines[1].level, LogLevel::Warning);
    EXPECT_EQ(lines[1].text, "LateReporter: field \"x\" is not set");
    EXPECT_EQ(lines[2].level, LogLevel::Error);
    EXPECT_EQ(lines[2].text, "Reporter: ");
}

}  // namespace
}  // namespace ot::test
