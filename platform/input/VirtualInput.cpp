/*
 * Puts a check of names in front of the engine's input. Controls write and controllers read
 * through the same registry, which passes on only registered names and keeps no button or axis
 * state of its own. The shared instance comes from of(), which registers the standard names when
 * it creates the registry; further names have to be registered before they are used.
 */
#include "platform/input/VirtualInput.h"

#include <algorithm>
#include <cmath>

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"

namespace ot {

void VirtualInput::registerMethods(ClassInfo& cls) {
    cls.method("pressButton", &VirtualInput::pressButton);
    cls.method("releaseButton", &VirtualInput::releaseButton);
    cls.method("tapButton", &VirtualInput::tapButton);
}

VirtualInput& VirtualInput::of(Engine& engine) {
    // Found first, so the standard names are registered just once and names added later stay.
    if (auto* existing = engine.assets().find<VirtualInput>(kAssetName)) return *existing;
    VirtualInput& registry = engine.assets().getOrCreate<VirtualInput>(kAssetName, engine.input());
    for (const char* button : {kEnterVehicle, kExitVehicle, kAirGroundDash, kLeftStickClick}) {
        registry.registerButton(button);
    }
    for (const char* axis : {kHorizontal, kVertical, kVerticalBike}) registry.registerAxis(axis);
    return registry;
}

// The input is held by reference and has to outlive the registry.
VirtualInput::VirtualInput(std::string name, Input& input) : Asset(std::move(name)), input_(input) {}

void VirtualInput::registerButton(const std::string& name) { buttons_.insert(name); }

void VirtualInput::registerAxis(const std::string& name) { axes_.insert(name); }

void VirtualInput::reportUnknown(const std::string& kind, const std::string& name) const {
    // insert() tells whether the key is new, so a repeat returns without a log line. The kind is
    // part of the key: a button and an axis with the same wrong name are each reported.
    if (!reported_.insert(kind + ":" + name).second) return;
    Log::error("VirtualInput: no virtual " + kind + " named \"" + name + "\"");
}

bool VirtualInput::knownButton(const std::string& name) const {
    if (hasButton(name)) return true;
    reportUnknown("button", name);
    return false;
}

bool VirtualInput::knownAxis(const std::string& name) const {
    if (hasAxis(name)) return true;
    reportUnknown("axis", name);
    return false;
}

void VirtualInput::pressButton(std::string name) {
    if (knownButton(name)) input_.pressButton(name);
}

void VirtualInput::releaseButton(std::string name) {
    if (knownButton(name)) input_.releaseButton(name);
}

void VirtualInput::tapButton(std::string name) {
    if (!knownButton(name)) return;
    // Press goes before release, so the tap does not leave the button held.
    input_.pressButton(name);
    input_.releaseButton(name);
}

bool VirtualInput::getButton(const std::string& name) const { return knownButton(name) && input_.getButton(name); }

bool VirtualInput::getButtonDown(const std::string& name) const {
    return knownButton(name) && input_.getButtonDown(name);
}

bool VirtualInput::getButtonUp(const std::string& name) const { return knownButton(name) && input_.getButtonUp(name); }

void VirtualInput::setAxis(const std::string& name, float value) {
    if (!knownAxis(name)) return;
    // Caught here because std::clamp would pass a NaN on to the input.
    if (std::isnan(value)) {
        Log::warning("VirtualInput: axis \"" + name + "\" given a value that is not a number; set to 0");
        value = 0.0f;
    }
    // A value of 1.5 is written as 1.
    input_.setAxis(name, std::clamp(value, -1.0f, 1.0f));
}

float VirtualInput::getAxis(const std::string& name) const { return knownAxis(name) ? input_.getAxis(name) : 0.0f; }

}  // namespace ot
