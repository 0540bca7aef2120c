#pragma once
// Keeps a rect at least as large as another (or exactly as large), following its position.
#include "engine/core/Component.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Ref.hpp"

namespace game {

/// When `follow` changes size, takes its width and height (only growing unless `smaller`) and, with
/// `applyPositon`, moves onto its x or y along each dimension that changed.
class RectTransformCloneSize : public eng::Cloneable<RectTransformCloneSize> {
public:
    /// The rect followed (none: nothing happens).
    eng::Ref<eng::RectTransform> follow;
    /// Take its width.
    bool FitWidth = true;
    /// Take its height.
    bool FitHeight = true;
    /// Take its size even when smaller than the own.
    bool smaller = false;
    /// Move onto its position along each fitted dimension that changed.
    bool applyPositon = true;
    /// With `applyPositon`, sit on its position every frame.
    bool alwaysFocusPosition = false;

    /// Puts a size relay on the followed rect's object.
    void awake() override;
    void update() override;
    /// Takes the followed rect's size (and position) as the settings say.
    void refit(eng::RectTransform& followed);
};

}  // namespace game
