#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace ot {

namespace {
// The components of `object` whose class hears trigger or collision notifications.
std::vector<Ref<Component>> componentsOf(const GameObject& object) {
    std::vector<Ref<Component>> out;
    for (const auto& c : object.components()) {
        if (c->hasStep(ComponentStep::Physics)) out.emplace_back(c.get());
    }
    return out;
}
}  // namespace

ContactTracker::Key ContactTracker::keyOf(const Collider& a, const Collider& b) {
    return std::minmax(a.creationOrder(), b.creationOrder());
}

bool ContactTracker::touching(const Collider& a, const Collider& b) const { return touches_.count(keyOf(a, b)) > 0; }

void ContactTracker::update(std::vector<Touch> touches) {
    std::map<Key, Touch> next;
    for (Touch& t : touches) {
        if (t.first && t.second) next.emplace(keyOf(*t.first, *t.second), std::move(t));
    }
    std::vector<Notice> notices;
    for (const auto& [key, old] : touches_) {
        const auto now = next.find(key);
        if (now == next.end() || now->second.kind != old.kind) addExits(old, notices);
    }
    for (const auto& [key, touch] : next) {
        const auto before = touches_.find(key);
        const bool kept = before != touches_.end() && before->second.kind == touch.kind;
        addBoth(touch, kept ? Phase::Stay : Phase::Enter, notices);
    }
    touches_ = std::move(next);
    deliver(notices);
}

void ContactTracker::forget(const Collider& collider) {
    std::vector<Notice> notices;
    for (auto it = touches_.begin(); it != touches_.end();) {
        if (it->second.first.get() == &collider || it->second.second.get() == &collider) {
            addExits(it->second, notices);
            it = touches_.erase(it);
        } else {
            ++it;
        }
    }
    deliver(notices);
}

void ContactTracker::addExits(const Touch& touch, std::vector<Notice>& out) {
    Collider* first = touch.first.get();
    Collider* second = touch.second.get();
    if (!first || !second) return;
    if (first->participates()) {
        out.push_back({touch.first, touch.second, touch.firstBody, touch.kind, Phase::Exit, touch.toFirst});
    }
    if (second->participates()) {
        out.push_back({touch.second, touch.first, touch.secondBody, touch.kind, Phase::Exit, touch.toSecond});
    }
}

void ContactTracker::addBoth(const Touch& touch, Phase phase, std::vector<Notice>& out) {
    out.push_back({touch.first, touch.second, touch.firstBody, touch.kind, phase, touch.toFirst});
    out.push_back({touch.second, touch.first, touch.secondBody, touch.kind, phase, touch.toSecond});
}

void ContactTracker::deliver(const std::vector<Notice>& notices) {
    for (const Notice& n : notices) deliver(n);
}

void ContactTracker::deliver(const Notice& notice) {
    Collider* self = notice.self.get();
    if (!self || !notice.other) return;
    std::vector<Ref<Component>> receivers = componentsOf(self->gameObject());
    if (Rigidbody* body = notice.selfBody.get(); body && &body->gameObject() != &self->gameObject()) {
        for (Ref<Component>& c : componentsOf(body->gameObject())) receivers.push_back(std::move(c));
    }
    for (const Ref<Component>& ref : receivers) {
        Collider* other = notice.other.get();
        if (!other) return;
        Component* receiver = ref.get();
        if (receiver && receiver->isActiveAndEnabled()) send(*receiver, *other, notice);
    }
}

void ContactTracker::send(Component& receiver, Collider& other, const Notice& notice) {
    if (notice.kind == Kind::Trigger) {
        switch (notice.phase) {
            case Phase::Enter:
                return receiver.onTriggerEnter(other);
            case Phase::Stay:
                return receiver.onTriggerStay(other);
            case Phase::Exit:
                return receiver.onTriggerExit(other);
        }
        return;
    }
    switch (notice.phase) {
        case Phase::Enter:
            return receiver.onCollisionEnter(notice.collision);
        case Phase::Stay:
            return receiver.onCollisionStay(notice.collision);
        case Phase::Exit:
            return receiver.onCollisionExit(notice.collision);
    }
}

}  // namespace ot
