#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Quaternion.h"
#include "engine/Vector3.h"

namespace ot {

class GameObject;

// Position, rotation and scale of one game object, relative to its parent.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    Transform* parent() const { return parent_; }
    // Keeps the world pose by default; a parent inside this object's own subtree is refused.
    void setParent(Transform* newParent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    Transform* child(std::size_t index) const;
    // A descendant by name, or by a path of names separated by '/'.
    Transform* find(std::string_view path) const;
    Transform& root();
    int siblingIndex() const;
    void setSiblingIndex(int index);
    bool isChildOf(const Transform& other) const;

    const Vector3& localPosition() const { return localPosition_; }
    void setLocalPosition(const Vector3& p) { keep(localPosition_, p); }
    const Quaternion& localRotation() const { return localRotation_; }
    void setLocalRotation(const Quaternion& q) { keep(localRotation_, q.normalized()); }
    const Vector3& localScale() const { return localScale_; }
    void setLocalScale(const Vector3& s) { keep(localScale_, s); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(const Vector3& e) { keep(localRotation_, Quaternion::euler(e)); }

    Vector3 position() const;
    void setPosition(const Vector3& world);
    Quaternion rotation() const;
    void setRotation(const Quaternion& world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(const Vector3& e) { setRotation(Quaternion::euler(e)); }
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void setForward(const Vector3& dir) { setRotation(Quaternion::lookRotation(dir)); }

    void lookAt(const Vector3& worldTarget, const Vector3& worldUp = Vector3::up());
    void lookAt(const Transform& target, const Vector3& worldUp = Vector3::up());
    void translate(const Vector3& worldDelta) { setPosition(position() + worldDelta); }
    void rotate(const Vector3& eulerDegrees) {
        localRotation_ = (localRotation_ * Quaternion::euler(eulerDegrees)).normalized();
        touchPose();
    }
    void setPositionAndRotation(const Vector3& p, const Quaternion& q) {
        setPosition(p);
        setRotation(q);
    }

    Vector3 transformPoint(const Vector3& local) const;
    Vector3 inverseTransformPoint(const Vector3& world) const;
    Vector3 transformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 inverseTransformDirection(const Vector3& world) const { return rotation().inverse() * world; }

    // Every change of the local pose or of the parent takes a new stamp, larger than any stamp
    // before it in the process; so the largest stamp along the parent chain changes exactly when
    // the world pose may have, which lets caches of world shapes skip what stood still.
    std::uint64_t poseStamp() const { return poseStamp_; }
    std::uint64_t poseStampInHierarchy() const;
    // The newest stamp handed out: unchanged means no transform anywhere changed since.
    static std::uint64_t latestPoseStamp();
    // Changes whenever any transform anywhere changes its parent.
    static std::uint64_t latestHierarchyStamp();

private:
    friend class GameObject;
    friend class Engine;
    void detachFromParent();
    void touchPose() { poseStamp_ = nextPoseStamp(); }
    // Stores a part of the local pose; the stamp moves only when the value does, so that code
    // setting the pose it already has every frame leaves the cached world shapes alone.
    template <typename T>
    void keep(T& part, const T& value) {
        const bool moved = !(part == value);
        part = value;
        if (moved) touchPose();
    }
    static void touchHierarchy();
    static std::uint64_t nextPoseStamp();

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    std::uint64_t poseStamp_ = nextPoseStamp();
};

}  // namespace ot
