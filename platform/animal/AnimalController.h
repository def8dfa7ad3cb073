#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector3.h"
#include "engine/WiredEvent.h"

namespace ot {

class BoolEvent;
class GameObject;
class VirtualInput;

// One gait table of an animal: metres per second at each speed index, and the index it moves at.
struct SpeedSet {
    std::string name;
    std::vector<float> speeds;
    int StartVerticalIndex = 2;
};

// An animal that can be ridden or led (a horse). While a rider sits on it, the virtual axes drive
// it: "Vertical" forward and back at the speed of the first speed set's start index, "Horizontal"
// turns it. Without a rider an AI control may lead it (`moveToward`). Sprinting multiplies the
// speed by `sprintMultiplier`. It falls under gravity to `groundLevel` (`resetGravity` ends a fall).
//
// Events, scene-wired: `onMovingChanged` (bool: it moved in the last frame, reported on change),
// `onSprintChanged` (bool), and `onRiderInReach` (bool, on change: the active object tagged
// "Player" stands within `mountReach` of the free animal; a reach of 0 offers it to nobody).
// The sprint switch is also heard from the shared `sprintSwitch` event asset.
class AnimalController : public Component, public Inspectable {
    OT_CLASS(AnimalController, Component)

public:
    static void registerMethods(ClassInfo& cls);

    static constexpr const char* kRiderTag = "Player";
    static constexpr int kAISprintMinSeconds = 3;
    static constexpr int kAISprintMaxSeconds = 9;

    std::vector<SpeedSet> speedSets{{"Ground", {0.0f, 2.0f, 4.0f, 6.0f, 8.0f, 10.0f}, 2}};
    float sprintMultiplier = 2.0f;
    float turnSpeed = 90.0f;  // degrees per second at full stick
    float gravity = 15.0f;
    float groundLevel = 0.0f;
    float mountReach = 0.0f;
    // Heard while the animal is enabled: each raise sets the sprint to the value carried.
    Ref<BoolEvent> sprintSwitch;

    WiredEvent onMovingChanged;
    WiredEvent onSprintChanged;
    WiredEvent onRiderInReach;

    // ---- speed ----
    bool sprint() const { return sprint_; }
    void setSprint(bool value);
    // The first speed set's start index, kept inside its table.
    int speedIndex() const;
    // Metres per second now (with the sprint).
    float currentSpeed() const;
    // Switched on for 3 to 9 whole seconds of game time; the delayed call "stopAISprint" ends it.
    void sprintAIForSomeTime();

    // ---- switches ----
    void setEnable(bool value) { setEnabled(value); }
    // The component switches itself off after `seconds` of game time (at once for 0 or less).
    void disableAfter(float seconds);
    // Ends a fall: no vertical speed, and on the ground when below it.
    void resetGravity();
    void setVerticalSpeed(float value) { verticalSpeed_ = value; }

    // ---- riding and leading ----
    bool ridden() const { return static_cast<bool>(rider_); }
    const Ref<GameObject>& rider() const { return rider_; }
    // Taken by the rider component; an empty object frees the animal.
    void setRider(Ref<GameObject> who);
    // Turns toward `point` on the ground plane and walks at the current speed, stopping
    // `stopDistance` short of it. Returns whether it moved.
    bool moveToward(const Vector3& point, float stopDistance);
    bool isMoving() const { return moving_; }
    bool riderInReach() const { return inReach_; }

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void awake() override;
    void update() override;
    void lateUpdate() override;
    void onEnable() override;
    void onDisable() override;

private:
    void stopAISprint();
    Routine disableself(float time);
    void ride(const VirtualInput& input, float dt);
    void fall(float dt);
    void watchReach();
    void setInReach(bool value);

    Ref<BoolEvent> heard_;
    int sprintListener_ = 0;
    Ref<GameObject> rider_;
    Ref<GameObject> candidate_;
    Ref<VirtualInput> input_;
    Vector3 lastPosition_;
    float verticalSpeed_ = 0.0f;
    bool sprint_ = false;
    bool moving_ = false;
    bool inReach_ = false;
    mutable bool reportedIndex_ = false;
};

}  // namespace ot
