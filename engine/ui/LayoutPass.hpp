#pragma once
// The layout pass of the frame: canvases over their views, fitters, layout groups, size-change calls.
#include <cstdint>
#include <vector>

namespace eng {

class GameObject;

class LayoutPass {
public:
    /// Runs over every active object of the loaded scenes.
    void run();

private:
    /// Lists the objects holding fitters or groups in the order the pass visits them.
    void collectHolders();
    void noticeChanges(GameObject& object);

    // Objects with a content-size fitter, children before parents; objects with a ratio fitter or a
    // layout group, parents before children. Valid while the live set and the tree keep their shape.
    std::vector<GameObject*> fitOrder_;
    std::vector<GameObject*> arrangeOrder_;
    std::uint64_t holdersLive_ = 0;
    std::uint64_t holdersTree_ = 0;
    // What the layout inputs and the live set were when the pass last ran.
    std::uint64_t seenLayout_ = 0;
    std::uint64_t seenLive_ = 0;
};

}  // namespace eng
