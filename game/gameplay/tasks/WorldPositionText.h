#pragma once

#include <string>

#include "engine/Vector3.h"

// The text a world position is saved under: "(x, y, z)", each coordinate first taken to 7 significant
// digits from its exact value, then to two decimals with halves going away from zero. The digits are
// worked on as text, so no binary rounding creeps in and no locale changes the full stop; a
// coordinate that comes out as zero is "0.00", never "-0.00".
class WorldPositionText {
public:
    static std::string of(const ot::Vector3& position);
    // The same text, appended to `out`.
    static void appendOf(std::string& out, const ot::Vector3& position);
    static std::string coordinate(float value);
};
