#include "game/combat/body/StickmanTes.hpp"

#include "engine/core/Objects.hpp"
#include "engine/core/Resources.hpp"
#include "game/combat/body/BoxColliderFitter.hpp"
#include "game/combat/body/CapsuleColliderFitter.hpp"
#include "game/combat/body/StickmanRagdoll.hpp"

namespace game {

void StickmanTes::start() {
    // The colliders keep the size the fitters gave them; the bones' rects no longer drive them.
    for (BoxColliderFitter* f : gameObject().descendants<BoxColliderFitter>(true)) eng::destroy(f);
    for (CapsuleColliderFitter* f : gameObject().descendants<CapsuleColliderFitter>(true)) eng::destroy(f);
    FuncHingeJoints::IgnoreColliderAll(gameObject());
    if (!jointInfo.joints.empty() || !jointInfo.rigidbodies.empty()) return;
    if (const eng::GameObject* reference = eng::Resources::loadTemplate(StickmanRagdoll::kReferenceBody))
        jointInfo = FuncHingeJoints::addJointsContent(*reference, gameObject(), kMass, true);
}

}  // namespace game
