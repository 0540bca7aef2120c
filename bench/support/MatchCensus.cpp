/*
 * Measures how busy the match is by walking the engine's live controllers, arrows and rigid bodies
 * and counting those that pass a test. Nothing is kept between calls, so a caller that advances
 * the match must take a new census to see the change.
 */
#include "bench/support/MatchCensus.hpp"

#include <fmt/format.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Layers.hpp"
#include "engine/core/Objects.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/combat/body/StickmanRagdoll.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"
#include "game/combat/projectile/ArrowController.hpp"
#include "game/modes/endless/PlayingSceneController.hpp"

namespace bench {

namespace {

// Downward speed (units/s) that a falling body has and a settling one does not.
constexpr float kFallingSpeed = 100;

}  // namespace

std::string MatchCensus::describe() const {
    return fmt::format("player {}, enemies {}, arrows in flight {}, falling corpse bones {}",
                       playerAlive ? "alive" : "dead", enemiesAlive, arrowsFlying, corpseBodiesFalling);
}

MatchCensus MatchCensus::take() {
    MatchCensus c;
    const int sideB = eng::Layers::number("StickmanB");
    const int corpse = eng::Layers::number(game::StickmanRagdoll::kCorpseLayer);
    // With no match controller or no player the flag stays false, and the counts below are still
    // taken.
    if (auto* match = game::PlayingSceneController::i.get()) {
        game::StickmanArcherCharacter* player = match->player.get();
        c.playerAlive = player && player->archer() && player->archer()->alive();
    }
    // Both sides use the same controller class, so the layer is what tells an enemy from the
    // player's side.
    for (auto* a : eng::findAll<game::StickmanArcherController>())
        if (a->alive() && a->gameObject().layer() == sideB) ++c.enemiesAlive;
    for (auto* arrow : eng::findAll<game::ArrowController>())
        if (arrow->status() == game::ArrowController::ArrowStatus::simulating) ++c.arrowsFlying;
    // Up is positive, so falling means a velocity below -100: a bone at -150 counts, one at
    // exactly -100 does not.
    for (auto* body : eng::findAll<eng::Rigidbody2D>())
        // A stuck arrow goes to the corpse layer with its corpse but no longer simulates.
        if (body->gameObject().layer() == corpse && body->bodyType() == eng::BodyType::Dynamic && body->simulated() &&
            body->velocity().y < -kFallingSpeed)
            ++c.corpseBodiesFalling;
    return c;
}

}  // namespace bench
