/*
 * Checks that a value asset is one object per name, so a value set through one reader is seen by
 * the others, and that a wired event can set it by method name.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Assets.h"
#include "engine/WiredEvent.h"
#include "game/values/BoolValue.h"
#include "game/values/FloatValue.h"
#include "game/values/IntValue.h"
#include "game/values/StringValue.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class ValueAssetTest : public EngineFixture {};

template <class Kind, class T>
void expectRoundTripSharedByReaders(Assets& assets, const std::string& name, T initial, T next) {
    // This call creates the asset with its starting value. The lookup below gives no starting
    // value and must find the same one.
    Kind& first = assets.getOrCreate<Kind>(name, initial);
    Kind& second = assets.getOrCreate<Kind>(name);  // a second reader of the same asset
    EXPECT_EQ(first.GetValue(), initial) << name;
    first.SetValue(next);
    EXPECT_EQ(first.GetValue(), next) << name;
    EXPECT_EQ(second.GetValue(), next) << name;
    // The field is read directly as well, so it cannot drift from what GetValue returns.
    EXPECT_EQ(second.value, next) << name;
}

TEST_F(ValueAssetTest, SetThenGetForEveryKindAndEveryReader) {
    expectRoundTripSharedByReaders<BoolValue>(engine.assets(), "flag", false, true);
    expectRoundTripSharedByReaders<FloatValue>(engine.assets(), "speed", 1.5f, -0.25f);
    expectRoundTripSharedByReaders<IntValue>(engine.assets(), "count", 3, -7);
    expectRoundTripSharedByReaders<StringValue>(engine.assets(), "label", std::string("a"), std::string("b c"));
}

TEST_F(ValueAssetTest, SceneWiringCanSetTheValue) {
    auto& text = engine.assets().getOrCreate<StringValue>("label");
    auto& number = engine.assets().getOrCreate<IntValue>("count");
    WiredEvent ev;
    ASSERT_TRUE(ev.wire(text, "SetValue", std::string("wired")));
    ASSERT_TRUE(ev.wire(number, "SetValue"));
    // The number was wired without an argument, so it takes the 9 passed here. The text keeps the
    // string bound when it was wired.
    ev.invoke(9);
    EXPECT_EQ(text.GetValue(), "wired");
    EXPECT_EQ(number.GetValue(), 9);
}

}  // namespace
}  // namespace ot::test
