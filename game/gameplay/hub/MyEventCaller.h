#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/WiredEvent.h"

// A relay placed on scene objects: one wired event on the object's first frame, one when something
// in the scene triggers it (after which the object removes itself), and a task toast.
class MyEventCaller : public ot::Component {
    OT_CLASS(MyEventCaller, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    ot::WiredEvent eventToCallAtStart;
    ot::WiredEvent eventToCallWhenTriggered;

    void callThisEventAndDeleteObj();
    // The hub's toast with the title "Task".
    void showToastMsg(std::string Msg);
    // Kept for the scenes that wire it; dismounting is the rider's own business.
    void forceDismount() {}

protected:
    void start() override;
};
