#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace ot {

class Component;

// The pairs of colliders in touch from one physics step to the next, and the enter, stay and
// exit notifications their changes send to both sides.
//
// A side hears a notification on every enabled component of its collider's object, and of its
// body's object when the body sits on a parent. Notices are worked out before any is sent and
// each delivery checks again that both colliders and the receiving component still take part,
// so a callback may move, deactivate or destroy anything.
class ContactTracker {
public:
    enum class Kind { Trigger, Collision };

    struct Touch {
        Ref<Collider> first;  // the earlier-created collider of the pair
        Ref<Collider> second;
        Kind kind = Kind::Trigger;
        Ref<Rigidbody> firstBody;  // each side's own body, whose object hears too
        Ref<Rigidbody> secondBody;
        Collision toFirst;  // what the first side learns about the second (collisions only)
        Collision toSecond;
    };

    // Takes this step's touching pairs. Sends the exits of pairs that ended first (to the sides
    // still taking part), then enters and stays; pair by pair in creation order, the earlier
    // collider's side first. A pair whose kind changed (a trigger switched) exits and enters.
    void update(std::vector<Touch> touches);
    // `collider` is about to be freed: its partners hear their exits now, while it still exists.
    void forget(const Collider& collider);

    std::size_t size() const { return touches_.size(); }
    bool touching(const Collider& a, const Collider& b) const;

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    enum class Phase { Enter, Stay, Exit };
    struct Notice {
        Ref<Collider> self;
        Ref<Collider> other;
        Ref<Rigidbody> selfBody;
        Kind kind;
        Phase phase;
        Collision collision;
    };

    static Key keyOf(const Collider& a, const Collider& b);
    static void addExits(const Touch& touch, std::vector<Notice>& out);
    static void addBoth(const Touch& touch, Phase phase, std::vector<Notice>& out);
    static void deliver(const std::vector<Notice>& notices);
    static void deliver(const Notice& notice);
    static void send(Component& receiver, Collider& other, const Notice& notice);

    std::map<Key, Touch> touches_;
};

}  // namespace ot
