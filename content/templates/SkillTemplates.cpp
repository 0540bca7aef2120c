/*
 * Builds the effects that skills spawn and fits skill parts onto skin templates. The two halves
 * meet through names: registerSkillTemplates stores the four builders under them, and addSkillPart
 * loads the same names into the skill component's fields. That lookup happens while the part is
 * being added, not when the skill plays. A part hangs below a bone's image node and starts hidden.
 * An effect gets its controller and its children in one builder, which then fills the controller's
 * fields with references to those children.
 */
#include "content/templates/SkillTemplates.hpp"

#include <memory>

#include "content/anim/BonePaths.hpp"
#include "content/audio/WeaponSounds.hpp"
#include "content/look/Look.hpp"
#include "content/look/WeaponPalette.hpp"
#include "content/physics/ArenaPhysics.hpp"
#include "content/sprites/SkillSprites.hpp"
#include "content/templates/Bursts.hpp"
#include "content/ui/UiKit.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/core/Resources.hpp"
#include "engine/render/LineMaterial.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "game/combat/fighter/ArmorUpdateRegister.hpp"
#include "game/combat/fighter/WeaponRegister.hpp"
#include "game/combat/skills/AnimateShotController.hpp"
#include "game/combat/skills/CowboySkillController.hpp"
#include "game/combat/skills/IronmanSkillController.hpp"
#include "game/combat/skills/LazerController.hpp"
#include "game/combat/skills/SantaSkillController.hpp"
#include "game/combat/skills/SpiderSilkController.hpp"
#include "game/combat/skills/SpidermanSkillController.hpp"

namespace content {

namespace {

using namespace ui;

// Each name is used both to register a template and to load it. kLaser also names the beam's
// shared line material, so changing it renames both.
constexpr const char* kBulletShot = "BulletShot";
constexpr const char* kLaser = "Laser";
constexpr const char* kSpiderSilk = "SpiderSilk";
constexpr const char* kSpiderWeb = "SpiderWeb";
/// What a skill's blow takes: enough to matter against a fighter's 200 health.
constexpr float kSkillDamage = 120;
/// World units of one repeat of the laser's pattern, and the beam's width.
constexpr float kLaserRepeat = 40, kLaserWidth = 14;
constexpr eng::Vec2 kWebSize{170, 170};
/// Where a web sits on a fighter: over its body's middle.
constexpr eng::Vec2 kWebCentre{0, 105};

/// The image nodes below a skin's root of the rear (throwing) forearm and of the chest.
const std::string kRearHand = "Stickman/" + bone::imageOf(bone::kRearWrist);
const std::string kChest = "Stickman/" + bone::imageOf(bone::kShoulder);

// Makes a child that is placed through transform() alone. Nodes here that need rectTransform() are
// created with true instead of false.
eng::GameObject& plainChild(eng::GameObject& parent, const char* name) {
    eng::GameObject& o = parent.addChild(name, false);
    o.setLayer(layer::UI);
    return o;
}

// The root holds only the controller; the muzzle, the bullet and the impact are separate children,
// so each can be moved or started without the others.
std::unique_ptr<eng::GameObject> buildBulletShot() {
    auto root = eng::GameObject::createTemplate(kBulletShot);
    auto& shot = root->add<game::AnimateShotController>();
    shot.duration = 0.12f;
    eng::GameObject& muzzle = plainChild(*root, "Muzzle");
    // The preset is copied and adjusted first, because burst() builds the particles from the look
    // it is handed.
    BurstLook flash = fireBurst(12, 140);
    flash.size = {6, 12};
    flash.lifetime = {0.06f, 0.14f};
    burst(muzzle, "Flash", flash);
    BurstLook smoke = smokeBurst(5, 40, 0.5f);
    smoke.size = {8, 14};
    burst(muzzle, "Smoke", smoke);
    eng::GameObject& bullet = plainChild(*root, "Bullet");
    trail(bullet, "Tracer", look::flameCore, 5, 900, 0.08f);
    eng::GameObject& impact = plainChild(*root, "Impact");
    // The sparks start out 100 units along x from the muzzle, which stays at the root's origin.
    impact.transform().setLocalPosition({100, 0, 0});
    burst(impact, "Sparks", sparkBurst(16, 260));
    shot.MuzzleParticle = muzzle.transform();
    shot.ProjectileParticle = bullet.transform();
    shot.ImpactParticle = impact.transform();
    return root;
}

std::unique_ptr<eng::GameObject> buildLaser() {
    auto root = eng::GameObject::createTemplate(kLaser);
    // Built inactive: the skill lays the beam's ends before it shows.
    root->setActive(false);
    // The beam narrows from 14 units to 14 * 0.8 = 11.2 and fades slightly along its length. Its
    // base colour is white, so the hue comes from the texture.
    auto& line = root->add<eng::LineRenderer>();
    line.setWidth(kLaserWidth, kLaserWidth * 0.8f);
    line.setColors(eng::Color::white(), eng::Color::white().withAlpha(0.9f));
    // The material is fetched by name, not created for this line alone, so a change to it here
    // reaches whatever else draws with the same shared material.
    auto material = eng::LineMaterial::shared(kLaser);
    material->setTexture(eng::SpriteRegistry::load(skillSprite::laser));
    line.setMaterial(material);
    eng::GameObject& start = plainChild(*root, "Start");
    eng::ParticleSystem& glow = trail(start, "Glow", look::laserCore, 16, 60, 0.12f);
    glow.playOnAwake = true;
    // The glow is simulated in local space and moves along with the beam's start, rather than
    // leaving particles behind.
    glow.worldSpace = false;
    eng::GameObject& end = plainChild(*root, "End");
    eng::ParticleSystem& burn = trail(end, "Burn", look::flameCore, 8, 90, 0.2f);
    burn.playOnAwake = true;
    burn.startSpeed = {40, 140};
    burn.shape.radius = 6;
    // The controller gets the two end nodes and the line, so moving Start or End is what moves the
    // beam. With one repeat per 40 units, a beam 400 units long shows its pattern ten times.
    auto& laser = root->add<game::LazerController>();
    laser.LazerStart = start.transform();
    laser.LazerEnd = end.transform();
    laser.LazerLine = line;
    laser.textureLengthScale = kLaserRepeat;
    return root;
}

// Two controllers share this root: one holds the particle strand, the other the line drawn behind
// it. Both refer to the same strand, which keeps the line's end and the particles together.
std::unique_ptr<eng::GameObject> buildSpiderSilk() {
    auto root = eng::GameObject::createTemplate(kSpiderSilk);
    auto& silk = root->add<game::SpiderSilkController>();
    silk.duration = 0.22f;
    eng::GameObject& thread = plainChild(*root, "Silk");
    eng::ParticleSystem& strand = trail(thread, "Strand", look::web, 5, 700, 0.3f);
    strand.startSpeed = {0, 2};
    silk.Silk = strand;
    // The thread itself: a line from where it left (the skill puts the root there) to its head.
    eng::GameObject& origin = plainChild(*root, "Origin");
    auto& line = root->add<eng::LineRenderer>();
    line.setWidth(3, 2);
    line.setColors(look::web, look::web.withAlpha(0.85f));
    auto& drawn = root->add<game::LazerController>();
    drawn.LazerStart = origin.transform();
    // The end is the strand's own transform, not the "Silk" node's, so the line reaches to where
    // the particles are emitted.
    drawn.LazerEnd = strand.transform();
    drawn.LazerLine = line;
    return root;
}

// The web is a picture, so unlike the other three effects its root has a rect transform. Its
// position is local: under a fighter it sits 105 units above that parent's origin.
std::unique_ptr<eng::GameObject> buildSpiderWeb() {
    auto root = eng::GameObject::createTemplate(kSpiderWeb, true);
    root->setLayer(layer::UI);
    root->rectTransform()->setSizeDelta(kWebSize);
    root->transform().setLocalPosition(eng::Vec3(kWebCentre, 0));
    root->add<eng::Image>().setSprite(eng::SpriteRegistry::load(skillSprite::web));
    return root;
}

/// A skill part's root under the skin's node at `path`: hidden until the skill plays.
eng::GameObject* partRoot(eng::GameObject& skin, const std::string& path, const char* name) {
    // A skin without this node yields null, and addSkillPart then leaves the skin unchanged.
    eng::GameObject* node = skin.find(path);
    if (!node) return nullptr;
    // The root has no size: it is a point in the middle of the node's right edge, and pictures and
    // muzzles are offset from that point.
    eng::GameObject& o = rect(*node, name, at({1, 0.5f}, {0, 0}, {0, 0}));
    o.setLayer(layer::UI);
    o.add<game::ArmorUpdateRegister>();
    o.add<game::WeaponRegister>().Identity = 1;
    o.setActive(false);
    return &o;
}

// The picture gets a child of its own, so turning it, as the gift sack does by -90 degrees, leaves
// the part's root and the skill component on it unturned.
eng::Image& partPicture(eng::GameObject& part, const char* sprite, eng::Vec2 size, eng::Vec2 position,
                        float angle = 0) {
    eng::Image& picture =
        image(part, "Picture", sprite, eng::Color::white(), at({0.5f, 0.5f}, position, size));
    picture.gameObject().setLayer(layer::UI);
    picture.transform().setLocalAngle(angle);
    return picture;
}

}  // namespace

// Each case makes the hidden root, adds the picture and then the skill component with its
// settings. There is no default branch, so a new SkillPart value adds nothing until it has a case
// here.
void addSkillPart(eng::GameObject& skin, SkillPart part) {
    switch (part) {
        case SkillPart::giftSack: {
            eng::GameObject* sack = partRoot(skin, kRearHand, "GiftSack");
            if (!sack) return;
            partPicture(*sack, skillSprite::giftSack, kGiftSackSize * 1.3f, {6, 12}, -90);
            sack->add<game::SantaSkillController>().damage = kSkillDamage;
            break;
        }
        case SkillPart::gun: {
            eng::GameObject* gun = partRoot(skin, kRearHand, "Gun");
            if (!gun) return;
            partPicture(*gun, skillSprite::gun, kGunSize, {12, 3});
            // The skill sits on the muzzle instead of the part's root, so shots leave from the
            // barrel: the picture's centre is at {12, 3} and the muzzle 17 units further right and
            // 4 higher. Being a child of the gun, it is hidden and shown with it.
            eng::GameObject& muzzle = rect(*gun, "Muzzle", at({0.5f, 0.5f}, {29, 7}, {0, 0}));
            auto& skill = muzzle.add<game::CowboySkillController>();
            skill.damage = kSkillDamage;
            skill.ShotTemplate = eng::Resources::loadTemplate(kBulletShot);
            break;
        }
        case SkillPart::webShooter: {
            eng::GameObject* shooter = partRoot(skin, kRearHand, "WebShooter");
            if (!shooter) return;
            partPicture(*shooter, skillSprite::webShooter, kWebShooterSize, {-6, 0});
            // This skill takes two effects, the thread and the web, and is the only one of the
            // four that is given no damage here.
            auto& skill = shooter->add<game::SpidermanSkillController>();
            skill.SpiderSilkTemplate = eng::Resources::loadTemplate(kSpiderSilk);
            skill.SpiderWebTemplate = eng::Resources::loadTemplate(kSpiderWeb);
            skill.WebSoundClip = eng::AudioClip::named(sound::web);
            break;
        }
        case SkillPart::reactor: {
            // partRoot anchors at the right edge; the anchors are then moved to 30% of the width,
            // so on a chest image 100 units wide the part sits at 30 instead of 100.
            eng::GameObject* reactor = partRoot(skin, kChest, "Reactor");
            if (!reactor) return;
            // On the chest, facing the rival: the beam leaves from the glowing ring.
            reactor->rectTransform()->setAnchors({0.3f, 0.5f}, {0.3f, 0.5f});
            partPicture(*reactor, skillSprite::reactor, kReactorSize, {0, 0});
            auto& skill = reactor->add<game::IronmanSkillController>();
            skill.damage = kSkillDamage;
            skill.LazerTemplate = eng::Resources::loadTemplate(kLaser);
            break;
        }
    }
}

void registerSkillTemplates() {
    eng::Resources::addTemplate(kBulletShot, [] { return buildBulletShot(); });
    eng::Resources::addTemplate(kLaser, [] { return buildLaser(); });
    eng::Resources::addTemplate(kSpiderSilk, [] { return buildSpiderSilk(); });
    eng::Resources::addTemplate(kSpiderWeb, [] { return buildSpiderWeb(); });
}

}  // namespace content
