#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "engine/WiredEvent.h"

namespace ot {

class AnimalController;
class Engine;
class GameObject;

// A character that rides an animal, its stored mount. `mount` (a HUD button) seats it on the
// stored mount when the rider is in the world, on foot and within `mountReach` of it; `dismount`
// steps it off beside the mount at `dismountOffset`. While seated the rider's own character
// controller is switched off and the rider sits at `seatOffset` on the mount, turned with it.
//
// With `startMounted` the rider starts seated: its first frame schedules the delayed call "am",
// which runs after every first-frame step of that frame and puts it on the stored mount at once
// (`mountInstantly`, the start-mounted procedure, which needs no reach).
//
// Events, scene-wired, argument the mount's object: `onMount` once seated, `onDismount` once off.
class Rider : public Component, public Inspectable {
    OT_CLASS(Rider, Component)

public:
    static void registerMethods(ClassInfo& cls);

    Ref<AnimalController> storedMount;
    bool startMounted = false;
    float mountReach = 3.0f;
    Vector3 seatOffset{0.0f, 1.2f, 0.0f};
    Vector3 dismountOffset{-1.5f, 0.0f, 0.0f};

    WiredEvent onMount;
    WiredEvent onDismount;

    void mount();
    void dismount();
    void mountInstantly();
    // Puts a seated rider on its seat now (after its mount was moved); otherwise nothing.
    void seatNow() { seat(); }

    bool isMounted() const { return static_cast<bool>(mountedOn_); }
    const Ref<AnimalController>& mountedOn() const { return mountedOn_; }
    // The animal `who` sits on, or null.
    static AnimalController* mountOf(const GameObject& who);

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void start() override;
    void lateUpdate() override;
    // A rider taken out of the world steps off first.
    void onDisable() override;

private:
    void am();
    void seat();
    void sitOn(AnimalController& animal);

    Ref<AnimalController> mountedOn_;
    bool reportedNoMount_ = false;
};

}  // namespace ot
