/*
 * Polls whether a hook target is visible and close enough, and turns changes of that answer into
 * events. A repeating call runs searchScreen, which passes the result of inViewAndReach to
 * setIsHookTargetOnScreen; switching the component off passes false the same way.
 */
#include "platform/ability/GrapplingHookTarget.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

namespace ot {

void GrapplingHookTarget::registerMethods(ClassInfo& cls) {
    cls.method("setIsHookTargetOnScreen", &GrapplingHookTarget::setIsHookTargetOnScreen);
    cls.method("searchScreen", &GrapplingHookTarget::searchScreen);
    cls.method("hookButton", &GrapplingHookTarget::hookButton);
}

void GrapplingHookTarget::start() {
    // Written as a negated comparison so that NaN is caught as well as 0 and negative values.
    if (!(searchInterval > 0.0f)) {
        Log::error(*this, "search interval of " + name() + " must be above 0; 0.1 s taken");
        searchInterval = 0.1f;
    }
    invokeRepeating("searchScreen", 0.0f, searchInterval);
}

void GrapplingHookTarget::onDisable() { setIsHookTargetOnScreen(false); }

void GrapplingHookTarget::setIsHookTargetOnScreen(bool value) {
    if (value == onScreen_) return;
    // Stored before the events, so a listener that reads the flag sees the new value and setting
    // the same value again does nothing.
    onScreen_ = value;
    (value ? OnTargetInScreen : OnTargetOutofScreen).invoke();
    hookButton(value);
}

void GrapplingHookTarget::hookButton(bool val) { onHookButton.invoke(val); }

bool GrapplingHookTarget::inViewAndReach() {
    // Both references are looked up again whenever they are empty, so a character or camera that
    // appears late is still picked up.
    if (!seeker) seeker = engine().findWithTag(kSeekerTag);
    if (!viewCamera) viewCamera = Camera::main(engine());
    const GameObject* who = seeker.get();
    const Camera* view = viewCamera.get();
    if (!who || !view || !view->isActiveAndEnabled()) return false;
    const Vector3 at = transform().position();
    if (Vector3::distance(who->transform().position(), at) > range) return false;
    const Vector3 screen = view->worldToNormalizedScreenPoint(at);
    // Positive z means in front of the camera; x and y run from 0 to 1 across the screen, edges
    // included.
    return screen.z > 0.0f && screen.x >= 0.0f && screen.x <= 1.0f && screen.y >= 0.0f && screen.y <= 1.0f;
}

void GrapplingHookTarget::searchScreen() {
    // Keeps a search on a disabled target from raising the flag that onDisable cleared.
    if (!isActiveAndEnabled()) return;
    setIsHookTargetOnScreen(inViewAndReach());
}

void GrapplingHookTarget::describeScreen(std::vector<std::string>& lines) const {
    if (onScreen_) lines.push_back("hook target in view");
}

}  // namespace ot
