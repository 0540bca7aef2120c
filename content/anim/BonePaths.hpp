#pragma once
// Paths of the fighter's bones below the archer's object ("Stickman"), as clips and templates
// address them: each bone hangs under its parent bone's image node "TTTTTTTT".
#include <string>

namespace content::bone {

/// The image node every bone carries, between a bone and its child bones.
inline const std::string kImage = "/TTTTTTTT/";
inline const std::string kPelvis = "Pelvis_BBB";
inline const std::string kBackBone = kPelvis + kImage + "BackBone_BBB";
inline const std::string kShoulder = kBackBone + kImage + "Shoulder_BBB";
inline const std::string kNeck = kShoulder + kImage + "Neck_HHH";
inline const std::string kHead = kNeck + kImage + "Head_HHH";
inline const std::string kHand = kShoulder + kImage + "Hand_HHHAND";
inline const std::string kFrontArm = kHand + kImage + "L_Arm_HHHAND";
inline const std::string kRearArm = kHand + kImage + "R_Arm_HHHAND";
inline const std::string kFrontWrist = kFrontArm + kImage + "L_Wrist_HHHAND";
inline const std::string kRearWrist = kRearArm + kImage + "R_Wrist_HHHAND";
inline const std::string kFrontThigh = kPelvis + kImage + "L_Femoral_LLL";
inline const std::string kRearThigh = kPelvis + kImage + "R_Femoral_LLL";
inline const std::string kFrontShin = kFrontThigh + kImage + "L_Leg_LLL";
inline const std::string kRearShin = kRearThigh + kImage + "R_Leg_LLL";

/// The image node of a bone path: where its pictures, parts and held weapons hang.
inline std::string imageOf(const std::string& bonePath) {
    return bonePath + "/TTTTTTTT";
}

}  // namespace content::bone
