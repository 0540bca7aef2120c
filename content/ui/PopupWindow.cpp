#include "content/ui/PopupWindow.hpp"

#include "content/look/Look.hpp"
#include "content/ui/UiKit.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/RectTransform.hpp"
#include "game/meta/offers/ShowHideOnlineButtonCamera.hpp"

namespace content::ui {

eng::GameObject& popupWindow(eng::GameObject& root, std::shared_ptr<const eng::AnimatorController> animator,
                             eng::Vec2 size) {
    root.rectTransform()->setAnchors({0, 0}, {1, 1});
    root.rectTransform()->setSizeDelta({0, 0});
    root.add<eng::Image>().setColor(look::dim);
    auto& anim = root.add<eng::Animator>();
    anim.controller = std::move(animator);
    // Popups move while game time stands still behind them.
    anim.updateMode = eng::Animator::UpdateMode::RealTime;
    // A popup covers the start screen's online button, whose stage would draw over it.
    root.add<game::ShowHideOnlineButtonCamera>();
    return panel(root, "Window", look::panel, at({0.5f, 0.5f}, {0, 0}, size)).gameObject();
}

}  // namespace content::ui
