/*
 * Breaks a snowball apart after its first contact. Three entry points start the same routine: the
 * projectile's hit handler, a solid collision, and a trigger touched by something with "boom" in
 * its name. The routine waits before acting, and a flag lets only the first one through. That one
 * strips the ball down to its burst and leaves the object to expire.
 */
#include "game/combat/projectile/SnowWeaponController.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/core/Handlers.hpp"
#include "engine/core/Objects.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/combat/projectile/ArrowController.hpp"
#include "game/foundation/util/UniGOFunc.hpp"

namespace game {

namespace {
/// Seconds the spent snowball stays for its burst to play out.
constexpr float kSpentLifetime = 5;
/// The layer spent balls move to: it meets nothing a fight cares about.
constexpr int kSpentLayer = 5;

// Case is ignored and a match anywhere in the name counts, so "BigBoom" passes and "Snow" does
// not.
bool namedBoom(const eng::GameObject& o) {
    std::string name = o.name();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return name.find("boom") != std::string::npos;
}
}  // namespace

SnowWeaponController::SnowWeaponController() {
    // The local static makes this run once, at the first construction, however many balls follow.
    static const bool registered = [] {
        eng::Handlers::add("beMirror", &SnowWeaponController::beMirror);
        return true;
    }();
    (void)registered;
}

void SnowWeaponController::beMirror(float, eng::Ref<ArrowController>, eng::Collision2D) {
    startRoutine(shatterRoutine());
}

void SnowWeaponController::onCollisionEnter(const eng::Collision2D&) {
    startRoutine(shatterRoutine());
}

void SnowWeaponController::onTriggerEnter(const eng::Collision2D& collision) {
    if (const eng::Collider2D* other = collision.otherCollider.get(); other && namedBoom(other->gameObject()))
        startRoutine(shatterRoutine());
}

eng::Routine SnowWeaponController::shatterRoutine() {
    // Every trigger of this frame and the next lands here; the first one past the wait shatters it.
    co_await eng::wait::endOfFrame();
    co_await eng::wait::seconds(0);
    if (mirrored_) co_return;
    // Set before anything is removed and with no wait after it, so a routine resuming later finds
    // it set and leaves the pieces alone.
    mirrored_ = true;
    for (const eng::Ref<eng::Component>& c : destroyComponents) eng::destroy(c.get());
    for (const eng::Ref<eng::ParticleSystem>& tail : Tails)
        if (tail) tail->stop();
    if (eng::ParticleSystem* burst = SnowExploder.get()) {
        burst->gameObject().setActive(true);
        burst->play();
    }
    eng::destroy(Image.get());
    eng::GameObject& self = gameObject();
    // The object outlives its parts by this delay; removing it at once would cut the burst short.
    eng::destroy(self, kSpentLifetime);
    eng::destroy(self.get<ArrowController>());
    eng::destroy(self.get<eng::Animator>());
    // The lookup can give back the ball's own transform, and an object must not become its own
    // parent.
    eng::Transform& canvas = UniGOFunc::getParent<eng::Canvas>(transform());
    if (&canvas != &transform()) self.setParent(&canvas.gameObject(), true);
    self.setLayer(kSpentLayer);
    eng::destroy(this);
}

}  // namespace game
