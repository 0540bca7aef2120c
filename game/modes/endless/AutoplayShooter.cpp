#include "game/modes/endless/AutoplayShooter.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "game/combat/aim/AimSolve.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"
#include "game/meta/rewards/VideoRewardController.hpp"

namespace game {

namespace {

/// The living archer on that layer that is `rank`th nearest (wrapping round), or none.
StickmanArcherController* rivalAt(eng::Vec2 from, int layer, int rank) {
    std::vector<std::pair<float, StickmanArcherController*>> rivals;
    for (StickmanArcherController* a : eng::findAll<StickmanArcherController>())
        if (a->alive() && a->gameObject().layer() == layer)
            rivals.emplace_back((a->transform().position().xy() - from).length(), a);
    if (rivals.empty()) return nullptr;
    std::stable_sort(rivals.begin(), rivals.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    return rivals[static_cast<std::size_t>(rank) % rivals.size()].second;
}

}  // namespace

bool AutoplayShooter::answerVideoReward() {
    VideoRewardController* offer = VideoRewardController::instance.get();
    if (!offer || !offer->gameObject().activeInHierarchy() || offer->offer().empty()) return false;
    offer->collectButton();
    return true;
}

DragConsoleController* AutoplayShooter::dragArea(eng::GameObject* player) {
    if (dragOwner_ != player || !drag_ || !drag_->gameObject().activeInHierarchy()) {
        dragOwner_ = player;
        drag_ = player ? player->getInChildren<DragConsoleController>() : nullptr;
    }
    return drag_.get();
}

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
    // The nearest first; after a long run of misses each of the others in turn.
    const int rank =
        shotsSinceKill_ < kShotsBeforeOtherRivals ? 0 : (shotsSinceKill_ - kShotsBeforeOtherRivals) / 2 + 1;
    StickmanArcherController* rival = rivalAt(archer->transform().position().xy(), rivalLayer, rank);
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
