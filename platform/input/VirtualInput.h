#pragma once

#include <set>
#include <string>
#include <unordered_set>

#include "engine/Asset.h"

namespace ot {

class Engine;
class Input;

// The registry of named virtual buttons and axes that on-screen controls drive and controllers read.
//
// Buttons go through the engine's input queue, so what a control does within one call is seen by
// every reader at the next input step: a press and a release in the same call still read as one
// press, down in that frame and up in the frame after. Axes are levels, read back at once.
//
// Names are registered; an unknown name is refused (a press, a release, an axis write) or read as
// released / 0, with one log line per name, so a misspelt control never fails silently. The
// registry is a shared asset: one per engine, found with `of`, alive for the whole run.
//
// Scene wiring may bind buttons straight to it: "pressButton", "releaseButton" and "tapButton",
// each with the button's name as fixed argument.
class VirtualInput : public Asset {
    OT_CLASS(VirtualInput, Asset)

public:
    static void registerMethods(ClassInfo& cls);

    static constexpr const char* kAssetName = "VirtualInput";

    static constexpr const char* kEnterVehicle = "EnterVehicle";
    static constexpr const char* kExitVehicle = "ExitVehicle";
    static constexpr const char* kAirGroundDash = "AirGroundDash";
    static constexpr const char* kLeftStickClick = "LeftStickClick";
    static constexpr const char* kHorizontal = "Horizontal";
    static constexpr const char* kVertical = "Vertical";
    static constexpr const char* kVerticalBike = "VerticalBike";

    // The engine's registry, made with the standard buttons and axes on first use.
    static VirtualInput& of(Engine& engine);

    VirtualInput(std::string name, Input& input);

    void registerButton(const std::string& name);
    void registerAxis(const std::string& name);
    bool hasButton(const std::string& name) const { return buttons_.count(name) > 0; }
    bool hasAxis(const std::string& name) const { return axes_.count(name) > 0; }

    void pressButton(std::string name);
    void releaseButton(std::string name);
    // A press and a release in one call: down at the next input step, up at the one after.
    void tapButton(std::string name);
    bool getButton(const std::string& name) const;
    bool getButtonDown(const std::string& name) const;
    bool getButtonUp(const std::string& name) const;

    // Kept inside [-1, 1]; a value that is not a number is taken as 0 with a log line.
    void setAxis(const std::string& name, float value);
    float getAxis(const std::string& name) const;

private:
    bool knownButton(const std::string& name) const;
    bool knownAxis(const std::string& name) const;
    void reportUnknown(const std::string& kind, const std::string& name) const;

    Input& input_;
    // Looked up several times a frame and never listed: hashed.
    std::unordered_set<std::string> buttons_;
    std::unordered_set<std::string> axes_;
    mutable std::set<std::string> reported_;
};

}  // namespace ot
