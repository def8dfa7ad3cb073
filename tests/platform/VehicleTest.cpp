/*
 * Puts a player and a car into a bare engine and checks who may get into a vehicle, which axis
 * moves it, and where vehicle and driver end up afterwards. The fixture wires the car's events to
 * a probe, so several tests compare one joined string that shows both what fired and in which
 * order. Buttons and axes act only when the engine is stepped, so the helpers set the input first
 * and run frames after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "platform/character/CharacterController.h"
#include "platform/input/VirtualInput.h"
#include "platform/vehicle/BikeController.h"
#include "platform/vehicle/CarController.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

class VehicleTest : public EngineFixture {
protected:
    // The members, car included, are built before this body runs. The one frame lets them start,
    // and clearing the trace afterwards means a test sees only the events it causes itself.
    VehicleTest() {
        player.setTag("Player");
        player.addComponent<CharacterController>();
        wire(car, "Car");
        frames(1);
        trace.clear();
    }

    // The new name is what the trace prints: vehicleAt calls each object "Vehicle", so without it
    // an entry would not read "object=Car".
    void wire(Vehicle& vehicle, const std::string& name) {
        vehicle.onEntered.wire(listener, "takeObject");
        vehicle.onExited.wire(listener, "takeObject");
        vehicle.onDriverInReach.wire(listener, "takeBool");
        vehicle.gameObject().setName(name);
    }

    template <class T>
    T& vehicleAt(const Vector3& at) {
        // The object is moved before the component is added, so the vehicle comes up already in
        // its place and not at the origin.
        GameObject& object = engine.createObject("Vehicle");
        object.transform().setPosition(at);
        return object.addComponent<T>();
    }

    // A tap is only queued until the next input step. The frame is what lets a vehicle see it, so
    // the result can be checked as soon as this returns.
    void tap(const char* button) {
        axes.tapButton(button);
        frames(1);
    }
    // Holds one axis for s seconds and then sets that axis alone back to zero. Another axis set
    // beforehand stays as it was, which is how a test steers and drives together.
    void drive(const char* axis, float value, double s) {
        axes.setAxis(axis, value);
        seconds(s);
        axes.setAxis(axis, 0.0f);
    }
    void standAt(const Vector3& at) {
        player.transform().setPosition(at);
        frames(1);
    }
    // Getting in switches the controller off and getting out switches it on, so this tells whether
    // the player is on foot.
    bool controllerOn() const { return player.getComponent<CharacterController>()->enabled(); }

    Probe& listener = probeObject("Listener");
    GameObject& player = engine.createObject("Player");
    VirtualInput& axes = VirtualInput::of(engine);
    // vehicleAt may be called from an initialiser because it uses only the engine, which belongs
    // to the base class and so exists already.
    CarController& car = vehicleAt<CarController>({0.0f, 0.0f, 10.0f});
};

TEST_F(VehicleTest, IsTaggedAndOnlyADriverWithinReachGetsIn) {
    EXPECT_EQ(car.gameObject().tag(), "Vehicle");
    struct Case {
        float distance;
        bool enters;
    };
    // The car is at z = 10 and so is the player, so x alone is the distance: 3.1 is out of reach
    // and exactly 3.0 is in. The refused case has to come first, since after the other one the
    // player is already sitting in the car.
    for (const Case c : {Case{3.1f, false}, Case{3.0f, true}}) {
        SCOPED_TRACE(c.distance);
        standAt({c.distance, 0.0f, 10.0f});
        tap(VirtualInput::kEnterVehicle);
        EXPECT_EQ(car.driven(), c.enters);
        EXPECT_EQ(controllerOn(), !c.enters);
    }
    // The try from 3.1 leaves no entry. At 3.0 reach turns true, and getting in then ends reach
    // before the entered event is sent.
    EXPECT_EQ(trace.joined(), "Listener:bool=true Listener:bool=false Listener:object=Car");
}

TEST_F(VehicleTest, ReachIsReportedOnceEachWay) {
    standAt({1.0f, 0.0f, 10.0f});
    // Extra frames without movement must add nothing: the event marks a change of reach, not the
    // state in each frame.
    frames(5);
    standAt({9.0f, 0.0f, 10.0f});
    frames(5);
    EXPECT_EQ(trace.joined(), "Listener:bool=true Listener:bool=false");
}

TEST_F(VehicleTest, CarDrivesByVerticalAndTurnsByHorizontalCarryingItsDriver) {
    standAt({0.0f, 0.0f, 10.0f});
    tap(VirtualInput::kEnterVehicle);
    drive(VirtualInput::kVertical, 1.0f, 1.0);
    // One second at full throttle takes the car from z = 10 to about 22, so 12 units a second. The
    // tolerance leaves room for the frame steps.
    EXPECT_NEAR(car.transform().position().z, 22.0f, 0.3f);
    // seatOffset is in the car's own space, so transformPoint is needed to compare it with the
    // player's world position.
    EXPECT_TRUE(Vector3::approximately(player.transform().position(), car.transform().transformPoint(car.seatOffset)));

    drive(VirtualInput::kVerticalBike, 1.0f, 1.0);  // not the car's throttle
    EXPECT_NEAR(car.transform().position().z, 22.0f, 0.3f);

    // Set directly and not through drive, so that it is still held while the next line holds the
    // throttle for a second.
    axes.setAxis(VirtualInput::kHorizontal, 1.0f);
    drive(VirtualInput::kVertical, 1.0f, 1.0);
    EXPECT_NEAR(car.transform().eulerAngles().y, 90.0f, 2.0f);
}

TEST_F(VehicleTest, BikeRidesByVerticalBikeAndAKinematicBodyHoldsItStill) {
    // About 22 units away from the fixture's car, so the tap below can only concern the bike.
    BikeController& bike = vehicleAt<BikeController>({-20.0f, 0.0f, 0.0f});
    Rigidbody& body = bike.gameObject().addComponent<Rigidbody>();
    standAt({-20.0f, 0.0f, 0.0f});
    tap(VirtualInput::kEnterVehicle);
    ASSERT_TRUE(bike.driven());

    drive(VirtualInput::kVertical, 1.0f, 1.0);
    EXPECT_NEAR(bike.transform().position().z, 0.0f, 1e-4f);
    // The kinematic flag is tried with the bike's own axis, as the car's axis would prove nothing.
    // Once it is cleared the bike moves again: half a second in reverse at 12 units a second gives
    // z = -6.
    body.isKinematic = true;
    drive(VirtualInput::kVerticalBike, 1.0f, 1.0);
    EXPECT_NEAR(bike.transform().position().z, 0.0f, 1e-4f);
    body.isKinematic = false;
    drive(VirtualInput::kVerticalBike, -1.0f, 0.5);
    EXPECT_NEAR(bike.transform().position().z, -6.0f, 0.3f);
}

TEST_F(VehicleTest, ExitPutsTheDriverOutBesideAndGivesControlBack) {
    tap(VirtualInput::kExitVehicle);  // nobody inside: nothing
    standAt({0.0f, 0.0f, 10.0f});
    tap(VirtualInput::kEnterVehicle);
    // Drops the reach and entered events, leaving only what the exit causes. The exit is reported
    // first; the driver then stands at exitOffset, within reach, so a reach report follows.
    trace.clear();
    tap(VirtualInput::kExitVehicle);
    frames(1);
    EXPECT_FALSE(car.driven());
    EXPECT_TRUE(controllerOn());
    EXPECT_TRUE(Vector3::approximately(player.transform().position(), car.transform().transformPoint(car.exitOffset)));
    EXPECT_EQ(trace.joined(), "Listener:object=Car Listener:bool=true");
}

TEST_F(VehicleTest, OnlyTheNearestVehicleIsEnteredAndADriverDrivesOne) {
    CarController& near = vehicleAt<CarController>({0.0f, 0.0f, 12.0f});
    // Both cars are within reach, near at 0.5 and car at 1.5, so only the choice of the nearest
    // can decide.
    standAt({0.0f, 0.0f, 11.5f});
    tap(VirtualInput::kEnterVehicle);
    EXPECT_TRUE(near.driven());
    EXPECT_FALSE(car.driven());
    // A direct call, without button or search, is still refused because the player is already
    // driving near.
    car.enter(&player);
    EXPECT_FALSE(car.driven());
    EXPECT_EQ(Vehicle::drivenBy(engine, player), &near);
}

TEST_F(VehicleTest, ADestroyedVehicleLetsItsDriverOut) {
    standAt({0.0f, 0.0f, 10.0f});
    tap(VirtualInput::kEnterVehicle);
    engine.destroy(&car.gameObject());
    // The frame lets the destruction go through. A player left without a vehicle and with the
    // controller off could no longer move.
    frames(1);
    EXPECT_TRUE(controllerOn());
    EXPECT_EQ(Vehicle::drivenBy(engine, player), nullptr);
}

// A vehicle placed in the air falls over frames onto what lies below while it is free; one driven
// from the start keeps its height while driven and comes to rest there at once when its driver gets
// out, the driver stepping out beside it.
TEST_F(VehicleTest, AVehicleComesToRestOnTheHighestSolidColliderBelow) {
    struct Case {
        const char* name;
        float startY;
        float boxTop;  // below 0: no box
        bool trigger;
        bool settle;
        bool driven;  // entered before its first frame
        float restsAt;
    };
    const Case cases[] = {
        {"left: nothing below, the ground level", 4.0f, -1.0f, false, true, true, 0.0f},
        {"left: onto a solid box", 4.0f, 1.5f, false, true, true, 1.5f},
        {"left: a trigger is no floor", 4.0f, 1.5f, true, true, true, 0.0f},
        {"left: never lifted", 0.0f, -1.0f, false, true, true, 0.0f},
        {"left, settling switched off: stays", 4.0f, 1.5f, false, false, true, 4.0f},
        {"free after placement: falls onto a solid box", 4.0f, 1.5f, false, true, false, 1.5f},
        {"free after placement: falls through a trigger", 4.0f, 1.5f, true, true, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* box = nullptr;
        if (c.boxTop >= 0.0f) {
            box = &engine.createObject("Box");
            // The collider is 1 high and centred on the object, so a top at 1.5 needs a centre at
            // 1.0. Its half width of 3 still lies under the vehicle after the short drive below.
            box->transform().setPosition({20.0f, c.boxTop - 0.5f, 0.0f});
            auto& collider = box->addComponent<BoxCollider>();
            collider.size = {6.0f, 1.0f, 6.0f};
            collider.isTrigger = c.trigger;
        }
        CarController& parked = vehicleAt<CarController>({20.0f, c.startY, 0.0f});
        parked.gameObject().addComponent<Rigidbody>();
        // The vehicle has a solid collider of its own, so the expected heights also show that it
        // does not take itself for the floor.
        parked.gameObject().addComponent<BoxCollider>();
        parked.settleOnExit = c.settle;
        if (c.driven) {
            // Entered before any frame has run, or the vehicle would already have begun to fall
            // and startY would no longer hold.
            parked.enter(&player);
            frames(2);
            EXPECT_FLOAT_EQ(parked.transform().position().y, c.startY);
            // A tenth of a second moves it about 1.2 units along z. Driving must not start a fall
            // either.
            drive(VirtualInput::kVertical, 1.0f, 0.1);
            EXPECT_FLOAT_EQ(parked.transform().position().y, c.startY);
            tap(VirtualInput::kExitVehicle);
            EXPECT_FALSE(parked.driven());
            // Only the frame inside tap has passed, so the vehicle was set down at once and did
            // not fall.
            EXPECT_NEAR(parked.transform().position().y, c.restsAt, 1e-4f);
            EXPECT_TRUE(Vector3::approximately(player.transform().position(),
                                               parked.transform().transformPoint(parked.exitOffset)));
        } else {
            // A fall, not a jump: a frame brings it down a little.
            frames(1);
            EXPECT_LT(parked.transform().position().y, c.startY);
            EXPECT_GT(parked.transform().position().y, c.startY - 0.05f);
            seconds(1.5);
            EXPECT_NEAR(parked.transform().position().y, c.restsAt, 1e-4f);
        }
        // Each case clears away its vehicle and box, and the frame completes that. A box left
        // behind would be a floor for the next case.
        engine.destroy(&parked.gameObject());
        if (box) engine.destroy(box);
        frames(1);
    }
}

}  // namespace
}  // namespace ot::test
