#pragma once
// The body swap: dresses a living fighter in another fighter template's pose, weapon parts, clips
// and timings, keeping a drawn bow drawn.
#include <functional>
#include <string_view>

#include "engine/core/Routine.hpp"

namespace game {

class StickmanArcherCharacter;

class StickmanWeaponUpdateFunction {
public:
    /// Swaps `Archer`'s body for `Source`'s (normally a fighter template).
    static void SetWeapon(StickmanArcherCharacter& Archer, const StickmanArcherCharacter& Source);
    /// The node at `Path` below `Archer` takes the local angle and anchored position of `Source`'s.
    static void SetTransformValue(StickmanArcherCharacter& Archer, const StickmanArcherCharacter& Source,
                                  std::string_view Path);
    /// Replaces the archer's clip of a state by the source's, keeping the state's settings and play.
    static void ChangeClip(StickmanArcherCharacter& Archer, const StickmanArcherCharacter& Source,
                           std::string_view clipName);
    /// Waits for the end of the frame, then runs the action.
    static eng::Routine RoutineOnFrame(std::function<void()> action);
};

}  // namespace game
