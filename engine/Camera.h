#pragma once

#include "engine/Component.h"
#include "engine/Vector3.h"

namespace ot {

// A pinhole camera at its object's position, looking along its forward (+z) axis.
//
// Screen points are in pixels of the camera's screen (1920 x 1080 unless set), origin at the
// bottom-left corner, x to the right, y up; z is the distance in front of the camera along its
// forward axis, in world units. The field of view is vertical, in degrees. A point behind the
// camera has a negative z (its x and y are mirrored, as the projection gives them); a point in
// the camera's own plane is taken as a hair in front of it, so the result stays finite.
class Camera : public Component {
    OT_CLASS(Camera, Component)

public:
    static void registerMethods(ClassInfo& cls);

    static constexpr const char* kMainCameraTag = "MainCamera";
    static constexpr float kMinFieldOfView = 1.0f;
    static constexpr float kMaxFieldOfView = 179.0f;

    float nearPlane = 0.3f;
    float farPlane = 1000.0f;

    // The newest enabled camera on an active object tagged "MainCamera", or null.
    static Camera* main(const Engine& engine);
    // The same in the current engine.
    static Camera* main();

    float fieldOfView() const { return fieldOfView_; }
    // Kept inside [1, 179] degrees; a value outside is logged and clamped.
    void setFieldOfView(float degrees);

    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    float aspect() const { return static_cast<float>(screenWidth_) / static_cast<float>(screenHeight_); }
    // Sizes below 1 pixel are refused with a log line.
    void setScreenSize(int width, int height);

    Vector3 worldToScreenPoint(const Vector3& world) const;
    // The same in units of the screen: (0, 0) bottom-left, (1, 1) top-right.
    Vector3 worldToNormalizedScreenPoint(const Vector3& world) const;
    // The point in front of the camera at depth `screen.z` that lands on pixel (x, y).
    Vector3 screenPointToWorld(const Vector3& screen) const;

private:
    float focalLengthPixels() const;

    float fieldOfView_ = 60.0f;
    int screenWidth_ = 1920;
    int screenHeight_ = 1080;
};

}  // namespace ot
