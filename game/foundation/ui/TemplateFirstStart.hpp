#pragma once
// Warms templates up once: shows behaviour-free copies of them far outside the view for two frames
// (so that their pictures, bodies and clips are built before a match needs them), then removes
// itself with its object and every copy.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class TemplateFirstStart : public eng::Cloneable<TemplateFirstStart> {
public:
    /// Where the copies stand.
    static constexpr eng::Vec2 kFarAway{1000000, 1000000};
    /// Frames the copies are shown.
    static constexpr int kFrames = 2;

    /// The templates to warm up.
    std::vector<eng::Ref<eng::GameObject>> Templates;

    void start() override;
};

}  // namespace game
