// The level table's bosses: every boss the table names exists, a quarter larger than a fighter with
// twice its health, and no two look alike.
#include <set>
#include <string>

#include "content/Content.hpp"
#include "content/templates/BossTemplates.hpp"
#include "engine/core/Resources.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "engine/ui/Image.hpp"
#include "game/combat/fighter/ArmorUpdateRegister.hpp"
#include "game/combat/fighter/HealthController.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanColorChange.hpp"
#include "game/combat/fighter/WeaponGenerator.hpp"
#include "game/combat/projectile/ArrowController.hpp"
#include "game/modes/level/LevelList.hpp"
#include "support/EngineTest.hpp"

namespace {

// The store is in memory and the level list is reset before registerAll, so neither test depends
// on stored preferences or on a list left by an earlier test. TearDown removes the store last,
// after the base class has torn down.
class BossTemplatesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::setStore(eng::PreferenceStore::inMemory());
        game::LevelList::reset();
        content::registerAll();
    }
    void TearDown() override {
        game::LevelList::reset();
        EngineTest::TearDown();
        eng::setStore(nullptr);
    }
};

/// What a boss looks like: its body colour and its gear, picture by picture with their tints.
std::string look(const eng::GameObject& root) {
    // The result is a fingerprint meant for comparing. Body colours are kept to three decimals and
    // gear tints to two, so bosses that differ by less than that count as alike. Gear without an
    // image or without a sprite adds nothing.
    std::string out;
    for (auto* c : root.descendants<game::StickmanColorChange>(true))
        out += fmt::format("body {:.3f} {:.3f} {:.3f};", c->color.r, c->color.g, c->color.b);
    for (auto* part : root.descendants<game::ArmorUpdateRegister>(true)) {
        const eng::Image* image = part->gameObject().get<eng::Image>();
        if (!image || !image->sprite()) continue;
        eng::Color t = image->color();
        out += fmt::format("{} {:.2f} {:.2f} {:.2f};", image->sprite()->name(), t.r, t.g, t.b);
    }
    return out;
}

TEST_F(BossTemplatesTest, EveryBossOfTheTableStandsApart) {
    std::set<std::string> named;
    // Several levels may name the same boss; the set folds them into one entry. Comparing whole
    // sets then catches both a named boss that is not built and a built one that no level names.
    for (const auto& level : game::LevelList::levels()) named.insert(level.BossResourcesName);
    std::set<std::string> built(content::kBossTemplates.begin(), content::kBossTemplates.end());
    EXPECT_EQ(named, built) << "the table's bosses and the built ones differ";

    std::set<std::string> looks;
    for (const char* name : content::kBossTemplates) {
        SCOPED_TRACE(name);
        eng::GameObject* boss = eng::Resources::loadTemplate(name);
        ASSERT_TRUE(boss);
        EXPECT_EQ(boss->name(), name);
        ASSERT_TRUE(boss->get<game::StickmanArcherCharacter>());
        EXPECT_FLOAT_EQ(boss->transform().localScale().x, 1.25f);
        auto* bar = boss->getInChildren<game::HealthController>(true);
        ASSERT_TRUE(bar);
        EXPECT_FLOAT_EQ(bar->maximumHealth, 400);
        const std::string l = look(*boss);
        // A boss without a colour component would yield a look with gear alone, or an empty one,
        // and could still pass as unique, so the body part is required first.
        EXPECT_NE(l.find("body"), std::string::npos);
        EXPECT_TRUE(looks.insert(l).second) << "looks like another boss: " << l;
    }
    // The magic-card boss keeps the word its bot aims by.
    EXPECT_NE(std::string(content::kBossTemplates[14]).find("MagicCard"), std::string::npos);
}

TEST_F(BossTemplatesTest, TheMinerThrowsHisOwnShovel) {
    eng::GameObject* boss = eng::Resources::loadTemplate("2-StickmanShovel");
    ASSERT_TRUE(boss);
    const auto anchors = boss->descendants<game::WeaponGenerator>(true);
    // Without this check a boss with no anchors would pass, since the loop below would never run.
    ASSERT_FALSE(anchors.empty());
    for (const game::WeaponGenerator* anchor : anchors) {
        // The template pointer is dereferenced on the next lines, so a null one has to end the
        // test here.
        ASSERT_TRUE(anchor->arrowTemplate);
        EXPECT_EQ(anchor->arrowTemplate->name(), "Shovel");
        EXPECT_FLOAT_EQ(anchor->arrowTemplate->get<game::ArrowController>()->damage, 170);
    }
}

}  // namespace
