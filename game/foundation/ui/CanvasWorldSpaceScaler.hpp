#pragma once
// Keeps world-space canvases on this rect: its scale, size and place, whenever it changes.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Canvas.hpp"

namespace game {

class CanvasWorldSpaceScaler : public eng::Cloneable<CanvasWorldSpaceScaler> {
public:
    /// The canvases kept on this rect (empty: nothing happens).
    std::vector<eng::Ref<eng::Canvas>> canvas;

    void start() override;
    void update() override;
    /// Gives one canvas rect this rect's local scale, width, height and world x and y, and activates it.
    void updateDimension(eng::RectTransform& canvasRect);
    /// Whether two points agree in x and y.
    static bool isEqual(eng::Vec3 a, eng::Vec3 b) { return a.x == b.x && a.y == b.y; }

private:
    std::vector<eng::Ref<eng::RectTransform>> rects_;
};

}  // namespace game
