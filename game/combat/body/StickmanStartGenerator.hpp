#pragma once
// The fighter's body: sets up its bones when made, holds them still while the fighter lives and
// turns them into a jointed ragdoll when it dies.
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/combat/body/JointUtility.hpp"

namespace game {

class StickmanStartGenerator : public eng::Cloneable<StickmanStartGenerator> {
public:
    /// The name of every bone's image node (its picture and collider).
    static constexpr const char* colliderName = "TTTTTTTT";

    /// Every object below the body, breadth first, captured when it was made.
    std::vector<eng::Ref<eng::GameObject>> childs;
    /// Every collider of those objects, captured when it was made.
    std::vector<eng::Ref<eng::Collider2D>> colliders;
    /// Whether the joint limits were already measured from the image nodes' rest angles.
    bool limitUpdated = false;
    /// Named sets of hinge settings that applyAspect puts on the body.
    std::map<std::string, std::vector<JointUtility::StickmanJoint>, std::less<>> aspects;

    /// Joints on and bodies free, or joints off and bodies frozen.
    void enableJoints(bool enable);
    /// Every body on or below the generator (inactive included) becomes static or dynamic.
    void beStatic(bool isStatic);
    /// Replaces every hinge with a fresh copy (new rest pose), limits mirrored for a left-facing body.
    void resetHingeJoint2D();
    /// Measures the authored limits from each image node's rest angle, once.
    void updateJointLitmit();
    /// Every hinge's limits (min, max) become (-max, -min).
    void flipJointLitmit();
    /// Every hinge's limits become (0, 0).
    void freeze();
    /// Stores a named set of hinge settings; a name already present is kept with an error line.
    void addAspect(std::string name, std::vector<JointUtility::StickmanJoint> snapshots);
    /// Stores the hinge settings of the object's descendants under a name.
    void addAspect(std::string name, const eng::GameObject& object);
    /// Puts a stored set on the body; false with an error line for an unknown name.
    bool applyAspect(std::string_view name);

    /// The objects named `name` exactly (allCorrect), or containing it ignoring case.
    static std::vector<eng::GameObject*> getAllChildByName(std::span<eng::GameObject* const> list, std::string_view name,
                                                           bool allCorrect);
    /// The objects of the list that carry a T.
    template <class T>
    static std::vector<eng::GameObject*> getAllTransformOfComponent(std::span<eng::GameObject* const> list) {
        std::vector<eng::GameObject*> out;
        for (eng::GameObject* o : list)
            if (o && o->get<T>()) out.push_back(o);
        return out;
    }
    /// Fits a capsule to an image node: refits its capsule, adds one when it has no collider, and
    /// leaves any other collider alone.
    static void addCapsuleCollider(eng::GameObject& node);
    /// Colliders that are both active when this runs never collide with each other.
    static void ignoreAllCollider(std::span<eng::Collider2D* const> colliders);

    void awake() override;

private:
    std::vector<eng::GameObject*> liveChilds() const;
};

}  // namespace game
