/*
 * Checks the UI objects that Widgets builds in code: a text below a parent, a button whose picture
 * sits on its own object and whose caption sits on a child, and the caption helper used on its
 * own. The tests build objects in the engine that EngineFixture supplies and then read names,
 * parents and components back. The caption tests find the child by the name "Text", so that name
 * is part of the layout they pin down.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

using WidgetsTest = EngineFixture;

TEST_F(WidgetsTest, LabelIsANamedTextBelowItsParent) {
    GameObject& panel = engine.createObject("Panel");
    Text& label = Widgets::label(engine, "Title", panel, "Settings");
    EXPECT_EQ(label.text(), "Settings");
    EXPECT_EQ(label.gameObject().name(), "Title");
    EXPECT_EQ(label.gameObject().transform().parent(), &panel.transform());
    EXPECT_EQ(Widgets::label(engine, "Empty", panel).text(), "");
}

TEST_F(WidgetsTest, ButtonHasAPictureAndReadsItsCaptionFromAChildText) {
    GameObject& panel = engine.createObject("Panel");
    Button& button = Widgets::button(engine, "OkButton", panel, "OK");
    GameObject& object = button.gameObject();
    EXPECT_EQ(object.name(), "OkButton");
    EXPECT_EQ(object.transform().parent(), &panel.transform());
    EXPECT_NE(object.getComponent<Image>(), nullptr);
    // The caption must not land on the button's own object, which already holds the Image. label()
    // still has to return the child's string.
    EXPECT_EQ(object.getComponent<Text>(), nullptr);
    Transform* caption = object.transform().find("Text");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->gameObject().getComponent<Text>()->text(), "OK");
    EXPECT_EQ(button.label(), "OK");
}

TEST_F(WidgetsTest, ButtonWithoutParentIsARoot) {
    Button& button = Widgets::button(engine, "Open", nullptr, "Open");
    EXPECT_EQ(button.gameObject().transform().parent(), nullptr);
    EXPECT_EQ(button.label(), "Open");
}

// A caller that dressed the object first keeps its components ahead of the click.
TEST_F(WidgetsTest, MakeButtonAddsTheClickAfterTheCallersComponents) {
    GameObject& object = engine.createObject("Quality");
    object.addComponent<Image>();
    Button& button = Widgets::makeButton(engine, object, "High");
    // Checking back() means makeButton may add nothing to this object after the Button itself.
    EXPECT_EQ(object.components().back().get(), &button);
    EXPECT_EQ(button.label(), "High");
}

TEST_F(WidgetsTest, HoldControlTakesTheSameCaptionLayout) {
    GameObject& hold = engine.createObject("Dash");
    Widgets::caption(engine, hold, "Dash");
    hold.addComponent<EventTrigger>();
    Transform* caption = hold.transform().find("Text");
    // Stops the test here on a missing child, because the next line dereferences the pointer.
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->gameObject().getComponent<Text>()->text(), "Dash");
}

}  // namespace
}  // namespace ot::test
