#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"
#include "engine/WiredEvent.h"

// One marker of a route: the player reaching its trigger lights the next marker, runs the marker's
// wired actions and hides this one. A marker fires once for the life of its level.
class MyWaypoint : public ot::Component, public ot::Inspectable {
    OT_CLASS(MyWaypoint, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    static constexpr const char* kPlayerTag = "Player";

    // None for the last marker of a chain.
    ot::Ref<MyWaypoint> nextWaypoint;
    ot::WiredEvent onTargetArrivedEvent;
    bool called = false;

    void onTriggerEnter(ot::Collider& other) override;

    void describeScreen(std::vector<std::string>& lines) const override;
};
