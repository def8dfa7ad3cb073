#pragma once

#include <string>

namespace ot {
class Button;
class Engine;
class GameObject;
class Text;
}  // namespace ot

// The widgets every scene builder makes the same way, so the screen and a player's tap read them alike.
class SceneWidgets {
public:
    // A text on a new object of that name below `parent`.
    static ot::Text& label(ot::Engine& engine, const std::string& name, ot::GameObject& parent,
                           const std::string& text = "");
    // A button: a picture, the click, and its caption on a child text named "Text". No parent: a root.
    static ot::Button& button(ot::Engine& engine, const std::string& name, ot::GameObject* parent,
                              const std::string& caption);
    static ot::Button& button(ot::Engine& engine, const std::string& name, ot::GameObject& parent,
                              const std::string& caption) {
        return button(engine, name, &parent, caption);
    }
};
