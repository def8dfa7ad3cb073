/*
 * Resets isPlayed on every entry to the animator state.
 */
#include "game/gameplay/fight/MySwordSlashParticle.h"

void MySwordSlashParticle::onStateEnter(ot::Animator&, const ot::AnimatorStateInfo&, int) { isPlayed = false; }
