#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/WiredEvent.h"

enum class Item : std::int32_t { Health = 0, Cash = 1 };

// A pickup in the world: the player touching its trigger takes health (kept at the maximum) or
// cash with the floating amount, once, and the pickup goes.
class pickAblesForPlayer : public ot::Component, public ot::Inspectable {
    OT_CLASS(pickAblesForPlayer, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    // How near the player has to be for the screen to show the pickup.
    static constexpr float kShownWithin = 10.0f;

    Item ItemToGive = Item::Health;
    std::int32_t healthValue = 30;
    std::int32_t cashValue = 100;
    ot::WiredEvent itemGetEvent;

    bool taken() const { return taken_; }

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void onTriggerEnter(ot::Collider& other) override;

private:
    void giveHealth(ot::Collider& other);

    // Two of the player's colliders entering in one step pay once.
    bool taken_ = false;
};
