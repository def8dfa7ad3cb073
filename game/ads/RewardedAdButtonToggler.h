#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace ot {
class GameObject;
}

// Shows its buttons only while a rewarded ad is ready to play, checked every `checkInterval` seconds
// of game time from its first frame on.
class RewardedAdButtonToggler : public ot::Component {
    OT_CLASS(RewardedAdButtonToggler, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    std::vector<ot::Ref<ot::GameObject>> buttonsToToggle;
    float checkInterval = 1.0f;

    void CheckAdAvailability();
    bool available() const { return isAvailable; }

protected:
    void start() override;

private:
    bool isAvailable = false;
};
