#pragma once
// A particle glow that follows a health bar: it burns as wide and as thick as the health is full,
// centred on a rect (the bar's fill, which shrinks with it).
#include "engine/core/Component.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "game/combat/fighter/HealthController.hpp"

namespace game {

class HealthFireController : public eng::Cloneable<HealthFireController> {
public:
    /// The glow.
    eng::Ref<eng::ParticleSystem> particle;
    /// The health it follows.
    eng::Ref<HealthController> Controller;
    /// The rect the glow is centred on.
    eng::Ref<eng::RectTransform> ArrangeRectTransform;

    void start() override;

private:
    /// Scales the glow to the health and centres it on the rect.
    void follow(float current, float maximum);

    float radius_ = 0;
    float rateMultiplier_ = 1;
};

}  // namespace game
