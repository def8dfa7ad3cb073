/*
 * Runs the player's side of a fight, choosing what a button press does by the distance to the
 * target. A repeating timer refreshes the lock-on list; update reads that list, stores the
 * distance, the animator state and the camera goal, and eases music and camera; punchAction and
 * dashPower then decide from those stored values. Attacks go out as animator flags or states,
 * tweens and virtual button taps, and the dog is reached through CompanionController::instance.
 * Timers run by registered name, and each is cancelled before being set, so repeated calls replace
 * a wait instead of stacking it.
 */
#include "game/gameplay/fight/MyTargetController.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/PreferenceStore.h"
#include "engine/Random.h"
#include "engine/TweenManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/gameplay/dog/CompanionController.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/hub/MMAllFeedBacksManager.h"
#include "game/gameplay/hud/UIManager.h"
#include "game/gameplay/world/giveItemOnDead.h"
#include "platform/ability/GroundDash.h"
#include "platform/character/AttackSoundBehaviour.h"
#include "platform/character/CharacterController.h"
#include "platform/character/EnemyMeleeAI.h"
#include "platform/character/ShooterLockOn.h"
#include "platform/character/ShooterManager.h"
#include "platform/character/ShooterWeapon.h"
#include "platform/fx/FollowCamera.h"
#include "platform/fx/VirtualCamera.h"
#include "platform/input/VirtualInput.h"

namespace {

constexpr const char* kEnableMoveJoystick = "enableMoveJoystick";
constexpr const char* kStartAutoFight = "startAutoFight";
constexpr const char* kFindTarget = "findTarget";
constexpr const char* kDisableActionWait = "disableActionWait";

}  // namespace

void MyTargetController::registerMethods(ot::ClassInfo& cls) {
    cls.method("punchAction", &MyTargetController::punchAction);
    cls.method("dashPower", &MyTargetController::dashPower);
    cls.method("AutoFight", &MyTargetController::AutoFight);
    cls.method("startAutoFight", &MyTargetController::startAutoFight);
    cls.method("DogAttack", &MyTargetController::DogAttack);
    cls.method("stopLoopAndFindTargetOnce", &MyTargetController::stopLoopAndFindTargetOnce);
    cls.method("setPunchNumber", &MyTargetController::setPunchNumber);
    cls.method("setKickNumber", &MyTargetController::setKickNumber);
    cls.method("setKatanaNumber", &MyTargetController::setKatanaNumber);
    cls.method("setSwordNumber", &MyTargetController::setSwordNumber);
    cls.method("PunchesOnly", &MyTargetController::PunchesOnly);
    cls.method("KicksOnly", &MyTargetController::KicksOnly);
    cls.method("startLoopFindTarget", &MyTargetController::startLoopFindTarget);
    cls.method("findTarget", &MyTargetController::findTarget);
    cls.method("waitPunchAction", &MyTargetController::waitPunchAction);
    cls.method("disableActionWait", &MyTargetController::disableActionWait);
    cls.method("myLookAtTarget", &MyTargetController::myLookAtTarget);
    cls.method("enableMoveJoystick", &MyTargetController::enableMoveJoystick);
    cls.method("setDashDirection", &MyTargetController::setDashDirection);
    cls.method("setTPCCamera", &MyTargetController::setTPCCamera);
    cls.method("isFlying", &MyTargetController::isFlying);
    cls.method("showHideDog", &MyTargetController::showHideDog);
    cls.method("sprintCam", &MyTargetController::sprintCam);
    cls.method("AutoRun", &MyTargetController::AutoRun);
}

void MyTargetController::awake() { instance = this; }

void MyTargetController::fetchParts() {
    if (fetched_) return;
    // Set whatever the search finds: a part missing now is not looked for again. start and
    // animator() both come here, and the first of them does the work.
    fetched_ = true;
    shooterMngr = getComponent<ot::ShooterManager>();
    lockOnshooter = getComponent<ot::ShooterLockOn>();
    myAnimator = getComponent<ot::Animator>();
    dash = getComponent<ot::GroundDash>();
}

// The skills panel may set the attack set before this controller's first frame.
ot::Animator* MyTargetController::animator() {
    fetchParts();
    if (ot::Animator* found = myAnimator.get()) return found;
    reportMissing(kNoAnimator, "no animator");
    return nullptr;
}

void MyTargetController::start() {
    fetchParts();
    const auto* character = getComponent<ot::CharacterController>();
    const ot::FollowCamera* camera = character ? character->followCamera.get() : nullptr;
    TPCVcam = camera ? camera->virtualCamera() : ot::Ref<ot::VirtualCamera>();
    if (ot::VirtualCamera* lens = TPCVcam.get()) fv = lens->fieldOfView();
    if (ot::GroundDash* ability = dash.get()) {
        ot::Ref<ot::GroundDash> aimed = ability;
        // dashPower may aim a dash along the character; this puts the direction back to the camera
        // when a dash ends. The listener holds a Ref, so it does nothing once the ability is gone.
        ability->onDashFinish.addListener([aimed] {
            if (ot::GroundDash* finished = aimed.get()) finished->setDirectionMode(ot::DashDirection::Camera);
        });
    }
    listenToAttackStates();
    if (ot::ShooterLockOn* lock = lockOnshooter.get()) {
        // An accepted candidate loses its arrow here, and findTarget then gives one back to the
        // first of the list. Values of another type are passed over.
        lock->onTargetAccepted.addListener([](const ot::Value& candidate) {
            if (const auto* object = std::get_if<ot::Ref<ot::GameObject>>(&candidate)) {
                giveItemOnDead::showArrowOf(object->get(), false);
            }
        });
    }
    setPunchNumber(0);
    startLoopFindTarget(kSearchPeriod);
    if (GameController* hub = GameController::instance.get()) {
        // CompanionController::start takes the player to follow from this field.
        hub->Player = &gameObject();
    } else {
        reportMissing(kNoHub, "no GameController; the player is not registered with the hub");
    }
}

// The player's attack states tell the attack kind at their trigger point and switch the weapon
// trails while they run; an enemy's states (`isThisPlayer` cleared) leave both alone.
void MyTargetController::listenToAttackStates() {
    ot::Animator* anim = myAnimator.get();
    if (!anim) return;
    // The listeners are held by the animator's states, so they keep a Ref and do nothing once this
    // controller is gone.
    ot::Ref<MyTargetController> self = this;
    for (ot::AttackSoundBehaviour* state : anim->getBehaviours<ot::AttackSoundBehaviour>()) {
        state->addListener([self](const ot::AttackSoundBehaviour& b, ot::AttackSoundBehaviour::Moment moment) {
            MyTargetController* me = self.get();
            if (!me || !b.isThisPlayer) return;
            switch (moment) {
                case ot::AttackSoundBehaviour::Moment::Enter:
                case ot::AttackSoundBehaviour::Moment::Update:
                    me->raiseTrails(true);
                    break;
                case ot::AttackSoundBehaviour::Moment::Exit:
                    me->raiseTrails(false);
                    break;
                case ot::AttackSoundBehaviour::Moment::Trigger:
                    // The attack kind goes to the controller in instance, which is the latest one
                    // awake and need not be the one that added the listener.
                    if (MyTargetController* fight = instance.get()) {
                        fight->lastHardAttack = b.lastHardAttack;
                        fight->currentAction = b.currentAction;
                    } else {
                        me->reportMissing(kNoFightController, "no fight controller; the attack kind stays unset");
                    }
                    break;
            }
        });
    }
}

void MyTargetController::raiseTrails(bool enable) const {
    const GameController* hub = GameController::instance.get();
    if (!hub) {
        reportMissing(kNoTrails, "no GameController; the weapon trails are not switched");
        return;
    }
    const ot::Ref<GameEvent>* channels[] = {enable ? &hub->swordTrailEnableEvent : &hub->swordTrailDisableEvent,
                                            enable ? &hub->handTrailEnableEvent : &hub->handTrailDisableEvent,
                                            enable ? &hub->footTrailEnableEvent : &hub->footTrailDisableEvent};
    for (const ot::Ref<GameEvent>* channel : channels) {
        if (GameEvent* event = channel->get()) event->Raise();
    }
}

// Null means no target. Callers read element 0 of a list that is not null, so they rely on
// allTargetsForDog giving null, not an empty list, when it has nothing.
const std::vector<ot::Ref<ot::GameObject>>* MyTargetController::targets() const {
    const ot::ShooterLockOn* lock = lockOnshooter.get();
    return lock ? lock->allTargetsForDog() : nullptr;
}

bool MyTargetController::hasTarget() const { return targets() != nullptr; }

// Can be null while hasTarget is true: the first entry may be destroyed before the next search
// replaces the list.
ot::GameObject* MyTargetController::currentTarget() const {
    const auto* list = targets();
    ot::GameObject* first = list ? (*list)[0].get() : nullptr;
    // Destroyed this frame counts as gone: its removal at the end of the frame is certain.
    return first && !first->marked() ? first : nullptr;
}

void MyTargetController::update() {
    const float dt = engine().clock().deltaTime();
    float musicTarget = kCalmMusicVolume;
    if (hasTarget()) {
        // fastMoveOrPunch reads this copy, so its answer is as old as the last update that had a
        // target.
        if (ot::Animator* anim = myAnimator.get()) a = anim->getCurrentStateInfo(kFightLayer);
        fv = kFightFieldOfView;
        // A destroyed target keeps the last distance until the next refresh drops it.
        if (const ot::GameObject* target = currentTarget()) {
            d = ot::Vector3::distance(transform().position(), target->transform().position());
        }
        // Ends the lunge tween short of the enemy, whose own position is the tween's goal.
        if (d < kLungeStop) engine().tweens().kill(transform());
        targetFoundEvent.invoke();
        musicTarget = kFightMusicVolume;
    } else {
        // With no target this runs every frame, so auto-fight cannot keep going without one.
        AutoFight(false);
        fv = kCalmFieldOfView;
        targetLostEvent.invoke();
    }
    easeMusic(musicTarget, dt);
    easeCamera(dt);
    if (const ot::ShooterManager* shooter = shooterMngr.get(); shooter && shooter->currentWeapon()) {
        currentAction = kNoAction;
    }
}

void MyTargetController::easeMusic(float target, float dt) {
    GameController* hub = GameController::instance.get();
    ot::AudioSource* music = hub ? hub->bgActionMusic.get() : nullptr;
    if (!music) {
        reportMissing(kNoActionMusic, "no action music");
        return;
    }
    const float v = music->volume();
    // A share of the remaining gap per frame: volume 0.2 toward 1.0 at a share of 0.1 gives 0.28.
    // The clamp makes a frame longer than the ease time land on the target instead of
    // overshooting.
    music->setVolume(v + (target - v) * ot::Mathf::clamp01(dt / kMusicEaseSeconds));
}

void MyTargetController::easeCamera(float dt) {
    ot::VirtualCamera* lens = TPCVcam.get();
    if (!lens) {
        reportMissing(kNoVirtualCamera, "no virtual camera");
        return;
    }
    const float f = lens->fieldOfView();
    lens->setFieldOfView(f + (fv - f) * ot::Mathf::clamp01(kCameraEaseRate * dt));
}

bool MyTargetController::fastMoveOrPunch() const { return a.isTag("FastMove") || a.isTag("Punch"); }

// The guards come in order: a wait drops the press, flight or a dog attack turns even a kick into
// a punch, and without a target the attack plays on the spot. With a target, the distance measured
// in update picks the band: below kCloseBand a punch or kick, up to and including kNearBand a near
// lunge, beyond it a far one. Kick has no say in a lunge.
void MyTargetController::punchAction(bool Kick) {
    if (actionWait) return;
    if (isPlayerFlying || isDogAttacking) {
        PunchesOnly();
        return;
    }
    ot::GameObject* target = currentTarget();
    if (!target) {
        Kick ? KicksOnly() : PunchesOnly();
        return;
    }
    hideJoystickForAWhile();
    if (d < kCloseBand) {
        myLookAtTarget();
        Kick ? KicksOnly() : PunchesOnly();
        ot::TweenManager& tweens = engine().tweens();
        // An earlier lunge is dropped first, or two tweens would pull at the same transform.
        tweens.kill(transform());
        tweens.move(transform(), target->transform().position(), kLungeSeconds);
        return;
    }
    // Guards the two lunges only: one pressed during a fast move or punch is ignored, though the
    // joystick is already hidden and its timer restarted.
    if (fastMoveOrPunch()) return;
    CompanionController* dog = CompanionController::instance.get();
    if (d <= kNearBand) {
        lunge("Near", kNearStates, *target);
        effectToPlayFromNearEvent.invoke();
        if (dog) dog->startFollowQuiclyFromNear();
    } else {
        lunge("Far", kFarStates, *target);
        effectToPlayFromFarEvent.invoke();
        if (dog) dog->startFollowQuiclyFromFar();
    }
}

void MyTargetController::lunge(const char* statePrefix, int stateCount, ot::GameObject& target) {
    myLookAtTarget();
    // The upper bound of range is left out, so a count of 3 plays Near0, Near1 or Near2; the
    // states must be numbered from 0 without gaps.
    playFightState(fmt::format("{}{}", statePrefix, engine().random().range(0, stateCount)));
    engine().tweens().move(transform(), target.transform().position(), kLungeSeconds);
}

void MyTargetController::playFightState(const std::string& name) {
    ot::Animator* anim = animator();
    if (!anim) return;
    anim->play(name, anim->hasState(name, kFightLayer) ? kFightLayer : 0);
}

// Near a target the dash is aimed along the character, who is turned to face the enemy; farther
// off, or with no target, the direction mode stays as it is. The tap comes last because it asks
// for the dash, and mode and facing must be set by then.
void MyTargetController::dashPower() {
    currentAction = kDashAction;
    if (currentTarget() && d <= kNearBand) {
        if (fastMoveOrPunch()) return;
        hideJoystickForAWhile();
        if (ot::GroundDash* ability = dash.get()) {
            ability->setDirectionMode(ot::DashDirection::Character);
        } else {
            reportMissing(kNoDash, "no ground dash");
        }
        myLookAtTarget();
    }
    ot::VirtualInput::of(engine()).tapButton(ot::VirtualInput::kAirGroundDash);
}

// One draw settles the whole run: below kAutoFightKickBelow startAutoFight kicks at every beat,
// otherwise it punches, until stopLoopAndFindTargetOnce or a new start draws again.
void MyTargetController::AutoFight(bool val) {
    cancelInvoke(kStartAutoFight);
    if (!val) return;
    autoFightNumber = engine().random().range(0, kAutoFightNumbers);
    invokeRepeating(kStartAutoFight, 0.0f, kAutoFightPeriod);
}

void MyTargetController::startAutoFight() { punchAction(autoFightNumber < kAutoFightKickBelow); }

bool MyTargetController::autoFighting() const { return isInvoking(kStartAutoFight); }

void MyTargetController::DogAttack() {
    CompanionController* dog = CompanionController::instance.get();
    if (!dog) {
        reportMissing(kNoDog, "no dog");
        return;
    }
    if (const auto* list = targets()) {
        currentAction = kNoAction;
        // Index 0 is the entry currentTarget looks at, so with 4 enemies the draw is from 1 to 3,
        // and with a single one it is 0. The dog itself refuses a dead enemy, or a call while it
        // is not following.
        const int count = static_cast<int>(list->size());
        // Never the player's own target while there is another.
        const int index = count >= 2 ? engine().random().range(1, count) : 0;
        dog->attackAtTarget((*list)[static_cast<std::size_t>(index)]);
        return;
    }
    // With nobody to attack, the dog only acts it out with a bark and stays in its mode.
    if (ot::Animator* anim = dog->anim.get()) anim->play("Attack");
    if (ot::AudioSource* source = dog->myAudSrc.get()) source->playOneShot(dog->dogBark);
}

// Leaves the search loop running and searches for nothing: it blocks punchAction for
// kActionWaitSeconds, reads the skill level again and redraws auto-fight's kick or punch.
void MyTargetController::stopLoopAndFindTargetOnce() {
    waitPunchAction();
    setPunchNumber(0);
    autoFightNumber = engine().random().range(0, kAutoFightNumbers);
}

// The argument is ignored. All four attack sets take the stored SkillLevel, 0 when none is stored,
// so a level of 2 puts 2 in each of the four animator numbers.
void MyTargetController::setPunchNumber(int /*val*/) {
    const int skill = engine().prefs().getInt("SkillLevel", 0);
    if (ot::Animator* anim = animator()) anim->setInteger("PunchNumber", skill);
    setKickNumber(skill);
    setKatanaNumber(skill);
    setSwordNumber(skill);
}

void MyTargetController::setKickNumber(int val) {
    if (ot::Animator* anim = animator()) anim->setInteger("KickNumber", val);
}

void MyTargetController::setKatanaNumber(int val) {
    if (ot::Animator* anim = animator()) anim->setInteger("KatanaNumber", val);
}

void MyTargetController::setSwordNumber(int val) {
    if (ot::Animator* anim = animator()) anim->setInteger("SwordNumber", val);
}

void MyTargetController::PunchesOnly() {
    if (ot::Animator* anim = animator()) anim->setBool("WeakAttack", true);
}

void MyTargetController::KicksOnly() {
    if (ot::Animator* anim = animator()) anim->setBool("StrongAttack", true);
}

void MyTargetController::startLoopFindTarget(float repeatTime) {
    cancelInvoke(kFindTarget);
    invokeRepeating(kFindTarget, kFirstSearchSeconds, repeatTime);
}

void MyTargetController::findTarget() {
    if (ot::ShooterLockOn* lock = lockOnshooter.get()) {
        // An arrow shown before this call would be hidden again by the onTargetAccepted listener.
        lock->findTargets();
        // The search hid every candidate's arrow as it took it; the target's comes back.
        if (const auto* targets = lock->allTargetsForDog()) giveItemOnDead::showArrowOf((*targets)[0].get(), true);
    } else {
        reportMissing(kNoLockOn, "no lock-on; no target is ever found");
    }
}

// A call during the wait starts it over. punchAction checks actionWait; dashPower does not.
void MyTargetController::waitPunchAction() {
    cancelInvoke(kDisableActionWait);
    actionWait = true;
    invoke(kDisableActionWait, kActionWaitSeconds);
}

void MyTargetController::disableActionWait() { actionWait = false; }

// A turn about the vertical axis only.
void MyTargetController::myLookAtTarget() {
    const ot::GameObject* target = currentTarget();
    if (!target) return;
    const ot::Vector3 at = target->transform().position();
    // The target's height is replaced by the player's: an enemy at (4, 3, 6) seen from height 1 is
    // looked at as (4, 1, 6), so the player does not tilt.
    transform().lookAt(ot::Vector3{at.x, transform().position().y, at.z});
}

// Each attack restarts the wait, so through a string of them this timer brings the stick back only
// kJoystickBackSeconds after the last.
void MyTargetController::hideJoystickForAWhile() {
    cancelInvoke(kEnableMoveJoystick);
    setMoveJoystick(false);
    invoke(kEnableMoveJoystick, kJoystickBackSeconds);
}

void MyTargetController::setMoveJoystick(bool shown) {
    UIManager* controls = UIManager::instance.get();
    ot::GameObject* stick = controls ? controls->MoveJoysickObj.get() : nullptr;
    if (!stick) {
        reportMissing(kNoControls, "no move joystick");
        return;
    }
    stick->setActive(shown);
}

void MyTargetController::enableMoveJoystick() { setMoveJoystick(true); }

void MyTargetController::setDashDirection(bool val) {
    ot::GroundDash* ability = dash.get();
    if (!ability) {
        reportMissing(kNoDash, "no ground dash");
        return;
    }
    ability->setDirectionMode(val ? ot::DashDirection::Character : ot::DashDirection::Camera);
}

void MyTargetController::setTPCCamera(float fov) { fv = fov; }

// A setter, despite its name. The flag is stored before the dog is looked up, so punchAction sees
// it even with no dog.
void MyTargetController::isFlying(bool val) {
    isPlayerFlying = val;
    CompanionController* dog = CompanionController::instance.get();
    if (!dog) {
        reportMissing(kNoDog, "no dog");
        return;
    }
    val ? dog->stopDogWhenPlayerFly() : dog->startFollowingPlayerAfterFly();
}

void MyTargetController::showHideDog(bool val) {
    if (CompanionController* dog = CompanionController::instance.get()) {
        dog->showHideDog(val);
    } else {
        reportMissing(kNoDog, "no dog");
    }
}

void MyTargetController::sprintCam(bool val) {
    if (MMAllFeedBacksManager* effects = MMAllFeedBacksManager::instance.get()) {
        effects->cameraLoop = val;
    } else {
        reportMissing(kNoEffects, "no MMAllFeedBacksManager; the sprint camera is not switched");
    }
    // Leaving the sprint also ends an auto-run, but entering it does not begin one. This runs even
    // when the effects manager is missing.
    if (!val) AutoRun(false);
}

// The forward axis is set once, not every frame, and a call with false is what puts it back to 0.
// A stop acts even if no run was on: it zeroes the axis and shows the joystick.
void MyTargetController::AutoRun(bool startRun) {
    ot::VirtualInput& input = ot::VirtualInput::of(engine());
    if (startRun) {
        setMoveJoystick(false);
        input.setAxis(ot::VirtualInput::kVertical, 1.0f);
        input.tapButton(ot::VirtualInput::kLeftStickClick);
    } else {
        input.setAxis(ot::VirtualInput::kVertical, 0.0f);
        setMoveJoystick(true);
    }
}

const char* MyTargetController::categoryName() const {
    switch (choosePlayer) {
        case PlayerCategory::Assassin:
            return "Assassin";
        case PlayerCategory::Katana:
            return "Katana";
        case PlayerCategory::Ninja:
            return "Ninja";
        case PlayerCategory::Sword:
            return "Sword";
    }
    // Reached only by a value outside the four names; having no default lets the compiler point
    // out a category added later.
    return "?";
}

// Each kind of missing piece is a bit of reported_, so the pieces need distinct single bits. With
// reported_ at 3, a report of 4 is logged and makes it 7, and the next 4 is dropped.
void MyTargetController::reportMissing(Missing piece, const char* line) const {
    if ((reported_ & piece) != 0) return;
    reported_ |= piece;
    ot::Log::warning(*this, line);
}

void MyTargetController::describeScreen(std::vector<std::string>& lines) const {
    std::string line = fmt::format("fight ({}): ", categoryName());
    if (const ot::GameObject* target = currentTarget()) {
        line += fmt::format("target {} at {:.1f} m", target->name(), d);
        if (const auto* ai = target->getComponent<ot::EnemyMeleeAI>()) {
            line += fmt::format(", its health {:.0f}", ai->health());
        }
    } else {
        line += "no target";
    }
    line += autoFighting() ? ", auto-fight on" : ", auto-fight off";
    const ot::ShooterManager* shooter = shooterMngr.get();
    if (shooter && shooter->currentWeapon()) line += ", gun in hand";
    lines.push_back(line);
}
