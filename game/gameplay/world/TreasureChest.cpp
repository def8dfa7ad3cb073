/*
 * Runs a chest from closed to opened and gone. The trigger shows or hides the button, getTreasure
 * plays the clip and schedules giveCash by name, and giveCash pays, stores the mark and destroys
 * the object. The stored mark links one scene start to the next, since start reads what giveCash
 * wrote.
 */
#include "game/gameplay/world/TreasureChest.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/hub/GameController.h"

namespace {

// A name with no stored value reads as 0 in start, which counts as closed.
constexpr std::int32_t kOpened = 1;

}  // namespace

void TreasureChest::registerMethods(ot::ClassInfo& cls) {
    cls.method("getTreasure", &TreasureChest::getTreasure);
    cls.method("giveCash", &TreasureChest::giveCash);
}

void TreasureChest::start() {
    if (engine().prefs().getInt(gameObject().name(), 0) == kOpened) engine().destroy(&gameObject());
}

void TreasureChest::showButton(bool shown) {
    if (ot::GameObject* button = canvas.get()) {
        button->setActive(shown);
    } else {
        ot::Log::warning(*this, "canvas is not set; the open button is not shown");
    }
}

void TreasureChest::onTriggerEnter(ot::Collider& other) {
    if (other.gameObject().compareTag("Player")) showButton(true);
}

void TreasureChest::onTriggerExit(ot::Collider& other) {
    if (other.gameObject().compareTag("Player")) showButton(false);
}

void TreasureChest::getTreasure() {
    showButton(false);
    if (ot::Animation* anim = chestAnim.get()) {
        anim->crossFade(kOpenClip);
    } else {
        ot::Log::warning(*this, "chestAnim is not set; the chest opens unseen");
    }
    opening_ = true;
    // The name must match the one in registerMethods, through which the delayed call is found.
    invoke("giveCash", kPaySeconds);
}

void TreasureChest::giveCash() {
    GameController* hub = GameController::instance.get();
    if (!hub) {
        ot::Log::warning(*this, fmt::format("no GameController; the {} cash is not paid", cashValue));
    } else {
        if (hub->particleCash) {
            // Measured along the chest's own up direction, so on a tilted chest the effect leans
            // with it.
            const ot::Vector3 at = transform().position() + transform().up() * kEffectAbove;
            // The effect is its own object, destroyed after its three seconds, and so outlasts the
            // chest removed below.
            engine().destroy(&engine().instantiate(hub->particleCash, at, ot::Quaternion::identity()), kEffectSeconds);
        } else {
            ot::Log::warning(*this, "particleCash is not set; paid without its effect");
        }
        hub->createBonusCashEffect(cashValue);
    }
    // Stored with the payment and not at opening, so a chest whose giveCash never ran is still
    // there at the next start.
    engine().prefs().setInt(gameObject().name(), kOpened);
    engine().destroy(&gameObject());
}

void TreasureChest::describeScreen(std::vector<std::string>& lines) const {
    const ot::GameObject* button = canvas.get();
    const ot::Animation* anim = chestAnim.get();
    if (opening_) {
        // Both a missing animation and an empty clip name read as "nothing".
        lines.push_back(fmt::format("chest {}: opening, playing {}", gameObject().name(),
                                    anim && !anim->currentClip().empty() ? anim->currentClip() : "nothing"));
        return;
    }
    lines.push_back(fmt::format("chest {}: closed{}", gameObject().name(),
                                button && button->activeInHierarchy() ? ", open button shown" : ""));
}
