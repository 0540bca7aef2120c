#pragma once
// The layout pass of the frame: canvases over their views, fitters, layout groups, size-change calls.
#include <unordered_map>

#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"

namespace eng {

class GameObject;

class LayoutPass {
public:
    /// Runs over every active object of the loaded scenes.
    void run();

private:
    void fitSizes(GameObject& object);
    void arrange(GameObject& object);
    void noticeChanges(GameObject& object);

    struct Seen {
        Vec2 size;
        std::uint64_t pass;
    };
    std::unordered_map<std::uint64_t, Seen> sizes_;
    std::uint64_t pass_ = 0;
    // What the layout inputs and the live set were when the pass last ran.
    std::uint64_t seenLayout_ = 0;
    std::uint64_t seenLive_ = 0;
};

}  // namespace eng
