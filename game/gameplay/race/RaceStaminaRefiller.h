#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Template.h"
#include "engine/WiredEvent.h"

// A stamina pickup on a race track. The riding player takes it for a full stamina bar and a sprint;
// an AI rider (tagged "Enemy") takes it for a short sprint of its mount. Taken, it leaves its effect,
// hides, and comes back 5 s later.
class RaceStaminaRefiller : public ot::Component, public ot::Inspectable {
    OT_CLASS(RaceStaminaRefiller, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    static constexpr const char* kPlayerTag = "Player";
    static constexpr const char* kEnemyTag = "Enemy";
    static constexpr float kResetSeconds = 5.0f;

    ot::Template particleToIns;
    ot::WiredEvent onGetEventForPlayer;

    // Reached as the delayed call "resetMe".
    void resetMe();
    bool called() const { return called_; }

    void onTriggerEnter(ot::Collider& other) override;

    void describeScreen(std::vector<std::string>& lines) const override;

private:
    void takenByPlayer();
    void takenByAI(ot::GameObject& rider);

    bool called_ = false;
};
