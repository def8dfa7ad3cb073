/*
 * Exercises OnEventRaise where its callback list changes while an invoke is running. A table test
 * adds two callbacks with different owners, lets one of them make a change during the first
 * invoke, and compares the order of calls in that invoke and in the next one as text. A second
 * test checks which callback a removal by owner takes when the owner has several.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/events/OnEventRaise.h"

namespace {

// Separates the names with one space and puts none before the first, so a row can state its
// expected order as "1 2".
void note(std::string& out, const std::string& what) { out += (out.empty() ? "" : " ") + what; }

// Callbacks 1 and 2, added in that order with owners &one and &two; the change runs inside
// callback `by` on the first invoke only.
TEST(OnEventRaiseTest, ChangesDuringAnInvokeCountFromTheNextOne) {
    struct Case {
        const char* what;
        int by;
        std::function<void(OnEventRaise&, const int* one, const int* two, std::string& out)> change;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"1 removes 2: 2 still runs this time", 1, [](OnEventRaise& e, auto, auto two, auto&) { e.remove(two); }, "1 2",
         "1"},
        {"2 removes 1, which already ran", 2, [](OnEventRaise& e, auto one, auto, auto&) { e.remove(one); }, "1 2",
         "2"},
        {"1 removes itself", 1, [](OnEventRaise& e, auto one, auto, auto&) { e.remove(one); }, "1 2", "2"},
        {"1 removes an owner that is not there", 1, [](OnEventRaise& e, auto, auto, auto&) { e.remove(nullptr); },
         "1 2", "1 2"},
        {"2 adds a callback", 2,
         [](OnEventRaise& e, auto, auto, std::string& out) { e.add([&out] { note(out, "3"); }); }, "1 2", "1 2 3"},
        {"1 invokes again", 1, [](OnEventRaise& e, auto, auto, auto&) { e.invoke(); }, "1 1 2 2", "1 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OnEventRaise event;
        std::string out;
        // Cleared before the change runs, so a nested invoke cannot reach the change again and
        // recurse without end. In the last row callback 1 logs 1, the nested invoke logs 1 and 2,
        // and the outer one goes on with 2: "1 1 2 2".
        bool armed = true;
        const int one = 1;
        const int two = 2;
        const auto callback = [&](int n) {
            return [&, n] {
                note(out, std::to_string(n));
                if (armed && n == c.by) {
                    armed = false;
                    c.change(event, &one, &two, out);
                }
            };
        };
        event.add(callback(1), &one);
        event.add(callback(2), &two);
        event.invoke();
        EXPECT_EQ(out, c.first);
        out.clear();
        event.invoke();
        EXPECT_EQ(out, c.second);
    }
}

TEST(OnEventRaiseTest, RemoveTakesTheLatestCallbackOfThatOwner) {
    OnEventRaise event;
    std::string out;
    const int owner = 0;
    event.add([&] { out += "a"; }, &owner);
    event.add([&] { out += "b"; });
    event.add([&] { out += "c"; }, &owner);
    event.add(nullptr, &owner);  // nothing to call: not added
    // The owner still has "a" and "c" here; the later one goes and "b", added without an owner, is
    // untouched.
    event.remove(&owner);
    event.invoke();
    EXPECT_EQ(out, "ab");
    EXPECT_EQ(event.size(), 2u);
}

}  // namespace
