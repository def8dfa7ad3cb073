/*
 * Plays animator states that carry the attack sound behaviour and counts what the audio source was
 * asked to play. Time spent in a state, compared with the trigger point, decides when a sound is
 * due; entering the state or starting a new loop makes it due again. Listeners hear the same
 * moments as words in a list, which gives the order of enter, trigger and exit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "platform/character/AttackSoundBehaviour.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

using Moment = AttackSoundBehaviour::Moment;

// Words make a failed comparison of the heard order readable. The return after the switch covers a
// value outside the four enumerators.
const char* momentName(Moment m) {
    switch (m) {
        case Moment::Enter:
            return "enter";
        case Moment::Update:
            return "update";
        case Moment::Trigger:
            return "trigger";
        case Moment::Exit:
            return "exit";
    }
    return "?";
}

AnimatorState state(const char* name, float length, bool loop) {
    AnimatorState s;
    s.name = name;
    s.length = length;
    s.loop = loop;
    return s;
}

// One state of a second's length on layer 0, after a resting state, carrying the behaviour.
class AttackSoundBehaviourTest : public EngineFixture {
protected:
    AttackSoundBehaviourTest() {
        animator.addState(state("Idle", 1.0f, true));
        animator.addState(state("Swing", 1.0f, true));
        sound = animator.addBehaviour<AttackSoundBehaviour>("Swing");
        sound->triggerPoint = 0.5f;
        sound->sounds = {"whoosh"};
        // Update moments are dropped, so the list holds just the moments whose order the tests
        // compare.
        sound->addListener([this](const AttackSoundBehaviour&, Moment m) {
            if (m != Moment::Update) heard.push_back(momentName(m));
        });
        frames(1);
    }
    int whooshes() const { return static_cast<int>(audio.countPlays("whoosh")); }

    GameObject& fighter = engine.createObject("Fighter");
    AudioSource& audio = fighter.addComponent<AudioSource>();
    Animator& animator = fighter.addComponent<Animator>();
    AttackSoundBehaviour* sound = nullptr;
    std::vector<std::string> heard;
};

TEST_F(AttackSoundBehaviourTest, ALoopingStateSoundsOncePerLoopAtItsTriggerPoint) {
    animator.play("Swing");
    // With a loop of 1 s and a trigger point of 0.5 the sounds fall at 0.5 s and 1.5 s. The checks
    // sit at 0.45, 0.55, 1.35 and 1.55 s.
    seconds(0.45);
    EXPECT_EQ(whooshes(), 0);
    seconds(0.1);
    EXPECT_EQ(whooshes(), 1);
    seconds(0.8);  // into the second loop, before its trigger point
    EXPECT_EQ(whooshes(), 1);
    seconds(0.2);
    EXPECT_EQ(whooshes(), 2);
    EXPECT_EQ(sound->triggerCount(), 2);
    animator.play("Idle");
    frames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter", "trigger", "trigger", "exit"}));
}

TEST_F(AttackSoundBehaviourTest, EnteringAgainArmsItAgain) {
    animator.play("Swing");
    seconds(0.6);
    // Played again from its start at 0.6 s, the state passes its trigger point about 0.5 s later.
    // Without the restart the second sound would not come until 1.5 s, after the check at 1.2 s.
    animator.play("Swing", 0, 0.0f);
    seconds(0.6);
    EXPECT_EQ(whooshes(), 2);
}

TEST(AttackSoundBehaviourAlone, AStateThatDoesNotLoopSoundsOnceWhileItHoldsItsLastPose) {
    Engine engine;
    GameObject& fighter = engine.createObject("Fighter");
    AudioSource& audio = fighter.addComponent<AudioSource>();
    Animator& animator = fighter.addComponent<Animator>();
    animator.addState(state("Idle", 1.0f, true));
    animator.addState(state("Kick", 0.5f, false));
    auto* sound = animator.addBehaviour<AttackSoundBehaviour>("Kick");
    // The trigger falls at 0.4 of 0.5 s, that is 0.2 s in. Holding the last pose afterwards must
    // not count as another loop.
    sound->triggerPoint = 0.4f;
    sound->sounds = {"thud"};
    animator.play("Kick");
    for (int i = 0; i < 180; ++i) engine.step(1.0 / 60.0);  // three seconds past its end
    EXPECT_EQ(audio.countPlays("thud"), 1u);
}

TEST_F(AttackSoundBehaviourTest, ItPicksItsSoundWithTheEngineRandomAndNeedsAnAudioSource) {
    sound->sounds = {"a", "b", "c"};
    // The scripted draw is used as an index into the sounds, so 2 picks "c".
    engine.random().scriptInt(2);
    animator.play("Swing");
    seconds(0.6);
    ASSERT_NE(audio.lastPlay(), nullptr);
    EXPECT_EQ(audio.countPlays("c"), 1u);

    audio.clearPlays();
    sound->sounds.clear();  // nothing to play: the trigger still tells its listeners
    // From 0.6 s to 1.6 s the second loop passes its trigger point at 1.5 s, which raises the
    // count to 2 without a sound.
    seconds(1.0);
    EXPECT_EQ(audio.playCount(), 0u);
    EXPECT_EQ(sound->triggerCount(), 2);
}

TEST_F(AttackSoundBehaviourTest, ListenersSeeTheFieldsAndMayLeaveDuringACall) {
    sound->currentAction = 3;
    sound->lastHardAttack = true;
    int copiedKind = -1;
    bool copiedHard = false;
    AttackSoundBehaviour::ListenerId once = 0;
    int onceCalls = 0;
    // The id is captured by reference because it is not known until addListener returns. The
    // listener removes itself while it is being called, so of the triggers at 0.5, 1.5 and 2.5 s
    // it hears the first alone.
    once = sound->addListener([&](const AttackSoundBehaviour& b, Moment m) {
        if (m != Moment::Trigger) return;
        ++onceCalls;
        copiedKind = b.currentAction;
        copiedHard = b.lastHardAttack && b.isThisPlayer;
        sound->removeListener(once);
    });
    EXPECT_EQ(sound->listenerCount(), 2u);
    animator.play("Swing");
    seconds(2.6);
    EXPECT_EQ(onceCalls, 1);
    EXPECT_EQ(copiedKind, 3);
    EXPECT_TRUE(copiedHard);
    EXPECT_EQ(sound->listenerCount(), 1u);
}

}  // namespace
}  // namespace ot::test
