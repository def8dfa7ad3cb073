/*
 * Provides a three-float value type with component-wise arithmetic, unit directions and the usual
 * geometric helpers. The operators return new vectors, and the compound forms are built on them,
 * so each formula exists once.
 */
#pragma once

#include <string>

namespace ot {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float xv, float yv, float zv) : x(xv), y(yv), z(zv) {}

    // The named directions fix the axes: x is right, y is up and z is forward. With the formula in
    // cross(), right x up gives (0, 0, 1), which is forward.
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }

    float magnitude() const;
    // Avoids the square root, so it suits comparing lengths; compare it with a squared limit, 25
    // for a length of 5.
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const;

    static float dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 cross(const Vector3& a, const Vector3& b);
    static float distance(const Vector3& a, const Vector3& b);
    static Vector3 lerp(const Vector3& a, const Vector3& b, float t);  // t clamped to [0, 1]
    static Vector3 moveTowards(const Vector3& current, const Vector3& target, float maxDelta);
    static Vector3 scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // The tolerance applies to each axis separately, not to the distance between the points.
    static bool approximately(const Vector3& a, const Vector3& b, float tolerance = 1e-4f);

    Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    // The divisor is not checked: normalized() and moveTowards() rule out tiny lengths before they
    // divide.
    Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
    Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    // Exact comparison of the components; use approximately() for results of arithmetic.
    bool operator==(const Vector3& o) const = default;

    // "(x, y, z)" with two decimals, for the screen and log lines.
    std::string toString() const;
};

inline Vector3 operator*(float s, const Vector3& v) { return v * s; }

}  // namespace ot
