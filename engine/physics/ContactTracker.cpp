#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace ot {

namespace {

template <class T>
void keep(Ref<T>& ref, T* target) {
    if (ref.get() != target) ref = Ref<T>(target);
}

// Sends to the components the object had when the delivery began whose class hears trigger or
// collision notifications; false once `other` is gone.
template <class Send>
bool sendToObject(const GameObject& object, std::size_t count, const Ref<Collider>& other, Send&& send) {
    for (std::size_t i = 0; i < count && i < object.components().size(); ++i) {
        Component* receiver = object.components()[i].get();
        if (!receiver || !receiver->hasStep(ComponentStep::Physics)) continue;
        Collider* o = other.get();
        if (!o) return false;
        if (receiver->isActiveAndEnabled()) send(*receiver, *o);
    }
    return true;
}

}  // namespace

ContactTracker::Key ContactTracker::keyOf(const Collider& a, const Collider& b) {
    return std::minmax(a.creationOrder(), b.creationOrder());
}

bool ContactTracker::touching(const Collider& a, const Collider& b) const {
    const Key key = keyOf(a, b);
    const auto it =
        std::lower_bound(touches_.begin(), touches_.end(), key, [](const Touch& t, const Key& k) { return t.key < k; });
    return it != touches_.end() && it->key == key && !it->forgotten;
}

void ContactTracker::update(const std::vector<Found>& found) {
    if (delivering_ > 0) {
        Log::error("Physics step asked for from inside a physics notification; skipped");
        return;
    }
    dropForgotten();
    notices_.clear();
    // The same pairs as last step, as is usual: they all stay, in place.
    bool same = found.size() == touches_.size();
    for (std::size_t k = 0; same && k < found.size(); ++k) {
        same = touches_[k].key == keyOf(*found[k].first, *found[k].second) && touches_[k].kind == found[k].kind;
    }
    if (same) {
        for (std::size_t k = 0; k < found.size(); ++k) {
            Touch& t = touches_[k];
            fill(t, found[k]);
            t.phase = Phase::Stay;
            notices_.push_back({&t, true, Phase::Stay});
            notices_.push_back({&t, false, Phase::Stay});
        }
        deliverAll(notices_);
        notices_.clear();
        return;
    }
    previous_.clear();
    std::swap(touches_, previous_);
    touches_.reserve(found.size());

    // Both lists run by key, so one walk along each pairs them up.
    std::size_t j = 0;
    for (const Touch& old : previous_) {
        while (j < found.size() && keyOf(*found[j].first, *found[j].second) < old.key) ++j;
        const bool kept =
            j < found.size() && keyOf(*found[j].first, *found[j].second) == old.key && found[j].kind == old.kind;
        if (!kept) addExits(old, notices_);
    }
    std::size_t i = 0;
    for (const Found& f : found) {
        const Key key = keyOf(*f.first, *f.second);
        while (i < previous_.size() && previous_[i].key < key) ++i;
        if (i < previous_.size() && previous_[i].key == key && previous_[i].kind == f.kind) {
            touches_.push_back(std::move(previous_[i]));
            touches_.back().phase = Phase::Stay;
        } else {
            Touch& t = touches_.emplace_back();
            t.key = key;
            t.first = f.first;
            t.second = f.second;
            t.kind = f.kind;
            t.phase = Phase::Enter;
            if (f.kind == Kind::Collision) {
                t.toFirst.collider = f.second;
                t.toFirst.gameObject = &f.second->gameObject();
                t.toSecond.collider = f.first;
                t.toSecond.gameObject = &f.first->gameObject();
            }
        }
        fill(touches_.back(), f);
    }
    for (const Touch& t : touches_) {
        notices_.push_back({&t, true, t.phase});
        notices_.push_back({&t, false, t.phase});
    }
    deliverAll(notices_);
    notices_.clear();
    previous_.clear();
}

void ContactTracker::fill(Touch& touch, const Found& found) {
    keep(touch.firstBody, found.firstBody);
    keep(touch.secondBody, found.secondBody);
    if (touch.kind != Kind::Collision) return;
    keep(touch.toFirst.rigidbody, found.secondBody);
    keep(touch.toSecond.rigidbody, found.firstBody);
    touch.toFirst.relativeVelocity = found.relativeVelocity;
    touch.toSecond.relativeVelocity = -found.relativeVelocity;
    touch.toFirst.contactPoint = found.contactPoint;
    touch.toSecond.contactPoint = found.contactPoint;
}

void ContactTracker::forget(const Collider& collider) {
    std::vector<Notice> notices;
    for (Touch& t : touches_) {
        if (t.forgotten || (t.first.get() != &collider && t.second.get() != &collider)) continue;
        addExits(t, notices);
        t.forgotten = true;
        ++forgotten_;
    }
    deliverAll(notices);
}

void ContactTracker::dropForgotten() {
    if (forgotten_ == 0) return;
    std::erase_if(touches_, [](const Touch& t) { return t.forgotten; });
    forgotten_ = 0;
}

void ContactTracker::addExits(const Touch& touch, std::vector<Notice>& out) {
    Collider* first = touch.first.get();
    Collider* second = touch.second.get();
    if (!first || !second) return;
    if (first->participates()) out.push_back({&touch, true, Phase::Exit});
    if (second->participates()) out.push_back({&touch, false, Phase::Exit});
}

void ContactTracker::deliverAll(const std::vector<Notice>& notices) {
    // Touches the notices point at stay where they are until the outermost delivery is over.
    struct Delivering {
        ContactTracker& tracker;
        explicit Delivering(ContactTracker& t) : tracker(t) { ++tracker.delivering_; }
        ~Delivering() {
            if (--tracker.delivering_ == 0) tracker.dropForgotten();
        }
    } delivering(*this);
    for (const Notice& n : notices) deliver(n);
}

void ContactTracker::deliver(const Notice& notice) {
    const Touch& touch = *notice.touch;
    const Ref<Collider>& selfRef = notice.firstSide ? touch.first : touch.second;
    const Ref<Collider>& otherRef = notice.firstSide ? touch.second : touch.first;
    const Ref<Rigidbody>& bodyRef = notice.firstSide ? touch.firstBody : touch.secondBody;
    const Collision& collision = notice.firstSide ? touch.toFirst : touch.toSecond;
    Collider* self = selfRef.get();
    if (!self || !otherRef) return;
    const GameObject& own = self->gameObject();
    const GameObject* bodyObject = nullptr;
    if (Rigidbody* body = bodyRef.get(); body && &body->gameObject() != &own) bodyObject = &body->gameObject();
    const std::size_t ownCount = own.components().size();
    const std::size_t bodyCount = bodyObject ? bodyObject->components().size() : 0;
    auto sendOne = [&](Component& receiver, Collider& other) {
        send(receiver, other, collision, touch.kind, notice.phase);
    };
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
