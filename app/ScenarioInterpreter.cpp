/*
 * Runs scenario commands, one line at a time, against a game session. execute splits the line into
 * tokens, validate checks the name and the argument count against the command table, and the
 * handler stored there does the work and returns a result. In the handlers here, a script error
 * stands for a line that is wrong in itself or comes at a wrong time, a failure for a game that
 * lacks what the line names. Handlers find components through newestLive or by object name, and
 * reach time, input and the store through the session.
 */
#include "app/ScenarioInterpreter.h"

#include <limits>
#include <ostream>

#include "app/ArgParser.h"
#include "app/CommandTokenizer.h"
#include "app/GameSession.h"
#include "app/TextFormat.h"
#include "engine/ClassInfo.h"
#include "engine/Input.h"
#include "engine/PreferenceStore.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "platform/animal/AnimalController.h"
#include "platform/animal/Rider.h"

namespace ot {

namespace {

// Newest first, live only: active in hierarchy and not marked.
template <class T, class Pick>
T* newestLive(const Engine& engine, Pick pick) {
    const auto& components = engine.componentsInOrder();
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        Component* c = *it;
        // The list can hold null entries, so the null test comes first. pick runs after these
        // tests and the cast, so callers add only their own condition.
        if (!c || c->marked() || !c->gameObject().activeInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c); t && pick(*t)) return t;
    }
    return nullptr;
}

// long can be wider than int: with 64 bits it holds 3000000000, which a cast to int would not
// keep. Callers test this before they cast.
bool fitsInt(long value) {
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

CommandResult methodLabelError(const Token& token) {
    return CommandResult::scriptError("\"" + token.text + "\" is not Class.method");
}

}  // namespace

ScenarioInterpreter::ScenarioInterpreter(GameSession& session, std::ostream& out)
    : session_(session), out_(out), expectations_(session) {}

// In the order the command list shows them.
const std::vector<ScenarioInterpreter::Command>& ScenarioInterpreter::commands() {
    using S = ScenarioInterpreter;
    // Built once and never changed, so the pointers findCommand returns stay valid. The numbers
    // are the least and most arguments after the name; the last flag marks commands that are
    // refused once the program has quit.
    static const std::vector<Command> commands = {
        {"scene", &S::scene, 1, 1, "scene N", "before the first wait or frames: start in scene N", true},
        {"seed", &S::seed, 1, 1, "seed N", "reseed the random generator: the scenario's own draws", true},
        {"wait", &S::wait, 1, 1, "wait SECONDS", "advance real time in frames of 1/fps", true},
        {"frames", &S::frames, 1, 1, "frames N", "advance N frames", true},
        {"tap", &S::tap, 1, 1, "tap Class.method | tap \"LABEL\"",
         "click the active button wired to that method, or labelled LABEL", true},
        {"press", &S::press, 1, 1, "press Class.method", "pointer down on the hold button wired to that method", true},
        {"release", &S::release, 1, 1, "release Class.method", "pointer up on it", true},
        {"key", &S::key, 1, 1, "key NAME", "down for one frame: escape (back), return, space, tab, backspace, l", true},
        {"axis", &S::axis, 2, 2, "axis NAME VALUE", "set a virtual axis", true},
        {"call", &S::call, 1, 2, "call [NAME/]Class.method [ARG]",
         "a method of the newest live component of that class, or of the one on NAME", true},
        {"teleport", &S::teleport, 1, 1, "teleport NAME",
         "put the player (riding: with the horse) at the named object's position", true},
        {"pref", &S::pref, 4, 4, "pref set KEY int|float|text VALUE", "write a value to the store", false},
        // Each kind checks its own arguments.
        {"expect", &S::expect, 0, std::numeric_limits<std::size_t>::max(), "expect KIND ...", "", false},
        {"screen", &S::screen, 0, 0, "screen", "print the screen", false},
        {"quit", &S::quit, 0, 0, "quit", "quit the program (quit steps run)", false},
    };
    return commands;
}

const ScenarioInterpreter::Command* ScenarioInterpreter::findCommand(const std::string& name) {
    for (const Command& command : commands()) {
        if (name == command.name) return &command;
    }
    return nullptr;
}

std::string ScenarioInterpreter::commandList() {
    std::string list;
    for (const Command& command : commands()) {
        // The expect row has no summary; the checker supplies the lines for its kinds at that
        // place in the list.
        if (command.run == &ScenarioInterpreter::expect) {
            list += ExpectationChecker::kindList();
            continue;
        }
        list += TextFormat::helpLine(command.usage, command.summary);
    }
    return list;
}

bool ScenarioInterpreter::isBlank(std::string_view line) {
    const CommandTokenizer::Result split = CommandTokenizer::split(line);
    // A line that cannot be split is not blank, so it goes on to execute, which reports the error.
    return split.error.empty() && split.tokens.empty();
}

std::string ScenarioInterpreter::commandName(std::string_view line) {
    const CommandTokenizer::Result split = CommandTokenizer::split(line);
    return split.tokens.empty() ? std::string() : split.tokens.front().text;
}

bool ScenarioInterpreter::onlyLooks(std::string_view line) {
    const std::string name = commandName(line);
    // A blank line has an empty name and counts as looking. PlaySession uses the answer to skip
    // redrawing the screen.
    return name.empty() || name == "expect" || name == "screen";
}

CommandResult ScenarioInterpreter::execute(std::string_view line) {
    const CommandTokenizer::Result split = CommandTokenizer::split(line);
    if (!split.error.empty()) return CommandResult::scriptError(split.error);
    return execute(split.tokens);
}

CommandResult ScenarioInterpreter::validate(std::string_view line) {
    const CommandTokenizer::Result split = CommandTokenizer::split(line);
    if (!split.error.empty()) return CommandResult::scriptError(split.error);
    return validate(split.tokens);
}

// Checks without running anything: the name, the argument count and, for expect, its own
// arguments. Values of other commands are checked by their handlers, so "frames abc" passes here
// and is refused on execution.
CommandResult ScenarioInterpreter::validate(std::span<const Token> tokens) {
    if (tokens.empty()) return CommandResult::ok();
    const Token& name = tokens.front();
    // A quoted first word is refused even when it spells a command.
    const Command* command = name.quoted ? nullptr : findCommand(name.text);
    if (!command) return CommandResult::scriptError("unknown command \"" + name.text + "\"");
    const Args args = tokens.subspan(1);
    if (args.size() < command->minArgs || args.size() > command->maxArgs) {
        return CommandResult::scriptError(std::string("usage: ") + command->usage);
    }
    if (name.text == "expect") return ExpectationChecker::validate(args);
    return CommandResult::ok();
}

CommandResult ScenarioInterpreter::execute(std::span<const Token> tokens) {
    // After this and the empty test, the lookup below cannot give null and the argument count is
    // within the table's range, so handlers index args without checking its size.
    if (CommandResult problem = validate(tokens); !problem.isOk()) return problem;
    if (tokens.empty()) return CommandResult::ok();
    const Token& name = tokens.front();
    const Command* command = findCommand(name.text);
    const Args args = tokens.subspan(1);
    // pref, expect, screen and quit still work after quitting, so a scenario can check the state
    // the program ended in.
    if (command->needsRunningGame && session_.quitting()) {
        return CommandResult::scriptError("the program has quit; " + name.text + " has nothing to act on");
    }
    return (this->*command->run)(args);
}

// ---- the start scene and time
// --------------------------------------------------------------------------------

CommandResult ScenarioInterpreter::scene(Args args) {
    auto index = ArgParser::wholeNumber(args[0]);
    // Tested before the cast, so an index too large for int is refused instead of turned into
    // another number.
    if (!index || !fitsInt(*index)) return CommandResult::scriptError("bad build index \"" + args[0].text + "\"");
    std::string error;
    if (!session_.setStartScene(static_cast<int>(*index), error)) return CommandResult::scriptError(error);
    return CommandResult::ok();
}

CommandResult ScenarioInterpreter::seed(Args args) {
    auto value = ArgParser::wholeNumber(args[0]);
    // The unsigned cast would turn -1 into 18446744073709551615, so negatives are refused first.
    if (!value || *value < 0)
        return CommandResult::scriptError("seed needs a whole number, got \"" + args[0].text + "\"");
    session_.engine().random().reseed(static_cast<std::uint64_t>(*value));
    return CommandResult::ok();
}

CommandResult ScenarioInterpreter::wait(Args args) {
    auto seconds = ArgParser::number(args[0]);
    // Both ends are allowed; 0 seconds steps no frame.
    if (!seconds || *seconds < 0.0f || *seconds > kMaxWaitSeconds) {
        return CommandResult::scriptError("wait needs seconds from 0 to " + TextFormat::number(kMaxWaitSeconds) +
                                          ", got \"" + args[0].text + "\"");
    }
    // If the game quits on the way, advance stops early and the command still succeeds.
    session_.advance(*seconds);
    return CommandResult::ok();
}

CommandResult ScenarioInterpreter::frames(Args args) {
    auto count = ArgParser::wholeNumber(args[0]);
    if (!count || *count < 0 || *count > kMaxFrames) {
        return CommandResult::scriptError("frames needs a count from 0 to " + std::to_string(kMaxFrames) + ", got \"" +
                                          args[0].text + "\"");
    }
    session_.frames(*count);
    return CommandResult::ok();
}

// ---- buttons -------------------------------------------------------------------------------

Button* ScenarioInterpreter::newestButton(const std::string& wiredTo, bool mustBeClickable) const {
    // The clickable test is optional so that callers can tell a disabled button from a missing
    // one.
    return newestLive<Button>(session_.engine(), [&](const Button& b) {
        return b.onClick.wiredTo(wiredTo) && (!mustBeClickable || b.canClick());
    });
}

CommandResult ScenarioInterpreter::tap(Args args) {
    // Quotes choose the meaning: a quoted word is a label, a bare one must have the Class.method
    // form.
    if (args[0].quoted) return tapLabelled(args[0].text);
    if (!ArgParser::isMethodLabel(args[0])) return methodLabelError(args[0]);
    return tapWired(args[0].text);
}

CommandResult ScenarioInterpreter::tapWired(const std::string& label) {
    // Clickable buttons are searched first, so a newer disabled button with the same wiring does
    // not hide an older one that can be clicked. The second search only picks the message.
    if (Button* button = newestButton(label, true)) {
        button->click();
        return CommandResult::ok();
    }
    if (newestButton(label, false)) return CommandResult::failed("the button wired to " + label + " is disabled");
    return CommandResult::failed("no active button wired to " + label);
}

CommandResult ScenarioInterpreter::tapLabelled(const std::string& label) {
    // The label must match exactly. Disabled and missing buttons get the same message here, unlike
    // in tapWired.
    Button* button =
        newestLive<Button>(session_.engine(), [&](const Button& b) { return b.canClick() && b.label() == label; });
    if (!button)
        return CommandResult::failed("no active button labelled " + TextFormat::quoted(label) + " can be clicked");
    button->click();
    return CommandResult::ok();
}

CommandResult ScenarioInterpreter::press(Args args) {
    if (!ArgParser::isMethodLabel(args[0])) return methodLabelError(args[0]);
    const std::string& label = args[0].text;
    // Hold buttons come first; a plain button with that wiring is used only when no trigger can be
    // pressed. For a plain button the press is a complete click.
    auto* trigger = newestLive<EventTrigger>(
        session_.engine(), [&](const EventTrigger& t) { return t.pointerDown.wiredTo(label) && t.canPress(); });
    if (trigger) {
        trigger->press();
        return CommandResult::ok();
    }
    if (Button* button = newestButton(label, true)) {
        button->click();
        return CommandResult::ok();
    }
    return CommandResult::failed("no active hold button or button wired to " + label);
}

CommandResult ScenarioInterpreter::release(Args args) {
    if (!ArgParser::isMethodLabel(args[0])) return methodLabelError(args[0]);
    const std::string& label = args[0].text;
    // Matches pointerUp, while press matches pointerDown, so the two commands may need different
    // labels for one button. canPress is not asked: a trigger that stopped being pressable can
    // still be let go.
    auto* trigger =
        newestLive<EventTrigger>(session_.engine(), [&](const EventTrigger& t) { return t.pointerUp.wiredTo(label); });
    if (trigger) {
        trigger->release();
        return CommandResult::ok();
    }
    // A plain button already took its click on the press.
    if (newestButton(label, false)) return CommandResult::ok();
    return CommandResult::failed("no active hold button or button wired to " + label);
}

// ---- input and the world ---------------------------------------------------------------------

CommandResult ScenarioInterpreter::key(Args args) {
    KeyCode code{};
    // A quoted word is refused even if it spells a key.
    if (args[0].quoted || !Input::parseKey(args[0].text, code)) {
        return CommandResult::scriptError("unknown key \"" + args[0].text +
                                          "\" (escape, return, space, tab, backspace, l)");
    }
    session_.engine().input().tapKey(code);
    return CommandResult::ok();
}

CommandResult ScenarioInterpreter::axis(Args args) {
    auto value = ArgParser::number(args[1]);
    if (!value) return CommandResult::scriptError("axis needs a number, got \"" + args[1].text + "\"");
    session_.engine().input().setAxis(args[0].text, *value);
    return CommandResult::ok();
}

CommandResult ScenarioInterpreter::teleport(Args args) {
    Engine& engine = session_.engine();
    GameObject* player = engine.findWithTag("Player");
    if (!player) return CommandResult::failed("no active object tagged Player");
    // The target is looked up before anything moves, so a failed teleport leaves the player in
    // place.
    GameObject* target = engine.findActive(args[0].text);
    if (!target) return CommandResult::failed("no active object named " + args[0].text);
    // A seated rider goes with its mount: the mount is moved and the rider seated on it again.
    if (AnimalController* mount = Rider::mountOf(*player)) {
        mount->transform().setPosition(target->transform().position());
        // Relies on mountOf finding a mount only for an object that has a Rider. Seating comes
        // after the move, so that it works from the mount's new position.
        player->getComponent<Rider>()->seatNow();
        return CommandResult::ok();
    }
    player->transform().setPosition(target->transform().position());
    return CommandResult::ok();
}

// ---- named calls ------------------------------------------------------------------------------

namespace {

// Reads a call's argument as the method's kind; empty with `error` or `failure` set when it cannot.
std::optional<Value> readArgument(Engine& engine, ArgKind kind, const Token& token, CommandResult& problem) {
    // Fills problem and yields nullopt, so a case can report and return in one statement.
    auto bad = [&](const char* what) {
        problem =
            CommandResult::scriptError(std::string("the argument must be ") + what + ", got \"" + token.text + "\"");
        return std::nullopt;
    };
    switch (kind) {
        case ArgKind::Bool:
            if (auto b = ArgParser::truth(token)) return Value(*b);
            return bad("true or false");
        case ArgKind::Int:
            // A number outside int's range gets the same message as a word that is no number.
            if (auto i = ArgParser::wholeNumber(token); i && fitsInt(*i)) return Value(static_cast<int>(*i));
            return bad("a whole number");
        case ArgKind::Float:
            if (auto f = ArgParser::number(token)) return Value(*f);
            return bad("a number");
        case ArgKind::Text:
            return Value(token.text);
        case ArgKind::Object:
            // A missing object is a failure and not a script error: the line is well formed, but
            // the game has no such object now.
            if (GameObject* object = engine.findActive(token.text)) return Value(Ref<GameObject>(object));
            problem = CommandResult::failed("no active object named " + token.text);
            return std::nullopt;
        case ArgKind::None:
            break;
    }
    problem = CommandResult::scriptError("the method takes no argument");
    return std::nullopt;
}

}  // namespace

Component* ScenarioInterpreter::componentOn(const std::string& objectName, const std::string& className,
                                            CommandResult& problem) const {
    GameObject* object = session_.engine().findActive(objectName);
    if (!object) {
        problem = CommandResult::failed("no active object named " + objectName);
        return nullptr;
    }
    // The object came from findActive, so only the mark is tested here. With two components of the
    // class the first in the list is taken, unlike newestLive, which starts at the end.
    for (const auto& component : object->components()) {
        if (!component->marked() && component->classInfo().name() == className) return component.get();
    }
    problem = CommandResult::failed(objectName + " has no live " + className + " component");
    return nullptr;
}

CommandResult ScenarioInterpreter::call(Args args) {
    // NAME/Class.method: the object's name is all before the last slash, so it may hold dots of its own.
    const std::string& word = args[0].text;
    // "Yard/v1.2/Door.open" splits at the second slash into the object name "Yard/v1.2" and the
    // label "Door.open", then into the class "Door" and the method "open".
    const std::size_t slash = word.rfind('/');
    const std::string objectName = slash == std::string::npos ? std::string() : word.substr(0, slash);
    const Token labelToken{slash == std::string::npos ? word : word.substr(slash + 1), args[0].quoted};
    // "/Door.open" puts the slash at 0 and leaves an empty object name, which the code below would
    // take for no name at all and answer with the newest component; it is refused instead.
    if (slash == 0 || !ArgParser::isMethodLabel(labelToken)) {
        return CommandResult::scriptError("\"" + word + "\" is not Class.method or NAME/Class.method");
    }
    const std::string& label = labelToken.text;
    // isMethodLabel has accepted the label by now, so it can be split at its first dot.
    const std::string className = label.substr(0, label.find('.'));
    const std::string methodName = label.substr(label.find('.') + 1);
    Engine& engine = session_.engine();
    Component* target = nullptr;
    if (objectName.empty()) {
        target = newestLive<Component>(engine, [&](const Component& c) { return c.classInfo().name() == className; });
        if (!target) return CommandResult::failed("no live " + className + " component");
    } else {
        CommandResult problem;
        target = componentOn(objectName, className, problem);
        if (!target) return problem;
    }
    const MethodInfo* method = target->classInfo().find(methodName);
    if (!method) return CommandResult::scriptError(className + " has no registered method " + methodName);
    Value value;
    // The table lets call have one or two arguments; which is right depends on the method, so the
    // count is settled here.
    if (method->arg != ArgKind::None && args.size() < 2) {
        return CommandResult::scriptError(label + " takes an argument (" + argKindName(method->arg) + ")");
    }
    if (method->arg == ArgKind::None && args.size() > 1)
        return CommandResult::scriptError(label + " takes no argument");
    if (method->arg != ArgKind::None) {
        CommandResult problem;
        std::optional<Value> read = readArgument(engine, method->arg, args[1], problem);
        if (!read) return problem;
        value = std::move(*read);
    }
    // A method without an argument gets a pointer to the default-constructed Value.
    method->call(*target, &value);
    return CommandResult::ok();
}

// ---- store, looking and quitting ------------------------------------------------------------

CommandResult ScenarioInterpreter::pref(Args args) {
    // The table has checked the count of four; the word set itself is checked here.
    if (args[0].text != "set") return CommandResult::scriptError("usage: pref set KEY int|float|text VALUE");
    const std::string& key = args[1].text;
    const std::string& kind = args[2].text;
    const Token& value = args[3];
    PreferenceStore& prefs = session_.engine().prefs();
    // In the branches below the value is parsed before the setter runs, so a bad one leaves the
    // key as it was.
    if (kind == "int") {
        auto i = ArgParser::wholeNumber(value);
        if (!i || !fitsInt(*i)) return CommandResult::scriptError("bad int \"" + value.text + "\"");
        prefs.setInt(key, static_cast<int>(*i));
    } else if (kind == "float") {
        auto f = ArgParser::number(value);
        if (!f) return CommandResult::scriptError("bad float \"" + value.text + "\"");
        prefs.setFloat(key, *f);
    } else if (kind == "text") {
        prefs.setString(key, value.text);
    } else {
        return CommandResult::scriptError("unknown kind \"" + kind + "\": int, float or text");
    }
    return CommandResult::ok();
}

CommandResult ScenarioInterpreter::expect(Args args) { return expectations_.check(args); }

// upcomingScene has a value only before the first frame, which tells the printer that the start
// scene is still to be loaded.
std::string ScenarioInterpreter::screen() { return printer_.print(session_.engine(), session_.upcomingScene()); }

CommandResult ScenarioInterpreter::screen(Args) {
    out_ << screen() << std::flush;
    return CommandResult::ok();
}

CommandResult ScenarioInterpreter::quit(Args) {
    // The table allows quit after quitting, so a repeated one reaches the session again and is not
    // a script error.
    session_.quit();
    return CommandResult::ok();
}

}  // namespace ot
