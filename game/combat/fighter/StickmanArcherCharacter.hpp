#pragma once
// The root of every fighter: its health, the hits it takes (head hits count double), the pick-ups
// its projectiles take, its shield, freeze and heal effects and the death sequence that ends in the
// archer's ragdoll.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Ref.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "game/combat/fighter/HealthChangeType.hpp"
#include "game/combat/fighter/HealthController.hpp"
#include "game/combat/fighter/LastImpactInfo.hpp"

namespace game {

class StickmanArcherController;

class StickmanArcherCharacter : public eng::Cloneable<StickmanArcherCharacter> {
public:
    using HealthChangeType = game::HealthChangeType;
    using LastImpactInfo = game::LastImpactInfo;

    /// The resource name of the shield bubble's template.
    static constexpr const char* kShieldTemplate = "shield";
    /// The resource name of the freeze effect's template.
    static constexpr const char* kFreezeTemplate = "freeze";
    /// What a stock heal pick-up or a heal drawn by a "video" pick-up restores.
    static constexpr float kItemHealth = 100;
    /// Game seconds of a shield from a pick-up.
    static constexpr float kItemShieldSeconds = 5;
    /// The cue shown beside a fighter killed by a head hit; it removes itself.
    static constexpr const char* kHeadshotTip = "HeadshotTip";
    /// The cue rising over a healed fighter.
    static constexpr const char* kHealthUpAnimation = "HealthUpAnimation";
    /// Game seconds the heal cue stays.
    static constexpr float kHealthUpSeconds = 5;

    /// Seconds after death until the character object is destroyed; negative: not destroyed here.
    float destroyDelay = -1;
    /// Object names that count as the head.
    std::vector<std::string> x2DamageName{"Head_HHH"};
    /// The health bar (the child "Health" when the template sets none).
    eng::Ref<HealthController> health;
    /// One entry per health change, in order.
    std::vector<HealthChangeType> healthChanges;
    /// Raised once, after the ragdoll handover.
    eng::Event<> onDie;
    /// A freeze began.
    eng::Event<> onFreeze;
    /// A freeze ended.
    eng::Event<> onUnfreeze;
    /// The death sequence never runs.
    bool immortal = false;
    /// The bot's starting bow angle.
    float automaticStickmanStartBowing = 0.5f;
    /// Set by the first head hit, never cleared.
    bool headshot = false;
    /// A "video" pick-up grants one of four rewards at once; off, it offers the video reward instead.
    bool forceUseVideoReward = true;
    /// A free power shot goes to the match's power button rather than straight to the archer.
    bool isUseSuperDamageButton = false;
    /// Hit sound ("behit" when the template sets none).
    std::shared_ptr<const eng::AudioClip> beHitSound;
    /// Death sound ("die" when the template sets none).
    std::shared_ptr<const eng::AudioClip> dieSound;
    /// Handed to the health bar when the character starts.
    bool lowHealthAlert = false;
    /// The last hit that had a collider; none after a hit without one.
    std::optional<LastImpactInfo> lastImpactInfo;
    /// Whether the last hit was a head hit.
    bool lastHitHeadshot = false;
    /// The headshot cue ("HeadshotTip"), loaded when the character is made.
    eng::Ref<eng::GameObject> headShotTemplate;
    /// The heal cue ("HealthUpAnimation"), loaded when the character is made.
    eng::Ref<eng::GameObject> healthUpAnimation;
    /// A hit's blood spray ("Blood"), loaded when the character is made.
    eng::Ref<eng::GameObject> blood;
    /// The coin pick-up ("CoinTake"), loaded when the character is made and kept for it.
    eng::Ref<eng::GameObject> coinTakeTemplate;
    /// The freeze effect ("freeze"), loaded when the character is made.
    eng::Ref<eng::GameObject> freezeTemplate;
    /// The shield bubble ("shield"), loaded when the character is made.
    eng::Ref<eng::GameObject> shieldTemplate;

    /// The root's rect.
    eng::RectTransform* rectTransform() const;
    /// The first archer below the character (inactive ones included).
    StickmanArcherController* archer() const;
    /// Whether the fighter is frozen.
    bool freeze() const { return freeze_; }
    /// Freezes or unfreezes: the clip player stops while frozen (a corpse's stays off).
    void setFreeze(bool value);

    /// A projectile hit: the head rule, the impact record, sound, flinch and damage.
    void beHit(float healthDamage, eng::Collision2D coll);
    /// A ray hit from `CollisionPoint` along `CollisionVector`: no head rule.
    void beHit(float healthDamage, eng::Vec2 CollisionPoint, eng::Vec2 CollisionVector);
    /// Heals; false when dead, already full or out of health for good.
    bool addHealth(float numberOfHealth);
    /// Puts a shield bubble (the template "shield") around the fighter for `duration` game seconds;
    /// false when it is dead, or when it holds a bubble already and `force` is off (forced, the old
    /// bubble goes). `showOnlineItem` has no effect.
    bool addShield(bool force, bool showOnlineItem, float duration);
    /// Freezes every living fighter of the other side; false when this one is dead or none froze.
    bool freezeEnemy(bool force);
    /// Freezes this fighter for a while (the template "freeze"); false when it is dead, or already
    /// frozen and `force` is off (forced, the freeze starts over).
    bool addFreeze(bool force);
    /// One powered shot: through the match's power button with `isUseSuperDamageButton`, else the
    /// archer's power variant until its next shot. Nothing for a dead fighter.
    void FreePower();
    /// One of this fighter's projectiles touched a trigger: takes it when it is a pick-up.
    void OnArrowTriggerEnter(eng::Ref<eng::GameObject> arrow, eng::Ref<eng::Collider2D> coll);
    /// Takes the pick-up that `coll` belongs to for this fighter; whether it was one.
    bool _OnArrowTriggerEnter(eng::Ref<eng::GameObject> arrow, eng::Ref<eng::Collider2D> coll);
    /// The death sequence pushed by the last impact (or a default push).
    void die();
    /// The death sequence: nothing when already dead or immortal.
    void die(eng::Collider2D* behitColl, eng::Vec2 force);
    /// Shows the headshot cue beside the fighter's head, on the side it faces.
    void headShotTip();
    /// The floating damage number of test builds over the fighter's head.
    void bloodCount();
    /// Plays the death (true) or hit (false) sound while alive.
    void beHitSoundPlay(bool die);
    /// Stops what moves the character: its path movers and tweens.
    void stopMove();
    /// Destroys the objects of every T below the character (active ones).
    template <class T>
    void destroyComponent() {
        for (T* c : gameObject().descendants<T>()) eng::destroy(c->gameObject());
    }

    void awake() override;
    void start() override;

private:
    /// A "video" pick-up's reward drawn at once: shield, heal, freeze or a free power shot.
    void randomVideoReward();
    /// Plays a clip on the character's source.
    void play(const std::shared_ptr<const eng::AudioClip>& clip) const;
    /// Whether the collider's object, parent or grandparent is named as the head.
    bool isHead(const eng::Collider2D& collider) const;
    /// Sprays blood from `at` under the hit collider's object, away along the impact `force`.
    void showBlood(eng::Collider2D& hit, eng::Vec2 at, eng::Vec2 force, float damage);

    bool freeze_ = false;
    eng::Ref<eng::AudioSource> audio_;
    eng::Ref<eng::GameObject> bloodCount_;  // "Blood Count", loaded on its first use
    mutable eng::Ref<StickmanArcherController> archer_;
};

}  // namespace game
