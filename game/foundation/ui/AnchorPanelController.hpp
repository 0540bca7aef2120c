#pragma once
// The carousel's row of dots: one per page, the centred page's dot highlighted, a pressed dot
// bringing its page to the centre.
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "game/foundation/ui/ContentPositionChangeCallBack.hpp"
#include "game/foundation/ui/ScrollRectButtonController.hpp"

namespace game {

/// On the dot row, which lies below the carousel's scroll view object. Each dot is a child of the
/// row whose first child carries the dot's image; further dots are clones of the first.
class AnchorPanelController : public eng::Cloneable<AnchorPanelController> {
public:
    /// The centred page's dot.
    std::shared_ptr<eng::Sprite> activeSprite;
    /// Every other dot.
    std::shared_ptr<eng::Sprite> inactiveSprite;
    /// The carousel (none: the first found on the row's parent or below it, at start).
    eng::Ref<ScrollRectButtonController> scrollrectButton;

    /// Makes one dot per page when the scroll view can be found already.
    void awake() override;
    /// Finds the carousel and follows its second page's movement.
    void start() override;
    /// Keeps exactly `number` dots: removes the last ones, or adds clones of the first.
    void setNumberOfTile(int number);
    /// Highlights the centred page's dot when the centred page changed.
    void scrollRectContentPositionChange(ContentPositionChangeCallBack* callback);
    /// Highlights dot `ID` alone.
    void setActiveID(int ID);
    /// Shows a dot highlighted or not.
    void setActive(eng::GameObject& dot, bool isActive);
    /// Brings page `ID` to the centre (a dot's press).
    void affectActiveID(int ID);

private:
    /// The dots are right before anything moves: a few checks over the first second.
    eng::Routine firstStartRoutine();
    eng::Ref<eng::Image> image_;
    eng::Ref<eng::ScrollRect> scrollRect_;
    int lastActiveID_ = -1;
};

}  // namespace game
