#pragma once

#include "engine/Component.h"

// A collision zone that only writes to the log: the name of whatever touches it, and, at most
// once every 2 seconds, that the player did.
class DeathZone : public ot::Component {
    OT_CLASS(DeathZone, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    static constexpr float kQuietSeconds = 2.0f;

    void onCollisionEnter(const ot::Collision& other) override;
    void deathZoneCalled();

    bool calledRecently() const { return called; }

private:
    // Reached as the delayed call "reserCalled".
    void reserCalled() { called = false; }

    bool called = false;
};
