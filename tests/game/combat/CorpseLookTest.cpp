// A dead fighter drawn in software: its bow leaves the hand and comes to rest on the ground, on the
// ground line (neither above it nor in it), however the blow threw the body.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "content/Content.hpp"
#include "content/scenes/ArenaPieces.hpp"
#include "engine/core/Scenes.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"
#include "support/UiTest.hpp"

using namespace eng;
using game::StickmanArcherCharacter;

namespace {

class CorpseLookTest : public testing_support::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        content::registerAll();
    }

    /// The duel's two fighters, the player first.
    std::array<StickmanArcherCharacter*, 2> fighters() {
        auto all = findAll<StickmanArcherCharacter>();
        std::sort(all.begin(), all.end(),
                  [](auto* a, auto* b) { return a->transform().position().x < b->transform().position().x; });
        EXPECT_EQ(all.size(), 2u);
        return {all.at(0), all.at(1)};
    }
    /// The bow in the body's hand (a corpse leaves its character for the canvas).
    static GameObject* bow(GameObject& body) {
        for (GameObject* o : body.allDescendants())
            if (o->name() == "Bow" && o->activeInHierarchy()) return o;
        return nullptr;
    }
    /// The bows thrown from dead hands.
    static std::vector<GameObject*> thrown() {
        std::vector<GameObject*> found;
        for (Image* i : findAll<Image>())
            if (i->gameObject().name() == "BowDebris") found.push_back(&i->gameObject());
        return found;
    }
    static Collider2D* part(StickmanArcherCharacter& fighter, const std::string& bone) {
        for (GameObject* o : fighter.gameObject().allDescendants())
            if (o->name() == bone) return o->getInChildren<Collider2D>();
        return nullptr;
    }
};

TEST_F(CorpseLookTest, DeadFightersBowsRestAboveTheGround) {
    struct Case {
        const char* what;
        const char* bone;  ///< "" for a death without a blow
        Vec2 blow;         ///< towards the fighter's back, as a shot from the other side
    };
    const Case cases[] = {{"no blow", "", {}},
                          {"a shot in the head", "Head_HHH", {600, 80}},
                          {"a shot in the legs", "L_Leg_LLL", {500, -40}},
                          {"a shot in the chest", "Shoulder_BBB", {900, 200}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Scenes::loadNow("DuelArena"));
        step(5);
        auto [player, enemy] = fighters();
        const std::array<Ref<GameObject>, 2> bows{bow(player->archer()->gameObject()),
                                                  bow(enemy->archer()->gameObject())};
        ASSERT_TRUE(bows[0] && bows[1]);
        const Color bowColour = bows[0]->get<Image>()->color();
        // Both sides die: the player faces right and is struck from the right, the enemy the other way.
        player->die(*c.bone ? part(*player, c.bone) : nullptr, {-c.blow.x, c.blow.y});
        enemy->die(*c.bone ? part(*enemy, c.bone) : nullptr, c.blow);
        step(240);

        for (const Ref<GameObject>& b : bows) EXPECT_FALSE(b) << "out of the hand";
        ASSERT_EQ(thrown().size(), 2u);
        for (GameObject* b : thrown()) {
            float lowest = 1e9f;
            for (const Vec2& corner : b->rectTransform()->worldCorners()) lowest = std::min(lowest, corner.y);
            EXPECT_GT(lowest, content::kGroundTop - 4);
            EXPECT_LT(lowest, content::kGroundTop + 4) << "lying on the ground, not floating";
        }
        // Nothing of the bows' wood is drawn in the ground band: its top is 110 pixels up at 1280 x 720.
        auto r = render();
        int below = 0;
        for (int y = 0; y < 106; ++y)
            for (int x = 0; x < 1280; ++x)
                below += testing_support::sameColor(pixelAt(*r, x, y), bowColour, 6.0f / 255);
        EXPECT_EQ(below, 0);
    }
}

}  // namespace
