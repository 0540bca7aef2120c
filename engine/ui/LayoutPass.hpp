#pragma once
// The layout pass of the frame: canvases over their views, fitters, layout groups, size-change calls.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.hpp"

namespace eng {

class GameObject;

class LayoutPass {
public:
    /// Runs over every active object of the loaded scenes.
    void run();

private:
    /// Lists the objects holding fitters, groups or size-change handlers in the order the pass visits them.
    void collectHolders();
    /// Whether the lists above may be out of date: a holder came or went, or one moved in the tree.
    bool holdersStale();
    /// Calls the size-change handlers of rects whose size differs from the previous run's.
    void noticeChanges();
    /// Takes one rect's size and calls its handlers if it changed since the previous run.
    void noticeChange(GameObject& object);

    // Objects with a content-size fitter, children before parents; objects with a ratio fitter or a
    // layout group, parents before children. Valid while the live set and the tree keep their shape.
    std::vector<GameObject*> fitOrder_;
    std::vector<GameObject*> arrangeOrder_;
    // Objects with a size-change handler, in pre-order: only their sizes need watching.
    std::vector<GameObject*> noticeOrder_;
    // The notice walk's handles to the objects above, kept for their storage.
    std::vector<Ref<GameObject>> noticeRefs_;
    // Every holder with its place in the walk when the lists were taken: most changes to the tree
    // move no holder, and the lists stand as long as none moved.
    std::vector<std::pair<std::vector<int>, GameObject*>> placed_;
    std::uint64_t holdersLive_ = 0;
    std::uint64_t holdersTree_ = 0;
    // What the layout inputs and the live set were when the pass last ran.
    std::uint64_t seenLayout_ = 0;
    std::uint64_t seenLive_ = 0;
};

}  // namespace eng
