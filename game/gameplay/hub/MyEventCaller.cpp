/*
 * Raises one wired event at start and another on request, just before destroying its own object,
 * and passes toast texts on to the hub.
 */
#include "game/gameplay/hub/MyEventCaller.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/gameplay/hub/GameController.h"

void MyEventCaller::registerMethods(ot::ClassInfo& cls) {
    cls.method("callThisEventAndDeleteObj", &MyEventCaller::callThisEventAndDeleteObj);
    cls.method("showToastMsg", &MyEventCaller::showToastMsg);
    cls.method("forceDismount", &MyEventCaller::forceDismount);
}

void MyEventCaller::start() { eventToCallAtStart.invoke(); }

void MyEventCaller::callThisEventAndDeleteObj() {
    eventToCallWhenTriggered.invoke();
    // Comes after the invoke so that the event is raised before this object's destruction is
    // requested.
    engine().destroy(&gameObject());
}

void MyEventCaller::showToastMsg(std::string Msg) {
    GameController* hub = GameController::instance.get();
    if (!hub) {
        ot::Log::warning(*this, "GameController instance not found; toast \"" + Msg + "\" not shown");
        return;
    }
    hub->ShowToastMessage(Msg, "Task");
}
