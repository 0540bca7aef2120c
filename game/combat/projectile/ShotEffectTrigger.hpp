#pragma once
// What a weapon's shot animation shows: a picture for the length of the throw, and an effect when
// the throw ends, except for the first throw within half a second of the weapon appearing.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Image.hpp"

namespace game {

class ShotEffectTrigger : public eng::Component {
public:
    /// Real seconds after the weapon appears before a throw plays its effect.
    static constexpr double kQuietSeconds = 0.5;

    /// Shown from the start of a throw to its end.
    eng::Ref<eng::Image> image;

    ShotEffectTrigger();

    /// Clip event at the throw's start.
    void StartShoot();
    /// Clip event at the throw's end.
    void EndShoot();
    /// Real time since start-up when the weapon appeared (0 until its first frame).
    double startTime() const { return startTime_; }

    void update() override;

protected:
    ShotEffectTrigger(const ShotEffectTrigger&) = default;
    /// Plays the effect.
    virtual void playEffect() = 0;

private:
    double startTime_ = 0;
};

}  // namespace game
