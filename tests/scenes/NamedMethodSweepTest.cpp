#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "scenes/SceneCatalog.h"
#include "tests/support/NamedMethodSweep.h"

namespace ot::test {
namespace {

struct SweptScene {
    const char* name;
    int index;
};

class NamedMethodSweepTest : public ::testing::TestWithParam<SweptScene> {};

// Every named method of every class live in the scene takes hostile arguments without undefined
// behaviour (the sanitize preset aborts on any) and without taking the scene down.
TEST_P(NamedMethodSweepTest, EveryNamedMethodTakesHostileArguments) {
    NamedMethodSweep sweep([](Engine& engine) { registerScenes(engine); }, GetParam().index);
    const NamedMethodSweep::Result result = sweep.run();
    EXPECT_FALSE(result.classes.empty());
    EXPECT_GT(result.calls, 0);
}

INSTANTIATE_TEST_SUITE_P(Scenes, NamedMethodSweepTest,
                         ::testing::Values(SweptScene{"Menu", 0}, SweptScene{"OpenWorld", 1},
                                           SweptScene{"ModalExample", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ot::test
