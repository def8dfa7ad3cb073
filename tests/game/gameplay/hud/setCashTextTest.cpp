/*
 * Checks that the cash label is rewritten from the stored "Cash" number as frames pass, and that a
 * missing label is logged once.
 */
#include <gtest/gtest.h>

#include "engine/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/gameplay/hud/setCashText.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class setCashTextTest : public EngineFixture {
protected:
    setCashTextTest() {
        GameObject& obj = engine.createObject("CashText");
        // Kept inactive until cashText is assigned, so the component does not start without its
        // label.
        obj.setActive(false);
        label = &obj.addComponent<Text>();
        obj.addComponent<setCashText>().cashText = label;
        obj.setActive(true);
    }
    Text* label = nullptr;
};

TEST_F(setCashTextTest, ShowsTheStoredCashWithASpaceAndDollarEveryFrame) {
    frames(1);
    EXPECT_EQ(label->text(), "0 $");
    // Covers a debt and a return to zero as well: -1750 must read "-1750 $".
    for (int cash : {120, -1750, 0, 2001}) {
        engine.prefs().setInt("Cash", cash);
        frames(1);
        EXPECT_EQ(label->text(), std::to_string(cash) + " $");
    }
}

TEST_F(setCashTextTest, CashStoredAsAnotherTypeReadsAsZero) {
    // A string under the key counts as no number, so the label falls back to 0.
    engine.prefs().setString("Cash", "lots");
    frames(1);
    EXPECT_EQ(label->text(), "0 $");
}

TEST_F(setCashTextTest, MissingLabelIsReportedOnce) {
    GameObject& obj = engine.createObject("Unwired");
    obj.addComponent<setCashText>();
    frames(5);
    EXPECT_EQ(Log::count("cashText is not set"), 1u);
}

}  // namespace
}  // namespace ot::test
