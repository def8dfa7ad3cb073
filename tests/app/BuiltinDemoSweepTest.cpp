#include <gtest/gtest.h>

#include "app/demo/BuiltinDemoScene.h"
#include "engine/Engine.h"
#include "tests/support/NamedMethodSweep.h"

namespace ot::test {
namespace {

// The program's own scene meets the same hostile arguments as the game's scenes.
TEST(BuiltinDemoSweepTest, EveryNamedMethodTakesHostileArguments) {
    NamedMethodSweep sweep([](Engine& engine) { BuiltinDemoScene::registerIn(engine); }, BuiltinDemoScene::kBuildIndex);
    const NamedMethodSweep::Result result = sweep.run();
    EXPECT_FALSE(result.classes.empty());
    EXPECT_GT(result.calls, 0);
}

}  // namespace
}  // namespace ot::test
