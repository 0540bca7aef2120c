#pragma once
// The player-level bar of the level win screen: it fills with the experience just won, in real time
// (the screen has stopped game time), and on a level-up runs to the end, shows the level-up display
// and fills again from empty.
#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/util/TweenAction.hpp"

namespace game {

class GameWinLevelUpController : public eng::Cloneable<GameWinLevelUpController> {
public:
    /// Bar fill per real second.
    float AnimateSpeed = 0.5f;
    /// Shows "Level " and the level's number.
    eng::Ref<eng::Text> LevelName;
    /// The level-up display's text: the new level.
    eng::Ref<eng::Text> LevelUpName;
    /// The level-up display, inactive until a level-up.
    eng::Ref<eng::Animator> LevelUpAnimation;
    /// The bar, filled from the left.
    eng::Ref<eng::Image> TopImage;
    /// The marker riding on the bar's filled edge.
    eng::Ref<eng::RectTransform> Seperate;

    /// Fills the bar to `amount` and puts the marker on its edge.
    void SetAmount(float amount);
    /// Runs the bar from the fill `From` to the fill `To` (0..1), through a level-up when the shown
    /// level numbers differ; returns the real seconds it takes.
    float Animate(float From, float To, int FromLevel, int ToLevel);

private:
    /// A real-time tween of the bar from `from` to `to`; returns its seconds.
    float fill(float from, float to, std::function<void()> then);
    /// Real seconds the bar takes from `from` to `to`.
    float seconds(float from, float to) const;
    void showLevel(int level);

    eng::Ref<TweenAction> tween_;
};

}  // namespace game
