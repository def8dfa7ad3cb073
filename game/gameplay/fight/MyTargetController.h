#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"
#include "engine/WiredEvent.h"
#include "engine/animation/AnimatorStateInfo.h"

namespace ot {
class Animator;
class GameObject;
class GroundDash;
class ShooterLockOn;
class ShooterManager;
class VirtualCamera;
}  // namespace ot

// The player character's fight controller. It keeps the current target (the first one the lock-on
// search found), turns the punch and kick buttons into close attacks, lunges or plain attacks by
// distance, aims the dash at the target, runs the auto-fight, sends the dog, widens the camera and
// raises the action music while a target exists, and holds the attack kind the enemies' hit
// reactions read.
//
// A target exists while the lock-on list holds one; an attack or dash in the moment after that
// target was destroyed (before the next refresh) acts as one without a target. A missing piece
// (lock-on, animator, virtual camera, action music, dash, dog, controls) skips only its own step,
// with one log line naming it.
class MyTargetController : public ot::Component, public ot::Inspectable {
    OT_CLASS(MyTargetController, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    enum class PlayerCategory : std::int32_t { Assassin = 0, Katana = 1, Ninja = 2, Sword = 3 };

    static constexpr int kFightLayer = 8;
    static constexpr float kCloseBand = 1.5f;
    static constexpr float kNearBand = 5.0f;
    // Closer than this, a lunge's move is cut.
    static constexpr float kLungeStop = 0.8f;
    static constexpr float kLungeSeconds = 1.0f;
    static constexpr float kJoystickBackSeconds = 0.3f;
    static constexpr float kActionWaitSeconds = 0.3f;
    static constexpr float kAutoFightPeriod = 0.3f;
    static constexpr float kFirstSearchSeconds = 0.2f;
    static constexpr float kSearchPeriod = 0.1f;
    static constexpr float kFightFieldOfView = 65.0f;
    static constexpr float kCalmFieldOfView = 45.0f;
    static constexpr float kFightMusicVolume = 0.55f;
    static constexpr float kCalmMusicVolume = 0.35f;
    static constexpr float kMusicEaseSeconds = 1.5f;
    static constexpr float kCameraEaseRate = 2.0f;
    static constexpr int kDashAction = 2;
    static constexpr int kNoAction = -1;
    static constexpr int kNearStates = 4;
    static constexpr int kFarStates = 3;
    static constexpr int kAutoFightNumbers = 5;
    // Below this auto-fight kicks.
    static constexpr int kAutoFightKickBelow = 3;

    // The current player's fight controller; reads as empty once it is gone.
    static inline ot::Ref<MyTargetController> instance;

    PlayerCategory choosePlayer = PlayerCategory::Assassin;
    ot::WiredEvent effectToPlayFromFarEvent;
    ot::WiredEvent effectToPlayFromNearEvent;
    ot::WiredEvent targetFoundEvent;
    ot::WiredEvent targetLostEvent;
    std::int32_t currentAction = kNoAction;
    bool lastHardAttack = false;
    ot::Ref<ot::ShooterLockOn> lockOnshooter;
    ot::Ref<ot::VirtualCamera> TPCVcam;
    ot::Ref<ot::GroundDash> dash;
    bool isPlayerFlying = false;
    float fv = kCalmFieldOfView;
    ot::Ref<ot::Animator> myAnimator;
    ot::Ref<ot::ShooterManager> shooterMngr;
    ot::AnimatorStateInfo a;
    bool actionWait = false;
    std::int32_t autoFightNumber = 0;
    float d = 0.0f;
    bool isDogAttacking = false;

    void punchAction(bool Kick);
    void dashPower();
    void AutoFight(bool val);
    void startAutoFight();
    void DogAttack();
    void stopLoopAndFindTargetOnce();
    void setPunchNumber(int val);
    void setKickNumber(int val);
    void setKatanaNumber(int val);
    void setSwordNumber(int val);
    void PunchesOnly();
    void KicksOnly();
    void startLoopFindTarget(float repeatTime);
    void findTarget();
    void waitPunchAction();
    void disableActionWait();
    void myLookAtTarget();
    void enableMoveJoystick();
    void setDashDirection(bool val);
    void setTPCCamera(float fov);
    void isFlying(bool val);
    void showHideDog(bool val);
    void sprintCam(bool val);
    void AutoRun(bool startRun);

    // The lock-on list: empty when there is none (no search yet, or nothing found).
    bool hasTarget() const;
    // Element 0 of the list while it still exists.
    ot::GameObject* currentTarget() const;
    bool autoFighting() const;
    const char* categoryName() const;

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    enum Missing : std::uint32_t {
        kNoLockOn = 1u << 0,
        kNoAnimator = 1u << 1,
        kNoVirtualCamera = 1u << 2,
        kNoActionMusic = 1u << 3,
        kNoDash = 1u << 4,
        kNoDog = 1u << 5,
        kNoControls = 1u << 6,
        kNoHub = 1u << 7,
        kNoEffects = 1u << 8,
        kNoTrails = 1u << 9,
        kNoFightController = 1u << 10,
    };
    void reportMissing(Missing piece, const char* line) const;
    // The lock-on's list while it holds a target, else nullptr.
    const std::vector<ot::Ref<ot::GameObject>>* targets() const;
    ot::Animator* animator();
    void hideJoystickForAWhile();
    void setMoveJoystick(bool shown);
    void lunge(const char* statePrefix, int stateCount, ot::GameObject& target);
    void playFightState(const std::string& name);
    bool fastMoveOrPunch() const;
    void fetchParts();
    void easeMusic(float target, float dt);
    void easeCamera(float dt);
    void listenToAttackStates();
    void raiseTrails(bool enable) const;

    bool fetched_ = false;
    mutable std::uint32_t reported_ = 0;
};
