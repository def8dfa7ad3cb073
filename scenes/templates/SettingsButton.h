#pragma once

#include "engine/Ref.h"
#include "engine/Value.h"

namespace ot {
class Engine;
class GameObject;
class Image;
}  // namespace ot

// One quality or sound choice of a settings panel: a button below `panel` whose click calls
// `method` of `target` with `argument`, and a shine, off until the choice is marked. Returns its
// picture, which the controller marks.
ot::Ref<ot::Image> settingsButton(ot::Engine& engine, ot::GameObject& panel, const char* name, const char* label,
                                  ot::Object& target, const char* method, ot::Value argument);
