#pragma once
// The item panel's show/hide toggle: slides the panel in or out and remembers the choice across
// matches (the stored "panel", 1 shown and 0 hidden).
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class ItemPanelController;

class ItemPanelButton : public eng::Cloneable<ItemPanelButton> {
public:
    /// World x where the panel is placed when the match starts with it shown, and hidden. The panel's
    /// own slide animation then holds it where it belongs on the screen.
    static constexpr float kShownX = -346.2f;
    static constexpr float kHiddenX = 126.4f;

    /// The panel it drives.
    eng::Ref<ItemPanelController> panel;
    /// The panel's animator (bool "show"), found when the button starts.
    eng::Ref<eng::Animator> anim;
    /// The preference key of the choice.
    std::string panelKey = "panel";

    ItemPanelButton();
    void start() override;
    /// Handler "switchPanel": hides a shown panel, shows a hidden one.
    void switchPanel();
    /// Slides the panel in (its slots become active first) and stores 1.
    void showPanel();
    /// Slides the panel out and stores 0; its slots go when the slide ends.
    void hidePanel();
    /// Places the panel shown, with its slots, and stores 1.
    void initShowPanel();
    /// Places the panel hidden, its slots inactive; nothing is stored.
    void initHidePanel();
    /// Whether the stored choice is shown.
    bool isShow() const;
    /// Stores the choice.
    void setShow(bool show);

private:
    void setAnimShow(bool show);
    void placeAt(float worldX);
};

}  // namespace game
