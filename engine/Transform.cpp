/*
 * Stores the tree of parent and child links and works out world poses from it. Only the local
 * position, rotation and scale are kept; a world read climbs the parent chain, and a world write
 * is converted into the parent's space first. Two counters shared by all transforms number the
 * changes, one for poses and one for parent links, so readers can compare stamps instead of poses.
 * While parent_ is set, this transform stands once in that parent's child list, and the sibling
 * methods rely on it.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <atomic>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace ot {

namespace {
std::atomic<std::uint64_t> lastPoseStamp{0};
std::atomic<std::uint64_t> lastHierarchyStamp{0};
}  // namespace

std::uint64_t Transform::latestHierarchyStamp() { return lastHierarchyStamp.load(std::memory_order_relaxed); }

void Transform::touchHierarchy() { lastHierarchyStamp.fetch_add(1, std::memory_order_relaxed); }

// fetch_add returns the old value, so adding 1 gives the caller a number of its own; the first
// stamp is 1.
std::uint64_t Transform::nextPoseStamp() { return lastPoseStamp.fetch_add(1, std::memory_order_relaxed) + 1; }

std::uint64_t Transform::latestPoseStamp() { return lastPoseStamp.load(std::memory_order_relaxed); }

// A change to an ancestor moves this object too: with own stamp 4, parent 9 and grandparent 7 the
// result is 9.
std::uint64_t Transform::poseStampInHierarchy() const {
    std::uint64_t stamp = poseStamp_;
    for (const Transform* t = parent_; t; t = t->parent_) stamp = std::max(stamp, t->poseStamp_);
    return stamp;
}

Transform* Transform::child(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }

Transform* Transform::find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->gameObject().name() != head) continue;
        if (slash == std::string_view::npos) return c;
        // Siblings may share a name, so a branch that lacks the rest of the path does not end the
        // search.
        if (Transform* found = c->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

// The index counts places after removal: moving A to 2 in A, B, C leaves B, C and then gives B, C,
// A. Values out of range go to the nearest end.
void Transform::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& list = parent_->children_;
    list.erase(std::find(list.begin(), list.end(), this));
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

// The walk starts at this transform, so it counts as its own child; setParent thereby refuses an
// object as its own parent too.
bool Transform::isChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &other) return true;
    }
    return false;
}

void Transform::detachFromParent() {
    if (!parent_) return;
    auto& list = parent_->children_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    parent_ = nullptr;
    touchPose();
    touchHierarchy();
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->isChildOf(*this)) {
        Log::error("Cannot parent " + owner_.name() + " under its own child " + newParent->gameObject().name());
        return;
    }
    // Read before detaching, which drops the parent these values are worked out from.
    const bool wasActive = owner_.activeInHierarchy();
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    detachFromParent();
    parent_ = newParent;
    touchHierarchy();
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        setPosition(worldPos);
        setRotation(worldRot);
        // World scale 2 under a parent of scale 4 becomes local 0.5. Where the parent's scale is 0
        // no factor can restore it, so the world value is stored unchanged.
        const Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        auto safeDiv = [](float a, float b) { return b == 0.0f ? a : a / b; };
        localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
    }
    // The scale above bypassed keep(), and a transform that had no parent got no stamp from
    // detachFromParent().
    touchPose();
    owner_.onHierarchyActiveMaybeChanged(wasActive);
}

Vector3 Transform::position() const {
    if (!parent_) return localPosition_;
    return parent_->transformPoint(localPosition_);
}

void Transform::setPosition(const Vector3& world) {
    keep(localPosition_, parent_ ? parent_->inverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
    if (!parent_) return localRotation_;
    return (parent_->rotation() * localRotation_).normalized();
}

void Transform::setRotation(const Quaternion& world) {
    keep(localRotation_, parent_ ? (parent_->rotation().inverse() * world).normalized() : world.normalized());
}

Vector3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    return Vector3::scale(parent_->lossyScale(), localScale_);
}

void Transform::lookAt(const Vector3& worldTarget, const Vector3& worldUp) {
    const Vector3 dir = worldTarget - position();
    // The limit is on the squared length: a target nearer than 0.00001 gives no usable direction,
    // so the rotation stays.
    if (dir.sqrMagnitude() < 1e-10f) return;
    setRotation(Quaternion::lookRotation(dir, worldUp));
}

void Transform::lookAt(const Transform& target, const Vector3& worldUp) { lookAt(target.position(), worldUp); }

Vector3 Transform::transformPoint(const Vector3& local) const {
    return rotation() * Vector3::scale(lossyScale(), local) + position();
}

// Undoes transformPoint in reverse order: with position 10, scale 2 and no rotation, local 3 maps
// to 16, and (16 - 10) / 2 gives 3 again. An axis of scale 0 has lost its original value and
// yields 0.
Vector3 Transform::inverseTransformPoint(const Vector3& world) const {
    const Vector3 s = lossyScale();
    const Vector3 unrotated = rotation().inverse() * (world - position());
    auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {safeDiv(unrotated.x, s.x), safeDiv(unrotated.y, s.y), safeDiv(unrotated.z, s.z)};
}

}  // namespace ot
