/*
 * Builds sample windows, one per method, each registered by name so it can be invoked that way.
 * Every method follows the same path: Create, stop if that gave no window, then chain the setters
 * and end with Show. The windows differ in their type, in the argument given to Create and in the
 * parts added before Show.
 */
#include "game/modal/example/ModalWindowsExample.h"

#include <string>

#include "engine/Log.h"
#include "game/modal/InputModalWindow.h"
#include "game/modal/SimpleModalWindow.h"
#include "game/modal/ToastModalWindow.h"

namespace {
void logYes() { ot::Log::info("Yes pressed"); }
void logNo() { ot::Log::info("No pressed"); }
}  // namespace

void ModalWindowsExample::registerMethods(ot::ClassInfo& cls) {
    cls.method("CreateSimpleModal", &ModalWindowsExample::CreateSimpleModal);
    cls.method("CreateModalWithButtons", &ModalWindowsExample::CreateModalWithButtons);
    cls.method("CreateNonIgnorableModal", &ModalWindowsExample::CreateNonIgnorableModal);
    cls.method("CreateInputModal", &ModalWindowsExample::CreateInputModal);
    cls.method("CreateToastModal", &ModalWindowsExample::CreateToastModal);
}

void ModalWindowsExample::CreateSimpleModal() {
    SimpleModalWindow* window = SimpleModalWindow::Create();
    // Create can return null, and the chain below would dereference it.
    if (!window) return;
    window->SetHeader("Simple Modal")->SetBody("Here goes body")->Show();
}

void ModalWindowsExample::CreateModalWithButtons() {
    SimpleModalWindow* window = SimpleModalWindow::Create();
    if (!window) return;
    window->SetHeader("Modal With Buttons")
        ->SetBody("Here goes body")
        ->AddButton("Yes", logYes, ModalButtonType::Success)
        ->AddButton("No", logNo, ModalButtonType::Danger)
        ->AddButton("Cancel", {}, ModalButtonType::Normal)
        ->Show();
}

void ModalWindowsExample::CreateNonIgnorableModal() {
    // The only sample that passes false to Create; its body text tells the player to press a
    // button.
    SimpleModalWindow* window = SimpleModalWindow::Create(false);
    if (!window) return;
    window->SetHeader("Modal With Buttons")
        ->SetBody("You must press one of the buttons")
        ->AddButton("Yes", logYes, ModalButtonType::Success)
        ->AddButton("No", logNo, ModalButtonType::Danger)
        ->Show();
}

void ModalWindowsExample::CreateInputModal() {
    InputModalWindow* window = InputModalWindow::Create();
    if (!window) return;
    window->SetHeader("Input Field Modal")
        ->SetBody("Enter something:")
        ->SetInputField([](const std::string& text) { ot::Log::info("Text: " + text); }, "Initial value",
                        "It is a placeholder")
        ->Show();
}

void ModalWindowsExample::CreateToastModal() {
    ToastModalWindow* window = ToastModalWindow::Create();
    if (!window) return;
    // SetDelay precedes Show because the close is scheduled there from the delay held at that
    // moment.
    window->SetHeader("Hey!")->SetBody("Hello there! This is a toast modal window.")->SetDelay(3.0f)->Show();
}
