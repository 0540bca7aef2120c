#include "game/modes/endless/AutoplayShooter.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "game/combat/aim/AimSolve.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"

namespace game {

namespace {

/// The nearest living archer on that layer.
StickmanArcherController* nearestRival(eng::Vec2 from, int layer) {
    StickmanArcherController* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (StickmanArcherController* a : eng::findAll<StickmanArcherController>()) {
        if (!a->alive() || a->gameObject().layer() != layer) continue;
        float d = (a->transform().position().xy() - from).length();
        if (d < bestDistance) bestDistance = d, best = a;
    }
    return best;
}

}  // namespace

void AutoplayShooter::update(DragConsoleController& drag, int rivalLayer) {
    if (dragFrame_ >= 0) {
        // The pull grows over the drag, as a finger's does.
        float t = std::min(1.0f, static_cast<float>(++dragFrame_) / (kDragFrames - 4));
        drag.Dragging(-pull_ * t);
        if (dragFrame_ >= kDragFrames) {
            drag.stopDrag(-pull_);
            dragFrame_ = -1;
            sinceShot_ = 0;
        }
        return;
    }
    sinceShot_ += eng::Time::deltaTime();
    StickmanArcherController* archer = drag.archerCharacter ? drag.archerCharacter->archer() : nullptr;
    if (sinceShot_ >= kShotGap && archer && archer->isShootable()) aim(drag, rivalLayer);
}

void AutoplayShooter::aim(DragConsoleController& drag, int rivalLayer) {
    StickmanArcherController* archer = drag.archerCharacter ? drag.archerCharacter->archer() : nullptr;
    if (!archer) return;
    StickmanArcherController* rival = nearestRival(archer->transform().position().xy(), rivalLayer);
    if (!rival) return;
    // An ordinary player: the upper body, some shots at the head, and some that go well wide.
    eng::Vec2 target = rival->transform().position().xy() + eng::Vec2{0, eng::Random::range(80.0f, 150.0f)};
    if (eng::Random::value() < kMissShare)
        target.x += eng::Random::range(140.0f, 260.0f) * (eng::Random::value() < 0.5f ? -1 : 1);
    // Straight shots that keep missing are blocked, most likely by a wall that stays until kills
    // send it off: then every other shot goes over it.
    bool lob = shotsSinceKill_ >= kShotsBeforeLob && shotsSinceKill_ % 2 == 0;
    auto shot = solveAim(*archer, target, drag.minForce, drag.minForce + drag.maxForce,
                         lob ? eng::Random::range(kLobAngle, 68.0f) : 2);
    if (!shot && lob) shot = solveAim(*archer, target, drag.minForce, drag.minForce + drag.maxForce);
    if (!shot) return;
    ++shotsSinceKill_;
    float t = (shot->force - drag.minForce) / drag.maxForce;
    float length = drag.minimumDragDistance + t * (drag.maximumDragDistance - drag.minimumDragDistance);
    pull_ = eng::Vec2::fromAngle(shot->angle) * length;
    drag.startDrag({0, 0});
    dragFrame_ = 0;
}

}  // namespace game
