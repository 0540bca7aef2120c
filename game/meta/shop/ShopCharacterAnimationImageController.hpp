#pragma once
// A character's animated preview: the figure idles, and every few seconds plays its skill once. It runs
// in real time, so it moves while the game's time stands still, and it is not drawn while scrolled
// far from the middle of its list.
#include <string>

#include "engine/anim/Skeleton.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

namespace game {

class ShopCharacterAnimationImageController : public eng::Cloneable<ShopCharacterAnimationImageController> {
public:
    /// How far from the middle of its list (or of the canvas) the preview is still drawn, canvas units.
    static constexpr float visibleReach = 500;

    /// The visible part of the preview.
    eng::Ref<eng::GameObject> MainGrapic;
    /// The skeleton it plays.
    eng::Ref<eng::Skeleton> skeletonView;
    /// The range of the real-time pause between two skill plays, seconds (both ends included).
    eng::Vec2 SkillDelayTime{2, 7};
    /// The idle animation (looping).
    std::string IdleKey = "iddle";
    /// Seconds a skill play lasts; 0 or less: the skill animation's own length.
    float SkillTime = 0;
    /// The skill animation (played once).
    std::string SkillKey = "skill";

    /// Starts idling and the skill loop from a new pause.
    void onEnable() override;
    /// Draws the figure only while it is near the middle of its list.
    void update() override;

private:
    eng::Routine skillLoop();
    /// The preview's x from the middle of the list it scrolls in, or from the canvas's middle.
    float distanceFromMiddle() const;
};

}  // namespace game
