/*
 * Passes each chained setting on to the current engine's TweenSystem under this handle's id. The
 * system is looked up afresh on each call, so a handle holds no pointer that could dangle. With no
 * engine or tween system the setters still return the handle, and isActive answers false.
 */
#include "engine/tween/Tween.hpp"

#include "engine/core/Engine.hpp"
#include "engine/tween/TweenSystem.hpp"

namespace eng {
namespace {
TweenSystem* system() { return Engine::exists() ? Engine::current().system<TweenSystem>() : nullptr; }
}  // namespace

Tween& Tween::ease(Ease e) {
    if (auto* s = system()) s->setEase(id_, e);
    return *this;
}
Tween& Tween::ease(AnimationCurve curve) {
    if (auto* s = system()) s->setEaseCurve(id_, std::move(curve));
    return *this;
}
Tween& Tween::delay(float seconds) {
    if (auto* s = system()) s->setDelay(id_, seconds);
    return *this;
}
Tween& Tween::loops(int count, LoopType type) {
    if (auto* s = system()) s->setLoops(id_, count, type);
    return *this;
}
Tween& Tween::realTime(bool on) {
    if (auto* s = system()) s->setRealTime(id_, on);
    return *this;
}
Tween& Tween::onComplete(std::function<void()> done) {
    if (auto* s = system()) s->setOnComplete(id_, std::move(done));
    return *this;
}
bool Tween::isActive() const {
    auto* s = system();
    // A default handle has id 0 and the system counts ids from 1, so it finds nothing.
    return s && s->isActive(id_);
}
void Tween::kill() {
    if (auto* s = system()) s->kill(id_);
}

}  // namespace eng
