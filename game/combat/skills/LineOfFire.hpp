#pragma once
// The line a skill's attack travels from its source to the rival's centre: it passes over
// decorations and the shooter's own body, sets off bombs, collects pick-ups for the shooter and
// ends at the first fighter or obstacle in its way.
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/physics/Collider2D.hpp"

namespace game {

class StickmanArcherCharacter;

struct LineOfFire {
    /// How the line ended.
    enum class End {
        clear,      ///< nothing stood in the way: it reaches the rival's centre
        character,  ///< at a fighter's body
        obstacle,   ///< at something that stops it
    };

    /// Physics layer the line passes over (shield bubbles, decorations).
    static constexpr int kPassedLayer = 9;

    End end = End::clear;
    /// The fighter the attack lands on: the one met, or the rival when the line was clear.
    eng::Ref<StickmanArcherCharacter> target;
    /// The collider the line ended on (none when clear).
    eng::Ref<eng::Collider2D> collider;
    /// Where the line ends.
    eng::Vec2 point;

    /// Walks the line from `source` to the centre of `rival` for `shooter`'s attack.
    static LineOfFire walk(StickmanArcherCharacter& shooter, eng::Vec2 source,
                           StickmanArcherCharacter& rival);
    /// The centre of a fighter's rect in the world.
    static eng::Vec2 centreOf(const StickmanArcherCharacter& fighter);
};

}  // namespace game
