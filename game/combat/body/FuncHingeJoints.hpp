#pragma once
// Copying bodies and hinges between bodies by part names, flattening a ragdoll, and keeping a
// body's colliders off each other.
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/foundation/util/CopyableFields.hpp"

namespace game {

class FuncHingeJoints {
public:
    /// What one joint copy created.
    struct JointedInformation {
        std::vector<eng::Ref<eng::HingeJoint2D>> joints;     ///< the hinges it added
        std::vector<eng::Ref<eng::Rigidbody2D>> rigidbodies;  ///< the bodies it added
        /// Destroys every listed joint and body and empties both lists.
        void Destroy();
    };

    /// Copies the bodies and hinges of the reference body `origin` onto `destination` by part names
    /// (ignoring case); the new bodies together weigh `Mass`.
    static JointedInformation addJointsContent(const eng::GameObject& origin, eng::GameObject& destination, float Mass,
                                               bool accretionLimits);
    /// Makes `to` act like `from`, with the limits carried across the two bodies' rest angles; with
    /// `accretionLimits` the current pose always lies within them.
    static void copyHingeJointContent(const eng::HingeJoint2D& from, eng::HingeJoint2D& to, bool accretionLimits);
    /// For each source hinge, the first target whose object and connected object are named alike.
    static void copyHingeJointsContent(std::span<eng::HingeJoint2D* const> fromJoints,
                                       std::span<eng::HingeJoint2D* const> toJoints, bool accretionLimits);
    /// Copies drag, mass, angular drag and gravity scale.
    static void copyRigidbodyContent(const eng::Rigidbody2D& origin, eng::Rigidbody2D& destination);
    /// Copies the drags, scaled by to.mass / from.mass when `scalebyMass`.
    static void copyRigidbodyDrag(const eng::Rigidbody2D& from, eng::Rigidbody2D& to, bool scalebyMass);
    /// copyRigidbodyDrag between bodies on objects of the same name (first match).
    static void copyRigidbodysDrag(std::span<eng::Rigidbody2D* const> from, std::span<eng::Rigidbody2D* const> to,
                                   bool scalebyMass);
    /// The first transform named `name` ignoring case, or null.
    static eng::Transform* getTransformByName(std::string_view name, std::span<eng::Transform* const> list);
    /// The first element of a list of pointers for which `predicate` holds, or null.
    template <class T, class Predicate>
    static T* Find(std::span<T* const> list, Predicate predicate) {
        for (T* element : list)
            if (predicate(*element)) return element;
        return nullptr;
    }
    /// Every simulated dynamic body below `BodyParent` becomes its direct child (keeping its world
    /// pose), so no bone drags another through the hierarchy.
    static void RigibodyApart(eng::GameObject& BodyParent);
    /// Every pair of active colliders below `root` ignores each other.
    static void IgnoreColliderAll(eng::GameObject& root);
    /// Copies the fields and properties T lists as copyable (CopyableFields.hpp) from `copyFrom` into
    /// `copyTo`, which keeps everything else. Returns `copyTo`.
    template <class T>
    static T& CopyComponent(T& copyTo, const T& copyFrom) {
        copyCopyableFields(copyFrom, copyTo);
        return copyTo;
    }
};

}  // namespace game
