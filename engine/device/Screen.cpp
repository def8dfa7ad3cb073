/*
 * Accepts a sleep time-out of 1 or more, or one of the two negative constants; 0 is refused too.
 */
#include "engine/device/Screen.h"

#include <fmt/format.h>

#include <string>

#include "engine/Log.h"

namespace ot {

void Screen::setSleepTimeout(int value) {
    if (value < 1 && value != kNeverSleep && value != kSystemSetting) {
        Log::warning(fmt::format("Screen sleep time-out {} is not valid; kept {}", value, sleepTimeout_));
        return;
    }
    sleepTimeout_ = value;
}

}  // namespace ot
