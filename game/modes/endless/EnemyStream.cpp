/*
 * Clones the first child into one enemy at a time; its death raises dieEvent and schedules the
 * next spawn after respawnDelay.
 */
#include "game/modes/endless/EnemyStream.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Objects.hpp"
#include "game/foundation/util/UniGOFunc.hpp"

namespace game {

StickmanArcherCharacter* EnemyStream::current() const {
    return placeholder_ ? placeholder_->stickman.get() : nullptr;
}

void EnemyStream::start() { spawn(); }

void EnemyStream::spawn() {
    eng::GameObject* tmpl = gameObject().childAt(0);
    if (!tmpl) return;
    eng::GameObject& enemy = eng::instantiate(*tmpl, &gameObject());
    auto* placeholder = enemy.get<StickmanUpdater>();
    if (!placeholder) return;
    placeholder_ = placeholder;
    // Handles, because the stream or the enemy may be gone when the callbacks run.
    eng::Ref<EnemyStream> self(this);
    eng::Ref<StickmanUpdater> ref(placeholder);
    placeholder->onDie.addListener(*this, [self, ref] {
        if (!self || !ref) return;
        self->dieEvent.raise(ref->stickman);
        self->startRoutine(UniGOFunc::delayRoutine(
            [self] {
                if (self) self->spawn();
            },
            self->respawnDelay));
    });
    // Activated last, so the death listener is in place before the enemy starts.
    enemy.setActive(true);
}

}  // namespace game
