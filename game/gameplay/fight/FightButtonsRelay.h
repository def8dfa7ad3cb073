#pragma once

#include <cstdint>

#include "engine/Component.h"

class MyTargetController;

// The town's fight buttons (dash, auto-fight, dog, sprint, show dog) pass through here to the
// player's fight controller: the player is made at run time, so the scene cannot wire to it.
// With no player, a press does nothing and says so once.
class FightButtonsRelay : public ot::Component {
    OT_CLASS(FightButtonsRelay, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    void dashPower();
    void AutoFight(bool val);
    void DogAttack();
    void sprintCam(bool val);
    void showHideDog(bool val);
    void AutoRun(bool startRun);

private:
    MyTargetController* fight();

    bool reported_ = false;
};
