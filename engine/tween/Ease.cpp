/*
 * Turns tween time into progress. Only the ease-in curves are written out: the out forms mirror
 * them as 1 - in(1 - t), and the in-out forms join two half-size copies at t = 0.5.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace ot {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// Each half runs the curve at double speed and half height. With inCubic, t = 0.25 gives 0.5 *
// 0.125 = 0.0625, and t = 0.75 gives 1 - 0.0625 = 0.9375.
float inOut(float t, float (*in)(float)) { return t < 0.5f ? 0.5f * in(2.0f * t) : 1.0f - 0.5f * in(2.0f - 2.0f * t); }
float inQuad(float t) { return t * t; }
float inCubic(float t) { return t * t * t; }
float inSine(float t) { return 1.0f - std::cos(t * kPi * 0.5f); }
}  // namespace

float evaluateEase(Ease ease, float t) {
    // Pins both ends exactly, so rounding in the cosine cannot leave a tween just off its start or
    // end.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return inQuad(t);
        case Ease::OutQuad:
            return 1.0f - inQuad(1.0f - t);
        case Ease::InOutQuad:
            return inOut(t, inQuad);
        case Ease::InCubic:
            return inCubic(t);
        case Ease::OutCubic:
            return 1.0f - inCubic(1.0f - t);
        case Ease::InOutCubic:
            return inOut(t, inCubic);
        case Ease::InSine:
            return inSine(t);
        case Ease::OutSine:
            return 1.0f - inSine(1.0f - t);
        case Ease::InOutSine:
            return inOut(t, inSine);
    }
    return t;
}

const char* easeName(Ease ease) {
    switch (ease) {
        case Ease::Linear:
            return "linear";
        case Ease::InQuad:
            return "inQuad";
        case Ease::OutQuad:
            return "outQuad";
        case Ease::InOutQuad:
            return "inOutQuad";
        case Ease::InCubic:
            return "inCubic";
        case Ease::OutCubic:
            return "outCubic";
        case Ease::InOutCubic:
            return "inOutCubic";
        case Ease::InSine:
            return "inSine";
        case Ease::OutSine:
            return "outSine";
        case Ease::InOutSine:
            return "inOutSine";
    }
    return "?";
}

}  // namespace ot
