#pragma once
// Fixture for fight tests: the real engine headless with the game's content registered, the arena
// layer table applied and an arena canvas (1 unit = 1 world unit) to spawn projectiles and bodies under.
#include <string>

#include "content/Content.hpp"
#include "content/physics/ArenaPhysics.hpp"
#include "content/templates/CombatTemplates.hpp"
#include "engine/core/Resources.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/combat/projectile/ArrowController.hpp"
#include "support/EngineTest.hpp"

namespace combat_test {

class CombatTest : public testing_support::EngineTest {
public:
    using EngineTest::make;
    using EngineTest::step;

    void SetUp() override {
        EngineTest::SetUp();
        content::registerAll();
        content::applyArenaCollisions();
        arena_ = &make("Arena", nullptr, true);
        arena_->rectTransform()->setSizeDelta({1280, 720});
        arena_->add<eng::Canvas>();
    }

    /// The arena canvas that projectiles and bodies live under.
    eng::GameObject& arena() { return *arena_; }

    /// A projectile from the arrow template at a world point with its nose at `angle` degrees, on the
    /// player side's projectile layer.
    game::ArrowController& arrowAt(eng::Vec2 at, float angle) {
        eng::GameObject* tmpl = eng::Resources::loadTemplate(content::kArrowTemplate);
        eng::GameObject& o = eng::instantiate(*tmpl, arena_);
        o.setLayer(content::layer::ArrowA);
        o.transform().setAngle(angle);
        o.transform().setPosition(at);
        return *o.get<game::ArrowController>();
    }

    /// A static box on the other side's fighter layer (what the player's projectiles meet).
    eng::GameObject& target(const std::string& name, eng::Vec2 at, eng::Vec2 size, int layer = content::layer::StickmanB) {
        eng::GameObject& o = make(name, arena_);
        o.setLayer(layer);
        o.transform().setPosition(at);
        o.add<eng::Rigidbody2D>().setBodyType(eng::BodyType::Static);
        o.add<eng::BoxCollider2D>().setSize(size);
        return o;
    }

private:
    eng::GameObject* arena_ = nullptr;
};

}  // namespace combat_test
