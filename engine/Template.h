#pragma once

#include <functional>

namespace ot {

class Engine;
class GameObject;

// A template builds an object tree; Engine::instantiate runs its creation steps.
using Template = std::function<GameObject&(Engine&)>;

}  // namespace ot
