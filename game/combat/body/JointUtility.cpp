/*
 * Captures hinge settings into plain records keyed by object name, and writes them back to hinges
 * or to text with one JSON object per line. Values at the edge of the float range are held as
 * infinities inside a record, turned into the texts "Infinity" or "-Infinity" for JSON, and turned
 * into the largest finite floats when they go back to a hinge. Applying goes through a name lookup
 * that ignores case, so a record can move between bodies whose parts are named alike. Loading text
 * onto an object is parsing followed by that same applying step.
 */
#include "game/combat/body/JointUtility.hpp"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/store/Json.hpp"
#include "game/combat/body/BoneNames.hpp"

namespace game {

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kMax = std::numeric_limits<float>::max();

/// Values at or beyond the float range are stored as infinities of their sign.
float inInfinity(float v) {
    // The largest finite float counts as infinite because outInfinity writes exactly that value to
    // hinges. A limit that was infinite is therefore read back as infinite, and two snapshots
    // taken around an apply still compare equal.
    if (std::isinf(v) || v >= kMax || v <= -kMax) return v > 0 ? kInf : -kInf;
    return v;
}

/// JSON has no infinities: they are written as the texts "Infinity" and "-Infinity".
nlohmann::json number(float v) {
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    return v;
}

// A missing key, a value of another type and any text other than the two infinity words all give
// `def`, so a damaged field costs only itself and not the whole snapshot.
float readNumber(const nlohmann::json& o, const char* key, float def) {
    auto it = o.find(key);
    if (it == o.end()) return def;
    if (it->is_number()) return it->get<float>();
    if (it->is_string()) {
        const std::string& s = it->get_ref<const std::string&>();
        if (s == "Infinity") return kInf;
        if (s == "-Infinity") return -kInf;
    }
    return def;
}

}  // namespace

JointUtility::StickmanJoint::StickmanJoint(const eng::HingeJoint2D& joint, std::string_view childImage)
    : name(joint.gameObject().name()),
      useMotor(joint.useMotor()),
      useLimit(joint.useLimits()),
      motorSpeed(inInfinity(joint.motor().speed)),
      maxMotorTorque(inInfinity(joint.motor().maxTorque)),
      limitMin(inInfinity(joint.limits().min)),
      limitMax(inInfinity(joint.limits().max)),
      breakForce(inInfinity(joint.breakForce())),
      breakTorque(inInfinity(joint.breakTorque())) {
    // An empty name means the hinge's limits are kept exactly as they are.
    if (childImage.empty()) return;
    if (const eng::GameObject* image = joint.gameObject().child(childImage)) {
        float rest = eng::angles::wrapSigned(image->transform().localAngle());
        // Both limits move by the same angle, so the width of the range stays: limits of -30 and
        // 45 with a child angle of -10 become -40 and 35. An infinite limit stays infinite.
        limitMin += rest;
        limitMax += rest;
    }
}

void JointUtility::StickmanJoint::applyToJoint(eng::HingeJoint2D& joint, bool limit, bool motor, bool breakforce) const {
    // The values are written even when the stored switch is off, so a later switch-on finds the
    // snapshot's numbers and not the hinge's former ones.
    if (limit) {
        joint.setLimits({outInfinity(limitMin), outInfinity(limitMax)});
        joint.setUseLimits(useLimit);
    }
    if (motor) {
        joint.setMotor({outInfinity(motorSpeed), outInfinity(maxMotorTorque)});
        joint.setUseMotor(useMotor);
    }
    if (breakforce) {
        joint.setBreakForce(outInfinity(breakForce));
        joint.setBreakTorque(outInfinity(breakTorque));
    }
}

std::vector<JointUtility::StickmanJoint> JointUtility::getAllJoint(std::span<eng::GameObject* const> objects,
                                                                   std::string_view childImage) {
    std::vector<StickmanJoint> out;
    // Null entries and objects without a hinge leave no gap or placeholder, so positions in the
    // result do not match positions in `objects`.
    for (eng::GameObject* o : objects)
        if (auto* hinge = o ? o->get<eng::HingeJoint2D>() : nullptr) out.emplace_back(*hinge, childImage);
    return out;
}

// Hinges without a snapshot of their name keep their settings. Several objects sharing a name all
// take the same snapshot, the first in the list.
void JointUtility::applyJoints(eng::GameObject& object, std::span<const StickmanJoint> joints) {
    for (eng::GameObject* o : object.allDescendants())
        if (auto* hinge = o->get<eng::HingeJoint2D>())
            if (const StickmanJoint* j = getJointByName(o->name(), joints)) j->applyToJoint(*hinge, true, true, true);
}

const JointUtility::StickmanJoint* JointUtility::getJointByName(std::string_view name,
                                                                std::span<const StickmanJoint> joints) {
    for (const StickmanJoint& j : joints)
        if (BoneNames::equalsIgnoringCase(j.name, name)) return &j;
    return nullptr;
}

std::string JointUtility::toJson(const eng::GameObject& object) {
    std::vector<eng::GameObject*> all = object.allDescendants();
    // The empty child name keeps image angles out of the text. The loader writes limits back
    // unchanged, so an angle added here would shift the limits again with each save and load.
    return toJson(getAllJoint(all, {}));
}

std::string JointUtility::toJson(std::span<const StickmanJoint> joints) {
    std::string out;
    for (const StickmanJoint& j : joints) {
        nlohmann::ordered_json o;
        o["name"] = j.name;
        o["useMotor"] = j.useMotor;
        o["useLimit"] = j.useLimit;
        o["motorSpeed"] = number(j.motorSpeed);
        o["maxMotorTorque"] = number(j.maxMotorTorque);
        o["limitMin"] = number(j.limitMin);
        o["limitMax"] = number(j.limitMax);
        o["breakForce"] = number(j.breakForce);
        o["breakTorque"] = number(j.breakTorque);
        // Dumping without indentation keeps the object on one line, and line feeds inside a name
        // are escaped, which is what lets fromJson split the text at line feeds.
        out += o.dump();
        out += '\n';
    }
    return out;
}

std::vector<JointUtility::StickmanJoint> JointUtility::fromJson(std::string_view text) {
    std::vector<StickmanJoint> out;
    std::size_t begin = 0;
    // Equality is allowed because the start may sit just past a final line feed, where the
    // remaining line is empty and skipped. A last line without a line feed ends at text.size(),
    // which puts `begin` one past it and stops the loop.
    while (begin <= text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(begin, end - begin);
        begin = end + 1;
        if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
        nlohmann::json o = eng::json::parse(line, "joint snapshot");
        if (!o.is_object()) continue;
        StickmanJoint j;
        j.name = eng::json::value<std::string>(o, "name", "");
        j.useMotor = eng::json::value<bool>(o, "useMotor", false);
        j.useLimit = eng::json::value<bool>(o, "useLimit", false);
        j.motorSpeed = readNumber(o, "motorSpeed", 0);
        j.maxMotorTorque = readNumber(o, "maxMotorTorque", 0);
        j.limitMin = readNumber(o, "limitMin", 0);
        j.limitMax = readNumber(o, "limitMax", 0);
        // Without a stored break value the hinge counts as unbreakable; a default of 0 would let
        // the slightest load break it.
        j.breakForce = readNumber(o, "breakForce", kInf);
        j.breakTorque = readNumber(o, "breakTorque", kInf);
        out.push_back(std::move(j));
    }
    return out;
}

void JointUtility::fromJson(eng::GameObject& object, std::string_view text) { applyJoints(object, fromJson(text)); }

float JointUtility::outInfinity(float v) {
    if (std::isinf(v)) return v > 0 ? kMax : -kMax;
    return v;
}

}  // namespace game
