#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"
#include "engine/Template.h"

namespace ot {
class GameObject;
class Transform;
}  // namespace ot

// The outcome of a killable character's death, run once: achievement reports, the fight
// controller's next target, the slow motion, the wanted level, a possible drop and, 7 seconds
// later, the body shrinking away. A traffic character drops at once and stays.
//
// It also carries the arrow shown over the character while it is the player's fight target.
// Missing parts (marker, collider, agent, ragdoll, the hub, the fight controller, the controls)
// skip their own step with one log line; without a ragdoll the drop comes at the character and
// its root shrinks.
class TaskData;

class giveItemOnDead : public ot::Component, public ot::Inspectable {
    OT_CLASS(giveItemOnDead, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    static constexpr float kDropAbove = 0.4f;
    static constexpr float kDropSeconds = 0.5f;
    static constexpr float kRemoveSeconds = 7.0f;
    static constexpr float kShrinkSeconds = 0.3f;
    static constexpr int kDropRoll = 10;  // an even draw of these drops

    std::vector<ot::Template> itemsList;
    ot::Ref<ot::GameObject> ArrowIndicator;
    bool isTraffic = false;
    bool createPolice = true;
    bool isOpenWorldLevel2 = false;
    bool countEnemies = false;
    bool called = false;

    void giveItemNow();
    // Reached as the delayed calls "createItem" and "deleteThisCharacter".
    void createItem();
    void deleteThisCharacter();
    void destroyObject();

    // The arrow of `character`'s outcome component, when it has one with an arrow set.
    static void showArrowOf(const ot::GameObject* character, bool shown);

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void start() override;

private:
    void disableBody();
    // The running task's level, or null (no task running, or its level is gone).
    TaskData* runningTask();
    ot::Transform* ragdollTransform();
    void dropAt(const ot::Vector3& position);

    bool reportedNoRagdoll_ = false;
    // A missing service is said once for all the characters.
    static inline bool reportedNoHub_ = false;
    static inline bool reportedNoFight_ = false;
    static inline bool reportedNoControls_ = false;
};
