#pragma once
// Lays the active children out in a column.
#include "engine/ui/LayoutGroup.hpp"

namespace eng {

/// Children top to bottom, in sibling order.
class VerticalLayoutGroup : public Cloneable<VerticalLayoutGroup, LayoutGroup> {
public:
    VerticalLayoutGroup() : Cloneable<VerticalLayoutGroup, LayoutGroup>(1) {}
};

}  // namespace eng
