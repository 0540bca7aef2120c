#pragma once
// Gives a projectile's trails one colour gradient out of several, so that shots in a row do not all
// streak alike.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/Keyframes.hpp"
#include "engine/render/TrailRenderer.hpp"

namespace game {

class TrailRendererRandomImage : public eng::Cloneable<TrailRendererRandomImage> {
public:
    /// The trails that take the drawn gradient.
    std::vector<eng::Ref<eng::TrailRenderer>> Trails;
    /// The gradients to draw from.
    std::vector<eng::ColorGradient> colors;

    /// Draws one gradient and sets it on every trail (nothing when there is none to draw).
    void start() override;
};

}  // namespace game
