#pragma once
// Per-child settings a layout group reads.
#include "engine/core/Component.hpp"
#include "engine/core/LayoutMarks.hpp"

namespace eng {

/// On a child of a layout group: `ignoreLayout` leaves the child where its own anchors put it (a
/// panel's face or shadow stretched behind the laid-out column) and out of the group's size.
class LayoutElement : public Cloneable<LayoutElement> {
public:
    bool ignoreLayout() const { return ignoreLayout_; }
    void setIgnoreLayout(bool on) { changeLayoutInput(ignoreLayout_, on); }

private:
    bool ignoreLayout_ = false;
};

}  // namespace eng
