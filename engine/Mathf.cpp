/*
 * Scalar helpers for clamping, blending, stepping towards a target and comparing angles.
 */
#include "engine/Mathf.h"

#include <cmath>

namespace ot {

float Mathf::clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
int Mathf::clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

float Mathf::lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }

float Mathf::moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

bool Mathf::approximately(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }

float Mathf::deltaAngle(float currentDeg, float targetDeg) {
    // fmod leaves a value between -360 and 360, so one correction is enough: from 350 to 10 gives
    // -340, then 20.
    float d = std::fmod(targetDeg - currentDeg, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

}  // namespace ot
