/*
 * Clicks buttons wired to a marker and reads the result back as the text the marker puts on
 * screen. The fixture owns one object that carries the marker, and each test step compares the
 * whole list of screen lines. No frame is stepped between a click and its check, so a wired call
 * has to take effect during the click.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "platform/fx/HudMarker.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class HudMarkerTest : public EngineFixture {
protected:
    std::vector<std::string> screen() const {
        std::vector<std::string> lines;
        // A hidden marker gives an empty list here, whatever describeScreen itself would write.
        if (marker.visible()) marker.describeScreen(lines);
        return lines;
    }

    GameObject& giver = engine.createObject("TaskGiver");
    HudMarker& marker = giver.addComponent<HudMarker>();
};

TEST_F(HudMarkerTest, SceneWiringSwitchesTheIndicatorAndTheMarker) {
    giver.transform().setPosition({4.0f, 0.0f, -2.5f});
    marker.label = "Task";
    auto& indicatorOff = engine.createObject("IndicatorOff").addComponent<Button>();
    // The false is bound at wiring time and handed over by the click, which carries no value of
    // its own.
    indicatorOff.onClick.wire(marker, "setShowIndicator", false);
    auto& hide = engine.createObject("Hide").addComponent<Button>();
    hide.onClick.wire(marker, "hide");

    EXPECT_EQ(screen(), std::vector<std::string>{"marker Task at (4.0, 0.0, -2.5) with indicator"});
    indicatorOff.click();
    EXPECT_FALSE(marker.showIndicator());
    EXPECT_EQ(screen(), std::vector<std::string>{"marker Task at (4.0, 0.0, -2.5)"});
    hide.click();
    EXPECT_TRUE(screen().empty());
    marker.show();
    EXPECT_FALSE(screen().empty());
}

}  // namespace
}  // namespace ot::test
