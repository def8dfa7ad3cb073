#pragma once

#include <string>

// The game's front to the analytics service: level progression and design events. Static only.
class CustomAnalytics {
public:
    static constexpr int STARTED_LEVEL = 0;
    static constexpr int COMPLETED_LEVEL = 1;
    static constexpr int FAILED_LEVEL = 2;
    // Set once InitSV has started the analytics service.
    static inline bool isInitiated = false;

    static void LevelProgression(int num, int TypeProg);
    static void eventMessage(std::string eventName);
};
