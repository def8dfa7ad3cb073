#pragma once

namespace ot {

// Scalar helpers the game's components share.
class Mathf {
public:
    static float clamp(float v, float lo, float hi);
    static int clamp(int v, int lo, int hi);
    static float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }
    static float lerp(float a, float b, float t);  // t clamped to [0, 1]
    static float moveTowards(float current, float target, float maxDelta);
    static bool approximately(float a, float b, float tolerance = 1e-5f);
    // Shortest signed difference between two angles in degrees, in (-180, 180].
    static float deltaAngle(float currentDeg, float targetDeg);
};

}  // namespace ot
