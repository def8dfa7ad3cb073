#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace ot {
class Engine;
}

// The one toast a controller keeps on screen: a new one replaces the one showing.
class SingleToast {
public:
    // An ignorable toast that closes itself after `seconds`; nothing when no toast can be made.
    static void show(const std::string& msg, const std::string& title, float seconds);
    // Destroys the toast showing, if one is; `found` is left on the toast object found.
    static void remove(ot::Engine& engine, ot::Ref<ot::GameObject>& found);
};
