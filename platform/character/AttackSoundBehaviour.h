#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/CopyOnWriteList.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace ot {

// Plays a random sound once per loop of its animator state, when the state passes the trigger
// point, and tells its listeners where the state is: entered, each update, the trigger point,
// left. The attack-kind fields are data for those listeners (the game's fight code copies them
// at the trigger point); `isThisPlayer` is cleared on every animator that is not the player's, so
// listeners can tell the player's attacks from an enemy's.
//
// The trigger point is a fraction of one loop in [0, 1]: each loop's fractional normalised time
// reaching it fires once; falling back below it (the next loop) arms it again. Entering the state
// arms it too. The sound is one of `sounds`, picked with the engine's random generator, played as a
// one-shot on the animator object's audio source; no sounds or no audio source plays nothing.
class AttackSoundBehaviour : public StateMachineBehaviour {
public:
    enum class Moment { Enter, Update, Trigger, Exit };
    using Listener = std::function<void(const AttackSoundBehaviour&, Moment)>;
    using ListenerId = int;

    float triggerPoint = 0.3f;
    std::vector<std::string> sounds;
    float volume = 1.0f;

    // The attack kind of this state and whether it is a hard one.
    int currentAction = 0;
    bool lastHardAttack = false;
    // This state belongs to the player's animator.
    bool isThisPlayer = true;

    // Listeners run in the order they were added, over the list as it stood when the call began:
    // what is added or removed meanwhile counts from the next call.
    ListenerId addListener(Listener listener);
    void removeListener(ListenerId id);
    std::size_t listenerCount() const { return listeners_.size(); }

    // Times the trigger point fired since creation.
    int triggerCount() const { return triggers_; }

    void onStateEnter(Animator& animator, const AnimatorStateInfo& info, int layer) override;
    void onStateUpdate(Animator& animator, const AnimatorStateInfo& info, int layer) override;
    void onStateExit(Animator& animator, const AnimatorStateInfo& info, int layer) override;

private:
    void tell(Moment moment);
    void playSound(Animator& animator);

    CopyOnWriteList<std::pair<ListenerId, Listener>> listeners_;
    ListenerId nextId_ = 1;
    bool played_ = false;
    int triggers_ = 0;
};

}  // namespace ot
