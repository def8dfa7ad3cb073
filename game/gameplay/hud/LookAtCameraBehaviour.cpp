/*
 * Each late update aims the object at a point below or above the main camera, and does nothing
 * without a camera.
 */
#include "game/gameplay/hud/LookAtCameraBehaviour.h"

#include "engine/Camera.h"
#include "engine/Engine.h"

namespace {
// Below this horizontal distance the direction to the camera is noise.
constexpr float kMinHorizontalDistance = 1e-4f;
}  // namespace

void LookAtCameraBehaviour::lateUpdate() {
    const ot::Camera* camera = ot::Camera::main(engine());
    if (!camera) return;
    const ot::Vector3 self = transform().position();
    const ot::Vector3 cameraAt = camera->transform().position();
    // Using the object's own height keeps the direction horizontal, which is what prevents
    // tilting.
    const ot::Vector3 level{cameraAt.x, self.y, cameraAt.z};
    const ot::Vector3 toward = level - self;
    if (toward.magnitude() < kMinHorizontalDistance) return;
    transform().lookAt(level, ot::Vector3::up());
}
