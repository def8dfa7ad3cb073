/*
 * Declares the modal window kind that adds an icon to the shared header, body and buttons.
 */
#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "game/modal/ModalWindow.h"

// A window with an icon.
class InfoSpriteModalWindow : public ModalWindow<InfoSpriteModalWindow> {
    OT_CLASS(InfoSpriteModalWindow, ModalWindow<InfoSpriteModalWindow>)

public:
    static void registerMethods(ot::ClassInfo& cls);

    // Set in the template.
    ot::Ref<ot::Image> iconImage;

    // Can be chained with the base setters, before or after Show().
    InfoSpriteModalWindow* SetIcon(const std::string& sprite);
    void CloseThis();

protected:
    void describeState(std::vector<std::string>& state) const override;
};
