/*
 * Builds the short-lived cues of a fight as templates: pop-up texts, a coin pick-up and two blood
 * sprays. Each builder makes a root, hangs its pictures or particles below it on the UI layer,
 * attaches a clip, a controller or both, and hands the tree over as a unique_ptr.
 * registerEffectTemplates ties the builders to names that the game classes define. Clip curves
 * find their targets by child path, so a renamed child needs its curves renamed too.
 */
#include <memory>

#include "content/look/Look.hpp"
#include "content/look/Sprites.hpp"
#include "content/physics/ArenaPhysics.hpp"
#include "content/templates/CombatTemplates.hpp"
#include "content/ui/UiKit.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/anim/AnimationClip.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "game/combat/effects/BloodController.hpp"
#include "game/combat/effects/BloodCountController.hpp"
#include "game/combat/effects/CoinTakeController.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/foundation/debug/BloodTestSwitchController.hpp"
#include "game/foundation/util/Destroyer.hpp"

namespace content {

namespace {

using eng::AnimationClip;
using eng::AnimationCurve;
using eng::ClipProperty;
using namespace ui;

/// The headshot badge pops in, rises a little, fades and removes itself.
constexpr float kTipSeconds = 0.8f;
// Shared by the root, the badge, its rim and its face, so the four keep the same outline.
constexpr eng::Vec2 kTipSize{176, 40};
constexpr float kTipRise = 24;
/// The heal cue rises and fades within a second; the fighter removes it later.
constexpr float kHealSeconds = 1;
constexpr float kHealRise = 50;

// Drives both axes from one curve, so the target grows and shrinks without being distorted.
void scale(AnimationClip& clip, const char* path, const AnimationCurve& curve) {
    clip.curve(path, ClipProperty::ScaleX, curve).curve(path, ClipProperty::ScaleY, curve);
}

// The clip moves and scales "Badge", not the root, so the place where an instance is put stays
// untouched while it plays.
std::unique_ptr<eng::GameObject> buildHeadshotTip() {
    auto root = eng::GameObject::createTemplate(game::StickmanArcherCharacter::kHeadshotTip, true);
    root->setLayer(layer::UI);
    root->rectTransform()->setSizeDelta(kTipSize);
    eng::GameObject& badge = rect(*root, "Badge", at({0.5f, 0.5f}, {0, 0}, kTipSize));
    // The rim is added before the face and sits 3 units lower, so the face covers all of it but a
    // dark lip along the bottom.
    image(badge, "Rim", sprite::pill, look::accentDark, at({0.5f, 0.5f}, {0, -3}, kTipSize))
        .setType(eng::ImageType::Sliced);
    image(badge, "Face", sprite::pill, look::accent, at({0.5f, 0.5f}, {0, 0}, kTipSize))
        .setType(eng::ImageType::Sliced);
    label(badge, "Text", {}, "<b>HEADSHOT!</b>", 22, look::textLight, fill());
    for (eng::GameObject* o : root->allDescendants()) o->setLayer(layer::UI);

    auto clip = std::make_shared<AnimationClip>("HeadshotTipPop", kTipSeconds, eng::WrapMode::Once);
    // Overshoots to 1.15 at 0.12 s and settles at 1 by 0.22 s, well before the fade begins.
    scale(*clip, "Badge",
          AnimationCurve::polyline({{0, 0.4f}, {0.12f, 1.15f}, {0.22f, 1}, {kTipSeconds, 1}}));
    clip->curve("Badge", ClipProperty::AnchoredY, AnimationCurve::easeInOut(0, 0, kTipSeconds, kTipRise));
    // Full until 0.55 s, then down to 0 at 0.8 s; at 0.675 s the alpha is 0.5. Keys must stay in
    // time order, so kTipSeconds has to remain above 0.55.
    const AnimationCurve fade = AnimationCurve::polyline({{0, 1}, {0.55f, 1}, {kTipSeconds, 0}});
    // "Badge" has no graphic of its own, so each of the three parts below it needs the fade.
    for (const char* part : {"Badge/Rim", "Badge/Face", "Badge/Text"})
        clip->curve(part, ClipProperty::ColorA, fade);
    // Placed on the clip's last instant, when the alpha has reached 0, so the badge never vanishes
    // while it can still be seen.
    clip->event(kTipSeconds, "destroy");
    root->add<eng::Animation>().setDefaultClip(clip);
    root->add<game::Destroyer>();
    return root;
}

// This clip has no event at its end and the root no Destroyer: the plus fades out, but the object
// itself stays until it is removed from outside.
std::unique_ptr<eng::GameObject> buildHealthUp() {
    auto root = eng::GameObject::createTemplate(game::StickmanArcherCharacter::kHealthUpAnimation, true);
    root->setLayer(layer::UI);
    root->rectTransform()->setSizeDelta({60, 60});
    eng::Text& plus = label(*root, "Plus", {}, "<b>+</b>", 48, look::healthPlayer, fill());
    plus.gameObject().setLayer(layer::UI);

    auto clip = std::make_shared<AnimationClip>("HealthUpRise", kHealSeconds, eng::WrapMode::Once);
    clip->curve("Plus", ClipProperty::AnchoredY, AnimationCurve::easeInOut(0, 0, kHealSeconds, kHealRise));
    // Opaque for 0.4 s, then fading over the remaining 0.6 s, so the alpha is 0.5 at 0.7 s. The
    // pop in scale ends at 0.3 s and is therefore seen at full strength.
    clip->curve("Plus", ClipProperty::ColorA,
                AnimationCurve::polyline({{0, 1}, {0.4f, 1}, {kHealSeconds, 0}}));
    scale(*clip, "Plus", AnimationCurve::polyline({{0, 0.6f}, {0.15f, 1.1f}, {0.3f, 1}}));
    root->add<eng::Animation>().setDefaultClip(clip);
    return root;
}

/// The damage number rises and fades over its two seconds.
constexpr float kCountRise = 40;
/// The coin pick-up: its coin and the number beside it.
constexpr float kCoinSize = 48;

/// A spray of blood. Its drops leave the wound in a narrow cone, fall, and settle where they meet the
/// ground or a wall; they darken a little and fade only at the end of their life.
struct Spray {
    // Serves both as the key the template is registered under and as the name of the built root.
    const char* name;
    float rate;                ///< drops per second before the hit's multiplier
    eng::ParticleRange speed;  ///< how fast they leave
    // The hit's 20 therefore opens 40 degrees in all, the bump's 35 opens 70.
    float cone;                ///< half the cone's opening, degrees
};

// Both sprays share this builder and differ only in the fields of Spray; size, colours, gravity
// and collision are common to them.
std::unique_ptr<eng::GameObject> buildBlood(const Spray& spray) {
    auto root = eng::GameObject::createTemplate(spray.name, true);
    root->setLayer(layer::UI);
    root->rectTransform()->setSizeDelta({10, 10});
    root->add<game::BloodController>();
    // The child takes its name from the controller's own constant, so the two can't drift apart.
    eng::GameObject& drops = root->addChild(game::BloodController::kParticleChild);
    drops.setLayer(layer::UI);
    auto& ps = drops.add<eng::ParticleSystem>();
    // Waking the object sheds no blood: the system has to be started, and without looping it emits
    // for one duration only.
    ps.playOnAwake = false;
    ps.looping = false;
    ps.rateOverTime = spray.rate;
    ps.shape.kind = eng::ParticleShape::Kind::Cone;
    ps.shape.radius = 3;
    ps.shape.angle = spray.cone;
    ps.startSpeed = spray.speed;
    ps.startSize = {6, 11};
    ps.startColorA = look::blood;
    ps.startColorB = look::bloodDeep;
    ps.gravityModifier = 1;
    // The ground and the walls hold the drops; fighters and arrows do not.
    ps.collision = true;
    // The mask has a single bit set, that of the Default layer; colliders on another layer, such
    // as the UI layer used for these templates, let the drops through.
    ps.collisionMask = 1u << layer::Default;
    // A drop keeps its size for the first tenth of its life, then shrinks evenly to three
    // quarters: one that starts at 11 ends at 8.25.
    ps.sizeOverLifetime = eng::LinearCurve({{0.0f, 1.0f}, {0.1f, 1.0f}, {1.0f, 0.75f}});
    // These colours tint the start colours, so white leaves the blood as it is and 0.85 darkens it
    // by 15 percent. Alpha holds until 85 percent of the life; a drop living 2 s would fade in its
    // last 0.3 s.
    ps.colorOverLifetime = eng::ColorGradient({{0.0f, eng::Color::white()},
                                               {0.3f, eng::Color{0.85f, 0.85f, 0.85f, 1}},
                                               {0.85f, eng::Color{0.8f, 0.8f, 0.8f, 1}},
                                               {1.0f, eng::Color{0.8f, 0.8f, 0.8f, 0}}});
    root->add<game::BloodTestSwitchController>().particle = ps;
    return root;
}

// The controller holds the label to set its text, while the clip moves and fades the same label by
// its path. Both take their time from BloodCountController::kSeconds, so a change there carries
// over to the clip.
std::unique_ptr<eng::GameObject> buildBloodCount() {
    auto root = eng::GameObject::createTemplate(game::BloodCountController::kTemplate, true);
    root->setLayer(layer::UI);
    root->rectTransform()->setSizeDelta({140, 40});
    eng::Text& number = label(*root, "Number", {}, "-0", look::fontButton, look::textLight, fill());
    number.gameObject().setLayer(layer::UI);
    root->add<game::BloodCountController>().text = number;
    auto clip = std::make_shared<AnimationClip>("BloodCountRise", game::BloodCountController::kSeconds,
                                                eng::WrapMode::Once);
    clip->curve("Number", ClipProperty::AnchoredY,
                AnimationCurve::easeInOut(0, 0, game::BloodCountController::kSeconds, kCountRise));
    // The fade starts at a fixed 1.4 s, so kSeconds must stay above that for the keys to remain in
    // order.
    clip->curve("Number", ClipProperty::ColorA,
                AnimationCurve::polyline({{0, 1}, {1.4f, 1}, {game::BloodCountController::kSeconds, 0}}));
    root->add<eng::Animation>().setDefaultClip(clip);
    return root;
}

// Has no clip, unlike the other texts here, and CoinTakeController is handed no references; check
// that class before renaming "Coin" or "number".
std::unique_ptr<eng::GameObject> buildCoinTake() {
    auto root = eng::GameObject::createTemplate(game::CoinTakeController::kTemplate, true);
    root->setLayer(layer::UI);
    root->rectTransform()->setSizeDelta({kCoinSize, kCoinSize});
    // The coin must not catch clicks or touches meant for the controls beneath it.
    image(*root, "Coin", sprite::coin, eng::Color::white(), fill()).setRaycastTarget(false);
    // The box is 72 wide and shifted by 36, half its width, from the coin's right edge: with a
    // centred pivot the number starts right beside the coin.
    eng::Text& number = label(*root, "number", {}, "0", look::fontBody, look::coin,
                              at({1, 0.5f}, {kCoinSize * 0.75f, 0}, {kCoinSize * 1.5f, kCoinSize}),
                              eng::TextAnchor::MiddleLeft);
    // A long number runs on past the box in one line instead of breaking below the coin.
    number.setWrap(false);
    for (eng::GameObject* o : root->allDescendants()) o->setLayer(layer::UI);
    root->add<game::CoinTakeController>();
    return root;
}

}  // namespace

void registerEffectTemplates() {
    // A hit's spray is short and quick; a bump's lasts longer and spreads wider, nearer the ground.
    static const Spray hit{game::BloodController::kHitTemplate, 260, {160, 420}, 20};
    static const Spray bump{game::BloodController::kBumpTemplate, 140, {80, 260}, 35};
    // The builders run after this function has returned. Each lambda copies the pointer, and the
    // sprays it points to are static, so it stays valid; plain locals would leave it dangling.
    for (const Spray* spray : {&hit, &bump})
        eng::Resources::addTemplate(spray->name, [spray] { return buildBlood(*spray); });
    eng::Resources::addTemplate(game::BloodCountController::kTemplate, [] { return buildBloodCount(); });
    eng::Resources::addTemplate(game::CoinTakeController::kTemplate, [] { return buildCoinTake(); });
    eng::Resources::addTemplate(game::StickmanArcherCharacter::kHeadshotTip,
                                [] { return buildHeadshotTip(); });
    eng::Resources::addTemplate(game::StickmanArcherCharacter::kHealthUpAnimation,
                                [] { return buildHealthUp(); });
}

}  // namespace content
