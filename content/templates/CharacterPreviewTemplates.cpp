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
#include "content/look/WeaponPalette.hpp"
#include "content/physics/ArenaPhysics.hpp"
#include "content/sprites/ArmorPictures.hpp"
#include "content/sprites/SkillSprites.hpp"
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
#include "game/combat/fighter/WeaponRegister.hpp"
#include "game/combat/skills/StickmanSkillInformation.hpp"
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
    /// The bone name of the skin's skill part (empty when it brings none).
    const std::string& skillPart() const { return skillPart_; }

private:
    /// The part an animated skill takes out for its clip, hidden the rest of the time.
    static bool isSkillPart(const GameObject& o) {
        const auto* group = o.get<game::WeaponRegister>();
        return group && group->Identity == 1;
    }

    void one(const GameObject& source, GameObject& parent, const std::string& bone) {
        const bool skillPart = isSkillPart(source);
        if (!source.activeSelf() && !skillPart) return;
        const GameObject* node = source.child(kImageNode);
        GameObject& copy = parent.addChild(source.name(), true);
        copyRect(source, copy);
        if (skillPart) {
            // A bone of its own, so that what the skill sends out can start from it.
            data_.bone({source.name(), bone, copy.transform().localPosition().xy(),
                        copy.transform().localAngle(), copy.transform().localScale()});
            skillPart_ = source.name();
            copy.setActive(false);
            children(source, copy, source.name());
            return;
        }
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
    std::string skillPart_;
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
    /// A curve of a fighter's own clip on the bone it names (the last name of its path), in the clip's
    /// absolute values; an angle starts and ends at the preview's rest, so the skill eases in and out.
    void fromClip(const eng::ClipCurve& c) {
        const std::string bone = c.path.substr(c.path.find_last_of('/') + 1);
        const std::string path = data_.bonePath(bone);
        if (path.empty()) return;
        std::vector<eng::CurveKey> keys = c.curve.keys();
        if (c.property == ClipProperty::Angle && !keys.empty()) {
            for (const eng::BoneData& b : data_.bones())
                if (b.name == bone) keys.front().value = keys.back().value = b.angle;
        }
        skill_.curve(path, c.property, AnimationCurve::polyline(std::move(keys)));
        if (c.property == ClipProperty::Angle) note(kSkill, bone, c.property);
    }

    /// Where an object of the figure is and which way it points at a moment of the skill, in the
    /// skeleton's own space.
    struct Placement {
        Vec2 at;
        float angle = 0;
    };
    Placement placementAt(const std::string& path, float time) {
        struct Pose {
            GameObject* o;
            eng::Vec3 position;
            float angle;
            Vec2 scale;
            bool active;
        };
        std::vector<Pose> rest;
        for (GameObject* o : root_.allDescendants())
            rest.push_back({o, o->transform().localPosition(), o->transform().localAngle(),
                            o->transform().localScale(), o->activeSelf()});
        skill_.sample(root_, time);
        Placement at{where(path), 0};
        if (const GameObject* o = root_.find(fullPath(path)))
            at.angle = o->transform().angle() - root_.transform().angle();
        for (const Pose& p : rest) {
            p.o->transform().setLocalPosition(p.position);
            p.o->transform().setLocalAngle(p.angle);
            p.o->transform().setLocalScale(p.scale);
            p.o->setActive(p.active);
        }
        return at;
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
    const GameObject* find(const std::string& path) const { return root_.find(fullPath(path)); }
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

/// What the skill sends flying: from `from`, `distance` along `angle` over the flight, then gone.
void flight(Motion& m, const std::string& name, Vec2 from, float start, float end, float distance, float rise,
            const SkillPicture& picture, Vec2 pivot = {0.5f, 0.5f}, float spin = 0, float angle = 0) {
    m.prop(name, "", from, angle, picture, pivot);
    const Vec2 to = Vec2::fromAngle(angle) * distance;
    m.move(name, linear({{0, 0}, {start, 0}, {end, to.x}}),
           smooth({{0, 0}, {start, 0}, {(start + end) / 2, to.y / 2 + rise}, {end, to.y + rise * 0.3f}}));
    if (spin != 0) m.rotate(kSkill, name, linear({{0, 0}, {start, 0}, {end, spin}}));
    m.show(name, start, end);
}

/// Where the skin's weapon holds what it fires: the bow's nock, or the thrower's hand.
const std::string kNock = std::string(kFrontHand) + "/WeaponRegister0/Nock";

/// The skin's own loaded projectiles leave at `at`, each along its own angle, and fly until `end`;
/// the weapon shows the next ones from `reloaded`.
void release(Motion& m, float at, float reloaded, float end, float distance, float rise, float spin) {
    const GameObject* nock = m.find(kNock);
    if (!nock) return;
    m.show(kNock, at, reloaded, true);
    int n = 0;
    for (const auto& anchor : nock->children()) {
        const auto* image = anchor->get<eng::Image>();
        if (!anchor->activeSelf() || !image || !image->sprite()) continue;
        const Vec2 size = anchor->rectTransform()->sizeDelta();
        const SkillPicture picture{image->sprite()->name().c_str(), size.x, size.y, 0};
        const Motion::Placement from = m.placementAt(kNock + "/" + anchor->name(), at);
        flight(m, "Flight" + std::to_string(n++), from.at, at, end, distance, rise, picture,
               anchor->rectTransform()->pivot(), spin, from.angle);
    }
}

/// A shot from the bow: the rear arm draws, lets go, and the loaded arrows leave the nock.
void shot(Motion& m, SkillLook skill) {
    m.rotate(kSkill, "R_Arm_HHHAND", smooth({{0, 0}, {0.4f, 34}, {0.5f, 0}, {1, 0}}));
    m.rotate(kSkill, kRearHand, smooth({{0, 0}, {0.4f, -28}, {0.5f, 0}, {1, 0}}));
    m.rotate(kSkill, "BackBone_BBB", smooth({{0, 0}, {0.4f, 3}, {0.56f, -2}, {1, 0}}));
    m.rotate(kSkill, "L_Arm_HHHAND", smooth({{0, 0}, {0.5f, 0}, {0.56f, 6}, {0.75f, 0}, {1, 0}}));
    release(m, 0.5f, 0.85f, 0.95f, 260, skill == SkillLook::Poison ? -6.0f : 2.0f, 0);
}

/// A throw over the shoulder: the arm holding the skin's projectile winds up and hurls it.
void throwing(Motion& m, SkillLook skill) {
    m.rotate(kSkill, "L_Arm_HHHAND", smooth({{0, 0}, {0.38f, 120}, {0.55f, -10}, {0.8f, -5}, {1, 0}}));
    m.rotate(kSkill, kFrontHand, smooth({{0, 0}, {0.38f, 40}, {0.55f, -10}, {1, 0}}));
    m.rotate(kSkill, "BackBone_BBB", smooth({{0, 0}, {0.38f, 7}, {0.55f, -8}, {1, 0}}));
    m.rotate(kSkill, "Neck_HHH", smooth({{0, 0}, {0.38f, 4}, {0.55f, -4}, {1, 0}}));
    const bool heavy = skill == SkillLook::Boulder;
    const float spin = skill == SkillLook::Lance ? 0.0f : (heavy ? -360.0f : -720.0f);
    release(m, 0.55f, 0.9f, 0.97f, heavy ? 200.0f : 240.0f, heavy ? 10.0f : 20.0f, spin);
}

/// The bow put away for the skill's own weapon in the front hand.
void bowAway(Motion& m, float from, float to) {
    m.show(std::string(kFrontHand) + "/WeaponRegister0", from, to, true);
}

/// What an animated skill sends out from its part when it lands: `from` is where the part's business
/// end is then, `length` the skill clip's.
void skillEffect(Motion& m, SkillLook skill, Vec2 from, float apply, float length) {
    switch (skill) {
        case SkillLook::Gift: {
            // The strike lands at once: a gift from the sack finds the rival.
            flight(m, "Flight", from, apply, std::min(apply + 0.4f, 0.98f), 220, 14,
                   skillPicture(SkillLook::Gift), {0.5f, 0.5f}, -540);
            break;
        }
        case SkillLook::Gun: {
            SkillPicture flash = skillPicture(SkillLook::Fire);
            flash.width = 26;
            flash.height = 16;
            m.prop("Flash", "", from, 0, flash, {0.2f, 0.5f});
            m.show("Flash", apply, apply + 0.1f);
            m.grow("Flash", linear({{0, 0.4f}, {apply, 0.4f}, {apply + 0.1f, 1.2f}}),
                   linear({{0, 0.4f}, {apply, 0.4f}, {apply + 0.1f, 1.2f}}));
            SkillPicture tracer = skillPicture(SkillLook::Laser);
            tracer.width = 40;
            tracer.height = 4;
            m.prop("Tracer", "", from, 0, tracer, {0, 0.5f}, look::flameCore);
            m.move("Tracer", linear({{0, 0}, {apply, 0}, {apply + 0.18f, 220}}), AnimationCurve::constant(0));
            m.show("Tracer", apply, apply + 0.18f);
            break;
        }
        case SkillLook::Web: {
            // The thread reaches out, and the match's own web opens at its end.
            constexpr float reach = 90, out = 0.25f;
            SkillPicture strand = skillPicture(SkillLook::Laser);
            strand.width = reach;
            strand.height = 3;
            m.prop("Strand", "", from, 0, strand, {0, 0.5f}, look::web);
            m.grow("Strand", linear({{0, 0}, {apply, 0}, {apply + out, 1}}), AnimationCurve::constant(1));
            m.show("Strand", apply, length);
            const SkillPicture net{skillSprite::web, 70, 70, 0};
            m.prop("Net", "", from, 0, net);
            m.move("Net", linear({{0, 0}, {apply, 0}, {apply + out, reach}}), AnimationCurve::constant(0));
            m.grow("Net", linear({{0, 0.3f}, {apply, 0.3f}, {apply + out, 1}}),
                   linear({{0, 0.3f}, {apply, 0.3f}, {apply + out, 1}}));
            m.show("Net", apply, length);
            break;
        }
        case SkillLook::Laser: {
            // The beam burns from the reactor for as long as the clip holds the chest out.
            const float off = std::min(apply + 0.4f, length - 0.05f);
            m.prop("Beam", "", from, 0, skillPicture(SkillLook::Laser), {0, 0.5f});
            m.grow("Beam", linear({{0, 0}, {apply, 0}, {apply + 0.08f, 1}, {off - 0.06f, 1}, {off, 0}}),
                   AnimationCurve::constant(1));
            m.show("Beam", apply, off);
            break;
        }
        default:
            break;
    }
}

/// An animated skill as the match plays it: the skin's own clip, its skill part taken out and the bow
/// put away for the clip's length, and what the skill sends out when it lands.
void animatedSkill(Motion& m, const game::StickmanSkillInformation& skill, const std::string& part,
                   SkillLook look) {
    const eng::AnimationClip& clip = *skill.SkillClip;
    for (const eng::ClipCurve& c : clip.curves()) m.fromClip(c);
    const float length = std::min(clip.length(), kSkillLength);
    if (part.empty()) return;
    // Shown from the first frame of the skill (a curve cannot switch exactly at its start).
    constexpr float kOut = 0.01f;
    m.show(part, kOut, length);
    bowAway(m, kOut, length);
    // Where the part sits (the hand, or the chest for the reactor), or the gun's muzzle.
    const GameObject* held = m.find(part);
    std::string end = part;
    if (held && held->child("Muzzle")) end += "/Muzzle";
    const Vec2 from = m.placementAt(end, std::min(skill.SkillApplyTime, length)).at;
    skillEffect(m, look, from, std::min(skill.SkillApplyTime, length), length);
}

/// A skill body's shot as the match plays it: the skin's own weapon fires or throws what it holds.
void bodySkill(Motion& m, SkillLook skill) {
    switch (skill) {
        case SkillLook::Lance:
        case SkillLook::Axes:
        case SkillLook::Boulder:
        case SkillLook::Fire:
            throwing(m, skill);
            break;
        default:
            shot(m, skill);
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
    const auto* colour = body ? body->get<game::StickmanColorChange>() : nullptr;
    FigureCopy copy(*data, colour ? colour->color : Color::hex(0x1a1a1a));
    if (body) copy.children(*body, figure, "");
    Motion motion(*data, figure);
    idle(motion);
    const auto* skill = skin ? skin->getInChildren<game::StickmanSkillInformation>(true) : nullptr;
    if (skill && skill->SkillClip)
        animatedSkill(motion, *skill, copy.skillPart(), preview.skill);
    else
        bodySkill(motion, preview.skill);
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
