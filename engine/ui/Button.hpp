#pragma once
// A clickable UI element: an onClick event, an interactable switch and a pressed tint.
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/PointerHandlers.hpp"

namespace eng {

/// Clicks raise `onClick` when the button is interactable and no canvas group above says otherwise.
/// While pressed its target graphic (default: the graphic on its object) is tinted.
class Button : public Cloneable<Button>,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    /// Raised on each click.
    Event<> onClick;

    /// Whether clicks count.
    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    /// Interactable, and every canvas group above lets it be.
    bool isInteractable() const;
    /// The graphic tinted by the button's state.
    Ref<Graphic> targetGraphic() const { return target_; }
    void setTargetGraphic(Ref<Graphic> g) { target_ = g; }
    /// Tints for the normal, pressed and disabled states.
    Color normalColor() const { return normal_; }
    void setNormalColor(Color c) { normal_ = c; }
    Color pressedColor() const { return pressed_; }
    void setPressedColor(Color c) { pressed_ = c; }
    Color disabledColor() const { return disabled_; }
    void setDisabledColor(Color c) { disabled_ = c; }
    /// Whether a pointer is held down on it.
    bool isPressed() const { return held_; }

    void awake() override;
    void onDisable() override;
    void onPointerDown(const PointerEventData& e) override;
    void onPointerUp(const PointerEventData& e) override;
    void onPointerClick(const PointerEventData& e) override;

private:
    void refreshTint();

    bool interactable_ = true;
    Ref<Graphic> target_;
    Color normal_ = Color::white();
    Color pressed_{0.78f, 0.78f, 0.78f, 1};
    Color disabled_{0.78f, 0.78f, 0.78f, 0.5f};
    bool held_ = false;
};

}  // namespace eng
