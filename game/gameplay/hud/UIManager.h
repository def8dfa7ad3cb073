#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace ot {
class GameObject;
class Rigidbody;
}  // namespace ot

// The open world's on-screen controls: the vehicle and dash flags that other gameplay reads, the
// buttons and the move joystick that others switch, and the bike's stop after it has reversed.
// The setters are the targets of the scene's vehicle, dash, bike and hook buttons and events.
class UIManager : public ot::Component, public ot::Inspectable {
    OT_CLASS(UIManager, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    static constexpr float kBikeStopPushSeconds = 0.3f;
    static constexpr float kBikeStopHoldSeconds = 0.2f;

    // The manager created last; reads as empty once it is gone.
    static inline ot::Ref<UIManager> instance;

    ot::Ref<ot::GameObject> HookButton;
    ot::Ref<ot::GameObject> EnterVehicleButton;
    ot::Ref<ot::GameObject> mobileShowButton;
    ot::Ref<ot::GameObject> mobileHideButton;
    ot::Ref<ot::GameObject> MoveJoysickObj;
    ot::Ref<ot::Rigidbody> bikeRigid;
    bool applyBrakes = false;
    bool startReversing = false;
    bool airGroundDash = false;
    bool isOnVehicle = false;

    void setIsONVehicle(bool val) { isOnVehicle = val; }
    void applyBrakesToBike(bool val) { applyBrakes = val; }
    // Leaving the reverse state (normally the button's release) stops the bike first.
    void setStartReversingBool(bool val);
    void setCurrentBikeRigidBody(ot::Rigidbody* rb);
    // The scene's form: the rigid body on that object (none when it has none).
    void setCurrentBikeRigidBody(ot::Ref<ot::GameObject> bike);
    void setAirGroundDash(bool val) { airGroundDash = val; }
    void showHideEnterVehicleButton(bool val);
    // Never shows the hook button while on a vehicle; hiding always works.
    void showHideHookButton(bool val);
    // Full forward on "VerticalBike" for 0.3 s, then the axis back to 0 and the body held still
    // for 0.2 s. A sequence still running is cancelled and started again.
    void stopBikeAfterReverse();

    // ---- relays of the fight buttons to the player's fight controller ----
    static constexpr float kHoldRepeatSeconds = 0.1f;

    void punchButtonHelper();
    void kickButtonHelper();
    // Press (true) attacks at once and every 0.1 s of game time until the release (false).
    void PunchButton(bool value);
    void KickButton(bool value);
    // `val` is the zoom slider's object: the scope camera's field of view becomes its value.
    void sniperZoom(ot::Ref<ot::GameObject> val);

    bool bikeStopRunning() const { return bikeStopRunning_; }

    // ---- relays of the on-screen buttons ----
    // The phone's buttons: passed on to the phone's `instance`.
    void showMobile();
    void hideMobile();
    // The fighting room's doors and its bet panel: passed on to the room's and the bet's `instance`.
    void enterFightingRoom();
    void exitFightingRoom();
    void startFight();
    // The horse-call button: the hub's horse call.
    void callHorse();
    // The race button; a race starts from its giver, so this does nothing.
    void startRace() {}

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void awake() override;
    void onDisable() override;

private:
    ot::Routine bikeStopSequence();
    void holdBike(bool still);
    void finishBikeStop();
    void holdRepeat(const char* relay, bool pressed);
    void fightRelay(bool kick);

    ot::RoutineId bikeStopId_ = 0;
    bool bikeStopRunning_ = false;
    bool reportedNoFight_ = false;
};
