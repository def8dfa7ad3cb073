#pragma once

namespace ot {

// What the device reports about itself; a setting here, so tests and runs can pick a device.
class SystemInfo {
public:
    static constexpr int kDefaultMemoryMegabytes = 4096;

    // The device's memory in megabytes.
    int systemMemorySize() const { return systemMemorySize_; }
    // A negative size is logged and taken as 0.
    void setSystemMemorySize(int megabytes);

private:
    int systemMemorySize_ = kDefaultMemoryMegabytes;
};

}  // namespace ot
