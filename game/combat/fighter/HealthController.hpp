#pragma once
// A fighter's health bar: the health within 0..maximum, its fill, the low-health heartbeat and the
// one death signal.
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/RectTransform.hpp"

namespace game {

class HealthController : public eng::Cloneable<HealthController> {
public:
    /// Current and maximum health after a change.
    using HealthChange = eng::Event<float, float>;

    /// The health a full bar holds.
    float maximumHealth = 200;
    /// The health left, within 0..maximumHealth.
    float currentHealth = 200;
    /// Raised after every change.
    HealthChange onHealthChange;
    /// Raised once, when the health runs out.
    eng::Event<> onDie;
    /// Low-health heartbeat sounds on.
    bool lowHealthAlert = false;
    /// The bar's fill, the child "Top".
    eng::Ref<eng::RectTransform> healthTop;

    /// The health reached 0: no further change is taken.
    bool haveDied() const { return haveDied_; }
    /// Adds (or with a negative value removes) health; nothing once the health ran out.
    void addHealth(float value);
    /// A new maximum, and a full bar; no event.
    void setMaximumHealth(float maximum);
    /// Shows the fill, or hides the bar once empty.
    void updateUI();
    /// Loops the heartbeat that fits the health left.
    void UpdateHealthSound();

    void awake() override;

private:
    bool haveDied_ = false;
    eng::Ref<eng::AudioSource> heartbeat_;
};

}  // namespace game
