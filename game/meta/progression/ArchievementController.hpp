#pragma once
// The achievement window: one row per achievement, of which each kind shows its first tier not
// claimed today, in a vertical scroll view that glides to the first claimable row as the window
// opens.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationCurve.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "game/meta/progression/AchievementItemController.hpp"

namespace game {

class ArchievementController : public eng::Cloneable<ArchievementController> {
public:
    /// The window's template.
    static constexpr std::string_view resourceName = "Achievement";
    /// Real seconds of the glide to the first claimable row.
    static constexpr float scrollSeconds = 1;
    /// The longest frame step the glide takes, so that a hitch does not make it jump.
    static constexpr float scrollStepLimit = 0.03f;

    /// The window's animator (bool "show" opens and closes it), found on first use.
    eng::Ref<eng::Animator> anim;
    /// One row per catalogue entry, made when the window is made.
    std::vector<eng::Ref<AchievementItemController>> achievements;
    /// The vertical list.
    eng::Ref<eng::ScrollRect> scrollRect;
    /// The easing of the glide.
    eng::AnimationCurve ScrollCurve;

    ArchievementController();
    /// Makes the rows from the row template, the first row among the window's children.
    void awake() override;
    /// Refreshes the ladder and starts the glide once the opening animation has grown the window.
    void onEnable() override;

    /// Opens the window, reusing the scene's one; made under the top canvas on first demand.
    static ArchievementController* showAchievementPopup();
    /// The window of the scene under a canvas, inactive included; null when there is none.
    static ArchievementController* getAvailableAchievementPopup();
    /// Handler "show": activates the window and opens it.
    void show();
    /// Handler "hide": closes it.
    void hide();
    /// Handler "deactive" (the end of the closing animation): hides it.
    void deactive();

    /// The ladder: for each kind, the first tier not claimed today shows and the other tiers not
    /// claimed today hide; rows claimed today are left to themselves.
    void UpdateView();
    /// Glides the list in real time to the first claimable row; nothing when there is none or the
    /// list is too short to move.
    void ApplyScrollRect();
    /// The vertical normalised position that brings the row into view; none when the content is
    /// no taller than the row.
    std::optional<float> scrollTarget(const AchievementItemController& row) const;

private:
    eng::Animator* animator();
    /// The child "Content" that the opening animation grows to its full size.
    eng::GameObject* content() const;
    eng::Routine scrollRoutine();
};

}  // namespace game
