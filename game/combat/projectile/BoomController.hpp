#pragma once
// The arena bomb: whatever sets it off (a projectile, a skill's line of fire, a fighter it falls
// on) kills every unshielded fighter in its blast circle, once.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/physics/CircleCollider2D.hpp"

namespace game {

class BoomController : public eng::Cloneable<BoomController> {
public:
    /// Seconds the burst child "Exploder" stays, and the spent bomb.
    static constexpr float kExploderSeconds = 0.2f, kSpentSeconds = 1;

    /// Objects with these tags never set the bomb off.
    std::vector<std::string> ignoreTags;
    /// The blast that killed nobody.
    std::shared_ptr<const eng::AudioClip> freeExplode;
    /// The blast that killed someone.
    std::shared_ptr<const eng::AudioClip> damageExplode;
    /// The blast circle.
    eng::Ref<eng::CircleCollider2D> affectArea;
    /// Shown when the bomb goes off.
    eng::Ref<eng::GameObject> ExplodeAnimation;
    /// The bomb's picture, hidden when it goes off.
    eng::Ref<eng::GameObject> Image;
    /// Raised when the bomb goes off.
    eng::Event<> onExplode;

    /// Sets the bomb off, unless it already went off or `collider` is itself a trigger. Skills
    /// call it with neither an object nor a collider.
    void OnBoomCollision(eng::Ref<eng::GameObject> object, eng::Ref<eng::Collider2D> collider);
    /// The blast: removes a projectile that set it off and kills every unshielded fighter in the
    /// circle; true when there was one.
    bool calculateExplosion(eng::Collider2D* collider);
    /// Whether it went off.
    bool exploded() const { return exploded_; }

    void awake() override;

private:
    bool exploded_ = false;
    eng::Ref<eng::AudioSource> audio_;
};

}  // namespace game
