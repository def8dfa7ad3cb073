#include "app/ExpectationChecker.h"

#include <map>

#include "app/ArgParser.h"
#include "app/GameSession.h"
#include "app/TextFormat.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneManager.h"
#include "engine/ToastView.h"
#include "engine/ui/Text.h"

namespace ot {

namespace {

const ToastView* toastOnScreen(const Engine& engine) {
    const auto& components = engine.componentsInOrder();
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        const Component* c = *it;
        if (!c || c->marked() || !c->gameObject().activeInHierarchy()) continue;
        if (const auto* toast = dynamic_cast<const ToastView*>(c)) return toast;
    }
    return nullptr;
}

std::string describeToast(const ToastView& toast) {
    return "toast " + TextFormat::quoted(toast.toastHeader()) + " " + TextFormat::quoted(toast.toastBody());
}

CommandResult seen(const std::string& what) {
    return CommandResult::failed("seen " + what);
}

}  // namespace

const ExpectationChecker::Kind* ExpectationChecker::findKind(const std::string& name) {
    static const std::map<std::string, Kind> kinds = {
        {"pref", {&ExpectationChecker::pref, 2, "expect pref KEY VALUE"}},
        {"toast", {&ExpectationChecker::toast, 2, "expect toast \"HEADER\" \"BODY\""}},
        {"notoast", {&ExpectationChecker::noToast, 0, "expect notoast"}},
        {"scene", {&ExpectationChecker::scene, 1, "expect scene INDEX"}},
        {"active", {&ExpectationChecker::active, 1, "expect active NAME"}},
        {"inactive", {&ExpectationChecker::inactive, 1, "expect inactive NAME"}},
        {"text", {&ExpectationChecker::text, 2, "expect text NAME \"TEXT\""}},
        {"log", {&ExpectationChecker::log, 1, "expect log \"TEXT\""}},
        {"event", {&ExpectationChecker::event, 2, "expect event CHANNEL N"}},
    };
    auto it = kinds.find(name);
    return it == kinds.end() ? nullptr : &it->second;
}

CommandResult ExpectationChecker::validate(Args args) {
    if (args.empty()) {
        return CommandResult::scriptError(
            "expect needs a kind: pref, toast, notoast, scene, active, inactive, text, log or event");
    }
    const Kind* kind = args[0].quoted ? nullptr : findKind(args[0].text);
    if (!kind) return CommandResult::scriptError("unknown expectation \"" + args[0].text + "\"");
    if (args.size() - 1 != kind->argCount)
        return CommandResult::scriptError(std::string("usage: ") + kind->usage);
    return CommandResult::ok();
}

CommandResult ExpectationChecker::check(Args args) {
    if (CommandResult problem = validate(args); !problem.isOk()) return problem;
    return (this->*findKind(args[0].text)->check)(args.subspan(1));
}

std::string ExpectationChecker::storedValue(const std::string& key) const {
    PreferenceStore& prefs = session_.engine().prefs();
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
        if (actual.starts_with("float ") &&
            actual == "float " + TextFormat::fixed(static_cast<double>(*whole), 4)) {
            return CommandResult::ok();
        }
    } else if (auto number = ArgParser::number(value)) {
        expected = "float " + TextFormat::fixed(*number, 4);
    } else {
        return CommandResult::scriptError("bad value \"" + value.text +
                                          "\": a number, a \"text\" or missing");
    }
    const std::string actual = storedValue(key);
    return actual == expected ? CommandResult::ok() : seen(actual);
}

CommandResult ExpectationChecker::toast(Args args) {
    const ToastView* toast = toastOnScreen(session_.engine());
    if (!toast) return seen("no toast");
    if (toast->toastHeader() == args[0].text && toast->toastBody() == args[1].text)
        return CommandResult::ok();
    return seen(describeToast(*toast));
}

CommandResult ExpectationChecker::noToast(Args) {
    const ToastView* toast = toastOnScreen(session_.engine());
    return toast ? seen(describeToast(*toast)) : CommandResult::ok();
}

CommandResult ExpectationChecker::scene(Args args) {
    auto index = ArgParser::wholeNumber(args[0]);
    if (!index) return CommandResult::scriptError("bad scene index \"" + args[0].text + "\"");
    const int active = session_.engine().scenes().activeScene();
    if (active == *index) return CommandResult::ok();
    return seen(active < 0 ? std::string("no scene loaded yet") : "scene " + std::to_string(active));
}

CommandResult ExpectationChecker::active(Args args) {
    if (session_.engine().findActive(args[0].text)) return CommandResult::ok();
    return seen("no active object named " + args[0].text);
}

CommandResult ExpectationChecker::inactive(Args args) {
    if (!session_.engine().findActive(args[0].text)) return CommandResult::ok();
    return seen("an active object named " + args[0].text);
}

CommandResult ExpectationChecker::text(Args args) {
    const GameObject* object = session_.engine().findActive(args[0].text);
    if (!object) return seen("no active object named " + args[0].text);
    const Text* widget = object->getComponent<Text>();
    // A button or panel named in the scenario shows the text of its label.
    if (!widget) widget = object->getComponentInChildren<Text>();
    if (!widget) return seen(args[0].text + " without a text widget");
    if (widget->text() == args[1].text) return CommandResult::ok();
    return seen(TextFormat::quoted(widget->text()));
}

CommandResult ExpectationChecker::log(Args args) {
    const std::vector<LogLine> lines = Log::linesSince(session_.logStart());
    for (const LogLine& line : lines) {
        if (line.text.find(args[0].text) != std::string::npos) return CommandResult::ok();
    }
    return seen("no such line among the " + std::to_string(lines.size()) + " log lines of this run");
}

CommandResult ExpectationChecker::event(Args args) {
    auto expected = ArgParser::wholeNumber(args[1]);
    if (!expected || *expected < 0) return CommandResult::scriptError("bad count \"" + args[1].text + "\"");
    auto raised = session_.raisesSinceStart(args[0].text);
    if (!raised) return seen("no event channel named " + args[0].text);
    if (*raised == *expected) return CommandResult::ok();
    return seen(std::to_string(*raised) + (*raised == 1 ? " raise" : " raises"));
}

}  // namespace ot
