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

    /// The live lists of the three kinds, as their versions tell them.
    struct Versions {
        std::uint64_t clips = 0, animators = 0, skeletons = 0;
        bool operator==(const Versions&) const = default;
    };
    static Versions current();

    // The players of the live lists at `versions_` (rebuilt when one of them changes).
    std::vector<Player> players_;
    Versions versions_;
};

}  // namespace eng
