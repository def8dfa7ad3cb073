#pragma once

namespace ot {

// What a tween does at the end of each loop but the last.
enum class LoopType {
    Restart,  // jumps back to the start value
    Yoyo,     // plays back to the start value, then forward again
};

}  // namespace ot
