#pragma once
// The archer: the fighter's animated body and bow. It turns aim values into a bow pose, a release
// into a timed shot from every loaded anchor, reloads, relays its projectiles' hits to the victims'
// damage receivers, switches weapons and on death hands its body to the ragdoll.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animation.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "game/combat/aim/BowGuideController.hpp"
#include "game/combat/body/StickmanStartGenerator.hpp"
#include "game/combat/fighter/WeaponGenerator.hpp"
#include "game/combat/projectile/ArrowController.hpp"
#include "game/foundation/util/TriggerEnterExitCallback2D.hpp"

namespace game {

class StickmanArcherCharacter;
class StickmanControllableSkillController;
class StickmanSkillController;

class StickmanArcherController : public eng::Cloneable<StickmanArcherController> {
public:
    /// One of this archer's projectiles touched a trigger: the projectile and the trigger's collider.
    using TriggerEvent2D = TriggerEnterExitCallback2D::TriggerEvent2D;
    /// A plain notification.
    using Notice = eng::Event<>;

    // ---- state names, the same in every fighter template ----
    /// The breathing stance, queued after every shot.
    std::string idleState = "Idle";
    /// The bow angle, sampled by hand: 0 lowest, 1 highest.
    std::string bowingState = "Bowing";
    /// The draw, sampled by hand: 0 slack, 1 full.
    std::string pullingState = "Pulling";
    /// The release.
    std::string shotState = "Shot";
    /// The flinch.
    std::string beHitState = "beHit";
    /// Walking forwards.
    std::string walkToWardState = "WalkToWard";
    /// Walking backwards.
    std::string walkBackWardState = "WalkBackWard";
    /// Back to the stance after walking.
    std::string walkStopState = "WalkStop";
    /// A character skill.
    std::string skillState = "Skill";

    // ---- template values ----
    /// Seconds from a shot until the anchors are loaded again.
    float arrowLoadingTime = 1;
    /// Skill reload time.
    float SkillLoadingTime = 0;
    /// Seconds from a skill's start to its effect.
    float SkillApplyTime = 0;
    /// Seconds after death until the corpse is destroyed; negative: not destroyed by the archer.
    float destroyDelay = -1;
    /// The projectile leaves this fraction of the Shot clip's length after the release.
    float delayShot = 1;
    /// Put each projectile on its side's layer.
    bool controlArrowLayer = true;
    /// Show the skill weapon parts instead of the selected variant.
    bool SpecialWeapon = false;
    /// Wear the skill body instead of the fighter's own.
    bool SpecialControllableSkill = false;
    /// The selected weapon variant: 0 normal, 1 power.
    int weaponID = 0;
    /// Weight of the Bowing state.
    float bowingWeight = 1;
    /// Weight of the Pulling state.
    float pullingWeight = 1;
    /// Speed of the beHit state.
    float beHitSpeed = 1.5f;
    /// Weight of the beHit state.
    float beHitWeight = 0.7f;
    /// Resource name of the fighter's own template (the body a skill swap returns to).
    std::string StickmanTemplate;
    /// Resource name of the skill body template.
    std::string SkillStickmanTemplate;
    /// Total mass of a ragdoll built without a body generator.
    float StickmanMass = 1;
    /// The trajectory preview on the bow; the template's, else the first one below the archer.
    eng::Ref<BowGuideController> guide;

    // ---- events ----
    /// One of this archer's projectiles touched a trigger.
    TriggerEvent2D onArrowTriggerEnter;
    /// Raised by every bow pose change while alive.
    Notice onBowPulling;
    /// One of this archer's projectiles hit something.
    ArrowController::ArrowEvent onArrowHit;
    /// Raised at the end of every shot.
    Notice OnArrowShoot;
    /// A skill started.
    Notice OnUseSkill;
    /// A skill takes effect.
    Notice OnApplySkill;
    /// Run at the end of every shot; power-shot owners replace it.
    std::function<void()> onShotArrow = [] {};

    // ---- state ----
    /// The body generator on the archer's object, when it has one.
    eng::Ref<StickmanStartGenerator> startGenerator;
    /// The nearest ancestor character.
    eng::Ref<StickmanArcherCharacter> parentCharacter;
    /// The opponent skills aim at.
    eng::Ref<StickmanArcherCharacter> rival;
    /// The current anchor set.
    std::vector<eng::Ref<WeaponGenerator>> arrowPosition;
    /// The automatic skill cycle, added when the archer starts with a "Skill" clip.
    eng::Ref<StickmanSkillController> SkillController;
    /// The player's skill cycle (`StickmanControllableSkillController`), added when the archer starts
    /// with a skill body.
    eng::Ref<game::StickmanControllableSkillController> ControllableSkillController;
    /// The last force given to bowling.
    float normalizedArrowForce = 0;
    /// The last angle given to bowling.
    float normalizedAngle = 0;
    /// A shot is pending.
    bool inShooting = false;
    /// A skill is playing.
    bool UsingSkill = false;

    StickmanArcherController();
    StickmanArcherController(const StickmanArcherController&) = default;

    /// Cleared once, at death.
    bool alive() const { return alive_; }
    /// The clip player of the archer's object (null when it has none).
    eng::Animation* anim() const;
    /// The archer's own rect.
    eng::RectTransform* rectTransform() const { return gameObject().rectTransform(); }
    /// The trajectory preview: `guide`, looked up again among the archer's descendants (inactive ones
    /// included) while it is unset or gone, as after a body swap; null when the bow has none.
    BowGuideController* currentGuide();
    /// Previews the flight of a launch at velocity `v` under acceleration `a` on the bow, when it has a
    /// preview.
    void showGuide(eng::Vec2 v, eng::Vec2 a, eng::Color colour);
    /// Hides the bow's preview, when it has one.
    void hideGuide();

    /// Draws the bow to a normalised force and angle; a negative value keeps that half of the pose.
    void bowling(float normalizedArrowForce, float normalizedAngle);
    /// Repeats the last bow pose.
    void bowling();
    /// Poses the bow: angle `bowing` and draw `pulling`, each 0..1; negative keeps that half.
    void setBow(float bowing, float pulling);
    /// The release: a negative or NaN force, or nothing loaded, returns to idle. `destPos` is an aim
    /// point, or NaN x and y to shoot by force alone.
    void shot(float arrowForce, float angle, eng::Vec3 destPos);
    /// Whether a shot can leave: no skill playing and some anchor of the set loaded.
    bool isShootable() const;
    /// Back to the breathing stance.
    void idle();
    /// The release animation, then idle.
    void shotAnim();
    /// The flinch.
    void beHit();
    /// Plays the walking-forwards state.
    void walkToWard();
    /// Plays the walking-backwards state.
    void walkBackWard();
    /// Plays the stop-walking state.
    void walkStop();
    /// The death handover: the body becomes a ragdoll thrown by `contactForce` at `beHitColl`.
    void die(eng::Collider2D* beHitColl, eng::Vec2 contactForce);
    /// Relays a projectile's trigger touch.
    void OnArrowTriggerEnter(eng::Ref<eng::GameObject> arrow, eng::Ref<eng::Collider2D> coll);
    /// First listener of every own projectile's hit: raises onArrowHit; the projectile touches no
    /// more pick-ups.
    void OnArrowHit(float damage, eng::Ref<ArrowController> arrow, eng::Collision2D coll);
    /// Last listener of every own projectile's hit: decides the projectile's life and hands the
    /// damage to the victim's receiver.
    void arrowHit(float damage, eng::Ref<ArrowController> arrow, eng::Collision2D coll);
    /// Whether a skill may start: not frozen and standing idle.
    bool IsAbleUseSkill() const;
    /// Starts a skill; false when one plays, the stance is not idle or there is no rival.
    bool UseSkill();
    /// The skill's effect.
    void ApplySkill();
    /// Picks the first live opponent when forced, when none is set or when it died.
    void updateRival(bool force);
    /// +1 or -1 with equal chance.
    static int randomSign();
    /// Spawns one projectile from `arrowTemplate` under `parent`, centred on `anchor`, at `angle`.
    eng::GameObject* genNewArrow(const eng::GameObject& arrowTemplate, eng::GameObject* parent,
                                 const eng::RectTransform& anchor, float angle);
    /// Waits `time` game seconds, then switches the clip player off (`stop`) or on.
    eng::Routine stopAnimation(bool stop, float time);

    // ---- weapons ----
    /// Applies the current weapon state: the skill body, then the skill weapon or the selected variant.
    void UpdateWeapon();
    /// Shows weapon variant `id` and rebuilds the anchor set.
    void setWeapon(int id);
    /// Stores the flag, then applies the weapon state.
    void setSpecialWeapon(bool special);
    /// Shows the register group `id` and hides the others.
    void SetRegisterWeapon(int id);
    /// Puts the skill body on (true) or the fighter's own body back (false).
    void SetSpecialControllableSkill(bool IsControllableSkill);

    void start() override;
    void onEnable() override;

private:
    eng::Routine shotRoutine(float arrowForce, float angle, eng::Vec3 destPos, float delay);
    eng::Routine reloadRoutine(float time);
    /// Fires every loaded anchor of the set.
    void release(float arrowForce, float angle, eng::Vec3 destPos);
    /// Plays a state when the archer lives and has it.
    void playState(const std::string& name);
    /// The skill's end step.
    void endSkill();

    bool alive_ = true;
    bool CurrentSpecialControllableSkill_ = false;
    mutable eng::Ref<eng::Animation> anim_;
};

}  // namespace game
