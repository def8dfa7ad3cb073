#pragma once

namespace ot {

class Animator;
struct AnimatorStateInfo;

// Code attached to one animator state. The animator owns it and calls it from its own frame step:
// enter when the state becomes current, update in each frame while it is current, exit when it is
// left. Not a component: it lives and dies with its animator.
class StateMachineBehaviour {
public:
    StateMachineBehaviour() = default;
    virtual ~StateMachineBehaviour() = default;
    StateMachineBehaviour(const StateMachineBehaviour&) = delete;
    StateMachineBehaviour& operator=(const StateMachineBehaviour&) = delete;

    virtual void onStateEnter(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
    virtual void onStateUpdate(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
    virtual void onStateExit(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
};

}  // namespace ot
