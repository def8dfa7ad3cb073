#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace ot {

class Component;
class GameObject;

// The pairs of colliders in touch from one physics step to the next, and the enter, stay and
// exit notifications their changes send to both sides.
//
// A side hears a notification on every enabled component of its collider's object, and of its
// body's object when the body sits on a parent. Notices are worked out before any is sent and
// each delivery checks again that both colliders and the receiving component still take part,
// so a callback may move, deactivate or destroy anything.
//
// A pair's record stays in one place of a pool for as long as the pair touches: a step moves
// only the small sorted list that points at the records, and the pool and the buffers keep their
// capacity, so a step whose contacts stay or change as before allocates nothing.
class ContactTracker {
public:
    enum class Kind { Trigger, Collision };

    // One pair in touch at this step, as the step found it.
    struct Found {
        Collider* first = nullptr;  // the earlier-created collider of the pair
        Collider* second = nullptr;
        std::pair<std::uint64_t, std::uint64_t> key;  // the creation orders of first and second
        Kind kind = Kind::Trigger;
        Rigidbody* firstBody = nullptr;  // each side's own body, whose object hears too
        Rigidbody* secondBody = nullptr;
        Vector3 relativeVelocity;  // the second side's velocity as seen from the first (collisions)
        Vector3 contactPoint;      // (collisions)
    };

    // Takes this step's touching pairs, ordered by the creation order of (first, second). Sends
    // the exits of pairs that ended first (to the sides still taking part), then enters and
    // stays; pair by pair in creation order, the earlier collider's side first. A pair whose
    // kind changed (a trigger switched) exits and enters.
    void update(const std::vector<Found>& found);
    // `collider` is about to be freed: its partners hear their exits now, while it still exists.
    void forget(const Collider& collider);

    std::size_t size() const { return touches_.size() - forgotten_; }
    bool touching(const Collider& a, const Collider& b) const;

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    enum class Phase { Enter, Stay, Exit };
    struct Touch {
        Ref<Collider> first;
        Ref<Collider> second;
        Kind kind = Kind::Trigger;
        Ref<Rigidbody> firstBody;
        Ref<Rigidbody> secondBody;
        Collision toFirst;  // what the first side learns about the second (collisions only)
        Collision toSecond;
        Phase phase = Phase::Enter;
        bool forgotten = false;
    };
    // A pair in touch: its key, and where its record is.
    struct Held {
        Key key;
        Kind kind;
        std::uint32_t slot;
    };
    struct Notice {
        std::uint32_t slot;
        bool firstSide;
        Phase phase;
    };

    static Key keyOf(const Collider& a, const Collider& b);
    static void fill(Touch& touch, const Found& found);
    void addExits(std::uint32_t slot, std::vector<Notice>& out) const;
    std::uint32_t takeSlot();
    void freeSlot(std::uint32_t slot);
    void deliverAll(const std::vector<Notice>& notices);
    void deliver(const Notice& notice) const;
    static void send(Component& receiver, Collider& other, const Collision& collision, Kind kind, Phase phase);
    void dropForgotten();

    // Records grow only in update, before its notices go out, so a delivery's record stays put.
    std::vector<Touch> pool_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<Held> touches_;         // by key
    std::vector<Held> previous_;        // the last step's, while the new list is made
    std::vector<std::uint32_t> ended_;  // records of pairs that ended, freed once their exits are out
    std::vector<Notice> notices_;
    std::size_t forgotten_ = 0;  // forgotten while a delivery ran, dropped after it
    int delivering_ = 0;
};

}  // namespace ot
