/*
 * Runs the setter's validation by hand and reads the Text on the same object: a scripted draw must
 * give its exact entry, many free draws must reach each entry, and plain frames or an empty list
 * must leave the label alone.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Random.h"
#include "engine/ui/Text.h"
#include "game/gameplay/hud/RandomTextSetterEditor.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class RandomTextSetterEditorTest : public EngineFixture {
protected:
    GameObject& sign = engine.createObject("ShopSign");
    Text& text = sign.addComponent<Text>();
    RandomTextSetterEditor& setter = sign.addComponent<RandomTextSetterEditor>();
};

TEST_F(RandomTextSetterEditorTest, ValidationPutsARandomEntryIntoTheLabelOnItsObject) {
    setter.randomStrings = {"Bakery", "Tailor", "Smithy"};
    // Index 2 of a three-entry list is the last one, so "Smithy" is the single right answer.
    engine.random().scriptInt(2);
    setter.onValidate();
    EXPECT_EQ(setter.textComponent.get(), &text);
    EXPECT_EQ(text.text(), "Smithy");
}

TEST_F(RandomTextSetterEditorTest, EveryEntryCanComeUp) {
    setter.randomStrings = {"a", "b", "c"};
    std::set<std::string> seen;
    // With three even chances, missing one given entry 200 times running has odds of (2/3)^200,
    // which is practically nil.
    for (int i = 0; i < 200; ++i) {
        setter.onValidate();
        seen.insert(text.text());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
}

TEST_F(RandomTextSetterEditorTest, NothingDuringPlayOrWithoutEntries) {
    text.setText("Inn");
    setter.randomStrings = {"Bakery"};
    frames(3);
    EXPECT_EQ(text.text(), "Inn");
    setter.randomStrings.clear();
    setter.onValidate();
    EXPECT_EQ(text.text(), "Inn");
}

}  // namespace
}  // namespace ot::test
