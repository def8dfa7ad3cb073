/*
 * Runs the expect commands from one table of kinds, which supplies the lookup, the argument
 * counts, the handler and the help text. check validates the line, then calls the handler with the
 * kind word cut off, so handlers can index their required arguments without testing the size. A
 * handler compares the session's state with them and returns ok, a failure telling what was seen,
 * or a script error for an argument it cannot read. validate needs no session, so a line can be
 * checked without a game.
 */
#include "app/ExpectationChecker.h"

#include <optional>

#include "app/ArgParser.h"
#include "app/GameSession.h"
#include "app/ScreenPrinter.h"
#include "app/TextFormat.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/modal/ToastModalWindow.h"

namespace ot {

namespace {

// Walks the components backwards, so with several toasts the last in the engine's order is the one
// compared. Marked components and those on inactive objects do not count as on screen.
const ToastModalWindow* toastOnScreen(const Engine& engine) {
    const auto& components = engine.componentsInOrder();
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        const Component* c = *it;
        // The null test comes first because an entry of the list may be empty.
        if (!c || c->marked() || !c->gameObject().activeInHierarchy()) continue;
        if (const auto* toast = dynamic_cast<const ToastModalWindow*>(c)) return toast;
    }
    return nullptr;
}

// Written like the arguments of expect toast, so the message can be compared with the scenario
// line directly.
std::string describeToast(const ToastModalWindow& toast) {
    return "toast " + TextFormat::quoted(toast.Header()) + " " + TextFormat::quoted(toast.Body());
}

// A mismatch is Failed, not ScriptError: the line was well formed, but the game differed.
CommandResult seen(const std::string& what) { return CommandResult::failed("seen " + what); }

}  // namespace

// In the order the command list shows them.
const std::vector<ExpectationChecker::Kind>& ExpectationChecker::kinds() {
    using E = ExpectationChecker;
    // The two counts leave out the kind word: position takes 4 arguments, or 5 with a tolerance.
    // The usage text doubles as the error message for a wrong count.
    static const std::vector<Kind> kinds = {
        {"pref", &E::pref, 2, 2, "expect pref KEY VALUE",
         "the stored value: floats to 4 decimal places, missing for no key"},
        {"toast", &E::toast, 2, 2, "expect toast \"HEADER\" \"BODY\"", "the toast on screen now"},
        {"notoast", &E::noToast, 0, 0, "expect notoast", "no toast on screen"},
        {"scene", &E::scene, 1, 1, "expect scene INDEX", "the active scene"},
        {"active", &E::active, 1, 1, "expect active NAME", "an active object has that name"},
        {"inactive", &E::inactive, 1, 1, "expect inactive NAME", "no active object has that name"},
        {"text", &E::text, 2, 2, "expect text NAME \"TEXT\"",
         "the text of the named object's text widget or input field"},
        {"position", &E::position, 4, 5, "expect position NAME X Y Z [TOL]",
         "the named object's world position, each axis within TOL (0.01)"},
        {"log", &E::log, 1, 1, "expect log \"TEXT\"", "a log line since the start contains TEXT"},
        {"nolog", &E::noLog, 1, 1, "expect nolog \"TEXT\"", "no log line since the start contains TEXT"},
        {"event", &E::event, 2, 2, "expect event CHANNEL N", "the channel was raised N times since the start"},
        {"screen", &E::screen, 1, 1, "expect screen \"TEXT\"", "a line of the screen as printed now contains TEXT"},
    };
    return kinds;
}

// The pointer leads into the static table, so it stays valid; null means an unknown kind.
const ExpectationChecker::Kind* ExpectationChecker::findKind(const std::string& name) {
    for (const Kind& kind : kinds()) {
        if (name == kind.name) return &kind;
    }
    return nullptr;
}

std::string ExpectationChecker::kindList() {
    std::string list;
    for (const Kind& kind : kinds()) list += TextFormat::helpLine(kind.usage, kind.summary);
    return list;
}

CommandResult ExpectationChecker::validate(Args args) {
    if (args.empty()) {
        std::string names;
        for (const Kind& kind : kinds()) names += (names.empty() ? "" : ", ") + std::string(kind.name);
        return CommandResult::scriptError("expect needs a kind: " + names);
    }
    // A kind in quotes is a text, so expect "pref" is unknown even though the word matches.
    const Kind* kind = args[0].quoted ? nullptr : findKind(args[0].text);
    if (!kind) return CommandResult::scriptError("unknown expectation \"" + args[0].text + "\"");
    // The subtraction cannot wrap below zero, as an empty list has returned above.
    if (args.size() - 1 < kind->minArgs || args.size() - 1 > kind->maxArgs)
        return CommandResult::scriptError(std::string("usage: ") + kind->usage);
    return CommandResult::ok();
}

CommandResult ExpectationChecker::check(Args args) {
    // Validating again here guarantees that findKind below is not null and that the handler has
    // its arguments.
    if (CommandResult problem = validate(args); !problem.isOk()) return problem;
    return (this->*findKind(args[0].text)->check)(args.subspan(1));
}

// Puts the type before the value, so the int 5 and the text "5" give different strings and pref
// can compare type and value at once.
std::string ExpectationChecker::storedValue(const std::string& key) const {
    PreferenceStore& prefs = session_.engine().prefs();
    // The key list is searched first because it tells the stored type, which decides the getter to
    // call.
    for (const auto& [name, kind] : prefs.keys()) {
        if (name != key) continue;
        switch (kind) {
            case PreferenceStore::Kind::Int:
                return "int " + std::to_string(prefs.getInt(key));
            case PreferenceStore::Kind::Float:
                return "float " + TextFormat::fixed(prefs.getFloat(key), 4);
            case PreferenceStore::Kind::Text:
                return "text " + TextFormat::quoted(prefs.getString(key));
        }
    }
    return "missing";
}

// Builds the expected string in the form storedValue uses. The order of the cases matters: missing
// without quotes means no key, while "missing" in quotes is a text, and whole numbers are tried
// before floats because 3 would read as both.
CommandResult ExpectationChecker::pref(Args args) {
    const std::string& key = args[0].text;
    const Token& value = args[1];
    std::string expected;
    if (value.quoted) {
        expected = "text " + TextFormat::quoted(value.text);
    } else if (value.text == "missing") {
        expected = "missing";
    } else if (auto whole = ArgParser::wholeNumber(value)) {
        expected = "int " + std::to_string(*whole);
        // A whole number also matches a float key holding that value.
        const std::string actual = storedValue(key);
        // For 3, a stored float of 3 gives "float 3.0000" and passes here. The reverse does not
        // hold: 3.0 expects a float and does not match the int 3.
        if (actual.starts_with("float ") && actual == "float " + TextFormat::fixed(static_cast<double>(*whole), 4)) {
            return CommandResult::ok();
        }
    } else if (auto number = ArgParser::number(value)) {
        // Both sides are compared as text with 4 decimals, so tiny float differences do not fail
        // the check.
        expected = "float " + TextFormat::fixed(*number, 4);
    } else {
        return CommandResult::scriptError("bad value \"" + value.text + "\": a number, a \"text\" or missing");
    }
    const std::string actual = storedValue(key);
    return actual == expected ? CommandResult::ok() : seen(actual);
}

CommandResult ExpectationChecker::toast(Args args) {
    const ToastModalWindow* toast = toastOnScreen(session_.engine());
    if (!toast) return seen("no toast");
    // Header and body must both match in full; part of a text is not enough.
    if (toast->Header() == args[0].text && toast->Body() == args[1].text) return CommandResult::ok();
    return seen(describeToast(*toast));
}

CommandResult ExpectationChecker::noToast(Args) {
    const ToastModalWindow* toast = toastOnScreen(session_.engine());
    return toast ? seen(describeToast(*toast)) : CommandResult::ok();
}

CommandResult ExpectationChecker::scene(Args args) {
    auto index = ArgParser::wholeNumber(args[0]);
    if (!index) return CommandResult::scriptError("bad scene index \"" + args[0].text + "\"");
    const int active = session_.engine().scenes().activeScene();
    if (active == *index) return CommandResult::ok();
    // A negative index from the scene manager means that no scene is active yet.
    return seen(active < 0 ? std::string("no scene loaded yet") : "scene " + std::to_string(active));
}

CommandResult ExpectationChecker::active(Args args) {
    if (session_.engine().findActive(args[0].text)) return CommandResult::ok();
    return seen("no active object named " + args[0].text);
}

// Passes also when no object of that name exists, so a misspelt name holds here while it fails in
// active.
CommandResult ExpectationChecker::inactive(Args args) {
    if (!session_.engine().findActive(args[0].text)) return CommandResult::ok();
    return seen("an active object named " + args[0].text);
}

CommandResult ExpectationChecker::text(Args args) {
    const GameObject* object = session_.engine().findActive(args[0].text);
    if (!object) return seen("no active object named " + args[0].text);
    // A field's own children hold its placeholder: what the player typed is the field's text.
    if (const auto* field = object->getComponent<InputField>()) {
        // An input field decides the result by itself; the text widgets are not looked at after
        // it.
        if (field->text() == args[1].text) return CommandResult::ok();
        return seen(TextFormat::quoted(field->text()));
    }
    // The object's own widget goes before one in its children.
    const Text* widget = object->getComponent<Text>();
    // A button or panel named in the scenario shows the text of its label.
    if (!widget) widget = object->getComponentInChildren<Text>();
    if (!widget) return seen(args[0].text + " without a text widget");
    if (widget->text() == args[1].text) return CommandResult::ok();
    return seen(TextFormat::quoted(widget->text()));
}

// Reads all the numbers before looking for the object, so a bad number is a script error even when
// the object is absent.
CommandResult ExpectationChecker::position(Args args) {
    std::optional<float> coordinates[3];
    for (int axis = 0; axis < 3; ++axis) {
        // args[0] is the name, so the axes are at 1 to 3 and the tolerance, if given, at 4.
        coordinates[axis] = ArgParser::number(args[1 + axis]);
        if (!coordinates[axis]) return CommandResult::scriptError("bad coordinate \"" + args[1 + axis].text + "\"");
    }
    float tolerance = kDefaultPositionTolerance;
    if (args.size() > 4) {
        const std::optional<float> given = ArgParser::number(args[4]);
        // Zero is allowed; a negative tolerance is refused as a mistake in the scenario.
        if (!given || *given < 0.0f)
            return CommandResult::scriptError("bad tolerance \"" + args[4].text + "\": a number from 0");
        tolerance = *given;
    }
    const GameObject* object = session_.engine().findActive(args[0].text);
    if (!object) return seen("no active object named " + args[0].text);
    const Vector3 at = object->transform().position();
    if (Vector3::approximately(at, {*coordinates[0], *coordinates[1], *coordinates[2]}, tolerance))
        return CommandResult::ok();
    return seen(args[0].text + " at " + TextFormat::number(at.x) + " " + TextFormat::number(at.y) + " " +
                TextFormat::number(at.z));
}

// Searches from the session's log start, so lines logged before it do not count. An empty text is
// found in the first line, if there is one. The line is returned as a copy because the list is
// local.
std::optional<std::string> ExpectationChecker::logLineWith(const std::string& text, std::size_t& linesSeen) const {
    const std::vector<LogLine> lines = Log::linesSince(session_.logStart());
    // Set before the search, so the count is right whether or not a line matches.
    linesSeen = lines.size();
    for (const LogLine& line : lines) {
        if (line.text.find(text) != std::string::npos) return line.text;
    }
    return std::nullopt;
}

CommandResult ExpectationChecker::log(Args args) {
    std::size_t count = 0;
    if (logLineWith(args[0].text, count)) return CommandResult::ok();
    return seen("no such line among the " + std::to_string(count) + " log lines of this run");
}

CommandResult ExpectationChecker::noLog(Args args) {
    // Needed for the call; a failure here quotes the line and not the count.
    std::size_t count = 0;
    const std::optional<std::string> line = logLineWith(args[0].text, count);
    return line ? seen("the log line " + TextFormat::quoted(*line)) : CommandResult::ok();
}

CommandResult ExpectationChecker::event(Args args) {
    auto expected = ArgParser::wholeNumber(args[1]);
    if (!expected || *expected < 0) return CommandResult::scriptError("bad count \"" + args[1].text + "\"");
    auto raised = session_.raisesSinceStart(args[0].text);
    // An unknown channel is not the same as one raised 0 times: expecting 0 of a misspelt name
    // still fails.
    if (!raised) return seen("no event channel named " + args[0].text);
    if (*raised == *expected) return CommandResult::ok();
    return seen(std::to_string(*raised) + (*raised == 1 ? " raise" : " raises"));
}

// What only the screen prints (a component's own lines, say) is checked where the player reads it.
CommandResult ExpectationChecker::screen(Args args) {
    // Prints the screen afresh, so the check sees the state at this moment and not an earlier
    // printout.
    ScreenPrinter printer;
    // A text holds no line break, so a match never spans two lines.
    if (printer.print(session_.engine(), session_.upcomingScene()).find(args[0].text) != std::string::npos) {
        return CommandResult::ok();
    }
    return seen("no screen line with " + TextFormat::quoted(args[0].text));
}

}  // namespace ot
