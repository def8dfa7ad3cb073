#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"
#include "engine/WiredEvent.h"

namespace ot {
class AnimalAIControl;
class AnimalController;
class GameObject;
class Rope;
class Slider;
}  // namespace ot

// A wild horse the player catches by riding beside it: while a riding player stays inside its
// trigger the progress bar fills over `timeToCatchHorse` seconds; leaving loses the progress. A
// full bar catches it once: "id5" is reported, the rope is tied to the player's horse and the wild
// horse follows that horse from then on. Later entries and exits change nothing.
class HorseCatching : public ot::Component, public ot::Inspectable {
    OT_CLASS(HorseCatching, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    static constexpr const char* kPlayerTag = "Player";
    static constexpr const char* kCatchAchievement = "id5";
    static constexpr float kFullBar = 100.0f;
    static constexpr int kCaughtSpeedIndex = 5;

    float timeToCatchHorse = 5.0f;
    ot::Ref<ot::AnimalAIControl> animalAI;
    ot::Ref<ot::AnimalController> animalHorse;
    ot::Ref<ot::Rope> ropeConnection;
    ot::WiredEvent onHorseCatchedEvent;
    ot::Ref<ot::GameObject> HorseCatchingObject;
    ot::Ref<ot::Slider> horseCatchingSlider;

    void resetCatchingHorse();
    bool caught() const { return targetFound; }

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void start() override;
    void update() override;
    void onTriggerEnter(ot::Collider& other) override;
    void onTriggerExit(ot::Collider& other) override;

private:
    bool ridingPlayer(const ot::Collider& other);
    void onHorseCatched();
    void reportOnce(unsigned bit, const char* line);

    bool targetFound = false;
    unsigned reported_ = 0;
};
