#pragma once

namespace ot {

// Running tweens; advanced once per frame after delayed calls and routines.
class TweenManager {
public:
    void step() {}
};

}  // namespace ot
