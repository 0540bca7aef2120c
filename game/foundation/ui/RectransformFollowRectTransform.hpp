#pragma once
// Sits on another rect every frame, at its size.
#include "engine/core/Component.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class RectransformFollowRectTransform : public eng::Cloneable<RectransformFollowRectTransform> {
public:
    /// The rect followed (none: nothing happens).
    eng::Ref<eng::RectTransform> destination;

    void update() override;
};

}  // namespace game
