/*
 * Runs the catching of a wild horse as a timed fill of a slider. A riding player entering the
 * trigger starts the fill, leaving kills it, and its completion callback performs the catch.
 * `targetFound` divides the two phases: before it is set the trigger methods work, afterwards they
 * do nothing and update steers the horse instead.
 */
#include "game/gameplay/horses/HorseCatching.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/TweenManager.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Slider.h"
#include "game/gameplay/horses/PlayerAndHorseBridge.h"
#include "game/gameplay/horses/PlayerHorseStaminaController.h"
#include "game/gameplay/hub/GameController.h"
#include "platform/animal/AnimalAIControl.h"
#include "platform/animal/AnimalController.h"
#include "platform/fx/Rope.h"

namespace {

// One bit for each kind of missing object, combined in `reported_`: after kNoBridge (1) and kNoHub
// (8) it holds 9, and the other warnings can still appear.
enum : unsigned {
    kNoBridge = 1u << 0,
    kNoHorse = 1u << 1,
    kNoStamina = 1u << 2,
    kNoHub = 1u << 3,
    kNoAI = 1u << 4,
    kNoSlider = 1u << 5,
};

}  // namespace

void HorseCatching::registerMethods(ot::ClassInfo& cls) {
    cls.method("resetCatchingHorse", &HorseCatching::resetCatchingHorse);
}

// Keeps a warning that would otherwise recur on every frame down to one line. The bits are never
// cleared, so a reset does not bring a warning back.
void HorseCatching::reportOnce(unsigned bit, const char* line) {
    if (reported_ & bit) return;
    reported_ |= bit;
    ot::Log::warning(*this, line);
}

void HorseCatching::start() { resetCatchingHorse(); }

void HorseCatching::resetCatchingHorse() {
    if (ot::Slider* bar = horseCatchingSlider.get()) {
        // The fill is stopped before the bar is zeroed, since a running one would go on writing
        // its own values.
        engine().tweens().kill(*bar);
        bar->setRange(0.0f, kFullBar);
        bar->setValue(0.0f);
    }
    if (ot::GameObject* display = HorseCatchingObject.get()) display->setActive(false);
}

// Shared by entry and exit. Once the horse is caught it answers false, so leaving the trigger no
// longer resets anything.
bool HorseCatching::ridingPlayer(const ot::Collider& other) {
    if (targetFound || other.gameObject().tag() != kPlayerTag) return false;
    PlayerAndHorseBridge* bridge = PlayerAndHorseBridge::instance.get();
    if (!bridge) {
        reportOnce(kNoBridge, "no horse bridge; nobody is riding, so nothing is caught");
        return false;
    }
    return bridge->isOnHorse;
}

void HorseCatching::onTriggerEnter(ot::Collider& other) {
    if (!ridingPlayer(other)) return;
    if (ot::GameObject* display = HorseCatchingObject.get()) display->setActive(true);
    ot::Slider* bar = horseCatchingSlider.get();
    if (!bar) {
        reportOnce(kNoSlider, "no catching bar; the horse cannot be caught");
        return;
    }
    // The fill can outlast this component, so the callback holds a Ref and checks it instead of
    // capturing `this`.
    ot::Ref<HorseCatching> self(this);
    engine().tweens().sliderValue(*bar, kFullBar, timeToCatchHorse).onComplete([self] {
        if (HorseCatching* me = self.get()) me->onHorseCatched();
    });
}

void HorseCatching::onTriggerExit(ot::Collider& other) {
    if (ridingPlayer(other)) resetCatchingHorse();
}

void HorseCatching::onHorseCatched() {
    // Two fills may run (a second collider, or an entry during a fill): the first full bar catches.
    if (targetFound) return;
    if (GameController* hub = GameController::instance.get()) {
        hub->unlockAchievement(kCatchAchievement);
        ot::Log::info(*this, std::string("caught; achievement ") + kCatchAchievement + " reported");
    } else {
        reportOnce(kNoHub, "no hub; the catch is not reported");
    }
    if (ot::GameObject* display = HorseCatchingObject.get()) display->setActive(false);
    onHorseCatchedEvent.invoke();
    if (ot::Rope* rope = ropeConnection.get()) {
        rope->gameObject().setActive(true);
        PlayerHorseStaminaController* stamina = PlayerHorseStaminaController::instance.get();
        if (stamina) {
            rope->follow(stamina->horseAttachPoint);
        } else {
            reportOnce(kNoStamina, "no stamina controller; the rope stays loose");
        }
    }
    // Set after the event has run, so a listener that asks caught() during it still reads false.
    targetFound = true;
    if (ot::AnimalAIControl* ai = animalAI.get()) {
        ai->setEnabled(true);
    } else {
        reportOnce(kNoAI, "no AI control; the caught horse stays where it is");
    }
    // Only the first speed set is changed, and an empty list is left alone because front() needs
    // an element.
    if (ot::AnimalController* animal = animalHorse.get(); animal && !animal->speedSets.empty()) {
        animal->speedSets.front().StartVerticalIndex = kCaughtSpeedIndex;
    }
}

void HorseCatching::update() {
    if (!targetFound) return;
    ot::AnimalAIControl* ai = animalAI.get();
    if (!ai) return;
    GameController* hub = GameController::instance.get();
    ot::GameObject* horse = hub ? hub->Horse.get() : nullptr;
    if (!horse) {
        reportOnce(kNoHorse, "no player's horse to follow; the caught horse waits");
        return;
    }
    // Set again on every update, so a different horse in the hub is picked up without further
    // calls.
    ai->setTarget(horse);
}

void HorseCatching::describeScreen(std::vector<std::string>& lines) const {
    if (targetFound) {
        lines.push_back("caught");
        return;
    }
    const ot::GameObject* display = HorseCatchingObject.get();
    const ot::Slider* bar = horseCatchingSlider.get();
    if (display && display->activeInHierarchy() && bar) {
        // The bar runs from 0 to 100, so its value is already a percentage: 37.4 reads "catching
        // 37%".
        lines.push_back("catching " + ot::NumberText::shortest(std::round(bar->value())) + "%");
    }
}
