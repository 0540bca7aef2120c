#include "content/templates/FighterTemplates.hpp"
#include "content/templates/AimPieces.hpp"

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/anim/FighterClips.hpp"
#include "content/look/Look.hpp"
#include "content/look/Sprites.hpp"
#include "content/physics/ArenaPhysics.hpp"
#include "content/sprites/FighterSprites.hpp"
#include "content/sprites/WeaponSprites.hpp"
#include "content/templates/CombatTemplates.hpp"
#include "content/templates/EffectPieces.hpp"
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
#include "game/combat/projectile/LineDrawer.hpp"

namespace content {

namespace {

// Used as the sharpness of the snowball and the grenade.
constexpr float kInfinite = std::numeric_limits<float>::infinity();

/// A projectile a fighter fires.
struct Projectile {
    const char* name;
    eng::Vec2 size;  ///< length along the nose x thickness
    float sharpness, piercing, destroyDelay, damage;
    const char* sprite = nullptr;  ///< its own picture; none draws a dark shaft
};

/// The power variant: more projectiles fanned out, or one projectile of double damage.
struct Power {
    std::vector<float> offsets;     ///< one anchor per offset (degrees); empty for a stronger projectile
    const char* stronger = nullptr; ///< the double-damage projectile
};

/// One fighter template.
struct Fighter {
    const char* resource;
    const char* rootName;
    Projectile projectile;
    Power power;
    float arrowLoadingTime, delayShot, startBowing;
};

const Projectile kArrow{kArrowTemplate, {kArrowLength, kArrowThickness}, 2, 0.3f, 6, 100, kArrowSprite};
// These constants must stay above the two tables, which copy their values during start-up in the
// order of definition.
const Projectile kSpear{"Spear", {110, 10}, 3, 0.35f, 6, 160};
const Projectile kSnowball{"Snowball", {22, 22}, kInfinite, 0, 5, 140};
const Projectile kKnife{"Knife", {40, 10}, 2, 0.4f, 6, 120};
const Projectile kBigArrow{"BigArrow", {100, 14}, 3, 0.35f, 6, 160};
const Projectile kCard{"Card", {30, 20}, 4, 0.2f, 6, 120};
const Projectile kAxe{"Axe", {44, 44}, 1.5f, 0.3f, 6, 160};
const Projectile kGrenade{"Grenade", {24, 24}, kInfinite, 0, 3, 180};

// The X2 entries share size and flight numbers with their base and double only the damage, for
// example 2 * 160 = 320 for the spear. Each `stronger` name in kFighters needs an entry here.
const std::vector<Projectile> kOwnProjectiles = {
    kSpear, kSnowball, kKnife, kBigArrow, kCard, kAxe, kGrenade,
    {"SpearX2", kSpear.size, kSpear.sharpness, kSpear.piercing, kSpear.destroyDelay, 2 * kSpear.damage},
    {"KnifeX2", kKnife.size, kKnife.sharpness, kKnife.piercing, kKnife.destroyDelay, 2 * kKnife.damage},
    {"BigArrowX2", kBigArrow.size, kBigArrow.sharpness, kBigArrow.piercing, kBigArrow.destroyDelay, 2 * kBigArrow.damage},
    {"GrenadeX2", kGrenade.size, kGrenade.sharpness, kGrenade.piercing, kGrenade.destroyDelay, 2 * kGrenade.damage},
};

// The order must match kFighterTemplates, since buildFighterTemplate picks an entry by weapon
// index. A power of {4, -4} fans two projectiles 8 degrees apart, {-6, 0, 6} fans three, and an
// empty list goes with a stronger projectile.
const std::vector<Fighter> kFighters = {
    {"Bowman", "Bowman Archer", kArrow, {{4, -4}}, 0.8f, 0.3f, 0.5f},
    {"Spearman", "Spearman", kSpear, {{}, "SpearX2"}, 1.0f, 0.35f, 0.5f},
    {"Snowboy", "Snowboy", kSnowball, {{4, -4}}, 0.8f, 0.3f, 0.5f},
    {"StickmanKnife", "StickmanKnife", kKnife, {{}, "KnifeX2"}, 0.6f, 0.25f, 0.5f},
    {"StickmanBigArrow", "StickmanBigArrow", kBigArrow, {{}, "BigArrowX2"}, 1.2f, 0.3f, 0.5f},
    {"StickmanMagicCard", "StickmanMagicCard", kCard, {{-6, 0, 6}}, 0.9f, 0.3f, 0.2f},
    {"StickmanAxe", "StickmanAxe", kAxe, {{-6, 0, 6}}, 1.0f, 0.35f, 0.5f},
    {"StickmanGrenade", "StickmanGrenade", kGrenade, {{}, "GrenadeX2"}, 1.5f, 0.4f, 0.5f},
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
/// The bow flung from a dead fighter's hand: it lies as long as the body does and fades with it.
constexpr const char* kBowDebris = "BowDebris";
constexpr eng::Vec2 kBowThrowMin{60, 150}, kBowThrowMax{140, 260};
constexpr float kBowDebrisMass = 0.6f;
/// The image nodes whose strikes knock: the heavy trunk and the head.
const char* const kKnockingBones[] = {"Pelvis_BBB", "Head_HHH"};
/// Path of the front forearm's image node below the archer's object.
constexpr const char* kFrontWristImage =
    "Pelvis_BBB/TTTTTTTT/BackBone_BBB/TTTTTTTT/Shoulder_BBB/TTTTTTTT/Hand_HHHAND/TTTTTTTT/L_Arm_HHHAND/TTTTTTTT/"
    "L_Wrist_HHHAND/TTTTTTTT";

// `at` is a local position, measured from the parent's pivot rather than from an anchor.
eng::GameObject& rectChild(eng::GameObject& parent, const char* name, eng::Vec2 size, eng::Vec2 pivot, eng::Vec2 at) {
    eng::GameObject& o = parent.addChild(name, true);
    o.setLayer(layer::UI);
    o.rectTransform()->setPivot(pivot);
    o.rectTransform()->setSizeDelta(size);
    o.transform().setLocalPosition(eng::Vec3(at, 0));
    return o;
}

// Returns the image so that a caller can go on to change it, as the health bar does for sliced
// drawing.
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
        // Lets only a bone's own "stick" picture through: the round head keeps its picture, the
        // hand has none, and the new "Ink" children carry another name.
        if (node->name() != game::StickmanStartGenerator::colliderName || !image || !image->sprite() ||
            image->sprite()->name() != kStickSprite)
            continue;
        // The bone's own picture loses its sprite too: a skin re-enables every "stick" picture it finds.
        image->setEnabled(false);
        image->setSprite(nullptr);
        float length = node->rectTransform()->sizeDelta().x;
        eng::GameObject& ink = node->addChild("Ink", true);
        ink.setLayer(layer::UI);
        // Anchored to the middle of the node's left edge, which is the joint. A 33 unit upper arm
        // gets a stroke 45 long starting at -6, so it ends at 39, 6 past either joint.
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

/// An anchor on the nock showing the loaded projectile, its tail on the string.
void addAnchor(eng::GameObject& nock, const char* name, const Projectile& p, int identifier, float offset) {
    eng::GameObject& o = rectChild(nock, name, p.size, {1, 0.5f}, eng::Vec2::fromAngle(offset) * p.size.x);
    o.transform().setLocalAngle(offset);
    picture(o, p.sprite ? p.sprite : kShaftSprite, p.sprite ? eng::Color::white() : kLimbColour);
    restShape(o, p.size);
    o.add<game::WeaponIdentifier>().identifier = identifier;
    auto& anchor = o.add<game::WeaponGenerator>();
    anchor.angleOffset = offset;
    anchor.arrowTemplate = eng::Resources::loadTemplate(p.name);
    o.setActive(identifier == 0);
}

/// The normal weapon group in the front hand: the bow, its string and the anchors on the nock.
void addBow(eng::GameObject& hand, const Fighter& f) {
    eng::GameObject& group = rectChild(hand, "WeaponRegister0", {0, 0}, {0.5f, 0.5f}, {BowGeometry::gripX, 0});
    group.add<game::WeaponRegister>().Identity = 0;
    eng::GameObject& bow = rectChild(group, "Bow", {kBowWidth, kBowHeight}, {1 - kBowStroke / kBowWidth, 0.5f}, {0, 0});
    picture(bow, kBowSprite, kBowColour);
    restShape(bow, {kBowWidth, kBowHeight});
    float tipY = kBowHeight / 2 - kBowStroke;
    eng::GameObject& tip1 = rectChild(bow, "Tip1", {0, 0}, {0.5f, 0.5f}, {-kBowDepth, tipY});
    eng::GameObject& tip2 = rectChild(bow, "Tip2", {0, 0}, {0.5f, 0.5f}, {-kBowDepth, -tipY});
    eng::GameObject& nock = rectChild(bow, "Nock", {0, 0}, {0.5f, 0.5f}, {BowGeometry::slackX, 0});
    addAnchor(nock, "Anchor0", f.projectile, 0, 0);
    bowGuide(nock);
    if (f.power.stronger) {
        Projectile stronger = f.projectile;
        stronger.name = f.power.stronger;
        addAnchor(nock, "AnchorPower", stronger, 1, 0);
    }
    for (std::size_t i = 0; i < f.power.offsets.size(); ++i)
        addAnchor(nock, ("AnchorPower" + std::to_string(i)).c_str(), f.projectile, 1, f.power.offsets[i]);
    auto& breakout = bow.add<game::ObjectBreakout>();
    breakout.updateTemplate = eng::Resources::loadTemplate(kBowDebris);
    breakout.breakForceMin = kBowThrowMin;
    breakout.breakForceMax = kBowThrowMax;
    breakout.destroytime = game::StickmanUpdater::kCorpseLifetime;
    breakout.setEnabled(false);
    auto& string = bow.add<game::LineDrawer>();
    string.point1 = tip1.transform();
    string.point2 = tip2.transform();
    string.center = nock.transform();
    for (int i = 1; i <= 2; ++i) {
        eng::GameObject& line = rectChild(bow, i == 1 ? "String1" : "String2", {1, kStringWidth}, {0, 0.5f}, {0, 0});
        picture(line, kShaftSprite, kStringColour);
        (i == 1 ? string.line1 : string.line2) = line.rectTransform();
    }
}

/// The bow as it falls from a dead hand: the wood and its string at rest, a body that rests on the
/// ground (and on nothing else), a knock when it lands, and a fade over the corpse's last second.
std::unique_ptr<eng::GameObject> buildBowDebris() {
    auto root = eng::GameObject::createTemplate(kBowDebris, true);
    root->setLayer(layer::UI);
    root->rectTransform()->setPivot({1 - kBowStroke / kBowWidth, 0.5f});
    root->rectTransform()->setSizeDelta({kBowWidth, kBowHeight});
    picture(*root, kBowSprite, kBowColour);
    const float tipY = kBowHeight / 2 - kBowStroke;
    eng::GameObject& string =
        rectChild(*root, "String", {kStringWidth, 2 * tipY}, {0.5f, 0.5f}, {-kBowDepth, 0});
    picture(string, kShaftSprite, kStringColour);
    auto& body = root->add<eng::Rigidbody2D>();
    body.setMass(kBowDebrisMass);
    body.setAngularDrag(0.5f);
    auto& shape = root->add<eng::BoxCollider2D>();
    shape.setSize({kBowWidth, kBowHeight});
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

std::unique_ptr<eng::GameObject> buildFighter(const Fighter& f, const char* rootName) {
    auto root = eng::GameObject::createTemplate(rootName, true);
    root->setLayer(layer::UI);
    root->rectTransform()->setPivot({0.5f, 0});
    root->rectTransform()->setSizeDelta({100, 200});
    auto& character = root->add<game::StickmanArcherCharacter>();
    character.automaticStickmanStartBowing = f.startBowing;
    addHealthBar(*root);

    eng::GameObject& body = eng::instantiate(*eng::Resources::loadTemplate(kStickmanBodyTemplate), root.get());
    standOnFeet(body);
    inkLimbs(body);
    addBodyEffects(body);
    auto& archer = body.add<game::StickmanArcherController>();
    archer.arrowLoadingTime = f.arrowLoadingTime;
    archer.delayShot = f.delayShot;
    addFighterClips(body.add<eng::Animation>());
    if (eng::GameObject* hand = body.find(kFrontWristImage)) addBow(*hand, f);
    return root;
}

}  // namespace

void registerFighterTemplates() {
    eng::Resources::addTemplate(kBowDebris, [] { return buildBowDebris(); });
    for (const Projectile& p : kOwnProjectiles)
        addProjectileTemplate(p.name, p.size, p.sharpness, p.piercing, p.destroyDelay, p.damage);
    for (const Fighter& f : kFighters) eng::Resources::addTemplate(f.resource, [&f] { return buildFighter(f, f.rootName); });
}

// An index past the table throws std::out_of_range. The new template is handed to the caller and
// is not registered here.
std::unique_ptr<eng::GameObject> buildFighterTemplate(std::size_t weapon, const char* rootName) {
    return buildFighter(kFighters.at(weapon), rootName);
}

}  // namespace content
