#pragma once

#include <string>

namespace ot {

class Button;
class Engine;
class EventTrigger;
class GameObject;
class Text;

// The widgets every scene and overlay builds alike, so the screen and a player's tap read them the same way.
class Widgets {
public:
    // A text on a new object of that name below `parent`.
    static Text& label(Engine& engine, const std::string& name, GameObject& parent, const std::string& text = "");
    // A button on a new object: a picture, the click, and its caption. No parent: a root.
    static Button& button(Engine& engine, const std::string& name, GameObject* parent, const std::string& caption);
    static Button& button(Engine& engine, const std::string& name, GameObject& parent, const std::string& caption) {
        return button(engine, name, &parent, caption);
    }
    // The click and the caption on an object the caller has already dressed (its picture, its effects).
    static Button& makeButton(Engine& engine, GameObject& object, const std::string& caption);
    // A control held down rather than clicked: a picture, its press and release, and its caption.
    static EventTrigger& holdButton(Engine& engine, const std::string& name, GameObject& parent,
                                    const std::string& caption);
    // The caption of a button or a hold control: the child text it reads as its label.
    static Text& caption(Engine& engine, GameObject& control, const std::string& text);
};

}  // namespace ot
