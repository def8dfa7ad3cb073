#pragma once

#include "engine/device/QualitySettings.h"
#include "engine/device/Screen.h"
#include "engine/device/SystemInfo.h"

namespace ot {

// The device the engine runs on: its quality levels, its screen and what it reports.
class DeviceSettings {
public:
    QualitySettings& quality() { return quality_; }
    const QualitySettings& quality() const { return quality_; }
    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }
    SystemInfo& systemInfo() { return systemInfo_; }
    const SystemInfo& systemInfo() const { return systemInfo_; }

private:
    QualitySettings quality_;
    Screen screen_;
    SystemInfo systemInfo_;
};

}  // namespace ot
