#pragma once

#include "engine/Template.h"
#include "engine/animation/StateMachineBehaviour.h"

// The slash particle of a sword attack state. It holds the particle and when it would start, but
// only marks the slash as not yet played each time its state is entered.
class MySwordSlashParticle : public ot::StateMachineBehaviour {
public:
    float startTime = 0.2f;
    ot::Template slashParticlePrefab;
    bool isPlayed = false;

    void onStateEnter(ot::Animator& animator, const ot::AnimatorStateInfo& info, int layer) override;
};
