#pragma once
// How a repeating tween starts its next pass.

namespace eng {

/// What a tween does between passes.
enum class LoopType {
    Restart,   ///< jumps back to the start values
    PingPong,  ///< runs back to the start, then forth again (back-and-forth paths)
};

}  // namespace eng
