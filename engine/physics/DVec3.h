/*
 * Does component-wise arithmetic on three doubles, with nearly every operation returning a new
 * vector. Single-precision values come in through an explicit constructor and go back out through
 * toVector3, so a change of precision is visible where it happens. Division does not test for
 * zero, so a caller must first know its divisor is not zero.
 */
#pragma once

#include <cmath>

#include "engine/Vector3.h"

namespace ot {

// Double-precision vector for the shape math: closest points a hair apart still give a clean
// normal, which single precision cannot promise at town-sized coordinates.
struct DVec3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr DVec3() = default;
    constexpr DVec3(double xv, double yv, double zv) : x(xv), y(yv), z(zv) {}
    explicit DVec3(const Vector3& v) : x(v.x), y(v.y), z(v.z) {}

    Vector3 toVector3() const { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}; }

    DVec3 operator+(const DVec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    DVec3 operator-(const DVec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    DVec3 operator-() const { return {-x, -y, -z}; }
    DVec3 operator*(double s) const { return {x * s, y * s, z * s}; }
    DVec3 operator/(double s) const { return {x / s, y / s, z / s}; }
    DVec3& operator+=(const DVec3& o) { return *this = *this + o; }
    // Exact comparison with no tolerance; the distance search relies on it to notice a corner it
    // already holds.
    bool operator==(const DVec3& o) const = default;

    // Any index other than 0 or 1 reads z, so nothing catches one out of range.
    double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    double& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    double lengthSq() const { return x * x + y * y + z * z; }
    double length() const { return std::sqrt(lengthSq()); }

    static double dot(const DVec3& a, const DVec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static DVec3 cross(const DVec3& a, const DVec3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // When one operand is NaN, fmin returns the other, so a single bad number does not spread.
    static DVec3 min(const DVec3& a, const DVec3& b) {
        return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)};
    }
    static DVec3 max(const DVec3& a, const DVec3& b) {
        return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)};
    }
};

inline DVec3 operator*(double s, const DVec3& v) { return v * s; }

}  // namespace ot
