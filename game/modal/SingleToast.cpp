/*
 * Builds a self-closing toast through ToastModalWindow and removes an active one found by object
 * name.
 */
#include "game/modal/SingleToast.h"

#include "engine/Engine.h"
#include "game/modal/ToastModalWindow.h"

namespace {

constexpr const char* kToastObjectName = "ToastModalWindow";

}  // namespace

void SingleToast::show(const std::string& msg, const std::string& title, float seconds) {
    ToastModalWindow* toast = ToastModalWindow::Create(true);
    if (!toast) return;  // Create has said why
    toast->SetHeader(title);
    toast->SetBody(msg);
    // The delay must be set before Show, which reads it to schedule the close.
    toast->SetDelay(seconds);
    toast->Show();
}

void SingleToast::remove(ot::Engine& engine, ot::Ref<ot::GameObject>& found) {
    ot::GameObject* shown = engine.findActive(kToastObjectName);
    // Null when no active toast was found, which clears the caller's earlier reference.
    found = shown;
    if (shown && shown->activeInHierarchy()) engine.destroy(shown);
}
