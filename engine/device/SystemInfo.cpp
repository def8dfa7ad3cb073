/*
 * Stores the reported memory size, which stays at zero or above because a negative argument is
 * replaced first.
 */
#include "engine/device/SystemInfo.h"

#include <string>

#include "engine/Log.h"

namespace ot {

void SystemInfo::setSystemMemorySize(int megabytes) {
    if (megabytes < 0) {
        Log::warning("System memory size " + std::to_string(megabytes) + " MB is negative; using 0");
        megabytes = 0;
    }
    systemMemorySize_ = megabytes;
}

}  // namespace ot
