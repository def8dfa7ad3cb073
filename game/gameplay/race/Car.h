#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"

namespace ot {
class GameObject;
class Text;
}  // namespace ot

// A racer's position tracker (every horse in a race carries one): it counts the numbered
// checkpoints passed in order and the laps completed, scores the progress, ranks the horse against
// every racer once a second and shows the place: "Pos: " on the HUD for the player, a floating
// number and suffix above an AI horse. It reports the player's finish to the race controller and
// stops an AI horse that has finished by switching off the AI control on its first child.
//
// The place reported at a finish is the one of the last refresh, so it may be up to a second old.
class Car : public ot::Component, public ot::Inspectable {
    OT_CLASS(Car, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    static inline std::int32_t WAYPOINT_VALUE = 100;
    static inline std::int32_t LAP_VALUE = 10000;
    static constexpr const char* kCheckpointTag = "Checkpoint";
    static constexpr const char* kUsedCheckpointTag = "Untagged";
    static constexpr float kRefreshSeconds = 1.0f;

    bool isPlayer = false;
    ot::Ref<ot::Text> PosText;
    ot::Ref<ot::Text> AlpText;

    // Every race starts from zero: counts cleared and any refresh of an earlier race cancelled.
    void startShowingPosition();
    // Reached as the repeating delayed call "ManualUpdate".
    void ManualUpdate();
    float GetDistance() const;
    // 1 plus the racers strictly ahead; 0 when any score cannot be made (an empty entry, or a
    // racer that has not started).
    int GetCarPosition(const std::vector<ot::Ref<Car>>& allCars) const;
    void Initialize();
    // The refresh stops; the counts stay.
    void stopTracking() { cancelInvoke(); }

    // "st", "nd", "rd" for 1, 2, 3 and "th" for every other place (11, 12, 21 included).
    static const char* suffixFor(int place);

    int MyPos() const { return MyPos_; }
    int currentLap() const { return currentLap_; }
    int currentWaypoint() const { return currentWaypoint_; }
    int cpt_waypoint() const { return cpt_waypoint_; }
    const ot::Ref<ot::GameObject>& lastWaypoint() const { return lastWaypoint_; }
    bool tracking() const { return isInvoking("ManualUpdate"); }

    void onTriggerEnter(ot::Collider& other) override;

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void onEnable() override;

private:
    void resetCounts();
    void crossCheckpoint(ot::GameObject& checkpoint, int n);
    // The race is over for this racer: the refresh stops; the player reports its place and takes
    // the checkpoint out of the race, an AI horse stops being driven.
    void finish(ot::GameObject& checkpoint);
    void stopAIHorse();

    int MyPos_ = 0;
    int currentLap_ = 0;
    int currentWaypoint_ = 0;
    int cpt_waypoint_ = 0;
    ot::Ref<ot::GameObject> lastWaypoint_;
    int nbWaypoint_ = 0;
    int totalCars_ = 0;
    ot::Ref<ot::Text> positonText_;
};
