#include "content/templates/FighterTemplates.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/anim/BonePaths.hpp"
#include "content/anim/FighterClips.hpp"
#include "content/look/Look.hpp"
#include "content/look/Sprites.hpp"
#include "content/physics/ArenaPhysics.hpp"
#include "content/sprites/BlastSprites.hpp"
#include "content/sprites/FighterSprites.hpp"
#include "content/sprites/WeaponSprites.hpp"
#include "content/templates/AimPieces.hpp"
#include "content/templates/CombatTemplates.hpp"
#include "content/templates/EffectPieces.hpp"
#include "content/templates/ExplosionTemplates.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/anim/AnimationClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Resources.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "engine/ui/Image.hpp"
#include "game/combat/body/StickmanStartGenerator.hpp"
#include "game/combat/effects/ObjectBreakout.hpp"
#include "game/combat/effects/StickmanCollisionController.hpp"
#include "game/combat/fighter/HealthController.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"
#include "game/combat/fighter/StickmanUpdater.hpp"
#include "game/combat/fighter/WeaponGenerator.hpp"
#include "game/combat/fighter/WeaponIdentifier.hpp"
#include "game/combat/fighter/WeaponRegister.hpp"
#include "game/combat/projectile/BottleBreakAnimationController.hpp"
#include "game/combat/projectile/GrenadeExplodeAnimationController.hpp"
#include "game/combat/projectile/LineDrawer.hpp"

namespace content {

namespace {

/// One fighter template.
struct Fighter {
    const char* resource;
    const char* rootName;
    FighterWeapon weapon;
    float startBowing = 0.5f;
};

using namespace projectiles;

const std::vector<Fighter> kFighters = {
    {"Bowman", "Bowman Archer", {Grip::bow, &arrow, {4, -4}, nullptr, 0.8f, 0.3f}},
    {"Spearman", "Spearman", {Grip::thrown, &spear, {}, &spearX2, 1.0f, 0.35f}},
    {"Snowboy", "Snowboy", {Grip::thrown, &snowball, {4, -4}, nullptr, 0.8f, 0.3f, ThrowEffect::snowPuff}},
    {"StickmanKnife", "StickmanKnife", {Grip::thrown, &knife, {}, &knifeX2, 0.6f, 0.25f}},
    {"StickmanBigArrow", "StickmanBigArrow", {Grip::greatBow, &bigArrow, {}, &bigArrowX2, 1.2f, 0.3f}},
    {"StickmanMagicCard", "StickmanMagicCard", {Grip::thrown, &card, {-6, 0, 6}, nullptr, 0.9f, 0.3f}, 0.2f},
    {"StickmanAxe", "StickmanAxe", {Grip::thrown, &axe, {-6, 0, 6}, nullptr, 1.0f, 0.35f}},
    {"StickmanGrenade",
     "StickmanGrenade",
     {Grip::thrown, &grenade, {}, &grenadeX2, 1.5f, 0.4f, ThrowEffect::pinFlash}},
};

/// The bow's wood and its string: the string lighter, so its bend reads against the dark figure.
constexpr eng::Color kBowColour = eng::Color::hex(0x4a2f1c);
constexpr eng::Color kStringColour = eng::Color::hex(0xd9d2c3);
constexpr float kStringWidth = 1.6f;
/// The one stroke of every limb.
constexpr float kLimbStroke = 12;
/// The limb picture of the fighter body.
constexpr std::string_view kStickSprite = "stick";
/// The health bar above the head.
constexpr eng::Vec2 kBarSize{70, 8};
constexpr float kBarHeight = 214;
/// The swish of a throwing arm, at the throwing hand.
constexpr eng::Vec2 kSwishSize{70, 70};
/// The bows flung from a dead fighter's hand: they lie as long as the body does and fade with it.
constexpr const char* kBowDebris = "BowDebris";
constexpr const char* kGreatBowDebris = "GreatBowDebris";
constexpr eng::Vec2 kBowThrowMin{60, 150}, kBowThrowMax{140, 260};
constexpr float kBowDebrisMass = 0.6f;
/// The image nodes whose strikes knock: the heavy trunk and the head.
const char* const kKnockingBones[] = {"Pelvis_BBB", "Head_HHH"};
/// The image nodes below the archer's object of the front (bow) and rear (throwing) forearms.
const std::string kFrontWristImage = bone::imageOf(bone::kFrontWrist);
const std::string kRearWristImage = bone::imageOf(bone::kRearWrist);

eng::GameObject& rectChild(eng::GameObject& parent, const char* name, eng::Vec2 size, eng::Vec2 pivot, eng::Vec2 at) {
    eng::GameObject& o = parent.addChild(name, true);
    o.setLayer(layer::UI);
    o.rectTransform()->setPivot(pivot);
    o.rectTransform()->setSizeDelta(size);
    o.transform().setLocalPosition(eng::Vec3(at, 0));
    return o;
}

eng::Image& picture(eng::GameObject& o, std::string_view sprite, eng::Color colour) {
    auto& image = o.add<eng::Image>();
    image.setSprite(eng::SpriteRegistry::load(sprite));
    image.setColor(colour);
    return image;
}

/// Pins a child's anchors to its parent's bottom centre, the fighter's feet.
void standOnFeet(eng::GameObject& o) {
    o.rectTransform()->setAnchors({0.5f, 0}, {0.5f, 0});
    o.rectTransform()->setAnchoredPosition({0, 0});
}

/// Every limb gets one stroke with round ends, reaching half a stroke past both joints so that
/// the joints hide in the overlap; the bone's own picture, sized for its collider, stays off.
void inkLimbs(eng::GameObject& body) {
    for (eng::GameObject* node : body.allDescendants()) {
        auto* image = node->get<eng::Image>();
        if (node->name() != game::StickmanStartGenerator::colliderName || !image || !image->sprite() ||
            image->sprite()->name() != kStickSprite)
            continue;
        // The bone's own picture loses its sprite too: a skin re-enables every "stick" picture it finds.
        image->setEnabled(false);
        image->setSprite(nullptr);
        float length = node->rectTransform()->sizeDelta().x;
        eng::GameObject& ink = node->addChild("Ink", true);
        // Under the bone's children: what the forearm holds lies over the upper arm.
        ink.setAsFirstSibling();
        ink.setLayer(layer::UI);
        ink.rectTransform()->setAnchors({0, 0.5f}, {0, 0.5f});
        ink.rectTransform()->setPivot({0, 0.5f});
        ink.rectTransform()->setSizeDelta({length + kLimbStroke, kLimbStroke});
        ink.rectTransform()->setAnchoredPosition({-kLimbStroke / 2, 0});
        picture(ink, kStickSprite, kLimbColour);
    }
}

void addHealthBar(eng::GameObject& root) {
    eng::GameObject& bar = rectChild(root, "Health", kBarSize, {0.5f, 0.5f}, {0, 0});
    standOnFeet(bar);
    bar.rectTransform()->setAnchoredPosition({0, kBarHeight});
    picture(bar, sprite::pill, look::panelDark).setType(eng::ImageType::Sliced);
    bar.add<game::HealthController>().maximumHealth = 200;
    eng::GameObject& top = rectChild(bar, "Top", kBarSize, {0, 0.5f}, {-kBarSize.x / 2, 0});
    picture(top, sprite::pill, look::on).setType(eng::ImageType::Sliced);
    addHealthGlow(bar);
}

/// A weapon part's shape for when its fighter lies dead: off while the fighter lives (shots and aiming
/// rays meet only the body), switched on by the ragdoll so the part rests on the ground with its hand.
void restShape(eng::GameObject& part, eng::Vec2 size) {
    auto& shape = part.add<eng::BoxCollider2D>();
    shape.setSize(size);
    shape.setOffset(part.rectTransform()->rect().center());
    shape.setEnabled(false);
}

/// An anchor on the nock showing the loaded projectile, its tail on the string (or in the hand). A
/// fan of several is spread across the nock by its offsets, so that each one shows.
void addAnchor(eng::GameObject& nock, const char* name, const ProjectileKind& p, int identifier,
               float offset) {
    constexpr float kSpreadPerDegree = 0.075f;  // of the projectile's width
    eng::Vec2 at =
        eng::Vec2::fromAngle(offset) * p.size.x + eng::Vec2{0, offset * kSpreadPerDegree * p.size.y};
    eng::GameObject& o = rectChild(nock, name, p.size, {1, 0.5f}, at);
    o.transform().setLocalAngle(offset);
    picture(o, p.sprite, eng::Color::white());
    restShape(o, p.size);
    o.add<game::WeaponIdentifier>().identifier = identifier;
    auto& anchor = o.add<game::WeaponGenerator>();
    anchor.angleOffset = offset;
    anchor.arrowTemplate = eng::Resources::loadTemplate(p.name);
    o.setActive(identifier == 0);
}

/// A bow's picture, size and stroke.
struct BowLook {
    const char* sprite;
    eng::Vec2 size;
    float stroke;
    eng::Color tint;
    const char* debris;
};
BowLook bowLook(Grip grip) {
    if (grip == Grip::greatBow)
        return {kGreatBowSprite,
                {kGreatBowWidth, kGreatBowHeight},
                kGreatBowStroke,
                eng::Color::white(),
                kGreatBowDebris};
    return {kBowSprite, {kBowWidth, kBowHeight}, kBowStroke, kBowColour, kBowDebris};
}

/// The bow and its string; the nock the string meets is the bow's sibling. The bow is flung from
/// the hand when its fighter dies.
void addBowPicture(eng::GameObject& group, Grip grip, eng::GameObject& nock) {
    const BowLook look = bowLook(grip);
    const eng::Vec2 size = look.size;
    const float stroke = look.stroke;
    eng::GameObject& bow = rectChild(group, "Bow", size, {1 - stroke / size.x, 0.5f}, {0, 0});
    picture(bow, look.sprite, look.tint);
    restShape(bow, size);
    auto& breakout = bow.add<game::ObjectBreakout>();
    breakout.updateTemplate = eng::Resources::loadTemplate(look.debris);
    breakout.breakForceMin = kBowThrowMin;
    breakout.breakForceMax = kBowThrowMax;
    breakout.destroytime = game::StickmanUpdater::kCorpseLifetime;
    breakout.setEnabled(false);
    // The string's two halves come first: the drawer takes its first two children as its lines.
    auto& string = bow.add<game::LineDrawer>();
    for (int i = 1; i <= 2; ++i) {
        eng::GameObject& line = rectChild(bow, i == 1 ? "String1" : "String2", {1, kStringWidth}, {0, 0.5f}, {0, 0});
        picture(line, kShaftSprite, kStringColour);
        (i == 1 ? string.line1 : string.line2) = line.rectTransform();
    }
    float tipY = size.y / 2 - stroke;
    string.point1 = rectChild(bow, "Tip1", {0, 0}, {0.5f, 0.5f}, {-kBowDepth, tipY}).transform();
    string.point2 = rectChild(bow, "Tip2", {0, 0}, {0.5f, 0.5f}, {-kBowDepth, -tipY}).transform();
    string.center = nock.transform();
}

/// The normal weapon group in the front hand: the nock with its anchors, and the bow when there is one.
/// The string straightens when its fighter dies.
void addWeapon(eng::GameObject& hand, const FighterWeapon& w, game::StickmanArcherCharacter& character) {
    eng::GameObject& group =
        rectChild(hand, "WeaponRegister0", {0, 0}, {0.5f, 0.5f}, {BowGeometry::gripX, 0});
    group.add<game::WeaponRegister>().Identity = 0;
    eng::GameObject& nock = rectChild(group, "Nock", {0, 0}, {0.5f, 0.5f}, {BowGeometry::slackX, 0});
    if (w.grip != Grip::thrown) {
        addBowPicture(group, w.grip, nock);
        // Drawn above the bow, so the loaded arrow lies over its grip.
        nock.setAsLastSibling();
        if (auto* string = group.child("Bow")->get<game::LineDrawer>())
            character.onDie.bind({*string, "DestroyLine", eng::BoundCall::Pass::Nothing, {}});
    }
    for (std::size_t i = 0; i < w.offsets.size(); ++i)
        addAnchor(nock, i == 0 ? "Anchor0" : ("Anchor0-" + std::to_string(i)).c_str(), *w.projectile, 0,
                  w.offsets[i]);
    bowGuide(nock);
    if (w.stronger) addAnchor(nock, "AnchorPower", *w.stronger, 1, 0);
    for (std::size_t i = 0; i < w.powerOffsets.size(); ++i)
        addAnchor(nock, ("AnchorPower" + std::to_string(i)).c_str(), *w.projectile, 1, w.powerOffsets[i]);
}

/// The swish and the burst of a throw, at the throwing hand: outside the weapon groups, so a skill
/// body worn for a shot leaves them in place for the fighter's own weapon.
void addThrowEffect(eng::GameObject& body, ThrowEffect effect) {
    eng::GameObject* hand = body.find(kRearWristImage);
    if (!hand || effect == ThrowEffect::none) return;
    eng::GameObject& swish = rectChild(*hand, "Swish", kSwishSize, {0.2f, 0.2f}, {0, 0});
    swish.rectTransform()->setAnchors({1, 0.5f}, {1, 0.5f});
    swish.rectTransform()->setAnchoredPosition({0, 0});
    eng::Image& image = picture(swish, blast::swish, eng::Color::white());
    image.setEnabled(false);
    eng::GameObject& burst =
        effect == ThrowEffect::snowPuff ? addSnowPuff(*hand, "ThrowPuff") : addPinFlash(*hand, "PinFlash");
    burst.rectTransform()->setAnchors({1, 0.5f}, {1, 0.5f});
    burst.rectTransform()->setAnchoredPosition({0, 0});
    for (eng::GameObject* o : burst.allDescendants()) o->setLayer(layer::UI);
    if (effect == ThrowEffect::snowPuff) {
        auto& trigger = body.add<game::BottleBreakAnimationController>();
        trigger.image = image;
        trigger.BottleBreakAnimation = burst.get<game::BottleBreakAnimation>();
    } else {
        auto& trigger = body.add<game::GrenadeExplodeAnimationController>();
        trigger.image = image;
        trigger.BottleBreakAnimation = burst.get<game::ExplodeBehavior>();
    }
}

/// The bow as it falls from a dead hand: the wood and its string at rest, a body that rests on the
/// ground (and on nothing else), a knock when it lands, and a fade over the corpse's last second.
std::unique_ptr<eng::GameObject> buildBowDebris(Grip grip) {
    const BowLook look = bowLook(grip);
    auto root = eng::GameObject::createTemplate(look.debris, true);
    root->setLayer(layer::UI);
    root->rectTransform()->setPivot({1 - look.stroke / look.size.x, 0.5f});
    root->rectTransform()->setSizeDelta(look.size);
    picture(*root, look.sprite, look.tint);
    const float tipY = look.size.y / 2 - look.stroke;
    eng::GameObject& string =
        rectChild(*root, "String", {kStringWidth, 2 * tipY}, {0.5f, 0.5f}, {-kBowDepth, 0});
    picture(string, kShaftSprite, kStringColour);
    auto& body = root->add<eng::Rigidbody2D>();
    body.setMass(kBowDebrisMass);
    body.setAngularDrag(0.5f);
    auto& shape = root->add<eng::BoxCollider2D>();
    shape.setSize(look.size);
    shape.setOffset(root->rectTransform()->rect().center());
    addContactSound(*root, root->add<eng::AudioSource>(), sound::knock);
    const float life = game::StickmanUpdater::kCorpseLifetime,
                fade = game::StickmanUpdater::kCorpseFadeSeconds;
    auto clip = std::make_shared<eng::AnimationClip>("BowDebrisFade", life, eng::WrapMode::Once);
    const eng::AnimationCurve alpha = eng::AnimationCurve::polyline({{0, 1}, {life - fade, 1}, {life, 0}});
    clip->curve("", eng::ClipProperty::ColorA, alpha).curve("String", eng::ClipProperty::ColorA, alpha);
    root->add<eng::Animation>().setDefaultClip(clip);
    return root;
}

/// What a fighter's body sheds: blood from the hard bumps of every part, and a knock from the trunk
/// and the head, on one source of the body.
void addBodyEffects(eng::GameObject& body) {
    auto& source = body.add<eng::AudioSource>();
    for (eng::GameObject* node : body.allDescendants()) {
        if (node->name() != game::StickmanStartGenerator::colliderName) continue;
        node->add<game::StickmanCollisionController>();
        const eng::GameObject* bone = node->parent();
        for (const char* knocking : kKnockingBones)
            if (bone && bone->name() == knocking) addContactSound(*node, source, sound::bump);
    }
}

}  // namespace

std::unique_ptr<eng::GameObject> buildFighterTemplate(const FighterWeapon& weapon, const char* rootName) {
    auto root = eng::GameObject::createTemplate(rootName, true);
    root->setLayer(layer::UI);
    root->rectTransform()->setPivot({0.5f, 0});
    root->rectTransform()->setSizeDelta({100, 200});
    auto& character = root->add<game::StickmanArcherCharacter>();
    addHealthBar(*root);

    eng::GameObject& body = eng::instantiate(*eng::Resources::loadTemplate(kStickmanBodyTemplate), root.get());
    standOnFeet(body);
    inkLimbs(body);
    addBodyEffects(body);
    // A thrower's throwing arm goes behind its other arm, so the projectile in its hand lies over it.
    if (eng::GameObject* rearArm = body.find(bone::kRearArm); rearArm && weapon.grip == Grip::thrown)
        rearArm->setAsFirstSibling();
    auto& archer = body.add<game::StickmanArcherController>();
    archer.arrowLoadingTime = weapon.arrowLoadingTime;
    archer.delayShot = weapon.delayShot;
    addFighterClips(
        body.add<eng::Animation>(),
        weapon.grip == Grip::thrown
            ? (weapon.effect == ThrowEffect::none ? FighterClipSet::thrown : FighterClipSet::thrownWithEffect)
            : FighterClipSet::bow);
    if (eng::GameObject* hand = body.find(kFrontWristImage)) addWeapon(*hand, weapon, character);
    addThrowEffect(body, weapon.effect);
    return root;
}

std::unique_ptr<eng::GameObject> buildFighterTemplate(std::size_t weapon, const char* rootName) {
    const Fighter& f = kFighters.at(weapon);
    auto root = buildFighterTemplate(f.weapon, rootName);
    root->get<game::StickmanArcherCharacter>()->automaticStickmanStartBowing = f.startBowing;
    return root;
}

void registerFighterTemplates() {
    eng::Resources::addTemplate(kBowDebris, [] { return buildBowDebris(Grip::bow); });
    eng::Resources::addTemplate(kGreatBowDebris, [] { return buildBowDebris(Grip::greatBow); });
    for (std::size_t i = 0; i < kFighters.size(); ++i)
        eng::Resources::addTemplate(kFighters[i].resource,
                                    [i] { return buildFighterTemplate(i, kFighters[i].rootName); });
}

}  // namespace content
