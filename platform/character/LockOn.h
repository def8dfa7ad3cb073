#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"
#include "engine/WiredEvent.h"

namespace ot {

class GameObject;
class VirtualInput;

// The character's lock-on: a search for the targets it could fight, and a lock on the nearest.
//
// The possible-target search takes every object whose tag is one of `tagsToFind` that is alive
// (health above 0 on its EnemyMeleeAI, else on its CharacterController; an object with neither
// is no target), within `range` of this object (the boundary counts), not this character itself, and in
// sight: a ray from `sightHeight` above this object to `sightHeight` above the candidate meets no
// solid collider on `sightLayerMask` but the candidate's own (triggers never block). The list is
// nearest first; equal distances keep the order the candidates' health components were made in.
//
// Targets are held as their objects: a transform cannot be held across calls, its object can, and
// `target->transform()` reads the position.
//
// The search runs when asked (`findTargets`, the lock's own start), never each frame, and reuses
// its buffers, so a refresh in steady play allocates nothing.
class LockOn : public Component, public Inspectable {
    OT_CLASS(LockOn, Component)

public:
    static void registerMethods(ClassInfo& cls);

    using TargetList = std::vector<Ref<GameObject>>;

    static constexpr float kDefaultRange = 15.0f;
    static constexpr float kDefaultSightHeight = 1.0f;

    // Settings of the search.
    std::vector<std::string> tagsToFind{"Enemy"};
    float range = kDefaultRange;  // below 0 or not a number: nothing is found (logged once)
    float sightHeight = kDefaultSightHeight;
    int sightLayerMask = ~0;
    // A virtual button that switches the lock on and off each time it goes down; none when empty.
    std::string lockOnButton;

    // Raised inside every search for each candidate it accepts, nearest first, with the
    // candidate's object; the search's list is complete when the first one is raised.
    WiredEvent onTargetAccepted;

    // The list the last `findTargets` produced; nothing before the first call.
    std::optional<TargetList> visiblesForDog;
    // `visiblesForDog` when it holds at least one target; otherwise nullptr (no list yet, or empty).
    virtual const TargetList* allTargetsForDog() const;
    // Replaces `visiblesForDog` with a new list from the possible-target search.
    void findTargets();

    // The possible-target search into `out` (cleared first).
    void searchTargets(TargetList& out);
    // Whether `candidate` passes the search's tests.
    bool isTarget(const GameObject& candidate) const;
    // Health above 0 on the object's EnemyMeleeAI, else on its CharacterController.
    static bool isAlive(const GameObject& candidate);

    // The lock: on with the nearest target of a fresh search (stays off when there is none), off
    // again by `releaseLock`, or by itself once the target is gone, dead, out of range or out of
    // sight (checked each frame while locked).
    void lockOn();
    void releaseLock();
    void toggleLock();
    bool lockedOn() const { return !lockedTarget_.empty(); }
    Ref<GameObject> lockedTarget() const { return lockedTarget_; }

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void update() override;
    // Each frame while the lock holds, after the target was checked.
    virtual void whileLocked(GameObject& target);

private:
    // Brings `holders_` up to the world's components.
    void refreshHolders();
    bool inSight(const GameObject& candidate) const;
    bool tagWanted(const std::string& tag) const;

    struct Found {
        float distanceSq;
        GameObject* object;
    };
    std::vector<Found> found_;
    // The objects with health, in creation order: a superset of the living ones, made again only
    // when a component was added or removed since (the engine appends new components, so the
    // count and the newest one's number tell), instead of walking every component each search.
    std::vector<Ref<GameObject>> holders_;
    std::size_t holdersSize_ = 0;
    std::uint64_t holdersStamp_ = 0;
    TargetList lockSearch_;
    Ref<GameObject> lockedTarget_;
    Ref<VirtualInput> input_;
    bool reportedRange_ = false;
};

}  // namespace ot
