/*
 * A plain RGBA value that starts as opaque white. Equality compares the four floats exactly, so
 * two colours that print alike through toString can still be unequal.
 */
#pragma once

#include <string>

namespace ot {

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    bool operator==(const Color&) const = default;
    std::string toString() const;
};

}  // namespace ot
