#include "engine/device/Screen.h"

#include <string>

#include "engine/Log.h"

namespace ot {

void Screen::setSleepTimeout(int value) {
    if (value < 1 && value != kNeverSleep && value != kSystemSetting) {
        Log::warning("Screen sleep time-out " + std::to_string(value) + " is not valid; kept " +
                     std::to_string(sleepTimeout_));
        return;
    }
    sleepTimeout_ = value;
}

}  // namespace ot
