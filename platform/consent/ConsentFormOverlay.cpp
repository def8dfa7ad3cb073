/*
 * Puts the consent question on screen and passes the user's answer back. create builds one object
 * holding this component and its two buttons. A click reaches consent or close, which tell the
 * service; the service has its form dismissed and then destroys this object.
 */
#include "platform/consent/ConsentFormOverlay.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widgets.h"
#include "platform/consent/ConsentService.h"

namespace ot {

void ConsentFormOverlay::registerMethods(ClassInfo& cls) {
    cls.method("consent", &ConsentFormOverlay::consent);
    cls.method("close", &ConsentFormOverlay::close);
}

GameObject& ConsentFormOverlay::create(Engine& engine, std::weak_ptr<ConsentService> service) {
    GameObject& root = engine.createObject("ConsentFormOverlay");
    // A scene load while the form is open must not take the question away unanswered.
    engine.dontDestroyOnLoad(root);
    ConsentFormOverlay& overlay = root.addComponent<ConsentFormOverlay>();
    overlay.service_ = std::move(service);
    overlay.addButton("ConsentAgreeButton", "Consent", "consent");
    overlay.addButton("ConsentCloseButton", "Do not consent", "close");
    return root;
}

void ConsentFormOverlay::addButton(const std::string& name, const std::string& label, const std::string& method) {
    Button& button = Widgets::button(engine(), name, gameObject(), label);
    // The handler is given by name, so the string has to be one that registerMethods lists.
    button.onClick.wire(*this, method);
}

void ConsentFormOverlay::consent() {
    if (auto service = service_.lock()) service->tapConsent();
}

void ConsentFormOverlay::close() {
    if (auto service = service_.lock()) service->tapClose();
}

void ConsentFormOverlay::describeScreen(std::vector<std::string>& lines) const {
    lines.push_back("Consent form on screen: may this app use your data for personalised ads?");
}

}  // namespace ot
