/*
 * Implements the vector operations that need a square root, a clamp or text formatting; the rest
 * are inline in the header.
 */
#include "engine/Vector3.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace ot {

float Vector3::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector3 Vector3::normalized() const {
    const float m = magnitude();
    // Too short to give a reliable direction, and dividing by a zero length would produce NaN, so
    // the result is the zero vector.
    if (m < 1e-5f) return zero();
    return *this / m;
}

Vector3 Vector3::cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Vector3::distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }

Vector3 Vector3::lerp(const Vector3& a, const Vector3& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
}

Vector3 Vector3::moveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
    const Vector3 delta = target - current;
    const float dist = delta.magnitude();
    // Landing exactly on the target prevents overshoot. From (0,0,0) towards (10,0,0), a maxDelta
    // of 3 gives (3,0,0), while 12 gives the target itself.
    if (dist <= maxDelta || dist < 1e-6f) return target;
    return current + delta / dist * maxDelta;
}

bool Vector3::approximately(const Vector3& a, const Vector3& b, float tolerance) {
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance && std::fabs(a.z - b.z) <= tolerance;
}

std::string Vector3::toString() const { return fmt::format("({:.2f}, {:.2f}, {:.2f})", x, y, z); }

}  // namespace ot
