/*
 * Tests the player's fight controller together with its neighbours: the lock-on that finds
 * enemies, the dash, the dog, the HUD joystick, the follow camera and the action music. Its target
 * list is refreshed on a timer, while the distance d is measured in each frame, so the tests first
 * wait for a refresh and then run a frame after moving an enemy. Attack requests then choose by
 * that distance between an attack bool for the animator and a lunge, which plays a state and moves
 * the player by a tween. Results are read from the animator's fight layer, the tweens, the events
 * and the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/PreferenceStore.h"
#include "engine/Random.h"
#include "engine/TweenManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/gameplay/dog/CompanionController.h"
#include "game/gameplay/fight/MyTargetController.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/hud/UIManager.h"
#include "platform/ability/GroundDash.h"
#include "platform/character/AttackSoundBehaviour.h"
#include "platform/character/ControllableCharacter.h"
#include "platform/character/EnemyMeleeAI.h"
#include "platform/character/ShooterLockOn.h"
#include "platform/character/ShooterManager.h"
#include "platform/character/ShooterWeapon.h"
#include "platform/fx/VirtualCamera.h"
#include "platform/input/VirtualInput.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

constexpr int kLayer = MyTargetController::kFightLayer;

// A player with the fight controller's neighbours, a hub with the action music and the HUD's
// move joystick. Enemies stand along +z from the player, who stays at the origin facing +z.
class MyTargetControllerTest : public EngineFixture {
protected:
    MyTargetControllerTest() {
        GameObject& hubObject = engine.createObject("GameController");
        // The hub stays inactive until its player list and music are filled in, as it uses them
        // once it is switched on.
        hubObject.setActive(false);
        hub = &hubObject.addComponent<GameController>();
        // The hub creates an object of its own from this list. The fight controller later puts the
        // real player in hub->Player.
        hub->AllPlayers = {[](Engine& e) -> GameObject& { return e.createObject("Stand-in"); }};
        music = &engine.createObject("Music").addComponent<AudioSource>();
        // The volume to which the music returns when there is no fight, so the tests start from
        // rest.
        music->setVolume(0.35f);
        hub->bgActionMusic = music;
        hubObject.setActive(true);

        controls = &engine.createObject("UIManager").addComponent<UIManager>();
        stick = &engine.createObject("MoveJoystick");
        controls->MoveJoysickObj = stick;

        player = &engine.createObject("Player");
        player->setTag("Player");
        anim = &player->addComponent<Animator>();
        // Adds the fight layer with the states used below, such as Empty, Punch0 and Near1.
        ControllableCharacter::addAttackLayer(*anim);
        lock = &player->addComponent<ShooterLockOn>();
        lock->tagsToFind = {"Enemy"};
        shooter = &player->addComponent<ShooterManager>();
        dash = &player->addComponent<GroundDash>();
        fight = &player->addComponent<MyTargetController>();
        lens = &engine.createObject("Lens").addComponent<VirtualCamera>();
        // The controller's first frame collects its parts from the player and starts the refresh
        // loop.
        frames(1);
        fight->TPCVcam = lens;  // the character's follow camera is the character's own business
    }

    GameObject& enemy(const std::string& name, float ahead) {
        GameObject& e = engine.createObject(name);
        e.setTag("Enemy");
        e.transform().setPosition({0.0f, 0.0f, ahead});
        e.addComponent<EnemyMeleeAI>();
        return e;
    }
    // Waits for the next target refresh and the frame after it.
    void refresh() { seconds(0.2); }
    // Back at the origin, nothing playing on the fight layer, no attack asked for.
    void settle() {
        // The tween goes first; one still running would pull the player away from the origin
        // again.
        engine.tweens().kill(player->transform());
        player->transform().setPosition(Vector3::zero());
        anim->play("Empty", kLayer);
        anim->setBool("WeakAttack", false);
        anim->setBool("StrongAttack", false);
        // Lets the controller measure the distance from the restored position and the animator
        // take up the Empty state.
        frames(1);
    }
    std::string fightState() const { return anim->getCurrentStateInfo(kLayer).name; }
    VirtualInput& input() { return VirtualInput::of(engine); }

    GameController* hub = nullptr;
    AudioSource* music = nullptr;
    UIManager* controls = nullptr;
    GameObject* stick = nullptr;
    GameObject* player = nullptr;
    Animator* anim = nullptr;
    ShooterLockOn* lock = nullptr;
    ShooterManager* shooter = nullptr;
    GroundDash* dash = nullptr;
    MyTargetController* fight = nullptr;
    VirtualCamera* lens = nullptr;
};

TEST_F(MyTargetControllerTest, FirstFrameTakesItsPartsAndRegistersThePlayer) {
    EXPECT_EQ(MyTargetController::instance.get(), fight);
    EXPECT_EQ(fight->lockOnshooter.get(), lock);
    EXPECT_EQ(fight->dash.get(), dash);
    EXPECT_EQ(fight->myAnimator.get(), anim);
    EXPECT_EQ(fight->shooterMngr.get(), shooter);
    EXPECT_EQ(hub->Player.get(), player);
    // -1 means that no kind of attack is set.
    EXPECT_EQ(fight->currentAction, -1);
}

TEST_F(MyTargetControllerTest, TargetRefreshStartsAfterAFifthOfASecondAndRunsEveryTenth) {
    enemy("Enemy", 3.0f);
    // The fixture's first frame started the loop; the first search is 0.2 s after it.
    seconds(0.15);
    EXPECT_FALSE(fight->hasTarget());
    // 0.15 and 0.07 make 0.22 s, just past the first search at 0.2 s.
    seconds(0.07);
    ASSERT_TRUE(fight->hasTarget());
    GameObject& second = enemy("Closer", 2.0f);
    // Slightly more than the tenth of a second between refreshes, so one must have run since the
    // closer enemy appeared.
    seconds(0.11);
    EXPECT_EQ(fight->currentTarget(), &second) << "nearest first, found by the next refresh";
}

TEST_F(MyTargetControllerTest, DistanceDecidesBetweenCloseAttackAndNearOrFarLungeAndARunningAttackBlocksLunges) {
    GameObject& foe = enemy("Enemy", 3.0f);
    refresh();
    struct Case {
        float distance;
        bool kick;
        const char* running;     // the fight layer's state before the request
        const char* attackBool;  // "": no attack bool is set
        const char* state;       // the fight layer's state after the request
        bool moves;              // toward the target
    };
    // Below 1.5 a request sets an attack bool, from 1.5 up to and including 5 it is a near lunge,
    // and beyond 5 a far one. The rows stand on both sides of each limit. Kick or punch matters
    // only up close, where it picks the bool.
    for (const Case c : {
             Case{1.49f, false, "Empty", "WeakAttack", "Empty", true},
             Case{1.49f, true, "Empty", "StrongAttack", "Empty", true},
             Case{1.5f, false, "Empty", "", "Near2", true},
             Case{1.5f, true, "Empty", "", "Near2", true},
             Case{5.0f, true, "Empty", "", "Near2", true},
             Case{5.01f, false, "Empty", "", "Far2", true},
             Case{5.01f, true, "Empty", "", "Far2", true},
             // A running attack blocks only the lunges.
             Case{1.49f, false, "Punch0", "WeakAttack", "Punch0", true},
             Case{1.5f, true, "Punch0", "", "Punch0", false},
             Case{5.0f, false, "Near1", "", "Near1", false},
             Case{5.01f, true, "Punch0", "", "Punch0", false},
         }) {
        settle();
        anim->play(c.running, kLayer);
        foe.transform().setPosition({0.0f, 0.0f, c.distance});
        // Updates d to the row's distance. The request uses that stored value, so without this
        // frame it would act on the previous row's.
        frames(1);
        ASSERT_FLOAT_EQ(fight->d, c.distance);
        int nears = 0;
        int fars = 0;
        const auto nearId = fight->effectToPlayFromNearEvent.addListener([&nears] { ++nears; });
        const auto farId = fight->effectToPlayFromFarEvent.addListener([&fars] { ++fars; });
        // The drawn number picks the variant of the lunge: 2 leads to Near2 or Far2.
        engine.random().scriptInt(2);
        fight->punchAction(c.kick);
        frames(1);
        const std::string at = std::to_string(c.distance) + (c.kick ? " kick " : " punch ") + c.running;
        // Comparing as string_view compares the text and not the addresses of two literals. An
        // empty attackBool matches neither name, so both bools are then expected to be false.
        EXPECT_EQ(anim->getBool("WeakAttack"), c.attackBool == std::string_view("WeakAttack")) << at;
        EXPECT_EQ(anim->getBool("StrongAttack"), c.attackBool == std::string_view("StrongAttack")) << at;
        EXPECT_EQ(fightState(), c.state) << at;
        // A lunge is the only thing that changes the state in these rows, so a changed name marks
        // the rows in which an effect has to play, once and of the matching kind.
        const bool lunged = c.state != std::string_view(c.running);
        EXPECT_EQ(nears, lunged && std::string_view(c.state).starts_with("Near") ? 1 : 0) << at;
        EXPECT_EQ(fars, lunged && std::string_view(c.state).starts_with("Far") ? 1 : 0) << at;
        EXPECT_EQ(engine.tweens().isTweening(player->transform()), c.moves) << at;
        EXPECT_FALSE(stick->activeSelf()) << at << ": a request with a target always hides the joystick";
        // A row that draws no number leaves its 2 in the queue, where it would be added to the
        // next row's.
        engine.random().clearScript();
        // The listeners hold references to nears and fars of this round, so they must be gone
        // before those variables are.
        fight->effectToPlayFromNearEvent.removeListener(nearId);
        fight->effectToPlayFromFarEvent.removeListener(farId);
    }
}

TEST_F(MyTargetControllerTest, LungeIsCutOnceThePlayerIsWithinReachAndTheJoystickComesBack) {
    enemy("Enemy", 4.0f);
    refresh();
    fight->punchAction(false);
    // The joystick is checked at 0.25 s and again at 0.35 s, on both sides of the 0.3 s for which
    // an attack hides it.
    seconds(0.25);
    EXPECT_FALSE(stick->activeSelf());
    seconds(0.1);
    EXPECT_TRUE(stick->activeSelf()) << "0.3 s after the last attack";
    // Gives the lunge ample time to end, so the tween has to be gone and the distance below
    // reflects where the player stopped.
    seconds(1.0);
    EXPECT_FALSE(engine.tweens().isTweening(player->transform()));
    EXPECT_LT(fight->d, MyTargetController::kLungeStop + 0.2f);
    EXPECT_GT(fight->d, 0.0f) << "cut short of the enemy";
}

TEST_F(MyTargetControllerTest, WithoutATargetPunchAndKickSetTheirBoolsAndFlyingOnlyPunches) {
    struct Case {
        bool flying;
        bool dogAttacking;
        bool kick;
        bool weak;
        bool strong;
    };
    // On the ground a kick is a strong attack. While flying, or while the dog attacks, the same
    // request becomes a weak one.
    for (const Case c : {Case{false, false, false, true, false}, Case{false, false, true, false, true},
                         Case{true, false, true, true, false}, Case{false, true, true, true, false}}) {
        settle();
        fight->isPlayerFlying = c.flying;
        fight->isDogAttacking = c.dogAttacking;
        fight->punchAction(c.kick);
        EXPECT_EQ(anim->getBool("WeakAttack"), c.weak) << c.flying << c.dogAttacking << c.kick;
        EXPECT_EQ(anim->getBool("StrongAttack"), c.strong) << c.flying << c.dogAttacking << c.kick;
        EXPECT_TRUE(stick->activeSelf()) << "no target: the joystick stays";
    }
}

TEST_F(MyTargetControllerTest, AttackInputWaitsThreeTenthsAfterAnEnemyDies) {
    struct Case {
        float after;
        bool attacks;
    };
    // The wait is 0.3 s, so 0.28 is still too early and 0.32 is late enough.
    for (const Case c : {Case{0.0f, false}, Case{0.28f, false}, Case{0.32f, true}}) {
        settle();
        fight->stopLoopAndFindTargetOnce();
        seconds(c.after);
        // With no enemy around, a punch sets its bool within the call, so it can be checked
        // without running a frame.
        fight->punchAction(false);
        EXPECT_EQ(anim->getBool("WeakAttack"), c.attacks) << c.after;
        // Lets the wait run out, so that the next row starts with its own.
        seconds(0.4);
    }
    // A second death restarts the wait.
    settle();
    fight->stopLoopAndFindTargetOnce();
    seconds(0.2);
    // The punch below comes 0.4 s after the first death but only 0.2 s after this one, so it is
    // refused only if the wait began anew.
    fight->stopLoopAndFindTargetOnce();
    seconds(0.2);
    fight->punchAction(false);
    EXPECT_FALSE(anim->getBool("WeakAttack"));
}

TEST_F(MyTargetControllerTest, DashAtFiveIsAimedUnlessAnAttackStateBlocksIt) {
    GameObject& foe = enemy("Enemy", 3.0f);
    refresh();
    struct Case {
        float distance;
        const char* running;
        bool dashes;
        DashDirection mode;
    };
    for (const Case c :
         {Case{5.0f, "Empty", true, DashDirection::Character}, Case{5.01f, "Empty", true, DashDirection::Camera},
          Case{5.0f, "Punch0", false, DashDirection::Camera}}) {
        settle();
        // An aimed dash leaves the mode at Character until it finishes, so each row sets it back
        // explicitly.
        dash->setDirectionMode(DashDirection::Camera);
        // Turned a quarter away from the target, which lies along +z, so turning toward it shows
        // as a yaw of 0.
        player->transform().setEulerAngles({0.0f, 90.0f, 0.0f});
        foe.transform().setPosition({0.0f, 0.0f, c.distance});
        anim->play(c.running, kLayer);
        frames(1);
        const int dashesBefore = dash->dashCount();
        fight->dashPower();
        // The kind is set to 2 even in the row where the running attack blocks the dash.
        EXPECT_EQ(fight->currentAction, 2) << c.distance << c.running;
        EXPECT_EQ(dash->directionMode(), c.mode) << c.distance << c.running;
        if (c.mode == DashDirection::Character) {
            EXPECT_NEAR(player->transform().eulerAngles().y, 0.0f, 0.01f) << "turned to the target";
        }
        // The dash starts only in the frame after the request. Its count goes on through the rows,
        // hence the difference.
        frames(1);
        EXPECT_EQ(dash->dashCount() - dashesBefore, c.dashes ? 1 : 0) << c.distance << c.running;
        // Leaves a started dash time to end before the next row.
        seconds(1.0);
    }
}

TEST_F(MyTargetControllerTest, AimedDashRunsBackToTheCameraModeWhenItFinishes) {
    enemy("Enemy", 2.0f);
    refresh();
    settle();
    fight->dashPower();
    EXPECT_EQ(dash->directionMode(), DashDirection::Character);
    // Raises the finish event by hand, so the change of mode is tested apart from how long a dash
    // takes.
    dash->onDashFinish.invoke();
    EXPECT_EQ(dash->directionMode(), DashDirection::Camera);
}

TEST_F(MyTargetControllerTest, CameraAndMusicEaseTowardTheFightAndBack) {
    GameObject& foe = enemy("Enemy", 3.0f);
    refresh();
    struct Case {
        double dt;
        bool target;
    };
    // The steps include long ones to reach the limit. At 0.25 s the view goes half of the way and
    // the music a sixth; at 1 s the view's factor of 2 is limited to 1 and it lands on 65.
    for (const Case c : {Case{1.0 / 60.0, true}, Case{0.25, true}, Case{1.0, true}, Case{1.0 / 30.0, false}}) {
        if (!c.target && fight->hasTarget()) {
            engine.destroy(&foe);
            refresh();
        }
        // Read just before the step, as each row goes on from where the last one ended.
        const float f = lens->fieldOfView();
        const float v = music->volume();
        const float fovGoal = c.target ? 65.0f : 45.0f;
        const float musicGoal = c.target ? 0.55f : 0.35f;
        engine.step(c.dt);
        const float dt = static_cast<float>(c.dt);
        // The view moves at twice the frame time and the music at the frame time over 1.5, each by
        // a share of what is left. From 45 a frame of 1/60 s adds 20 * 0.0333, about 0.67.
        EXPECT_NEAR(lens->fieldOfView(), f + (fovGoal - f) * std::min(2.0f * dt, 1.0f), 1e-3f) << c.dt;
        EXPECT_NEAR(music->volume(), v + (musicGoal - v) * std::min(dt / 1.5f, 1.0f), 1e-4f) << c.dt;
    }
    seconds(5.0);
    EXPECT_NEAR(lens->fieldOfView(), 45.0f, 0.01f);
    EXPECT_NEAR(music->volume(), 0.35f, 0.01f);
}

TEST_F(MyTargetControllerTest, FoundAndLostEventsComeEveryFrameAndSetTPCCameraLeavesNoTrace) {
    int found = 0;
    int lost = 0;
    fight->targetFoundEvent.addListener([&found] { ++found; });
    fight->targetLostEvent.addListener([&lost] { ++lost; });
    frames(3);
    EXPECT_EQ(lost, 3);
    fight->setTPCCamera(80.0f);
    // The frame writes fv anew from whether there is a target, so the 80 is lost and the resting
    // 45 is back.
    frames(1);
    EXPECT_EQ(fight->fv, 45.0f);
    enemy("Enemy", 3.0f);
    refresh();
    // Targets were already found during the wait, so the four frames are counted from here.
    const int before = found;
    frames(4);
    EXPECT_EQ(found - before, 4);
}

TEST_F(MyTargetControllerTest, DogGoesForAnotherTargetThanThePlayersWheneverThereIsOne) {
    GameObject& dogObject = engine.createObject("Dog");
    Animator& dogAnim = dogObject.addComponent<Animator>();
    for (const char* name : {"Idle", "Attack"}) {
        AnimatorState st;
        st.name = name;
        dogAnim.addState(st);
    }
    AudioSource& bark = dogObject.addComponent<AudioSource>();
    CompanionController& dog = dogObject.addComponent<CompanionController>();
    dog.myAudSrc = &bark;
    frames(1);

    // Without an enemy the command must not send the dog off; it plays its Attack state and barks
    // on the spot.
    fight->DogAttack();
    frames(1);
    EXPECT_EQ(dogAnim.getCurrentStateInfo(0).name, "Attack") << "no target: the dog barks";
    EXPECT_EQ(bark.countPlays(dog.dogBark), 1u);

    struct Case {
        int enemies;
        int scripted;  // the random index, when one is drawn
        int chased;
    };
    // A lone enemy is chased by the player and the dog alike. With two or three, the index drawn
    // leads the dog to one other than index 0.
    for (const Case c : {Case{1, -1, 0}, Case{2, 1, 1}, Case{3, 2, 2}}) {
        std::vector<GameObject*> foes;
        // Placed 2, 3 and 4 units ahead, so the order in foes is nearest first and foes[0] is the
        // player's own target.
        for (int i = 0; i < c.enemies; ++i) foes.push_back(&enemy("Enemy" + std::to_string(i), 2.0f + i));
        refresh();
        if (c.scripted >= 0) engine.random().scriptInt(c.scripted);
        // Any value but -1 would do: it makes the reset by DogAttack visible.
        fight->currentAction = 0;
        fight->DogAttack();
        EXPECT_EQ(fight->currentAction, -1);
        EXPECT_EQ(dog.newTarget.get(), foes[static_cast<std::size_t>(c.chased)]) << c.enemies;
        for (GameObject* f : foes) engine.destroy(f);
        // The dog ignores commands until it follows again, so it is called back and given two
        // seconds for the way before the next row.
        dog.goBackToPlayer();
        seconds(2.0);
    }
}

TEST_F(MyTargetControllerTest, AutoFightAttacksEveryThreeTenthsAndStopsWithTheTarget) {
    GameObject& foe = enemy("Enemy", 1.0f);
    refresh();
    struct Case {
        int number;
        const char* attackBool;
    };
    for (const Case c : {Case{2, "StrongAttack"}, Case{3, "WeakAttack"}}) {
        settle();
        // Number 2 selects strong attacks and 3 weak ones. One number is queued for three attacks
        // of the same kind, so it is drawn when the auto fight starts and not for each attack.
        engine.random().scriptInt(c.number);
        fight->AutoFight(true);
        std::vector<double> attacks;
        // Forty frames are about 0.67 s, room for an attack at the start, one at 0.3 s and one at
        // 0.6 s.
        for (int frame = 0; frame < 40; ++frame) {
            engine.step(kFrame);
            if (anim->getBool(c.attackBool)) attacks.push_back(frame * kFrame);
            // Cleared after it is counted; otherwise one attack would be seen again in later
            // frames.
            anim->setBool(c.attackBool, false);
            // Keeps the enemy one unit from the origin, inside the close range of 1.5, where
            // attacks set a bool and do not become lunges.
            foe.transform().setPosition({0.0f, 0.0f, 1.0f});
        }
        ASSERT_EQ(attacks.size(), 3u) << c.number;
        EXPECT_NEAR(attacks[1] - attacks[0], 0.3, kFrame) << c.number;
        EXPECT_NEAR(attacks[2] - attacks[1], 0.3, kFrame) << c.number;
        fight->AutoFight(false);
    }
    fight->AutoFight(true);
    EXPECT_TRUE(fight->autoFighting());
    engine.destroy(&foe);
    // The auto fight ends by itself once a refresh finds no enemy; nobody calls AutoFight(false)
    // here.
    refresh();
    EXPECT_FALSE(fight->autoFighting());
}

TEST_F(MyTargetControllerTest, AttackOnATargetDestroyedSinceTheRefreshActsAsWithoutOne) {
    GameObject& foe = enemy("Enemy", 3.0f);
    refresh();
    settle();
    engine.destroy(&foe);
    // Enough for the enemy to be gone but not for the next refresh. In this gap hasTarget is still
    // true, so an attack or dash has to check the target object itself.
    frames(1);
    ASSERT_TRUE(fight->hasTarget()) << "the list is not refreshed yet";
    EXPECT_FLOAT_EQ(fight->d, 3.0f) << "the last distance is kept";
    fight->punchAction(true);
    EXPECT_TRUE(anim->getBool("StrongAttack"));
    EXPECT_FALSE(engine.tweens().isTweening(player->transform()));
    fight->dashPower();
    EXPECT_EQ(dash->directionMode(), DashDirection::Camera);
}

TEST_F(MyTargetControllerTest, AGunInHandClearsTheAttackKindEveryFrame) {
    GameObject& gun = engine.createObject("Gun");
    shooter->setCurrentWeapon(&gun.addComponent<ShooterWeapon>());
    fight->dashPower();
    EXPECT_EQ(fight->currentAction, 2);
    // The 2 set by the dash request lasts just until this frame.
    frames(1);
    EXPECT_EQ(fight->currentAction, -1);
    std::vector<std::string> screen;
    fight->describeScreen(screen);
    EXPECT_NE(screen.back().find("gun in hand"), std::string::npos) << screen.back();
}

TEST_F(MyTargetControllerTest, AttackSetComesFromTheStoredSkillEvenBeforeTheFirstFrame) {
    engine.prefs().setInt("SkillLevel", 3);
    GameObject& other = engine.createObject("Other");
    Animator& otherAnim = other.addComponent<Animator>();
    // The four numbers must exist in the animator before the controller writes them.
    for (const char* i : {"PunchNumber", "KickNumber", "KatanaNumber", "SwordNumber"}) otherAnim.addInteger(i);
    MyTargetController& early = other.addComponent<MyTargetController>();
    // The 0 is not what gets written: all four numbers take the stored skill level, 3. The
    // controller also has to find its animator within this call, as its first frame has not run
    // yet.
    early.setPunchNumber(0);  // the skills panel, before this controller's first frame
    for (const char* i : {"PunchNumber", "KickNumber", "KatanaNumber", "SwordNumber"}) {
        EXPECT_EQ(otherAnim.getInteger(i), 3) << i;
    }
}

TEST_F(MyTargetControllerTest, MissingPiecesAreSkippedWithOneLineEach) {
    // Removes the fully equipped player, so the lines counted below come from the bare controller
    // alone.
    engine.destroy(player);
    frames(1);
    Log::clear();
    GameObject& bare = engine.createObject("Bare");
    MyTargetController& lone = bare.addComponent<MyTargetController>();
    hub->bgActionMusic = nullptr;
    // A second holds many frames and refreshes, yet each absent piece may be reported only once.
    // The dog is asked for three times below for the same reason.
    seconds(1.0);
    lone.punchAction(false);
    lone.setDashDirection(true);
    lone.DogAttack();
    lone.showHideDog(false);
    lone.DogAttack();
    for (const char* line : {"MyTargetController: no virtual camera", "MyTargetController: no action music",
                             "MyTargetController: no lock-on", "MyTargetController: no animator",
                             "MyTargetController: no ground dash", "MyTargetController: no dog"}) {
        EXPECT_EQ(Log::count(line), 1u) << line;
    }
}

TEST_F(MyTargetControllerTest, AutoRunPushesForwardAndSprintsUntilTheSprintCameraStops) {
    fight->AutoRun(true);
    EXPECT_FALSE(stick->activeSelf());
    EXPECT_EQ(input().getAxis("Vertical"), 1.0f);
    frames(1);
    // The sprint button is seen in the frame after AutoRun, while the forward axis is already set
    // when the call returns.
    EXPECT_TRUE(input().getButtonDown("LeftStickClick"));
    // The end of the sprint camera is what stops the run: it releases the axis and brings the
    // joystick back.
    fight->sprintCam(false);
    EXPECT_EQ(input().getAxis("Vertical"), 0.0f);
    EXPECT_TRUE(stick->activeSelf());
}

TEST_F(MyTargetControllerTest, ThePlayersAttackStatesTellTheAttackKindAtTheirTriggerPoint) {
    struct Case {
        const char* state;
        bool player;
        int action;
        bool hard;
    };
    for (const Case c :
         {Case{"Kick0", true, 1, true}, Case{"Sword0", true, 3, false}, Case{"Kick1", false, -1, false}}) {
        settle();
        // Reset to values that a report would change, so the third row can show that none came.
        fight->currentAction = -1;
        fight->lastHardAttack = false;
        // The mark sits on the behaviours of the animator's states, so it is set on all of them
        // before the state starts playing.
        for (AttackSoundBehaviour* b : anim->getBehaviours<AttackSoundBehaviour>()) b->isThisPlayer = c.player;
        anim->play(c.state, kLayer);
        // After 0.1 s the state has not reached its trigger point; after 0.5 s in total it has.
        seconds(0.1);
        EXPECT_EQ(fight->currentAction, -1) << c.state << ": before the trigger point";
        seconds(0.4);
        EXPECT_EQ(fight->currentAction, c.action) << c.state;
        EXPECT_EQ(fight->lastHardAttack, c.hard) << c.state;
    }
}

}  // namespace
}  // namespace ot::test
