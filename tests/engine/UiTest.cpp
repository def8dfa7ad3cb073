/*
 * Checks the UI components by calling them directly, with no drawing or pointer input: who may be
 * clicked or typed into, how values are clamped, and when change events fire. Most tests walk a
 * table and build fresh objects per case, since the cases disable or destroy what they use. Events
 * are watched in two ways, through a probe method wired by name, as a scene would do it, and
 * through listeners added in code. Destroyed objects stay readable until the next frame, so those
 * tests check first and then run one frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class UiTest : public EngineFixture {
protected:
    // canvas > panel > button, the button wired to a probe's "tick".
    struct ButtonRig {
        // Plain pointers to what the engine owns; they hold until the frame that carries out a
        // destroy.
        GameObject* canvas;
        GameObject* panel;
        GameObject* buttonObject;
        Button* button;
        Probe* probe;
    };
    ButtonRig buttonRig() {
        GameObject& canvas = engine.createObject("Canvas");
        GameObject& panel = engine.createObject("Panel", &canvas);
        GameObject& obj = engine.createObject("OkButton", &panel);
        Button& button = obj.addComponent<Button>();
        Probe& p = probeObject("handler");
        button.onClick.wire(p, "tick");
        return {&canvas, &panel, &obj, &button, &p};
    }
    // Values a slider reported through its wired change event.
    void watch(Slider& slider) {
        // std::get throws unless the event carries a float, so this checks the type of the value
        // as well.
        slider.onValueChanged.addListener([this](const Value& v) { sliderValues.push_back(std::get<float>(v)); });
    }
    std::vector<float> sliderValues;
};

TEST_F(UiTest, ClickReachesOnlyAnActiveInteractableButton) {
    struct Case {
        const char* what;
        std::function<void(ButtonRig&)> setUp;
        bool clicked;
    };
    // A button is blocked by anything switched off on itself or above it, and by a group that is
    // not interactable or that rays pass through. A group's alpha has no say, so a button at alpha
    // 0 still clicks, and a disabled group is ignored altogether.
    const std::vector<Case> cases = {
        {"plain", [](ButtonRig&) {}, true},
        {"inactive itself", [](ButtonRig& r) { r.buttonObject->setActive(false); }, false},
        {"inactive parent", [](ButtonRig& r) { r.panel->setActive(false); }, false},
        {"inactive grandparent", [](ButtonRig& r) { r.canvas->setActive(false); }, false},
        {"Button component disabled", [](ButtonRig& r) { r.button->setEnabled(false); }, false},
        {"not interactable", [](ButtonRig& r) { r.button->interactable = false; }, false},
        {"group above not interactable",
         [](ButtonRig& r) { r.canvas->addComponent<CanvasGroup>().interactable = false; }, false},
        {"group on the button not interactable",
         [](ButtonRig& r) { r.buttonObject->addComponent<CanvasGroup>().interactable = false; }, false},
        {"group above lets rays through",
         [](ButtonRig& r) { r.panel->addComponent<CanvasGroup>().blocksRaycasts = false; }, false},
        {"group above transparent but interactable",
         [](ButtonRig& r) { r.panel->addComponent<CanvasGroup>().alpha = 0.0f; }, true},
        {"disabled group above",
         [](ButtonRig& r) {
             CanvasGroup& g = r.canvas->addComponent<CanvasGroup>();
             g.interactable = false;
             g.setEnabled(false);
         },
         true},
        {"destroyed, same frame", [this](ButtonRig& r) { engine.destroy(r.buttonObject); }, false},
        {"parent destroyed, same frame", [this](ButtonRig& r) { engine.destroy(r.panel); }, false},
        {"Button component destroyed", [this](ButtonRig& r) { engine.destroy(r.button); }, false},
    };
    for (const Case& c : cases) {
        ButtonRig rig = buttonRig();
        int listened = 0;
        // A second receiver beside the wired probe, to show that a click reaches both and a
        // refused one reaches neither.
        rig.button->onClick.addListener([&] { ++listened; });
        c.setUp(rig);
        // Must agree with what click then does. In the destroy cases the button still exists here
        // but already refuses.
        EXPECT_EQ(rig.button->canClick(), c.clicked) << c.what;
        EXPECT_EQ(rig.button->click(), c.clicked) << c.what;
        EXPECT_EQ(rig.probe->ticks, c.clicked ? 1 : 0) << c.what;
        EXPECT_EQ(listened, c.clicked ? 1 : 0) << c.what;
        // Carries out the pending destroys, after the last use of the rig's pointers.
        frames(1);
    }
}

TEST_F(UiTest, InteractableCanBeSwitchedByNameFromTheScene) {
    ButtonRig rig = buttonRig();
    const MethodInfo* set = rig.button->classInfo().find("setInteractable");
    ASSERT_NE(set, nullptr);
    const Value off = false;
    // Goes through the class info with a value as its argument, the way a scene refers to a
    // method, and must have the same effect as setting the field.
    set->call(*rig.button, &off);
    EXPECT_FALSE(rig.button->click());
    const Value on = true;
    set->call(*rig.button, &on);
    EXPECT_TRUE(rig.button->click());
    // The refused click left no trace, so two attempts make one tick.
    EXPECT_EQ(rig.probe->ticks, 1);
}

TEST_F(UiTest, ButtonLabelIsTheFirstTextBelowIt) {
    ButtonRig rig = buttonRig();
    EXPECT_EQ(rig.button->label(), "");
    GameObject& icon = engine.createObject("Icon", rig.buttonObject);
    GameObject& caption = engine.createObject("Caption", &icon);
    caption.addComponent<Text>().setText("OK");
    // The text need not be a direct child; it is found two levels down.
    EXPECT_EQ(rig.button->label(), "OK");
    GameObject& second = engine.createObject("Second", rig.buttonObject);
    second.addComponent<Text>().setText("Cancel");
    EXPECT_EQ(rig.button->label(), "OK");  // depth first, in child order
    // Hiding the icon hides the caption below it, so the search passes on to the next active text.
    icon.setActive(false);
    EXPECT_EQ(rig.button->label(), "Cancel");
}

TEST_F(UiTest, SliderValueStaysInsideItsRange) {
    struct Case {
        bool wholeNumbers;
        float minValue;
        float maxValue;
        float set;
        float expected;
    };
    // In whole-number mode the result must be whole and still inside the range. For 0.5..2.5,
    // setting 2.5 gives 2, because 3 would lie outside, and setting 0.5 gives 1, because 0 would.
    const Case cases[] = {
        {false, 0, 10, 3.3f, 3.3f},     {false, 0, 10, -5, 0},       {false, 0, 10, 15, 10},
        {false, -1, 1, -0.5f, -0.5f},   {true, 0, 10, 3.4f, 3},      {true, 0, 10, 3.6f, 4},
        {true, 0, 10, 12.7f, 10},       {true, 0.5f, 2.5f, 2.5f, 2}, {true, 0.5f, 2.5f, 0.5f, 1},
        {true, 0.2f, 0.8f, 0.7f, 0.7f},  // no whole number inside: the clamped value stands
    };
    for (const Case& c : cases) {
        Slider& s = engine.createObject("slider").addComponent<Slider>();
        // Set before the range and the value, so that both are handled in the mode under test.
        s.wholeNumbers = c.wholeNumbers;
        s.setRange(c.minValue, c.maxValue);
        s.setValue(c.set);
        EXPECT_FLOAT_EQ(s.value(), c.expected) << c.set << " in " << c.minValue << ".." << c.maxValue;
        EXPECT_GE(s.value(), s.minValue());
        EXPECT_LE(s.value(), s.maxValue());
    }
}

TEST_F(UiTest, SliderRangeChangesCarryTheValueAlong) {
    Slider& s = engine.createObject("slider").addComponent<Slider>();
    s.setRange(0, 10);
    s.setValue(8);
    // Attached after the 8 is set, so the list holds just what the range changes cause.
    watch(s);
    s.setRange(0, 5);  // shrinking past the value
    EXPECT_FLOAT_EQ(s.value(), 5);
    s.setMinValue(7);  // min above max: the range closes on the min
    EXPECT_FLOAT_EQ(s.maxValue(), 7);
    EXPECT_FLOAT_EQ(s.value(), 7);
    s.setRange(0, 100);  // widening leaves the value where it is
    EXPECT_FLOAT_EQ(s.value(), 7);
    EXPECT_FLOAT_EQ(s.normalizedValue(), 0.07f);
    // Two reports, from 8 to 5 and from 5 to 7. Widening to 0..100 moved the normalized value but
    // not the value, so it reported nothing.
    EXPECT_EQ(sliderValues, (std::vector<float>{5, 7}));
    // One bad end refuses the whole call: the maximum stays at 100 and does not become 3.
    s.setRange(kNaN, 3);
    EXPECT_FLOAT_EQ(s.maxValue(), 100);
    EXPECT_TRUE(Log::contains("range ends must be numbers"));
}

TEST_F(UiTest, SliderReportsOnlyRealChangesWithTheNewValue) {
    Slider& s = engine.createObject("slider").addComponent<Slider>();
    s.setRange(0, 10);
    Probe& p = probeObject("p");
    s.onValueChanged.wire(p, "takeFloat");
    watch(s);
    s.setValue(4);
    s.setValue(4);  // the same value
    s.setValue(10);
    s.setValue(25);    // clamps to the value it has
    s.setValue(kNaN);  // refused
    s.wholeNumbers = true;
    s.setValue(9.6f);  // rounds to the value it has
    s.setValue(2.2f);
    // Eight steps, three reports. A value is compared after clamping and rounding, so 25 becomes
    // 10 and 9.6 becomes 10, neither of which is a change.
    EXPECT_EQ(sliderValues, (std::vector<float>{4, 10, 2}));
    EXPECT_EQ(trace.steps.back(), "p:float=2.000000");
    EXPECT_FLOAT_EQ(s.value(), 2);
    EXPECT_EQ(Log::count("Slider on slider: value is not a number; kept 10"), 1u);
}

TEST_F(UiTest, ToggleReportsEachRealSwitch) {
    Toggle& t = engine.createObject("toggle").addComponent<Toggle>();
    Probe& p = probeObject("p");
    t.onValueChanged.wire(p, "takeBool");
    // The check below compares the whole trace, so steps recorded earlier have to go.
    trace.clear();
    t.setIsOn(false);  // already off
    t.setIsOn(true);
    t.setIsOn(true);
    t.setIsOn(false);
    EXPECT_EQ(trace.joined(), "p:bool=true p:bool=false");
    EXPECT_FALSE(t.isOn());
    const Value on = true;
    // The call by name takes the same path a scene would use to switch the toggle.
    t.classInfo().find("setIsOn")->call(t, &on);
    EXPECT_TRUE(t.isOn());
}

TEST_F(UiTest, TypingReachesOnlyTheFocusedField) {
    InputField& name = engine.createObject("Name").addComponent<InputField>();
    InputField& city = engine.createObject("City").addComponent<InputField>();
    EXPECT_FALSE(name.type("x"));  // nothing focused yet
    name.activateInputField();
    EXPECT_TRUE(name.type("Ann"));
    EXPECT_FALSE(city.type("Rome"));
    // At most one of the fields has the focus: activating this one takes it from the other without
    // a separate call, and the text typed there stays.
    city.activateInputField();  // takes the focus
    EXPECT_FALSE(name.focused());
    EXPECT_FALSE(name.type("!"));
    EXPECT_TRUE(city.type("Rome"));
    EXPECT_EQ(name.text(), "Ann");
    EXPECT_EQ(city.text(), "Rome");
}

TEST_F(UiTest, FieldThatCannotBeUsedTakesNoFocusOrLosesIt) {
    struct Case {
        const char* what;
        std::function<void(InputField&)> before;  // before focusing
        std::function<void(InputField&)> after;   // after focusing
    };
    // The first three cases block the field before it asks for focus, the others take the focus
    // away afterwards. Hiding a field drops the focus for good: showing it again does not bring it
    // back.
    const std::vector<Case> cases = {
        {"not interactable", [](InputField& f) { f.interactable = false; }, [](InputField&) {}},
        {"inactive", [](InputField& f) { f.gameObject().setActive(false); }, [](InputField&) {}},
        {"disabled", [](InputField& f) { f.setEnabled(false); }, [](InputField&) {}},
        {"made not interactable", [](InputField&) {}, [](InputField& f) { f.interactable = false; }},
        {"hidden and shown again", [](InputField&) {},
         [](InputField& f) {
             f.gameObject().setActive(false);
             f.gameObject().setActive(true);
         }},
        {"deactivated", [](InputField&) {}, [](InputField& f) { f.deactivateInputField(); }},
        {"destroyed", [](InputField&) {}, [this](InputField& f) { engine.destroy(&f.gameObject()); }},
    };
    for (const Case& c : cases) {
        InputField& f = engine.createObject("field").addComponent<InputField>();
        c.before(f);
        f.activateInputField();
        c.after(f);
        // In the destroyed case the field is still there within this frame but takes no more text.
        EXPECT_FALSE(f.type("abc")) << c.what;
        EXPECT_EQ(f.text(), "") << c.what;
        // Lets a pending destroy happen before the next case makes its own field.
        frames(1);
    }
}

TEST_F(UiTest, SubmitEndsTheEditWithTheText) {
    InputField& f = engine.createObject("Name").addComponent<InputField>();
    Probe& p = probeObject("p");
    f.onEndEdit.wire(p, "takeText");
    std::vector<std::string> changes;
    f.onValueChanged.addListener([&](const Value& v) { changes.push_back(std::get<std::string>(v)); });
    trace.clear();
    f.activateInputField();
    // Typing appends to the text and reports the whole of it, not the piece added; the end-edit
    // event waits for submit.
    f.type("Bo");
    f.type("b");
    f.submit();
    EXPECT_EQ(trace.joined(), "p:text=Bob");
    EXPECT_EQ(changes, (std::vector<std::string>{"Bo", "Bob"}));
    // Submitting gives up the focus, so the typing that follows is refused.
    EXPECT_FALSE(f.focused());
    EXPECT_FALSE(f.type("!"));
}

TEST_F(UiTest, CharacterLimitCountsCharactersAndCutsNoneInTwo) {
    struct Case {
        int limit;
        std::vector<std::string> typed;
        std::string text;
        int changes;
    };
    // A limit of 0 means none. With limit 3, "ab" and then "cd" leave "abc": one character of the
    // second piece still fits, so it counts as a change, and the "e" does not. The escaped cases
    // use UTF-8 characters of more than one byte: limit 1 keeps all three bytes of the first one,
    // where counting bytes would split it.
    const Case cases[] = {
        {0, {"abcdef"}, "abcdef", 1},
        {3, {"abcdef"}, "abc", 1},
        {3, {"ab", "cd", "e"}, "abc", 2},  // typing at the limit changes nothing
        {2, {"\xc3\xa9t\xc3\xa9"}, "\xc3\xa9t", 1},
        {1, {"\xe2\x82\xac\xe2\x82\xac"}, "\xe2\x82\xac", 1},
    };
    for (const Case& c : cases) {
        InputField& f = engine.createObject("field").addComponent<InputField>();
        f.characterLimit = c.limit;
        int changes = 0;
        f.onValueChanged.addListener([&] { ++changes; });
        f.activateInputField();
        for (const std::string& t : c.typed) f.type(t);
        EXPECT_EQ(f.text(), c.text) << c.limit;
        EXPECT_EQ(changes, c.changes) << c.limit;
    }
    InputField& f = engine.createObject("field").addComponent<InputField>();
    f.characterLimit = 4;
    // Text set from code is cut to the limit too, even without focus.
    f.setText("longer than four");
    EXPECT_EQ(f.text(), "long");
}

TEST_F(UiTest, ImageFillAmountStaysInsideZeroToOne) {
    struct Case {
        float set;
        float expected;
    };
    // A new image starts at 1. NaN is refused and keeps that value, so the last case expects 1 and
    // is the source of the one log line.
    const Case cases[] = {{0.25f, 0.25f}, {-1, 0}, {0, 0}, {1, 1}, {2, 1}, {kNaN, 1}};
    for (const Case& c : cases) {
        Image& image = engine.createObject("bar").addComponent<Image>();
        image.setFillAmount(c.set);
        EXPECT_FLOAT_EQ(image.fillAmount(), c.expected) << c.set;
    }
    EXPECT_EQ(Log::count("fill amount is not a number"), 1u);
}

}  // namespace
}  // namespace ot::test
