#pragma once
// Name-keyed snapshots of hinge settings: taken from a body, applied to another, written as JSON lines.
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/physics/HingeJoint2D.hpp"

namespace game {

class JointUtility {
public:
    /// One hinge's settings under its object's name; infinite values keep their sign.
    struct StickmanJoint {
        std::string name;     ///< the jointed object's name
        bool useMotor = false;  ///< motor switch
        bool useLimit = false;  ///< limit switch
        float motorSpeed = 0;   ///< degrees per second
        float maxMotorTorque = 0;  ///< strongest motor torque
        float limitMin = 0;     ///< lowest angle, degrees
        float limitMax = 0;     ///< highest angle, degrees
        float breakForce = std::numeric_limits<float>::infinity();   ///< reaction force that breaks it
        float breakTorque = std::numeric_limits<float>::infinity();  ///< reaction torque that breaks it

        StickmanJoint() = default;
        /// The joint's settings; when its object has a child named `childImage`, that child's signed
        /// local angle is added to both limits.
        StickmanJoint(const eng::HingeJoint2D& joint, std::string_view childImage);
        /// Writes the chosen groups back; infinite values become the largest finite floats.
        void applyToJoint(eng::HingeJoint2D& joint, bool limit, bool motor, bool breakforce) const;
        bool operator==(const StickmanJoint&) const = default;
    };

    /// One snapshot per object that has a hinge, in list order.
    static std::vector<StickmanJoint> getAllJoint(std::span<eng::GameObject* const> objects, std::string_view childImage);
    /// Every descendant with a hinge takes the first snapshot named like it (ignoring case).
    static void applyJoints(eng::GameObject& object, std::span<const StickmanJoint> joints);
    /// The first snapshot named `name` ignoring case, or null.
    static const StickmanJoint* getJointByName(std::string_view name, std::span<const StickmanJoint> joints);
    /// The snapshots of every descendant's hinge as JSON lines.
    static std::string toJson(const eng::GameObject& object);
    /// Each snapshot as one JSON object followed by a line feed.
    static std::string toJson(std::span<const StickmanJoint> joints);
    /// One snapshot per non-blank line; a line that is not a snapshot is skipped with an error line.
    static std::vector<StickmanJoint> fromJson(std::string_view text);
    /// Applies the snapshots of the text to the object's descendants.
    static void fromJson(eng::GameObject& object, std::string_view text);
    /// An infinite value becomes the largest finite float of its sign.
    static float outInfinity(float v);
};

}  // namespace game
