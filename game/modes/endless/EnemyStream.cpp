#include "game/modes/endless/EnemyStream.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"
#include "game/foundation/util/UniGOFunc.hpp"
#include "game/modes/endless/PlayingSceneController.hpp"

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
    sinceShot_ = 0;
    shotsLeft_ = eng::Random::range(perfectShotCountMin, perfectShotCountMax + 1);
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
    enemy.setActive(true);
}

void EnemyStream::update() {
    StickmanArcherCharacter* enemy = current();
    StickmanArcherController* archer = enemy ? enemy->archer() : nullptr;
    if (!archer || !archer->alive() || !PlayingSceneController::playing) return;
    sinceShot_ += eng::Time::deltaTime();
    if (sinceShot_ < shootDelay) return;
    sinceShot_ = 0;
    shoot(*enemy);
}

void EnemyStream::shoot(StickmanArcherCharacter& enemy) {
    PlayingSceneController* match = PlayingSceneController::i.get();
    StickmanArcherCharacter* player = match ? match->player.get() : nullptr;
    StickmanArcherController* target = player ? player->archer() : nullptr;
    if (!target || !target->alive()) return;
    eng::Vec2 aim = target->transform().position().xy() + eng::Vec2{0, 90};
    if (--shotsLeft_ > 0) {
        // A near miss: over the head or short of the feet.
        aim += eng::Vec2{eng::Random::range(-220.0f, -140.0f) * (eng::Random::value() < 0.5f ? -1.0f : 1.0f), 0};
    } else {
        shotsLeft_ = eng::Random::range(perfectShotCountMin, perfectShotCountMax + 1);
    }
    StickmanArcherController& archer = *enemy.archer();
    if (!archer.isShootable()) return;
    float angle = (aim - archer.transform().position().xy()).angle();
    angle += aim.x >= archer.transform().position().x ? 15 : -15;
    archer.bowling(1, 0.6f);
    archer.shot(500, angle, eng::Vec3(aim, 0));
}

}  // namespace game
