/*
 * Checks how queued presses and releases turn into the down, held and up answers of a frame.
 * Events wait until the input step, Input::beginFrame, and the state read afterwards stays the
 * same until the next one. Keys and named buttons are run through the same tables by way of
 * Control, whose read gives three characters such as "DH-". Axes skip the queue and key names are
 * checked both ways.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class InputTest : public EngineFixture {};

// Keys and virtual buttons follow the same edge rules; each case runs over both.
struct Control {
    const char* kind;
    std::function<void(Input&)> press;
    std::function<void(Input&)> release;
    std::function<std::string(const Input&)> read;  // "down held up" flags of this frame
};

// A fixed place for each flag, with "-" for false: "-H-" is held with no edge, "DHU" is all three
// at once.
std::string flags(bool down, bool held, bool up) {
    std::string s;
    s += down ? "D" : "-";
    s += held ? "H" : "-";
    s += up ? "U" : "-";
    return s;
}

std::vector<Control> controls() {
    return {
        {"key", [](Input& in) { in.pressKey(KeyCode::Space); }, [](Input& in) { in.releaseKey(KeyCode::Space); },
         [](const Input& in) {
             return flags(in.getKeyDown(KeyCode::Space), in.getKey(KeyCode::Space), in.getKeyUp(KeyCode::Space));
         }},
        {"button", [](Input& in) { in.pressButton("Jump"); }, [](Input& in) { in.releaseButton("Jump"); },
         [](const Input& in) { return flags(in.getButtonDown("Jump"), in.getButton("Jump"), in.getButtonUp("Jump")); }},
    };
}

// A press is never lost, however short. For "pr" the first frame reads down and held, and the up
// edge is put off to the next frame. A second tap in the same frame merges with the first, so
// "prpr" reads the same as "pr". When a control already held gets "rp", both edges show in one
// frame and it stays held.
TEST_F(InputTest, EdgesAcrossFrames) {
    // Each frame: what is queued before it ("p" press, "r" release, in order), then what it reads.
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> frames;
    };
    const Case cases[] = {
        {"press, hold, release", {{"p", "DH-"}, {"", "-H-"}, {"", "-H-"}, {"r", "--U"}, {"", "---"}}},
        {"press and release in one frame", {{"pr", "DH-"}, {"", "--U"}, {"", "---"}}},
        {"double tap in one frame", {{"prpr", "DH-"}, {"", "--U"}, {"", "---"}}},
        {"press, release, press in one frame", {{"prp", "DH-"}, {"", "-H-"}, {"r", "--U"}}},
        {"pressed twice", {{"p", "DH-"}, {"p", "-H-"}, {"r", "--U"}}},
        {"release without press", {{"r", "---"}, {"", "---"}}},
        {"quick re-press while held", {{"p", "DH-"}, {"rp", "DHU"}, {"", "-H-"}}},
        {"tap then press in the next frame", {{"pr", "DH-"}, {"p", "DHU"}, {"", "-H-"}}},
    };
    for (const Control& control : controls()) {
        for (const Case& c : cases) {
            // A new Input for each case, stepped directly through beginFrame, so no held state
            // carries over and no engine is needed.
            Input in;
            std::string seen;
            std::string expected;
            for (const auto& [queued, reads] : c.frames) {
                for (char e : queued) (e == 'p' ? control.press : control.release)(in);
                in.beginFrame();
                seen += control.read(in) + " ";
                expected += reads + " ";
            }
            // The whole case is compared as one string, so a failure shows every frame and not
            // just the first wrong one.
            EXPECT_EQ(seen, expected) << control.kind << ": " << c.what;
        }
    }
}

TEST_F(InputTest, QueuedPressShowsOnlyAtTheNextInputStep) {
    for (const Control& control : controls()) {
        control.press(engine.input());
        EXPECT_EQ(control.read(engine.input()), "---") << control.kind;
        frames(1);
        EXPECT_EQ(control.read(engine.input()), "DH-") << control.kind;
        // Lets go again, so that the engine's input holds nothing when the next control is tried.
        control.release(engine.input());
        frames(1);
    }
}

TEST_F(InputTest, TapIsDownForOneFrame) {
    // Queues press and release together; the release shows one frame after the press.
    engine.input().tapKey(KeyCode::Escape);
    frames(1);
    EXPECT_TRUE(engine.input().getKeyDown(KeyCode::Escape));
    frames(1);
    EXPECT_TRUE(engine.input().getKeyUp(KeyCode::Escape));
    EXPECT_FALSE(engine.input().getKey(KeyCode::Escape));
}

// The free test pollers ask before they look a name up: true only in a frame where something went down.
TEST_F(InputTest, AnyDownHoldsOnlyInTheFrameOfAPress) {
    Input& input = engine.input();
    frames(1);
    EXPECT_FALSE(input.anyDown());
    input.pressButton("EnterVehicle");
    EXPECT_FALSE(input.anyDown());  // queued until the input step
    frames(1);
    EXPECT_TRUE(input.anyDown());
    frames(1);
    EXPECT_FALSE(input.anyDown());  // still held, no longer down
    input.releaseButton("EnterVehicle");
    frames(1);
    EXPECT_FALSE(input.anyDown());
    // The first part used a button; a key must count as well.
    input.tapKey(KeyCode::Return);
    frames(1);
    EXPECT_TRUE(input.anyDown());
}

TEST_F(InputTest, KeysAndButtonsOfOneNameAreApart) {
    engine.input().pressKey(KeyCode::Escape);
    engine.input().pressButton("Space");
    frames(1);
    // "escape" is the key's own name, so a table shared by keys and buttons would answer true
    // here.
    EXPECT_FALSE(engine.input().getButton("escape"));
    EXPECT_FALSE(engine.input().getKey(KeyCode::Space));
    EXPECT_TRUE(engine.input().getKey(KeyCode::Escape));
    EXPECT_TRUE(engine.input().getButton("Space"));
    EXPECT_FALSE(engine.input().getButton("space"));  // names are case-sensitive
}

TEST_F(InputTest, AxesHoldTheirLastValue) {
    Input& in = engine.input();
    EXPECT_FLOAT_EQ(in.getAxis("Horizontal"), 0.0f);
    in.setAxis("Horizontal", -0.5f);
    EXPECT_FLOAT_EQ(in.getAxis("Horizontal"), -0.5f);  // no queue: read at once
    frames(3);
    EXPECT_FLOAT_EQ(in.getAxis("Horizontal"), -0.5f);
    in.setAxis("Horizontal", 0.0f);
    in.setAxis("Vertical", 1.0f);
    EXPECT_FLOAT_EQ(in.getAxis("Horizontal"), 0.0f);
    // Setting an axis back to zero keeps its entry, so both names that were set are counted.
    EXPECT_EQ(in.axes().size(), 2u);
    // Axis names are case-sensitive too, and one that was never set reads as zero.
    EXPECT_FLOAT_EQ(in.getAxis("vertical"), 0.0f);
}

TEST_F(InputTest, KeyNamesRoundTrip) {
    for (KeyCode key :
         {KeyCode::Escape, KeyCode::Return, KeyCode::Space, KeyCode::Tab, KeyCode::Backspace, KeyCode::L}) {
        // Overwritten by parseKey, which returns whether it knew the name and hands the key back
        // through this argument.
        KeyCode parsed = KeyCode::Tab;
        ASSERT_TRUE(Input::parseKey(Input::keyName(key), parsed)) << Input::keyName(key);
        EXPECT_EQ(parsed, key);
    }
    KeyCode untouched = KeyCode::Tab;
    // Key names are lower case and matched exactly, so "Escape" is refused. A failed parse leaves
    // the caller's value as it was.
    EXPECT_FALSE(Input::parseKey("Escape", untouched));
    EXPECT_FALSE(Input::parseKey("", untouched));
    EXPECT_EQ(untouched, KeyCode::Tab);
    EXPECT_STREQ(Input::keyName(KeyCode::Escape), "escape");
}

}  // namespace
}  // namespace ot::test
