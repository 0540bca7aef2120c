#pragma once
// The laser beam's picture: a line between its two ends whose pattern runs along it.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/LineRenderer.hpp"

namespace game {

class LazerController : public eng::Cloneable<LazerController> {
public:
    /// Where the beam leaves.
    eng::Ref<eng::Transform> LazerStart;
    /// Where it ends.
    eng::Ref<eng::Transform> LazerEnd;
    /// The beam: two points.
    eng::Ref<eng::LineRenderer> LazerLine;
    /// Kept for templates; it changes nothing.
    float beamEndOffset = 1;
    /// How fast the pattern runs along the beam, in repeats per second.
    float textureScrollSpeed = 8;
    /// World units one repeat of the pattern covers.
    float textureLengthScale = 3;

    /// Lays the beam between its ends and runs its pattern on.
    void UpdateLine();

    void start() override { UpdateLine(); }
    void update() override { UpdateLine(); }
};

}  // namespace game
