/*
 * Holds a string and a colour for a UI object. Changing the text raises no event, unlike setText
 * on an InputField.
 */
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/ui/Color.h"

namespace ot {

// A text label.
class Text : public Component {
    OT_CLASS(Text, Component)

public:
    static void registerMethods(ClassInfo& cls);

    const std::string& text() const { return text_; }
    void setText(std::string value) { text_ = std::move(value); }
    Color color;

private:
    std::string text_;
};

}  // namespace ot
