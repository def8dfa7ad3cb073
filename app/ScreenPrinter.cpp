/*
 * Turns the live object tree into lines of text. After the header and toasts, print walks down
 * from each active root, and the components on each visited object add their items through
 * describe. The small functions at the top each format one piece and keep no state. Order matters
 * in the walk: an object claims its label before its own texts and those below it are described,
 * which keeps a label from showing twice. The claimed set holds plain pointers, so it is emptied
 * at the start of every print.
 */
#include "app/ScreenPrinter.h"

#include <fmt/format.h>

#include <sstream>

#include "app/TextFormat.h"
#include "engine/Engine.h"
#include "engine/Inspectable.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/modal/ToastModalWindow.h"

namespace ot {

namespace {

std::string joinedActions(const WiredEvent& event) {
    std::string out;
    for (const WiredAction& action : event.actions()) {
        // An action without a target is left out. If none has a target the result is "", and the
        // callers then drop the arrow as well.
        if (!action.target) continue;
        // The comma depends on what has been written so far, not on the position, so a skipped
        // first action leaves no stray separator.
        out += (out.empty() ? "" : ", ") + action.label();
    }
    return out;
}

std::string labelOf(const GameObject& object) {
    // This is the same lookup claimLabels makes, so the text shown inside the hold item is the one
    // that is claimed.
    const Text* text = object.getComponentInChildren<Text>();
    return text ? text->text() : std::string();
}

std::string buttonItem(const Button& button) {
    std::string item = "[" + button.label() + "]";
    if (std::string actions = joinedActions(button.onClick); !actions.empty()) item += " -> " + actions;
    if (!button.canClick()) item += " (disabled)";
    return item;
}

std::string holdItem(const EventTrigger& trigger) {
    std::string item = "<hold " + labelOf(trigger.gameObject()) + ">";
    std::string wiring;
    if (std::string down = joinedActions(trigger.pointerDown); !down.empty()) wiring += " down -> " + down;
    // With both events wired the item reads " down -> A; up -> B"; with only the second it reads "
    // up -> B", without the semicolon.
    if (std::string up = joinedActions(trigger.pointerUp); !up.empty())
        wiring += (wiring.empty() ? "" : ";") + std::string(" up -> ") + up;
    item += wiring;
    if (!trigger.canPress()) item += " (disabled)";
    return item;
}

std::string sliderItem(const Slider& slider) {
    std::string item = "slider " + TextFormat::number(slider.value()) + " in [" +
                       TextFormat::number(slider.minValue()) + ", " + TextFormat::number(slider.maxValue()) + "]";
    if (!slider.interactable) item += " (disabled)";
    return item;
}

std::string toggleItem(const Toggle& toggle) {
    std::string item = std::string("toggle ") + (toggle.isOn() ? "on" : "off");
    if (!toggle.interactable) item += " (disabled)";
    return item;
}

std::string inputItem(const InputField& field) {
    std::string item = "input " + TextFormat::quoted(field.text());
    if (field.focused()) item += " (focused)";
    if (!field.interactable) item += " (disabled)";
    return item;
}

std::string imageItem(const Image& image) {
    std::string item = "image";
    if (!image.sprite.empty()) item += " " + image.sprite;
    return item + " fill " + TextFormat::number(image.fillAmount());
}

}  // namespace

std::string ScreenPrinter::print(Engine& engine, std::optional<int> startingScene) {
    labels_.clear();
    std::vector<std::string> lines{header(engine, startingScene)};
    for (std::string& line : toastLines(engine)) lines.push_back(std::move(line));
    for (GameObject* root : engine.roots()) {
        if (root->activeInHierarchy()) printObject(*root, 0, lines);
    }
    std::ostringstream out;
    for (const std::string& line : lines) out << line << '\n';
    return out.str();
}

std::string ScreenPrinter::header(Engine& engine, std::optional<int> startingScene) const {
    const SceneManager& scenes = engine.scenes();
    std::string scene = "scene ";
    // A negative index means that no scene is loaded, so there is no name to ask for.
    if (scenes.activeScene() < 0) {
        scene += "none";
    } else {
        scene += fmt::format("{} {}", scenes.activeScene(), TextFormat::quoted(scenes.sceneName(scenes.activeScene())));
    }
    // A pending load wins over the starting scene, which is shown only while nothing is loaded and
    // nothing is loading.
    if (auto pending = scenes.pendingScene()) {
        scene += fmt::format(" (loading {} {})", *pending, TextFormat::quoted(scenes.sceneName(*pending)));
    } else if (startingScene && scenes.activeScene() < 0) {
        scene +=
            fmt::format(" (starts in {} {})", *startingScene, TextFormat::quoted(scenes.sceneName(*startingScene)));
    }
    const Clock& clock = engine.clock();
    // A typical result is: == scene 99 "built-in demo scene" | frame 12 | time 0.20s | scale 1 ==.
    // Time keeps two decimals, while the scale drops its trailing zeros.
    std::string line = fmt::format("== {} | frame {} | time {}s | scale {}", scene, clock.frameCount(),
                                   TextFormat::fixed(clock.time(), 2), TextFormat::number(clock.timeScale()));
    if (engine.quitting()) line += " | quit";
    return line + " ==";
}

std::vector<std::string> ScreenPrinter::toastLines(const Engine& engine) const {
    std::vector<std::string> lines;
    for (const Component* c : engine.componentsInOrder()) {
        // The list may hold empty entries, so the null test has to come first.
        if (!c || c->marked() || !c->gameObject().activeInHierarchy()) continue;
        if (const auto* toast = dynamic_cast<const ToastModalWindow*>(c)) {
            lines.push_back("toast " + TextFormat::quoted(toast->Header()) + " " + TextFormat::quoted(toast->Body()) +
                            " (" + TextFormat::number(toast->toastSecondsLeft()) + "s left)");
        }
    }
    return lines;
}

void ScreenPrinter::printObject(const GameObject& object, int depth, std::vector<std::string>& out) {
    const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
    // Remembers where this object's lines begin. Whether a bare name is needed is known only after
    // the children have printed, so the name is then inserted here, above them.
    const std::size_t headerAt = out.size();
    const std::vector<std::string> items = itemsOf(object);
    for (const std::string& item : items) out.push_back(indent + object.name() + ": " + item);
    const std::size_t childrenAt = out.size();
    for (const Transform* child : object.transform().children()) {
        const GameObject& c = child->gameObject();
        // The depth grows even when this object has shown nothing so far: a child that prints a
        // line causes the parent's name to be inserted, so an indented line has its parent above
        // it.
        if (c.activeInHierarchy() && !c.marked()) printObject(c, depth + 1, out);
    }
    // A bare group is named only when something below it shows.
    if (items.empty() && out.size() > childrenAt) {
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(headerAt), indent + object.name());
    }
}

// Labels are claimed by pointer, not by wording, so a separate text that happens to say the same
// as a button is still shown.
void ScreenPrinter::claimLabels(const GameObject& object) {
    if (!object.getComponent<Button>() && !object.getComponent<EventTrigger>()) return;
    if (const Text* label = object.getComponentInChildren<Text>()) labels_.insert(label);
}

std::vector<std::string> ScreenPrinter::itemsOf(const GameObject& object) {
    claimLabels(object);
    std::vector<std::string> items;
    for (const auto& component : object.components()) {
        if (!component->marked()) describe(*component, items);
    }
    return items;
}

// The first matching type wins. The interactive widgets are tested before the enabled check, so a
// switched-off button or slider still gets its line, whereas a switched-off component of another
// kind leaves at once.
void ScreenPrinter::describe(const Component& c, std::vector<std::string>& items) const {
    if (const auto* button = dynamic_cast<const Button*>(&c)) {
        items.push_back(buttonItem(*button));
    } else if (const auto* trigger = dynamic_cast<const EventTrigger*>(&c)) {
        items.push_back(holdItem(*trigger));
    } else if (const auto* slider = dynamic_cast<const Slider*>(&c)) {
        items.push_back(sliderItem(*slider));
    } else if (const auto* toggle = dynamic_cast<const Toggle*>(&c)) {
        items.push_back(toggleItem(*toggle));
    } else if (const auto* field = dynamic_cast<const InputField*>(&c)) {
        items.push_back(inputItem(*field));
    } else if (!c.enabled()) {
        return;  // a switched-off text, image or panel draws nothing
    } else if (const auto* text = dynamic_cast<const Text*>(&c)) {
        if (!labels_.count(text) && !text->text().empty()) items.push_back(TextFormat::quoted(text->text()));
    } else if (const auto* image = dynamic_cast<const Image*>(&c)) {
        // Only a partly filled image tells the reader something, such as a progress bar: 0.25
        // gives "fill 0.25", while a full image is left out.
        if (image->fillAmount() < 1.0f) items.push_back(imageItem(*image));
    }
    // Kept apart from the chain above, so a component can add its own lines after its widget item.
    // The cast goes sideways to a second base class, as with DemoBoard, and gives null for
    // components without it.
    if (const auto* inspectable = dynamic_cast<const Inspectable*>(&c); inspectable && c.enabled()) {
        inspectable->describeScreen(items);
    }
}

}  // namespace ot
