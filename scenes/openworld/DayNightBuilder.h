#pragma once

namespace ot {
class Engine;
}

// The town's clock and weather: the clock, AM/PM and day labels, the sun light, the sky, the rain
// and the thunder heard while it rains.
void buildDayNight(ot::Engine& engine);
