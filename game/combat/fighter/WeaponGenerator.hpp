#pragma once
// A weapon anchor on the bow: where a projectile leaves, which projectile it is, and the loaded
// projectile's picture, hidden while it reloads.
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/RectTransform.hpp"

namespace game {

class WeaponGenerator : public eng::Cloneable<WeaponGenerator> {
public:
    /// Degrees added to the shot angle for this anchor's projectile.
    float angleOffset = 0;
    /// The projectile template this anchor fires (a rect carrying an ArrowController).
    eng::Ref<eng::GameObject> arrowTemplate;
    /// Set when a body swap removed this anchor's weapon parts: it never fires again.
    bool Destroyed = false;

    /// The anchor's own rect; the projectile is centred on its centre.
    eng::RectTransform* rectTransform() const { return gameObject().rectTransform(); }
};

}  // namespace game
