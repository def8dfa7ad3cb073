/*
 * Computes the camera pose once a frame in lateUpdate: find a target if there is none, ease an
 * unshaken base position toward its place, look at the target, then add the shake and copy the
 * field of view. Two flags steer this: placed_ false makes the next pose snap, and headingSet_
 * false makes it adopt the target's heading.
 */
#include "platform/fx/FollowCamera.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Quaternion.h"
#include "engine/Transform.h"
#include "platform/fx/CameraShake.h"
#include "platform/fx/VirtualCamera.h"

namespace ot {

void FollowCamera::registerMethods(ClassInfo& cls) {
    cls.method("setTarget", &FollowCamera::setTarget);
    cls.method("setHeading", &FollowCamera::setHeading);
    cls.method("orbit", &FollowCamera::orbit);
    cls.method("snapToTarget", &FollowCamera::snapToTarget);
}

Ref<VirtualCamera> FollowCamera::virtualCamera() const {
    if (virtualCamera_) return virtualCamera_;
    // Searches direct children only, not deeper descendants. The result is cached, which is why
    // the member is mutable.
    for (Transform* child : transform().children()) {
        if (auto* lens = child->gameObject().getComponent<VirtualCamera>()) {
            virtualCamera_ = lens;
            break;
        }
    }
    return virtualCamera_;
}

void FollowCamera::setTarget(Ref<GameObject> object) {
    target = object;
    // Clearing both flags makes the next pose snap to the new target and take its heading,
    // dropping any heading set before.
    placed_ = false;
    headingSet_ = false;
}

void FollowCamera::setHeading(float degrees) {
    if (!std::isfinite(degrees)) {
        Log::error(*this, fmt::format("heading that is not a finite number is refused; kept at {:.1f}", heading_));
        return;
    }
    // Wraps into one turn. fmod keeps the sign, so -90 stays -90 and needs the added 360 to become
    // 270, while 450 becomes 90.
    heading_ = std::fmod(degrees, 360.0f);
    if (heading_ < 0.0f) heading_ += 360.0f;
    headingSet_ = true;
}

void FollowCamera::snapToTarget() {
    if (GameObject* followed = target.get()) {
        placed_ = false;
        applyPose(*followed);
    }
}

void FollowCamera::start() {
    if (!shake) shake = getComponent<CameraShake>();
}

Vector3 FollowCamera::placeFor(const GameObject& followed) const {
    return followed.transform().position() + Quaternion::euler(0.0f, heading_, 0.0f) * offset;
}

void FollowCamera::lateUpdate() {
    if (!target && !targetTag.empty()) {
        // Goes through setTarget so that the pose applied just below, in the same frame, already
        // snaps.
        if (GameObject* tagged = engine().findWithTag(targetTag)) setTarget(tagged);
    }
    if (GameObject* followed = target.get()) applyPose(*followed);
}

void FollowCamera::applyPose(const GameObject& followed) {
    if (!headingSet_) {
        heading_ = followed.transform().eulerAngles().y;
        headingSet_ = true;
    }
    const Vector3 place = placeFor(followed);
    if (!placed_ || followSpeed <= 0.0f) {
        base_ = place;
        placed_ = true;
    } else {
        // Exponential easing makes the result independent of frame rate. At speed 10, a 0.1 s
        // frame covers about 63% of the gap, and two 0.05 s frames together cover the same.
        const float t = 1.0f - std::exp(-followSpeed * engine().clock().deltaTime());
        base_ = Vector3::lerp(base_, place, t);
    }
    Transform& pose = transform();
    pose.setPosition(base_);
    pose.lookAt(followed.transform().position() + Vector3::up() * lookHeight);
    if (CameraShake* wobble = shake.get()) {
        const Vector3 local = wobble->offset();
        // Added after lookAt, so the shake moves the camera without turning it. base_ stays
        // unshaken, otherwise the next frame would ease from the shaken position.
        if (local != Vector3::zero()) pose.setPosition(base_ + pose.transformDirection(local));
    }
    if (VirtualCamera* lens = virtualCamera().get()) {
        if (auto* camera = getComponent<Camera>()) camera->setFieldOfView(lens->fieldOfView());
    }
}

void FollowCamera::describeScreen(std::vector<std::string>& lines) const {
    std::string line = "camera";
    if (const GameObject* followed = target.get()) line += " following " + followed->name();
    if (const VirtualCamera* lens = virtualCamera().get()) {
        line += fmt::format(", field of view {:.1f}", lens->fieldOfView());
    }
    if (const CameraShake* wobble = shake.get(); wobble && wobble->isShaking()) line += ", shaking";
    lines.push_back(line);
}

}  // namespace ot
