#pragma once

#include "engine/Vector3.h"

namespace ot {

// Rotations. Euler angles are in degrees and apply about z, then x, then y.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float xv, float yv, float zv, float wv) : x(xv), y(yv), z(zv), w(wv) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    static Quaternion euler(const Vector3& degrees);
    static Quaternion euler(float xDeg, float yDeg, float zDeg) { return euler(Vector3{xDeg, yDeg, zDeg}); }
    static Quaternion angleAxis(float degrees, const Vector3& axis);
    // Forward (+z) along `forward`, up as close to `up` as it can be. A zero forward gives identity.
    static Quaternion lookRotation(const Vector3& forward, const Vector3& up = Vector3::up());
    static Quaternion slerp(const Quaternion& a, const Quaternion& b, float t);
    static float angle(const Quaternion& a, const Quaternion& b);  // degrees
    static float dot(const Quaternion& a, const Quaternion& b);

    // Each angle in [0, 360).
    Vector3 eulerAngles() const;
    Quaternion inverse() const;
    Quaternion normalized() const;

    Quaternion operator*(const Quaternion& o) const;
    Vector3 operator*(const Vector3& v) const;
    bool operator==(const Quaternion& o) const = default;
};

}  // namespace ot
