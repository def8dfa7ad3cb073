/*
 * Moves a character along a fixed direction for a set time. dash checks the request, records the
 * starting state and raises the start event; update then advances the dash by elapsed time through
 * moveBy, and finish restores gravity and raises the finish event. The direction, the air or
 * ground choice and the height are taken once at the start, while distance and duration are read
 * again each frame.
 */
#include "platform/ability/GroundDash.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "platform/character/CharacterController.h"
#include "platform/input/VirtualInput.h"

namespace ot {

namespace {

// The direction on the ground plane, or zero when it points straight up or down.
Vector3 flat(const Vector3& v) {
    const Vector3 onGround{v.x, 0.0f, v.z};
    // The limit applies to the squared length, so a horizontal part of 0.0001 or less counts as
    // none.
    return onGround.sqrMagnitude() > 1e-8f ? onGround.normalized() : Vector3::zero();
}

}  // namespace

void GroundDash::registerMethods(ClassInfo& cls) {
    cls.method("dash", &GroundDash::dash);
    cls.method("setCharacterDirection", &GroundDash::setCharacterDirection);
}

Vector3 GroundDash::directionFor(DashDirection mode) {
    const Vector3 facing = flat(transform().forward());
    if (mode == DashDirection::Camera) {
        const GameObject* view = cameraObject.get();
        if (!view) {
            if (const Camera* main = Camera::main(engine())) view = &main->gameObject();
        }
        if (view) {
            const Vector3 look = flat(view->transform().forward());
            // A camera looking straight up or down has no ground direction, so the character's
            // facing is used instead, without a warning.
            if (look != Vector3::zero()) return look;
        } else if (!warnedNoCamera_) {
            warnedNoCamera_ = true;
            Log::warning(*this, "no camera for a camera-relative dash on " + name() + "; it goes the character's way");
        }
    }
    // The result is never zero; a zero direction would leave the dash with no way to turn or move.
    return facing != Vector3::zero() ? facing : Vector3::forward();
}

bool GroundDash::onGround() const {
    // When a CharacterController is present its answer is final and the probe below is not used.
    if (const auto* walker = getComponent<CharacterController>()) return walker->isGrounded();
    const Vector3 at = transform().position();
    if (at.y <= floorHeight + groundProbe) return true;
    // The ray starts 0.05 above the position, and its length is extended by the same amount, so it
    // still ends groundProbe below the character.
    const Vector3 origin = at + Vector3::up() * 0.05f;
    for (const RaycastHit& hit : engine().physics().raycastAll(origin, Vector3::down(), groundProbe + 0.05f)) {
        const Collider* collider = hit.collider.get();
        if (!collider || collider->isTrigger) continue;
        // Colliders under the same root are the character's own and must not count as ground.
        if (&collider->gameObject().transform().root() == &transform().root()) continue;
        return true;
    }
    return false;
}

void GroundDash::dash() {
    if (dashing_) return;
    if (!isActiveAndEnabled()) {
        Log::warning(*this, "dash asked of " + name() + " while it is switched off; refused");
        return;
    }
    if (!std::isfinite(distance) || !std::isfinite(duration) || duration < 0.0f) {
        Log::error(*this, fmt::format("dash of {} needs a finite distance and a duration of 0 or more; {} m over "
                                      "{} s refused",
                                      name(), distance, duration));
        return;
    }
    const bool air = !onGround();
    if (air && !allowAirDash) return;
    direction_ = directionFor(mode_);
    // Set before the start event, so a listener that calls dash again is ignored.
    dashing_ = true;
    air_ = air;
    covered_ = 0.0f;
    elapsedMicros_ = 0;
    height_ = transform().position().y;
    ++dashCount_;
    // The character turns to where it dashes; in the Character mode it already faces that way.
    transform().setForward(direction_);
    if (air_) {
        if (auto* body = getComponent<Rigidbody>()) {
            // The previous setting is remembered so that a body that had gravity off does not get
            // it switched on by finish.
            gravityWas_ = body->useGravity;
            body->useGravity = false;
            body->velocity.y = 0.0f;
        }
    }
    onDashStart.invoke();
}

void GroundDash::update() {
    if (!input_) input_ = VirtualInput::of(engine());
    if (!dashing_ && input_->getButtonDown(kDashButton)) dash();
    // Checked again because dash may have refused the press.
    if (!dashing_) return;
    // Whole microseconds, so a dash of N frames' length ends in its Nth frame, at any rate.
    elapsedMicros_ += engine().clock().deltaMicros();
    const double length = static_cast<double>(Clock::toMicros(duration));
    // A duration of 0 gives fraction 1 at once, so the whole distance is covered in one update and
    // nothing is divided by zero.
    const float fraction =
        length > 0.0 ? static_cast<float>(std::min(static_cast<double>(elapsedMicros_) / length, 1.0)) : 1.0f;
    const float reach = distance * fraction;
    // Only the part not yet covered is moved: with 6 m over 0.25 s and 50 ms frames, reach goes
    // 1.2, 2.4, 3.6 and so on, 1.2 m per frame. The cap at 1 keeps a long last frame from
    // overshooting.
    moveBy(direction_ * (reach - covered_));
    covered_ = reach;
    if (fraction >= 1.0f) finish();
}

void GroundDash::moveBy(const Vector3& delta) {
    Vector3 to = transform().position() + delta;
    // Whatever else pulled the character down this frame, an air dash holds its height.
    if (air_) to.y = height_;
    if (auto* body = getComponent<Rigidbody>()) {
        body->movePosition(to);
    } else {
        transform().setPosition(to);
    }
}

void GroundDash::onDisable() {
    // Without this, a body switched off during an air dash would keep its gravity off.
    if (dashing_) finish();
}

void GroundDash::finish() {
    // The flag is cleared and gravity restored before the event, so a listener may start the next
    // dash from a settled state.
    dashing_ = false;
    if (air_) {
        if (auto* body = getComponent<Rigidbody>()) body->useGravity = gravityWas_;
    }
    onDashFinish.invoke();
}

void GroundDash::describeScreen(std::vector<std::string>& lines) const {
    if (dashing_) lines.push_back(air_ ? "air dash" : "ground dash");
}

}  // namespace ot
