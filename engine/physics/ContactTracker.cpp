/*
 * Turns the pairs a physics step found into enter, stay and exit notifications. update compares
 * the found list with touches_, both sorted by key, brings the records in pool_ up to date, queues
 * notices and only then delivers them, so receivers run against finished records. Touches and
 * notices name their record by slot number. delivering_ counts nested deliveries: while it is
 * above zero update refuses to run, and records flagged by forget stay until the outermost
 * delivery ends.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace ot {

namespace {

// Assigns only on a change, so a pair whose bodies stay the same needs no new Ref each step.
template <class T>
void keep(Ref<T>& ref, T* target) {
    if (ref.get() != target) ref = Ref<T>(target);
}

// Sends to the components the object had when the delivery began whose class hears trigger or
// collision notifications; false once `other` is gone.
template <class Send>
bool sendToObject(const GameObject& object, std::size_t count, const Ref<Collider>& other, Send&& send) {
    // The fixed count leaves out components added during the sends, and the size check covers a
    // list that has shrunk.
    for (std::size_t i = 0; i < count && i < object.components().size(); ++i) {
        Component* receiver = object.components()[i].get();
        if (!receiver || !receiver->hasStep(ComponentStep::Physics)) continue;
        // Read again for each receiver, because an earlier one may have destroyed the other
        // collider.
        Collider* o = other.get();
        if (!o) return false;
        if (receiver->isActiveAndEnabled()) send(*receiver, *o);
    }
    return true;
}

}  // namespace

ContactTracker::Key ContactTracker::keyOf(const Collider& a, const Collider& b) {
    // The smaller creation order goes first, so both argument orders give one key: 7 and 3 become
    // (3, 7).
    return std::minmax(a.creationOrder(), b.creationOrder());
}

bool ContactTracker::touching(const Collider& a, const Collider& b) const {
    const Key key = keyOf(a, b);
    const auto it =
        std::lower_bound(touches_.begin(), touches_.end(), key, [](const Held& h, const Key& k) { return h.key < k; });
    // A forgotten pair can still be listed while a delivery runs, so the flag decides as well as
    // the key.
    return it != touches_.end() && it->key == key && !pool_[it->slot].forgotten;
}

void ContactTracker::update(const std::vector<Found>& found) {
    // A nested update would clear notices_ while the outer delivery is still walking it.
    if (delivering_ > 0) {
        Log::error("Physics step asked for from inside a physics notification; skipped");
        return;
    }
    dropForgotten();
    // Left over only when a notification threw out of the last update.
    for (const std::uint32_t slot : ended_) freeSlot(slot);
    ended_.clear();
    notices_.clear();
    // The same pairs as last step, as is usual: they all stay.
    bool same = found.size() == touches_.size();
    for (std::size_t k = 0; same && k < found.size(); ++k) {
        same = touches_[k].key == found[k].key && touches_[k].kind == found[k].kind;
    }
    if (same) {
        for (std::size_t k = 0; k < found.size(); ++k) {
            const std::uint32_t slot = touches_[k].slot;
            Touch& t = pool_[slot];
            fill(t, found[k]);
            t.phase = Phase::Stay;
            notices_.push_back({slot, true, Phase::Stay});
            notices_.push_back({slot, false, Phase::Stay});
        }
        deliverAll(notices_);
        notices_.clear();
        return;
    }
    previous_.clear();
    // The swap leaves touches_ empty for the new list and keeps the storage of both vectors in
    // use.
    std::swap(touches_, previous_);

    // Both lists run by key, so one walk along each pairs them up.
    std::size_t j = 0;
    for (const Held& old : previous_) {
        while (j < found.size() && found[j].key < old.key) ++j;
        // A pair whose kind changed counts as ended: it sends an exit of the old kind, then an
        // enter of the new one.
        const bool kept = j < found.size() && found[j].key == old.key && found[j].kind == old.kind;
        if (kept) continue;
        addExits(old.slot, notices_);
        // The exit notices still read this record, so its slot is released only after the delivery
        // and cannot be reused for a new pair in this update.
        ended_.push_back(old.slot);
    }
    std::size_t i = 0;
    for (const Found& f : found) {
        while (i < previous_.size() && previous_[i].key < f.key) ++i;
        if (i < previous_.size() && previous_[i].key == f.key && previous_[i].kind == f.kind) {
            touches_.push_back(previous_[i]);
            pool_[previous_[i].slot].phase = Phase::Stay;
        } else {
            const std::uint32_t slot = takeSlot();
            Touch& t = pool_[slot];
            t.first = f.first;
            t.second = f.second;
            t.kind = f.kind;
            t.phase = Phase::Enter;
            // Each side's Collision describes the opposite collider. A trigger leaves both unset,
            // since its notifications pass only the collider.
            if (f.kind == Kind::Collision) {
                t.toFirst.collider = f.second;
                t.toFirst.gameObject = &f.second->gameObject();
                t.toSecond.collider = f.first;
                t.toSecond.gameObject = &f.first->gameObject();
            }
            touches_.push_back({f.key, f.kind, slot});
        }
        fill(pool_[touches_.back().slot], f);
    }
    for (const Held& h : touches_) {
        const Phase phase = pool_[h.slot].phase;
        notices_.push_back({h.slot, true, phase});
        notices_.push_back({h.slot, false, phase});
    }
    deliverAll(notices_);
    notices_.clear();
    previous_.clear();
    for (const std::uint32_t slot : ended_) freeSlot(slot);
    ended_.clear();
}

// Reuses a freed slot before growing the pool; freeSlot has reset it, so the caller gets a default
// record either way.
std::uint32_t ContactTracker::takeSlot() {
    if (!freeSlots_.empty()) {
        const std::uint32_t slot = freeSlots_.back();
        freeSlots_.pop_back();
        return slot;
    }
    pool_.emplace_back();
    return static_cast<std::uint32_t>(pool_.size() - 1);
}

// A free record holds nothing, so no freed object's handle lingers in it.
void ContactTracker::freeSlot(std::uint32_t slot) {
    pool_[slot] = Touch{};
    freeSlots_.push_back(slot);
}

// Refreshes what can change while a touch lasts. The record's kind must be set before the call,
// because a trigger stops after the bodies.
void ContactTracker::fill(Touch& touch, const Found& found) {
    keep(touch.firstBody, found.firstBody);
    keep(touch.secondBody, found.secondBody);
    if (touch.kind != Kind::Collision) return;
    keep(touch.toFirst.rigidbody, found.secondBody);
    keep(touch.toSecond.rigidbody, found.firstBody);
    touch.toFirst.relativeVelocity = found.relativeVelocity;
    // Each side sees the other's motion, so the sign flips: (2, 0, 0) for the first is (-2, 0, 0)
    // for the second.
    touch.toSecond.relativeVelocity = -found.relativeVelocity;
    touch.toFirst.contactPoint = found.contactPoint;
    touch.toSecond.contactPoint = found.contactPoint;
}

void ContactTracker::forget(const Collider& collider) {
    // A local list, since this can be called from a notification while notices_ is being walked.
    std::vector<Notice> notices;
    for (const Held& h : touches_) {
        Touch& t = pool_[h.slot];
        if (t.forgotten || (t.first.get() != &collider && t.second.get() != &collider)) continue;
        addExits(h.slot, notices);
        // Set before anything is delivered, so receivers already find the pair not touching and a
        // nested forget queues no second exit for it.
        t.forgotten = true;
        ++forgotten_;
    }
    deliverAll(notices);
}

void ContactTracker::dropForgotten() {
    if (forgotten_ == 0) return;
    // Erasing keeps the remaining order, which the binary search in touching and the walks in
    // update rely on.
    std::erase_if(touches_, [&](const Held& h) {
        if (!pool_[h.slot].forgotten) return false;
        freeSlot(h.slot);
        return true;
    });
    forgotten_ = 0;
}

void ContactTracker::addExits(std::uint32_t slot, std::vector<Notice>& out) const {
    const Touch& touch = pool_[slot];
    Collider* first = touch.first.get();
    Collider* second = touch.second.get();
    // With either collider gone there is no exit for the other side; otherwise each side hears it
    // only if it still takes part.
    if (!first || !second) return;
    if (first->participates()) out.push_back({slot, true, Phase::Exit});
    if (second->participates()) out.push_back({slot, false, Phase::Exit});
}

void ContactTracker::deliverAll(const std::vector<Notice>& notices) {
    // Records the notices point at stay as they are until the outermost delivery is over.
    struct Delivering {
        ContactTracker& tracker;
        explicit Delivering(ContactTracker& t) : tracker(t) { ++tracker.delivering_; }
        // Done in a destructor so the count also drops when a notification throws; otherwise
        // update would refuse every later step.
        ~Delivering() {
            if (--tracker.delivering_ == 0) tracker.dropForgotten();
        }
    } delivering(*this);
    for (const Notice& n : notices) deliver(n);
}

void ContactTracker::deliver(const Notice& notice) const {
    // This reference is held while receivers run. Slots are taken only in update, which refuses to
    // run during a delivery, so the pool does not grow meanwhile.
    const Touch& touch = pool_[notice.slot];
    const Ref<Collider>& selfRef = notice.firstSide ? touch.first : touch.second;
    const Ref<Collider>& otherRef = notice.firstSide ? touch.second : touch.first;
    const Ref<Rigidbody>& bodyRef = notice.firstSide ? touch.firstBody : touch.secondBody;
    const Collision& collision = notice.firstSide ? touch.toFirst : touch.toSecond;
    Collider* self = selfRef.get();
    if (!self || !otherRef) return;
    const GameObject& own = self->gameObject();
    const GameObject* bodyObject = nullptr;
    // A body on the collider's own object is left out, as that object's components are told
    // already and would hear the notice twice.
    if (Rigidbody* body = bodyRef.get(); body && &body->gameObject() != &own) bodyObject = &body->gameObject();
    // Both counts are taken before the first send, so components that receivers add to either
    // object do not hear this notice.
    const std::size_t ownCount = own.components().size();
    const std::size_t bodyCount = bodyObject ? bodyObject->components().size() : 0;
    auto sendOne = [&](Component& receiver, Collider& other) {
        send(receiver, other, collision, touch.kind, notice.phase);
    };
    // False means the other collider is gone, so the body's object is not told either.
    if (!sendToObject(own, ownCount, otherRef, sendOne)) return;
    if (bodyObject) sendToObject(*bodyObject, bodyCount, otherRef, sendOne);
}

void ContactTracker::send(Component& receiver, Collider& other, const Collision& collision, Kind kind, Phase phase) {
    if (kind == Kind::Trigger) {
        switch (phase) {
            case Phase::Enter:
                return receiver.onTriggerEnter(other);
            case Phase::Stay:
                return receiver.onTriggerStay(other);
            case Phase::Exit:
                return receiver.onTriggerExit(other);
        }
        return;
    }
    switch (phase) {
        case Phase::Enter:
            return receiver.onCollisionEnter(collision);
        case Phase::Stay:
            return receiver.onCollisionStay(collision);
        case Phase::Exit:
            return receiver.onCollisionExit(collision);
    }
}

}  // namespace ot
