#pragma once
// The snowball: it shatters into a puff of snow on the first thing it meets, whether that is a
// fighter, the ground or a bomb, and never again.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace game {

class ArrowController;

class SnowWeaponController : public eng::Cloneable<SnowWeaponController> {
public:
    /// The snowball's picture, removed when it shatters.
    eng::Ref<eng::GameObject> Image;
    /// The burst of snow, inactive until it shatters.
    eng::Ref<eng::ParticleSystem> SnowExploder;
    /// Components removed when it shatters.
    std::vector<eng::Ref<eng::Component>> destroyComponents;
    /// Trail particle systems, stopped when it shatters.
    std::vector<eng::Ref<eng::ParticleSystem>> Tails;

    SnowWeaponController();

    /// The projectile's hit handler: shatters.
    void beMirror(float damage, eng::Ref<ArrowController> projectile, eng::Collision2D collision);
    /// Whether it has shattered.
    bool shattered() const { return mirrored_; }

    void onCollisionEnter(const eng::Collision2D& collision) override;
    void onTriggerEnter(const eng::Collision2D& collision) override;

private:
    eng::Routine shatterRoutine();

    bool mirrored_ = false;
};

}  // namespace game
