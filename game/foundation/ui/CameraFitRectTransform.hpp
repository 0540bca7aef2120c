#pragma once
// Makes a second camera show exactly what lies behind a rect, drawn where the rect is on screen.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/Camera.hpp"

namespace game {

/// Fits `Camera`'s viewport, view height and position to `RectTransform` when it starts and whenever
/// this object has moved more than one world unit since the last fit. The viewport assumes the main
/// camera looks at the world origin.
class CameraFitRectTransform : public eng::Cloneable<CameraFitRectTransform> {
public:
    /// The rect to show (none: nothing happens).
    eng::Ref<eng::RectTransform> RectTransform;
    /// The camera fitted (none: nothing happens).
    eng::Ref<eng::Camera> Camera;
    /// Kept for scene data; it changes nothing.
    bool Validate = false;
    /// Where this object was at the last fit caused by a move.
    eng::Vec3 LastPosition;

    void start() override;
    void update() override;
    /// Fits the camera to the rect.
    void UpdateRect();
};

}  // namespace game
