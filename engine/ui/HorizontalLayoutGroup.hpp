#pragma once
// Lays the active children out in a row.
#include "engine/ui/LayoutGroup.hpp"

namespace eng {

/// Children left to right, in sibling order.
class HorizontalLayoutGroup : public Cloneable<HorizontalLayoutGroup, LayoutGroup> {
public:
    HorizontalLayoutGroup() : Cloneable<HorizontalLayoutGroup, LayoutGroup>(0) {}
};

}  // namespace eng
