/*
 * Turns the running time of an animator state into one trigger per loop. `played_` is the latch:
 * entering the state clears it, reaching the trigger point sets it, and dropping below the point
 * clears it again. Each moment goes out through `tell`, and at the trigger the listeners run
 * before the sound.
 */
#include "platform/character/AttackSoundBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/audio/AudioSource.h"

namespace ot {

AttackSoundBehaviour::ListenerId AttackSoundBehaviour::addListener(Listener listener) {
    // An empty listener is not stored but still uses up an id, so the caller can pass the result
    // to `removeListener` either way.
    const ListenerId id = nextId_++;
    if (listener) listeners_.edit().emplace_back(id, std::move(listener));
    return id;
}

void AttackSoundBehaviour::removeListener(ListenerId id) {
    std::erase_if(listeners_.edit(), [id](const auto& entry) { return entry.first == id; });
}

void AttackSoundBehaviour::tell(Moment moment) {
    const auto current = listeners_.read();
    for (const auto& entry : *current) entry.second(*this, moment);
}

void AttackSoundBehaviour::onStateEnter(Animator&, const AnimatorStateInfo&, int) {
    tell(Moment::Enter);
    played_ = false;
}

void AttackSoundBehaviour::onStateUpdate(Animator& animator, const AnimatorStateInfo& info, int) {
    tell(Moment::Update);
    // A state that does not loop holds its last pose past 1: that is still its one loop.
    const float loopTime =
        info.loop ? info.normalizedTime - std::floor(info.normalizedTime) : std::min(info.normalizedTime, 1.0f);
    // With a trigger point of 0.3, a looping state at 2.35 has loop time 0.35 and fires; at 3.1 it
    // has 0.1 and is armed again.
    if (loopTime >= triggerPoint && !played_) {
        // Counted before the listeners run, so `triggerCount` includes this trigger when they read
        // it.
        ++triggers_;
        tell(Moment::Trigger);
        playSound(animator);
        played_ = true;
    } else if (loopTime < triggerPoint && played_) {
        played_ = false;
    }
}

void AttackSoundBehaviour::onStateExit(Animator&, const AnimatorStateInfo&, int) { tell(Moment::Exit); }

void AttackSoundBehaviour::playSound(Animator& animator) {
    if (sounds.empty()) return;
    auto* source = animator.getComponent<AudioSource>();
    if (!source) return;
    const int pick = animator.engine().random().range(0, static_cast<int>(sounds.size()));
    source->playOneShot(sounds[static_cast<std::size_t>(pick)], volume);
}

}  // namespace ot
