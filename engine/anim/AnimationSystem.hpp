#pragma once
// The animation phase: advances clip players, animators and skeletons and fires their events.
#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/System.hpp"

namespace eng {

/// Runs every active and enabled Animation, Animator and Skeleton in creation order.
class AnimationSystem : public System {
public:
    void onAnimation() override;

private:
    enum class Kind { Clips, Animator, Skeleton };
    struct Player {
        Ref<Component> component;
        Kind kind;
    };
    void collectPlayers();

    // The players of the live set as it was at `version_` (rebuilt when that set changes).
    std::vector<Player> players_;
    std::uint64_t version_ = 0;
};

}  // namespace eng
