#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "content/physics/ArenaPhysics.hpp"
#include "content/sprites/FighterSprites.hpp"
#include "content/templates/CombatTemplates.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "engine/ui/Image.hpp"
#include "game/combat/body/StickmanDieAnimation.hpp"
#include "game/combat/body/StickmanRagdoll.hpp"
#include "game/combat/body/StickmanResizer.hpp"
#include "game/combat/body/StickmanStartGenerator.hpp"

namespace content {

namespace {

/// One bone of the fighter. Each bone's origin is its joint; its image node runs along its +x.
struct BoneSpec {
    const char* name;
    int parent;        ///< index of the parent bone, -1 for the pelvis
    eng::Vec2 joint;   ///< origin in the parent's image node (the pelvis: in the body's space)
    float angle;       ///< rest angle relative to the parent, degrees
    eng::Vec2 size;    ///< length x thickness as authored; 0 where the resizer fits it
    float min, max;    ///< hinge limits from the rest pose, degrees (right-facing)
    float mass;        ///< kg
    const char* picture;  ///< "" for none
};

// A right-facing fighter about 190 units tall standing with the bow held forward; the body's origin
// is between its feet. Lengths and most thicknesses come from the resizer (fitBones); a forearm,
// shin or upper trunk keeps the thickness of the part it continues.
constexpr std::array<BoneSpec, 14> kBones = {{
    {"Pelvis_BBB", -1, {0, 81}, 90, {0, 0}, 0, 0, 0.16f, "stick"},
    {"BackBone_BBB", 0, {17.5f, 0}, 0, {0, 22.5f}, -15, 15, 0.14f, "stick"},
    {"Shoulder_BBB", 1, {17.5f, 0}, 0, {0, 22.5f}, -15, 15, 0.14f, "stick"},
    {"Neck_HHH", 2, {10, 0}, 0, {0, 0}, -25, 25, 0.06f, "stick"},
    {"Head_HHH", 3, {23, 0}, 0, {0, 0}, -35, 35, 0.12f, "stickround"},
    {"Hand_HHHAND", 2, {14, 0}, -90, {4, 4}, -20, 20, 0.1f, ""},
    {"L_Arm_HHHAND", 5, {2, 0}, -15, {0, 0}, -100, 100, 0.06f, "stick"},
    {"R_Arm_HHHAND", 5, {2, 0}, -50, {0, 0}, -100, 100, 0.06f, "stick"},
    {"L_Wrist_HHHAND", 6, {33, 0}, 15, {0, 12.75f}, -120, 20, 0.05f, "stick"},
    {"R_Wrist_HHHAND", 7, {33, 0}, 95, {0, 12.75f}, -120, 20, 0.05f, "stick"},
    {"L_Femoral_LLL", 0, {0, 0}, 170, {0, 0}, -70, 50, 0.08f, "stick"},
    {"R_Femoral_LLL", 0, {0, 0}, 190, {0, 0}, -70, 50, 0.08f, "stick"},
    {"L_Leg_LLL", 10, {35.76f, 0}, 0, {0, 14.4f}, -5, 120, 0.07f, "stick"},
    {"R_Leg_LLL", 11, {35.76f, 0}, 0, {0, 14.4f}, -5, 120, 0.07f, "stick"},
}};

/// The body's measures: the resizer's defaults, half again as large.
constexpr float kBodyScale = 1.5f;

// The node takes its name from the start generator's constant. Since child bones hang below it, a
// path through the body alternates bone names and this name.
constexpr const char* kImageNode = game::StickmanStartGenerator::colliderName;

eng::GameObject& addRect(eng::GameObject& parent, const char* name, eng::Vec2 size, eng::Vec2 pivot) {
    eng::GameObject& o = parent.addChild(name, true);
    o.setLayer(layer::UI);
    o.rectTransform()->setPivot(pivot);
    o.rectTransform()->setSizeDelta(size);
    return o;
}

// Finds a bone by name. An unknown name falls back to the first bone, the pelvis, so a misspelt
// part would push the pelvis without any error; the list must not be empty.
eng::GameObject& bone(const std::vector<eng::GameObject*>& bones, std::string_view name) {
    for (eng::GameObject* b : bones)
        if (b->name() == name) return *b;
    return *bones.front();
}

using Resizer = game::StickmanResizer;
/// The resizer's bone rects and the bones whose image nodes they are (no feet: the shins end the legs).
constexpr std::pair<eng::Ref<eng::RectTransform> Resizer::*, const char*> kResizedBones[] = {
    {&Resizer::Pelvis, "Pelvis_BBB"},
    {&Resizer::BackBone, "BackBone_BBB"},
    {&Resizer::Shoulder, "Shoulder_BBB"},
    {&Resizer::Neck, "Neck_HHH"},
    {&Resizer::Head, "Head_HHH"},
    {&Resizer::LeftArm, "L_Arm_HHHAND"},
    {&Resizer::RightArm, "R_Arm_HHHAND"},
    {&Resizer::LeftHand, "L_Wrist_HHHAND"},
    {&Resizer::RightHand, "R_Wrist_HHHAND"},
    {&Resizer::LeftFemoral, "L_Femoral_LLL"},
    {&Resizer::RightFemoral, "R_Femoral_LLL"},
    {&Resizer::LeftLeg, "L_Leg_LLL"},
    {&Resizer::RightLeg, "R_Leg_LLL"},
};

/// Sizes the image nodes with the resizer (colliders and pictures fit those), each bone's own rect
/// with its node, and gives the head its round collider.
void fitBones(const std::vector<eng::GameObject*>& bones) {
    Resizer resizer;
    for (eng::Vec2* measure : {&resizer.bodySize, &resizer.armSize, &resizer.femoralSize, &resizer.neckSize,
                               &resizer.headSize})
        *measure = *measure * kBodyScale;
    resizer.handSize *= kBodyScale;
    resizer.legSize *= kBodyScale;
    for (auto [field, name] : kResizedBones)
        resizer.*field = bone(bones, name).child(kImageNode)->rectTransform();
    resizer.UpdateSize();

    for (eng::GameObject* b : bones)
        b->rectTransform()->setSizeDelta(b->child(kImageNode)->rectTransform()->sizeDelta());
    eng::GameObject& head = *bone(bones, "Head_HHH").child(kImageNode);
    eng::Vec2 size = head.rectTransform()->sizeDelta();
    auto& round = head.add<eng::CircleCollider2D>();
    round.setRadius(size.y / 2);
    round.setOffset({size.x / 2, 0});
}

/// The bone tree under `root`: sized first (fitBones), then posed, since a rect keeps its position
/// from anchors that move when its parent is resized; bodies held static and joints off until the
/// fighter dies. Returns the bones in table order.
std::vector<eng::GameObject*> buildBones(eng::GameObject& root, bool drawn) {
    std::vector<eng::GameObject*> bones;
    for (const BoneSpec& spec : kBones) {
        eng::GameObject& parent = spec.parent < 0 ? root : *bones[std::size_t(spec.parent)]->child(kImageNode);
        eng::GameObject& bone = addRect(parent, spec.name, spec.size, {0, 0.5f});
        eng::GameObject& image = addRect(bone, kImageNode, spec.size, {0, 0.5f});
        if (drawn && *spec.picture) {
            auto& picture = image.add<eng::Image>();
            picture.setSprite(eng::SpriteRegistry::load(spec.picture));
            picture.setColor(kLimbColour);
        }
        bones.push_back(&bone);
    }
    fitBones(bones);

    for (std::size_t i = 0; i < kBones.size(); ++i) {
        const BoneSpec& spec = kBones[i];
        eng::GameObject& bone = *bones[i];
        bone.transform().setLocalPosition(eng::Vec3(spec.joint, 0));
        bone.transform().setLocalAngle(spec.angle);
        bone.child(kImageNode)->transform().setLocalPosition({0, 0, 0});
        auto& body = bone.add<eng::Rigidbody2D>();
        body.setBodyType(eng::BodyType::Static);
        body.setConstraints(eng::BodyConstraints::FreezeAll);
        body.setMass(spec.mass);
        body.setLinearDrag(0.3f);
        body.setAngularDrag(1.5f);
        if (spec.parent >= 0) {
            eng::GameObject& parentBone = *bones[std::size_t(spec.parent)];
            auto& hinge = bone.add<eng::HingeJoint2D>();
            hinge.setConnectedBody(parentBone.get<eng::Rigidbody2D>());
            hinge.setAutoConfigureConnectedAnchor(false);
            hinge.setConnectedAnchor(parentBone.transform().inverseTransformPoint(bone.transform().position().xy()));
            hinge.setLimits({spec.min, spec.max});
            hinge.setUseLimits(true);
            hinge.setEnabled(false);
        }
    }
    return bones;
}

// An object of no size that serves only as a position in the body's space; the root owns it.
eng::Ref<eng::Transform> marker(eng::GameObject& root, const char* name, eng::Vec2 at) {
    eng::GameObject& m = addRect(root, name, {0, 0}, {0.5f, 0.5f});
    m.transform().setLocalPosition(eng::Vec3(at, 0));
    return eng::Ref<eng::Transform>(m.transform());
}

/// The die impulses: the trunk and head lean back from the blow, the legs kick forward, and the
/// part that was hit is pushed along it.
void addDieAnimation(eng::GameObject& root, const std::vector<eng::GameObject*>& bones) {
    auto& die = root.add<game::StickmanDieAnimation>();
    // The three heights repeat the standing pose: 81 is the pelvis joint, 190 the top of the head
    // and 0 the feet. They need to follow a change of the bone table.
    die.CenterContactForce = marker(root, "CenterContactForce", {0, 81});
    die.TopContactForce = marker(root, "TopContactForce", {0, 190});
    die.BottomContactForce = marker(root, "BottomContactForce", {0, 0});
    die.StandardContactForce = 600;
    die.ForceScale = 1;
    die.ContactForceScale = 0.1f;
    die.MaximumForce = 60;
    die.TopContactForceScale = 1.2f;
    die.BottomContactForceScale = 0.8f;
    auto part = [&](const char* name, float force, float angle) {
        game::StickmanDieAnimation::BodyPartForce p;
        p.Force = force;
        p.ForceAngle = angle;
        p.transform = eng::Ref<eng::Transform>(bone(bones, name).transform());
        die.BodyPartsForce.push_back(p);
    };
    part("Head_HHH", 8, 25);
    part("Shoulder_BBB", 10, 20);
    part("Pelvis_BBB", 12, 10);
    part("L_Leg_LLL", 6, -10);
    part("R_Leg_LLL", 6, -10);
}

// The pivot at the bottom centre puts the origin between the feet, where the bone table measures
// from. With `fighter` false the result has bodies, hinges and the head circle, but no pictures,
// start generator or die impulses.
std::unique_ptr<eng::GameObject> buildBody(const char* name, bool fighter) {
    auto root = eng::GameObject::createTemplate(name, true);
    root->setLayer(layer::UI);
    root->rectTransform()->setPivot({0.5f, 0});
    root->rectTransform()->setSizeDelta({100, 200});
    std::vector<eng::GameObject*> bones = buildBones(*root, fighter);
    if (fighter) {
        root->add<game::StickmanStartGenerator>();
        addDieAnimation(*root, bones);
    }
    return root;
}

}  // namespace

void registerBodyTemplates() {
    // The template's key and its object's name differ here: it is loaded by kStickmanBodyTemplate,
    // while the root object is called "Stickman".
    eng::Resources::addTemplate(kStickmanBodyTemplate, [] { return buildBody("Stickman", true); });
    eng::Resources::addTemplate(game::StickmanRagdoll::kReferenceBody,
                                [] { return buildBody(game::StickmanRagdoll::kReferenceBody, false); });
}

}  // namespace content
