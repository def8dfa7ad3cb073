/*
 * Passes each button press on to the method of the same name in the current MyTargetController.
 * The controller is looked up at every press rather than kept, so one created or replaced later is
 * reached too.
 */
#include "game/gameplay/fight/FightButtonsRelay.h"

#include "engine/Log.h"
#include "game/gameplay/fight/MyTargetController.h"

void FightButtonsRelay::registerMethods(ot::ClassInfo& cls) {
    cls.method("dashPower", &FightButtonsRelay::dashPower);
    cls.method("AutoFight", &FightButtonsRelay::AutoFight);
    cls.method("DogAttack", &FightButtonsRelay::DogAttack);
    cls.method("sprintCam", &FightButtonsRelay::sprintCam);
    cls.method("showHideDog", &FightButtonsRelay::showHideDog);
    cls.method("AutoRun", &FightButtonsRelay::AutoRun);
}

// reported_ is not cleared once a controller appears, so the warning comes at most once in the
// relay's life. Callers must take null as a press to drop.
MyTargetController* FightButtonsRelay::fight() {
    MyTargetController* found = MyTargetController::instance.get();
    if (!found && !reported_) {
        reported_ = true;
        ot::Log::warning(*this, "no fight controller; the fight buttons do nothing");
    }
    return found;
}

void FightButtonsRelay::dashPower() {
    if (MyTargetController* f = fight()) f->dashPower();
}

void FightButtonsRelay::AutoFight(bool val) {
    if (MyTargetController* f = fight()) f->AutoFight(val);
}

void FightButtonsRelay::DogAttack() {
    if (MyTargetController* f = fight()) f->DogAttack();
}

void FightButtonsRelay::sprintCam(bool val) {
    if (MyTargetController* f = fight()) f->sprintCam(val);
}

void FightButtonsRelay::showHideDog(bool val) {
    if (MyTargetController* f = fight()) f->showHideDog(val);
}

void FightButtonsRelay::AutoRun(bool startRun) {
    if (MyTargetController* f = fight()) f->AutoRun(startRun);
}
