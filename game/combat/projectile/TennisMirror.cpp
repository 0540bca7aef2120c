#include "game/combat/projectile/TennisMirror.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/Handlers.hpp"
#include "engine/core/Objects.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/combat/projectile/ArrowController.hpp"
#include "game/foundation/util/UniGOFunc.hpp"

namespace game {

namespace {
/// The layer spent balls move to: it meets the ground and nothing a fight cares about.
constexpr int kSpentLayer = 5;
}  // namespace

TennisMirror::TennisMirror() {
    static const bool registered = [] {
        eng::Handlers::add("beMirror", &TennisMirror::beMirror);
        return true;
    }();
    (void)registered;
}

void TennisMirror::beMirror(float, eng::Ref<ArrowController>, eng::Collision2D collision) {
    startRoutine(bounceRoutine(collision));
}

eng::Vec2 TennisMirror::bounceVelocity(const eng::Collision2D& collision, float gravityScale) {
    eng::Vec2 v = collision.relativeVelocity * (kRestitution * gravityScale);
    // The mirror line is the contact normal with its axes swapped.
    eng::Vec2 m{collision.normal.y, collision.normal.x};
    return v - m * (2 * eng::Vec2::dot(v, m));
}

eng::Routine TennisMirror::bounceRoutine(eng::Collision2D collision) {
    // The stick and the hit handlers of this frame finish before the ball comes loose.
    co_await eng::wait::frames(1);
    co_await eng::wait::seconds(0);
    eng::GameObject& self = gameObject();
    if (ArrowController* arrow = self.get<ArrowController>()) {
        if (arrow->destroyDelay >= 0) eng::destroy(self, arrow->destroyDelay);
        eng::destroy(arrow);
    }
    eng::destroy(self.get<eng::Animator>());
    eng::Transform& canvas = UniGOFunc::getParent<eng::Canvas>(transform());
    if (&canvas != &transform()) self.setParent(&canvas.gameObject(), true);
    self.setLayer(kSpentLayer);
    if (eng::Rigidbody2D* body = self.get<eng::Rigidbody2D>()) {
        body->setSimulated(true);
        body->setVelocity(bounceVelocity(collision, body->gravityScale()));
    }
    eng::destroy(this);
}

}  // namespace game
