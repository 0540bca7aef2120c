#pragma once
// Raises an event in every frame its object ends somewhere new (and in its first frame).
#include <limits>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"

namespace game {

class ContentPositionChangeCallBack : public eng::Cloneable<ContentPositionChangeCallBack> {
public:
    /// The event, carrying the relay whose object moved.
    using PositionChangeEvent = eng::Event<ContentPositionChangeCallBack*>;
    /// Raised in the frame's late phase, once the scroll views and snaps have moved their content.
    PositionChangeEvent onChange;
    /// The world position when the event was last raised (not a number before the first).
    eng::Vec3 lastPosition{std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN(),
                           std::numeric_limits<float>::quiet_NaN()};

    void lateUpdate() override;
};

}  // namespace game
