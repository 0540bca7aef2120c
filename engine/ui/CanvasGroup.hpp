#pragma once
// Alpha, interactivity and raycast blocking for a whole subtree.
#include "engine/core/Component.hpp"

namespace eng {

/// Multiplies the alpha of every graphic below; a non-interactable group disables the buttons below;
/// a group that does not block raycasts makes the graphics below invisible to the pointer.
class CanvasGroup : public Cloneable<CanvasGroup> {
public:
    /// 0..1, multiplied with the groups above.
    float alpha() const { return alpha_; }
    void setAlpha(float a) { alpha_ = a < 0 ? 0 : (a > 1 ? 1 : a); }
    /// Whether buttons below react.
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    /// Whether the graphics below can be hit by the pointer.
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool on) { blocksRaycasts_ = on; }

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace eng
