// Hinge snapshots as JSON lines: any text reads as snapshots without harm, and the snapshots written
// out read back the same, infinities included.
#include "fuzz/FuzzCheck.hpp"
#include "game/combat/body/JointUtility.hpp"

using game::JointUtility;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto joints = JointUtility::fromJson(fuzz::text(data, size));
    for (const JointUtility::StickmanJoint& joint : joints)
        for (float v : {joint.motorSpeed, joint.maxMotorTorque, joint.limitMin, joint.limitMax,
                        joint.breakForce, joint.breakTorque})
            FUZZ_CHECK(v == v);  // JSON holds no NaN, so none may appear
    FUZZ_CHECK(JointUtility::fromJson(JointUtility::toJson(joints)) == joints);
    return 0;
}
