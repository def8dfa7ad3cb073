/*
 * Sets the window's icon by sprite name and adds that name to the screen line; without an icon
 * image both steps are skipped and SetIcon() still returns Instance.
 */
#include "game/modal/InfoSpriteModalWindow.h"

void InfoSpriteModalWindow::registerMethods(ot::ClassInfo& cls) {
    cls.method("CloseThis", &InfoSpriteModalWindow::CloseThis);
}

InfoSpriteModalWindow* InfoSpriteModalWindow::SetIcon(const std::string& sprite) {
    if (ot::Image* icon = iconImage.get()) icon->setSprite(sprite);
    return Instance.get();
}

void InfoSpriteModalWindow::CloseThis() { Close(); }

void InfoSpriteModalWindow::describeState(std::vector<std::string>& state) const {
    if (iconImage && !iconImage->sprite.empty()) state.push_back("icon " + iconImage->sprite);
}
