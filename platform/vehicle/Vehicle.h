#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "engine/WiredEvent.h"

namespace ot {

class GameObject;
class VirtualInput;

// A vehicle the player can take: the character tagged "Player" within `reach` enters it on the
// virtual button "EnterVehicle" and leaves it on "ExitVehicle". While driven, the vehicle moves
// along its forward by its throttle axis and turns by "Horizontal", the driver rides in its seat
// with the driver's own controller switched off, and the driver steps out at `exitOffset`.
//
// With several vehicles in reach only the nearest is entered, and a driver drives one at a time.
// Game code reaches nothing here: the scene wires the events. The vehicle's object is tagged
// "Vehicle" when it is created.
class Vehicle : public Component, public Inspectable {
    OT_CLASS(Vehicle, Component)

public:
    static void registerMethods(ClassInfo& cls);

    static constexpr const char* kVehicleTag = "Vehicle";
    static constexpr const char* kDriverTag = "Player";

    float reach = 3.0f;
    // Metres per second at full throttle, degrees per second at full steer.
    float speed = 12.0f;
    float turnSpeed = 90.0f;
    // Where the driver sits and where the driver steps out, in the vehicle's own space.
    Vector3 seatOffset{0.0f, 1.0f, 0.0f};
    Vector3 exitOffset{-2.0f, 0.0f, 0.0f};
    // A vehicle placed in the air (an order places it in front of and above the player) falls
    // under gravity once it is placed, as long as nobody drives it, onto the highest solid collider
    // below it, or onto `groundLevel` where none lies below. A vehicle left by its driver comes to
    // rest there at once, before the driver steps out. It is never lifted.
    bool dropToGround = true;
    bool settleOnExit = true;
    float groundLevel = 0.0f;

    // Argument: the vehicle's object.
    WiredEvent onEntered;
    WiredEvent onExited;
    // Argument: true when a driver comes within reach of this free vehicle, false when it leaves
    // reach or gets in.
    WiredEvent onDriverInReach;

    bool driven() const { return static_cast<bool>(driver_); }
    const Ref<GameObject>& driver() const { return driver_; }
    bool driverInReach() const { return inReach_; }
    // The vehicle `who` drives, or null.
    static Vehicle* drivenBy(const Engine& engine, const GameObject& who);

    // What the buttons do, callable from the scene as well. Entering needs a driver not driving;
    // leaving a free vehicle does nothing.
    void enter(Ref<GameObject> who);
    void exit();

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDisable() override;

    // The throttle of this kind, in [-1, 1].
    virtual float throttle(const VirtualInput& input) const;
    // False while something holds the vehicle still.
    virtual bool canMove() const { return true; }
    virtual const char* kind() const { return "vehicle"; }

private:
    GameObject* findDriver();
    bool within(const GameObject& who) const;
    bool nearestFreeFor(const GameObject& who) const;
    void setInReach(bool value);
    void drive(const VirtualInput& input);
    void seatDriver();
    void settle();

    Ref<GameObject> driver_;
    Ref<GameObject> candidate_;
    // The engine's registry, found once: it lives for the whole run.
    Ref<VirtualInput> input_;
    bool inReach_ = false;
    bool falling_ = false;
    float fallSpeed_ = 0.0f;
};

}  // namespace ot
