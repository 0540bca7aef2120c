#include "content/templates/CharacterPreviewTemplates.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/look/Look.hpp"
#include "content/physics/ArenaPhysics.hpp"
#include "content/sprites/ArmorPictures.hpp"
#include "engine/anim/Skeleton.hpp"
#include "engine/anim/SkeletonData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Resources.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "engine/ui/Image.hpp"
#include "game/combat/body/StickmanStartGenerator.hpp"
#include "game/combat/fighter/StickmanColorChange.hpp"
#include "game/meta/shop/ShopCharacterAnimationImageController.hpp"

namespace content {

namespace {

using eng::AnimationCurve;
using eng::ClipProperty;
using eng::Color;
using eng::GameObject;
using eng::Vec2;

using Preview = CharacterLook;

const std::array<Preview, 11> kPreviews{{
    {"Normal Animation Image", "none", SkillLook::None},
    {"Santa Animation Image", "santa", SkillLook::Gift},
    {"X-cap Animation Image", "xcap", SkillLook::Fan},
    {"Witch Animation Image", "witch", SkillLook::Fire},
    {"Chevalier Animation Image", "chevalier", SkillLook::Lance},
    {"Cowboy Animation Image", "cowboy", SkillLook::Gun},
    {"Viking Animation Image", "viking", SkillLook::Axes},
    {"Zombie Animation Image", "zombie", SkillLook::Poison},
    {"Spiderman Animation Image", "spiderman", SkillLook::Web},
    {"Ironman Animation Image", "ironman", SkillLook::Laser},
    {"Hulk Animation Image", "hulk", SkillLook::Boulder},
}};

constexpr const char* kImageNode = game::StickmanStartGenerator::colliderName;
constexpr const char* kIdle = "iddle";
constexpr const char* kSkill = "skill";
constexpr float kIdleLength = 1.2f, kSkillLength = 1.0f;
/// The preview's rect; the figure stands on its bottom edge, a little left of the middle, so that the
/// bow and what the skill throws have room in front of it.
constexpr Vec2 kPreviewSize{220, 230};
constexpr Vec2 kFeet{-30, 14};
constexpr const char* kFrontHand = "L_Wrist_HHHAND";
constexpr const char* kRearHand = "R_Wrist_HHHAND";
/// Where a forearm's hand is, along it.
constexpr float kHandReach = 40;

// ---- the figure, copied from the character's fighter skin ----

void copyRect(const GameObject& from, GameObject& to) {
    const eng::RectTransform* a = from.rectTransform();
    eng::RectTransform* b = to.rectTransform();
    if (a && b) {
        b->setAnchors(a->anchorMin(), a->anchorMax());
        b->setPivot(a->pivot());
        b->setSizeDelta(a->sizeDelta());
        b->setAnchoredPosition(a->anchoredPosition());
    }
    to.transform().setLocalAngle(from.transform().localAngle());
    to.transform().setLocalScale(from.transform().localScale());
    to.setLayer(layer::UI);
}

/// Copies what a fighter object draws: its enabled picture, the body pictures in the skin's colour.
void copyPicture(const GameObject& from, GameObject& to, Color body) {
    const auto* image = from.get<eng::Image>();
    if (!image || !image->enabled() || !image->sprite()) return;
    auto& copy = to.add<eng::Image>();
    copy.setSprite(image->sprite());
    copy.setType(image->type());
    copy.setPreserveAspect(image->preserveAspect());
    const std::string& name = image->sprite()->name();
    const bool bodyPicture =
        name == game::StickmanColorChange::kStickPicture || name == game::StickmanColorChange::kRoundPicture;
    copy.setColor(bodyPicture ? body : image->color());
    copy.setRaycastTarget(false);
}

/// The drawn part of a fighter's body tree as a skeleton: each bone one object (its picture node folded
/// into it), with what the bone carries (limb strokes, skin parts, the bow) below it.
class FigureCopy {
public:
    FigureCopy(eng::SkeletonData& data, Color body) : data_(data), body_(body) {}

    void children(const GameObject& source, GameObject& target, const std::string& bone) {
        for (const auto& child : source.children()) one(*child, target, bone);
    }

private:
    void one(const GameObject& source, GameObject& parent, const std::string& bone) {
        if (!source.activeSelf()) return;
        const GameObject* node = source.child(kImageNode);
        GameObject& copy = parent.addChild(source.name(), true);
        copyRect(source, copy);
        if (node) {
            // A bone: its picture node lies on it (same rect, no offset), so its content comes up one level.
            data_.bone({source.name(), bone, copy.transform().localPosition().xy(),
                        copy.transform().localAngle(), copy.transform().localScale()});
            copyPicture(*node, copy, body_);
            children(*node, copy, source.name());
            return;
        }
        copyPicture(source, copy, body_);
        if (source.name() == "Bow") {
            bowString(source, copy);
            return;
        }
        children(source, copy, bone);
    }

    /// The fighter's string is laid each frame by its bow; the preview's rests straight, tip to tip,
    /// and the two runtime pieces are left out.
    void bowString(const GameObject& source, GameObject& bow) {
        for (const auto& child : source.children())
            if (child->name() != "String1" && child->name() != "String2") one(*child, bow, "");
        const GameObject* tip1 = source.child("Tip1");
        const GameObject* tip2 = source.child("Tip2");
        const GameObject* piece = source.child("String1");
        if (!tip1 || !tip2 || !piece || !piece->get<eng::Image>()) return;
        const Vec2 a = tip1->transform().localPosition().xy(), b = tip2->transform().localPosition().xy();
        GameObject& string = bow.addChild("String", true);
        string.setLayer(layer::UI);
        string.rectTransform()->setPivot({0, 0.5f});
        // The fighter's string is a hairline that reads at arena size; the preview is drawn smaller.
        string.rectTransform()->setSizeDelta(
            {(b - a).length(), std::max(2.5f, piece->rectTransform()->sizeDelta().y)});
        string.transform().setLocalPosition(eng::Vec3(a, 0));
        string.transform().setLocalAngle(std::atan2(b.y - a.y, b.x - a.x) * 180 / 3.14159265f);
        // In the arena the string is light against the dark sky; on the preview's light stage it is ink.
        auto& picture = string.add<eng::Image>();
        picture.setSprite(piece->get<eng::Image>()->sprite());
        picture.setColor(look::inkMuted);
        picture.setRaycastTarget(false);
    }

    eng::SkeletonData& data_;
    Color body_;
};

// ---- the animations ----

AnimationCurve smooth(std::initializer_list<std::pair<float, float>> keys) {
    std::vector<eng::CurveKey> out;
    for (auto [t, v] : keys) out.push_back({t, v, 0, 0});
    return AnimationCurve(std::move(out));
}
AnimationCurve linear(std::initializer_list<std::pair<float, float>> keys) {
    std::vector<eng::CurveKey> out;
    for (auto [t, v] : keys) out.push_back({t, v, 0, 0});
    return AnimationCurve::polyline(std::move(out));
}
/// On from `on` to `off` seconds of the skill, off around it.
AnimationCurve shownBetween(float on, float off, bool restShown = false) {
    constexpr float step = 0.001f;
    const float rest = restShown ? 1.0f : 0.0f, during = 1 - rest;
    return linear({{0, rest}, {on - step, rest}, {on, during}, {off - step, during}, {off, rest}});
}

/// The idle and skill animations of one preview. Whatever the skill moves, the idle puts back at rest,
/// so a skill cut short never leaves a limb raised or a prop showing.
class Motion {
public:
    Motion(eng::SkeletonData& data, GameObject& root)
        : data_(data),
          root_(root),
          idle_(data.animation(kIdle, kIdleLength)),
          skill_(data.animation(kSkill, kSkillLength)) {}

    void rotate(const char* anim, const std::string& bone, AnimationCurve degrees) {
        data_.rotate(anim, bone, degrees);
        note(anim, bone, ClipProperty::Angle);
    }
    void move(const std::string& bone, AnimationCurve x, AnimationCurve y) {
        data_.translate(kSkill, bone, x, y);
        note(kSkill, bone, ClipProperty::PositionX);
    }
    void grow(const std::string& bone, AnimationCurve x, AnimationCurve y) {
        data_.scale(kSkill, bone, x, y);
        note(kSkill, bone, ClipProperty::ScaleX);
    }
    /// Shows the object at `path` between two moments of the skill (a bone's name or a path below one).
    void show(const std::string& path, float on, float off, bool restShown = false) {
        const std::string full = fullPath(path);
        skill_.curve(full, ClipProperty::Active, shownBetween(on, off, restShown));
        idle_.curve(full, ClipProperty::Active, AnimationCurve::constant(restShown ? 1.0f : 0.0f));
    }

    /// A prop: a bone carrying one picture, hidden at rest.
    GameObject& prop(const std::string& name, const std::string& parentBone, Vec2 at, float angle,
                     const SkillPicture& picture, Vec2 pivot = {0.5f, 0.5f}, Color tint = Color::white()) {
        GameObject* parent = parentBone.empty() ? &root_ : root_.find(data_.bonePath(parentBone));
        GameObject& o = (parent ? *parent : root_).addChild(name, true);
        o.setLayer(layer::UI);
        o.rectTransform()->setPivot(pivot);
        o.rectTransform()->setSizeDelta({picture.width, picture.height});
        o.transform().setLocalPosition(eng::Vec3(at, 0));
        o.transform().setLocalAngle(angle);
        auto& image = o.add<eng::Image>();
        image.setSprite(eng::SpriteRegistry::load(picture.sprite));
        image.setColor(tint);
        image.setRaycastTarget(false);
        o.setActive(false);
        data_.bone({name, parentBone, at, angle, {1, 1}});
        return o;
    }

    /// Where an object of the figure is, in the skeleton's own space.
    Vec2 where(const std::string& path) const {
        const GameObject* o = root_.find(fullPath(path));
        return o ? root_.transform().inverseTransformPoint(o->transform().position().xy()) : Vec2{};
    }
    std::string fullPath(const std::string& path) const {
        const auto slash = path.find('/');
        const std::string bone = path.substr(0, slash);
        const std::string bonePath = data_.bonePath(bone);
        if (bonePath.empty()) return path;
        return slash == std::string::npos ? bonePath : bonePath + path.substr(slash);
    }

    /// Puts every channel the skill moves but the idle does not back at rest in the idle.
    void finish() {
        for (const auto& [bone, property] : skillChannels_) {
            if (idleChannels_.count({bone, property})) continue;
            if (property == ClipProperty::Angle)
                data_.rotate(kIdle, bone, AnimationCurve::constant(0));
            else if (property == ClipProperty::PositionX)
                data_.translate(kIdle, bone, AnimationCurve::constant(0), AnimationCurve::constant(0));
            else
                data_.scale(kIdle, bone, AnimationCurve::constant(1), AnimationCurve::constant(1));
        }
    }

private:
    void note(const char* anim, const std::string& bone, ClipProperty property) {
        (std::string(anim) == kIdle ? idleChannels_ : skillChannels_).insert({bone, property});
    }

    eng::SkeletonData& data_;
    GameObject& root_;
    eng::AnimationClip &idle_, &skill_;
    std::set<std::pair<std::string, ClipProperty>> idleChannels_, skillChannels_;
};

/// Breathing: the trunk, head and arms sway a little.
void idle(Motion& m) {
    m.rotate(kIdle, "BackBone_BBB", smooth({{0, 0}, {0.6f, 2}, {1.2f, 0}}));
    m.rotate(kIdle, "Neck_HHH", smooth({{0, 0}, {0.6f, -3}, {1.2f, 0}}));
    m.rotate(kIdle, "Hand_HHHAND", smooth({{0, 0}, {0.6f, -2}, {1.2f, 0}}));
    m.rotate(kIdle, "R_Arm_HHHAND", smooth({{0, 0}, {0.6f, 4}, {1.2f, 0}}));
}

/// What the skill sends flying: from `from`, `distance` forward over the flight, then gone.
void flight(Motion& m, const std::string& name, Vec2 from, float start, float end, float distance, float rise,
            const SkillPicture& picture, Vec2 pivot = {0.5f, 0.5f}, float spin = 0) {
    m.prop(name, "", from, 0, picture, pivot);
    m.move(name, linear({{0, 0}, {start, 0}, {end, distance}}),
           smooth({{0, 0}, {start, 0}, {(start + end) / 2, rise}, {end, rise * 0.3f}}));
    if (spin != 0) m.rotate(kSkill, name, linear({{0, 0}, {start, 0}, {end, spin}}));
    m.show(name, start, end);
}

/// A shot from the bow: the rear arm draws, lets go, and the skill's projectile leaves the nock.
void shot(Motion& m, SkillLook skill) {
    m.rotate(kSkill, "R_Arm_HHHAND", smooth({{0, 0}, {0.4f, 34}, {0.5f, 0}, {1, 0}}));
    m.rotate(kSkill, kRearHand, smooth({{0, 0}, {0.4f, -28}, {0.5f, 0}, {1, 0}}));
    m.rotate(kSkill, "BackBone_BBB", smooth({{0, 0}, {0.4f, 3}, {0.56f, -2}, {1, 0}}));
    m.rotate(kSkill, "L_Arm_HHHAND", smooth({{0, 0}, {0.5f, 0}, {0.56f, 6}, {0.75f, 0}, {1, 0}}));
    const std::string arrow = std::string(kFrontHand) + "/WeaponRegister0/Bow/Nock/Anchor0";
    m.show(arrow, 0.5f, 0.85f, true);
    const SkillPicture& picture = skillPicture(skill);
    const Vec2 nock = m.where(std::string(kFrontHand) + "/WeaponRegister0/Bow/Nock");
    flight(m, "Flight", nock, 0.5f, 0.95f, 260, skill == SkillLook::Poison ? -6.0f : 2.0f, picture,
           {0.1f, 0.5f});
}

/// A throw over the shoulder: the rear arm winds up with the prop in hand and hurls it.
void throwing(Motion& m, SkillLook skill) {
    m.rotate(kSkill, "R_Arm_HHHAND", smooth({{0, 0}, {0.38f, 150}, {0.55f, -30}, {0.8f, -10}, {1, 0}}));
    m.rotate(kSkill, kRearHand, smooth({{0, 0}, {0.38f, 40}, {0.55f, -20}, {1, 0}}));
    m.rotate(kSkill, "BackBone_BBB", smooth({{0, 0}, {0.38f, 7}, {0.55f, -8}, {1, 0}}));
    m.rotate(kSkill, "Neck_HHH", smooth({{0, 0}, {0.38f, 4}, {0.55f, -4}, {1, 0}}));
    const SkillPicture& picture = skillPicture(skill);
    const bool heavy = skill == SkillLook::Boulder;
    m.prop("Held", kRearHand, {kHandReach, 0}, 0, picture);
    m.show("Held", 0.1f, 0.55f);
    const Vec2 release = m.where("Shoulder_BBB") + Vec2{24, 34};
    const float spin = skill == SkillLook::Lance ? 0.0f : (heavy ? -360.0f : -720.0f);
    if (skill == SkillLook::Axes) {
        for (int i = 0; i < 3; ++i)
            flight(m, "Flight" + std::to_string(i), release + Vec2{0, 14.0f * (i - 1)}, 0.55f + 0.05f * i,
                   0.95f, 230, 16 - 6.0f * i, picture, {0.5f, 0.5f}, spin);
        return;
    }
    flight(m, "Flight", release, 0.55f, 0.97f, heavy ? 200.0f : 240.0f, heavy ? 10.0f : 20.0f, picture,
           {0.5f, 0.5f}, spin);
}

/// The bow put away for the skill's own weapon in the front hand.
void bowAway(Motion& m, float from, float to) {
    m.show(std::string(kFrontHand) + "/WeaponRegister0", from, to, true);
}

/// A gun drawn in the front hand: aim, one shot with a flash and a tracer, put away.
void gun(Motion& m) {
    bowAway(m, 0.12f, 0.88f);
    SkillPicture pistol = skillPicture(SkillLook::Gun);
    pistol.width *= 1.3f;
    pistol.height *= 1.3f;
    m.prop("Gun", kFrontHand, {kHandReach - 6, 4}, 0, pistol, {0.35f, 0.4f});
    m.show("Gun", 0.12f, 0.88f);
    m.rotate(kSkill, "L_Arm_HHHAND",
             smooth({{0, 0}, {0.25f, 12}, {0.5f, 12}, {0.54f, 26}, {0.7f, 12}, {0.88f, 12}, {1, 0}}));
    m.rotate(kSkill, kFrontHand, smooth({{0, 0}, {0.25f, -12}, {0.88f, -12}, {1, 0}}));
    SkillPicture flash = skillPicture(SkillLook::Fire);
    flash.width = 26;
    flash.height = 16;
    m.prop("Flash", "Gun", {26, 4}, 0, flash, {0.2f, 0.5f});
    m.show("Flash", 0.5f, 0.6f);
    m.grow("Flash", linear({{0, 0.4f}, {0.5f, 0.4f}, {0.6f, 1.2f}}),
           linear({{0, 0.4f}, {0.5f, 0.4f}, {0.6f, 1.2f}}));
    SkillPicture tracer = skillPicture(SkillLook::Laser);
    tracer.width = 40;
    tracer.height = 4;
    m.prop("Tracer", "Gun", {30, 4}, 0, tracer, {0, 0.5f}, Color::hex(0xffd166));
    m.move("Tracer", linear({{0, 0}, {0.5f, 0}, {0.68f, 220}}), AnimationCurve::constant(0));
    m.show("Tracer", 0.5f, 0.68f);
}

/// A web shot from the wrist: a strand reaches out and the net opens at its end.
void web(Motion& m) {
    bowAway(m, 0.12f, 0.9f);
    m.rotate(kSkill, "L_Arm_HHHAND", smooth({{0, 0}, {0.3f, 10}, {0.85f, 10}, {1, 0}}));
    m.rotate(kSkill, kFrontHand, smooth({{0, 0}, {0.3f, -6}, {0.85f, -6}, {1, 0}}));
    constexpr float reach = 170;
    SkillPicture strand = skillPicture(SkillLook::Laser);
    strand.width = reach;
    strand.height = 3;
    m.prop("Strand", kFrontHand, {kHandReach, 0}, 0, strand, {0, 0.5f}, Color::hex(0xf4f4f4));
    m.grow("Strand", linear({{0, 0}, {0.35f, 0}, {0.65f, 1}}), AnimationCurve::constant(1));
    m.show("Strand", 0.35f, 0.92f);
    SkillPicture net = skillPicture(SkillLook::Web);
    net.width = net.height = 70;
    m.prop("Net", kFrontHand, {kHandReach, 0}, 0, net);
    m.move("Net", linear({{0, 0}, {0.35f, 0}, {0.65f, reach}}), AnimationCurve::constant(0));
    m.grow("Net", linear({{0, 0.3f}, {0.35f, 0.3f}, {0.65f, 1}}),
           linear({{0, 0.3f}, {0.35f, 0.3f}, {0.65f, 1}}));
    m.show("Net", 0.35f, 0.92f);
}

/// A beam from the chest: the arms spread, the chest glows and the beam shoots out and fades.
void laser(Motion& m) {
    bowAway(m, 0.1f, 0.9f);
    // Both arms swing down and back, out of the beam's way.
    m.rotate(kSkill, "R_Arm_HHHAND", smooth({{0, 0}, {0.3f, -75}, {0.85f, -75}, {1, 0}}));
    m.rotate(kSkill, kRearHand, smooth({{0, 0}, {0.3f, -70}, {0.85f, -70}, {1, 0}}));
    m.rotate(kSkill, "L_Arm_HHHAND", smooth({{0, 0}, {0.3f, -85}, {0.85f, -85}, {1, 0}}));
    m.rotate(kSkill, kFrontHand, smooth({{0, 0}, {0.3f, -10}, {0.85f, -10}, {1, 0}}));
    m.rotate(kSkill, "BackBone_BBB", smooth({{0, 0}, {0.3f, 5}, {0.85f, 5}, {1, 0}}));
    // The shoulder bone points up: its -y is the chest's front.
    const Vec2 chest{4, -10};
    SkillPicture glow = skillPicture(SkillLook::Fire);
    glow.sprite = "ui.disc";
    glow.width = glow.height = 22;
    m.prop("Glow", "Shoulder_BBB", chest, 0, glow, {0.5f, 0.5f}, Color::hex(0xff8fa3));
    m.grow("Glow", smooth({{0, 0.6f}, {0.2f, 0.6f}, {0.35f, 1.3f}, {0.5f, 1}, {0.9f, 1}}),
           smooth({{0, 0.6f}, {0.2f, 0.6f}, {0.35f, 1.3f}, {0.5f, 1}, {0.9f, 1}}));
    m.show("Glow", 0.2f, 0.9f);
    m.prop("Beam", "Shoulder_BBB", chest, -90, skillPicture(SkillLook::Laser), {0, 0.5f});
    m.grow("Beam", linear({{0, 0}, {0.35f, 0}, {0.45f, 1}, {0.8f, 1}, {0.88f, 0}}),
           AnimationCurve::constant(1));
    m.show("Beam", 0.35f, 0.88f);
}

void skillGesture(Motion& m, SkillLook skill) {
    switch (skill) {
        case SkillLook::None:
        case SkillLook::Fan:
        case SkillLook::Fire:
        case SkillLook::Poison:
            shot(m, skill);
            break;
        case SkillLook::Gift:
        case SkillLook::Lance:
        case SkillLook::Axes:
        case SkillLook::Boulder:
            throwing(m, skill);
            break;
        case SkillLook::Gun:
            gun(m);
            break;
        case SkillLook::Web:
            web(m);
            break;
        case SkillLook::Laser:
            laser(m);
            break;
    }
}

std::unique_ptr<GameObject> buildPreview(const Preview& preview) {
    auto root = GameObject::createTemplate(preview.templateName, true);
    root->setLayer(layer::UI);
    root->rectTransform()->setSizeDelta(kPreviewSize);
    auto& controller = root->add<game::ShopCharacterAnimationImageController>();
    GameObject& main = root->addChild("MainGrapic", true);
    main.setLayer(layer::UI);
    main.rectTransform()->setAnchors({0, 0}, {1, 1});
    main.rectTransform()->setSizeDelta({0, 0});
    controller.MainGrapic = main;

    GameObject& figure = main.addChild("Skeleton", true);
    figure.setLayer(layer::UI);
    figure.rectTransform()->setAnchors({0.5f, 0}, {0.5f, 0});
    figure.rectTransform()->setPivot({0.5f, 0});
    figure.rectTransform()->setSizeDelta({100, 200});
    figure.rectTransform()->setAnchoredPosition(kFeet);

    auto data = std::make_shared<eng::SkeletonData>();
    const GameObject* skin = eng::Resources::loadTemplate(std::string("Stickman_") + preview.armorId);
    const GameObject* body = skin ? skin->find("Stickman") : nullptr;
    if (body) {
        const auto* colour = body->get<game::StickmanColorChange>();
        FigureCopy(*data, colour ? colour->color : Color::hex(0x1a1a1a)).children(*body, figure, "");
    }
    Motion motion(*data, figure);
    idle(motion);
    skillGesture(motion, preview.skill);
    motion.finish();

    auto& skeleton = figure.add<eng::Skeleton>();
    skeleton.data = std::move(data);
    skeleton.useTimeScale = false;
    controller.skeletonView = skeleton;
    return root;
}

}  // namespace

std::span<const CharacterLook> characterLooks() {
    return kPreviews;
}

SkillLook skillOf(std::string_view armorId) {
    for (const Preview& p : kPreviews)
        if (armorId == p.armorId) return p.skill;
    return SkillLook::None;
}

void registerCharacterPreviewTemplates() {
    registerShopSkillPictures();
    registerArmorPictures();
    for (const Preview& p : kPreviews)
        eng::Resources::addTemplate(p.templateName, [&p] { return buildPreview(p); });
}

}  // namespace content
