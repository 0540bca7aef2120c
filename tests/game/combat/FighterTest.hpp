#pragma once
// Fixture for duels: two fighters from a template placed on the ground of the arena, the player's
// side on the left facing right, the other side on the right facing left.
#include <string>

#include "engine/physics/Physics2D.hpp"
#include "game/combat/body/StickmanStartGenerator.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"
#include "game/combat/fighter/StickmanUpdater.hpp"
#include "tests/game/combat/CombatTest.hpp"

namespace combat_test {

class FighterTest : public CombatTest {
public:
    /// Height of the ground's top.
    static constexpr float kGround = -250;

    void SetUp() override {
        CombatTest::SetUp();
        target("Ground", {0, kGround - 20}, {3000, 40}, content::layer::Default);
    }

    /// A placeholder at x on the ground creating `fighter`; `player` picks the side and the facing.
    game::StickmanArcherCharacter& place(const std::string& fighter, float x, bool player) {
        game::StickmanUpdater& placeholder = placeholderAt(x, player);
        placeholder.stickmanName = fighter;
        placeholder.gameObject().setActive(true);
        return *placeholder.stickman;
    }

    /// An inactive placeholder at x on the ground; `player` picks the side and the facing. Activating
    /// it creates the fighter.
    game::StickmanUpdater& placeholderAt(float x, bool player) {
        eng::GameObject& o = make(player ? "Player" : "Enemy", &arena(), true);
        o.setActive(false);
        o.transform().setPosition(eng::Vec2{x, kGround});
        auto& placeholder = o.add<game::StickmanUpdater>();
        placeholder.normalType = player;
        placeholder.watchRight = player;
        return placeholder;
    }

    /// The fighter's bone (or its image node with `image`).
    static eng::GameObject& bone(game::StickmanArcherCharacter& c, const std::string& name, bool image = false) {
        for (eng::GameObject* o : c.archer()->gameObject().allDescendants())
            if (o->name() == name) return image ? *o->child(game::StickmanStartGenerator::colliderName) : *o;
        ADD_FAILURE() << "no bone " << name;
        return c.gameObject();
    }
    /// The world centre of a bone's collider.
    static eng::Vec2 centreOf(game::StickmanArcherCharacter& c, const std::string& name) {
        eng::Physics2D::syncTransforms();
        eng::Collider2D& coll = *bone(c, name, true).get<eng::Collider2D>();
        return coll.transform().transformPoint(coll.offset());
    }
    /// Releases a solved shot from `shooter` at a point, `lift` degrees above the straight line.
    static void shootAt(game::StickmanArcherCharacter& shooter, eng::Vec2 at, float lift = 12) {
        game::StickmanArcherController& archer = *shooter.archer();
        eng::Vec2 from = archer.transform().position().xy() + eng::Vec2{0, 130};
        float angle = (at - from).angle();
        angle += at.x >= from.x ? lift : -lift;
        archer.bowling(1, 0.6f);
        archer.shot(500, angle, eng::Vec3(at, 0));
    }
};

}  // namespace combat_test
