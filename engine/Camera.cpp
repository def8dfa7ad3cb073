/*
 * Projects world points to pixels and back, and picks the main camera. Both directions share
 * focalLengthPixels, one scale for x and y drawn from the vertical field of view and the screen
 * height, so they undo each other for points off the camera's own plane. The setters keep the
 * angle and the screen size in ranges where the tangent and the divisions stay finite.
 */
#include "engine/Camera.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Mathf.h"

namespace ot {

namespace {
// Depth used for points in the camera's own plane, so the projection stays finite.
constexpr float kMinDepth = 1e-6f;
}  // namespace

void Camera::registerMethods(ClassInfo& cls) { cls.method("setFieldOfView", &Camera::setFieldOfView); }

Camera* Camera::main(const Engine& engine) {
    const std::vector<Camera*> cameras = engine.findObjectsOfType<Camera>();
    // Walked from the end, so among several matching cameras the last in the list wins.
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        Camera* camera = *it;
        if (camera->enabled() && camera->gameObject().compareTag(kMainCameraTag)) return camera;
    }
    return nullptr;
}

Camera* Camera::main() {
    const Engine* engine = Engine::current();
    return engine ? main(*engine) : nullptr;
}

void Camera::setFieldOfView(float degrees) {
    // The test is negated because comparisons with NaN are false, which brings NaN in here too: it
    // keeps the old angle, while 200 becomes 179.
    if (!(degrees >= kMinFieldOfView && degrees <= kMaxFieldOfView)) {
        Log::warning(fmt::format("Camera on {}: field of view {:f} kept inside 1 to 179 degrees", name(), degrees));
        degrees = std::isnan(degrees) ? fieldOfView_ : Mathf::clamp(degrees, kMinFieldOfView, kMaxFieldOfView);
    }
    fieldOfView_ = degrees;
}

void Camera::setScreenSize(int width, int height) {
    if (width < 1 || height < 1) {
        Log::warning(fmt::format("Camera on {}: screen size {}x{} refused", name(), width, height));
        return;
    }
    screenWidth_ = width;
    screenHeight_ = height;
}

float Camera::focalLengthPixels() const {
    const float halfAngle = fieldOfView_ * 0.5f * std::numbers::pi_v<float> / 180.0f;
    // With 1080 pixels and 60 degrees this is 540 / tan(30 degrees), about 935 pixels.
    return 0.5f * static_cast<float>(screenHeight_) / std::tan(halfAngle);
}

Vector3 Camera::worldToScreenPoint(const Vector3& world) const {
    const Transform& t = transform();
    const Vector3 local = t.rotation().inverse() * (world - t.position());
    float depth = local.z;
    if (std::fabs(depth) < kMinDepth) depth = kMinDepth;
    const float f = focalLengthPixels();
    // z is the untouched local depth, so its sign still tells front from behind even where `depth`
    // was replaced.
    return {0.5f * static_cast<float>(screenWidth_) + f * local.x / depth,
            0.5f * static_cast<float>(screenHeight_) + f * local.y / depth, local.z};
}

Vector3 Camera::worldToNormalizedScreenPoint(const Vector3& world) const {
    const Vector3 s = worldToScreenPoint(world);
    return {s.x / static_cast<float>(screenWidth_), s.y / static_cast<float>(screenHeight_), s.z};
}

Vector3 Camera::screenPointToWorld(const Vector3& screen) const {
    const float f = focalLengthPixels();
    // Multiplying by the depth undoes the projection's division: pixel x 1053.5 at depth 10 gives
    // 93.5 * 10 / 935, about 1 unit right.
    const Vector3 local{(screen.x - 0.5f * static_cast<float>(screenWidth_)) * screen.z / f,
                        (screen.y - 0.5f * static_cast<float>(screenHeight_)) * screen.z / f, screen.z};
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

}  // namespace ot
