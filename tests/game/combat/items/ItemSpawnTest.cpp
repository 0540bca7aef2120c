// Drop zones: when they drop (a first delay drawn once, then pauses from the range, held while the
// zone is paused), where a pick-up appears (inside the zone's width, standing on its top edge), and
// pausing holding dropped bodies still.
#include <algorithm>
#include <memory>
#include <vector>

#include "content/templates/ItemTemplates.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Resources.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/combat/items/GameplayItemController.hpp"
#include "game/combat/items/ItemSpawnController.hpp"
#include "tests/game/combat/CombatTest.hpp"

using namespace eng;
using game::ItemSpawnController;

namespace {

// Sets up drop zones and counts what falls from them, either by letting game time run or by asking
// for a drop directly. Zones are built inactive because activating one starts its first delay, so
// the timing fields have to be set before that. Dropped items become children of their zone, which
// has no others, so its child count is the number of drops still there. Tests about place or
// bodies push the first delay far away and make their own drops.
class ItemSpawn : public combat_test::CombatTest {
protected:
    /// An inactive zone of `size` centred at `at` dropping `item`; activate it to start.
    ItemSpawnController& zone(const GameObject& item, Vec2 at = {0, 0}, Vec2 size = {300, 100}) {
        GameObject& o = make("Zone", &arena(), true);
        o.setActive(false);
        o.rectTransform()->setSizeDelta(size);
        o.transform().setPosition(at);
        auto& z = o.add<ItemSpawnController>();
        // The list holds non-const references while the templates are passed as const, hence the
        // cast.
        z.items = {Ref<GameObject>(const_cast<GameObject&>(item))};
        return z;
    }
    static int dropped(const ItemSpawnController& z) { return z.gameObject().childCount(); }
    /// Game seconds stepped at the fixed frame.
    void seconds(float s) { step(static_cast<int>(s * 60 + 0.5f)); }
    static GameObject& shieldItem() { return *Resources::loadTemplate(content::kShieldItem); }
};

}  // namespace

TEST_F(ItemSpawn, TheFirstDelayIsDrawnOnceAndKeptForTheNextEnabling) {
    ItemSpawnController& z = zone(shieldItem());
    // A negative first delay asks for one to be drawn from the range. The drawn value is written
    // back to this field when the zone is enabled, so the test can read it and time the rest by
    // it.
    z.delayFirst = -1;
    z.delayRangeMin = 3;
    z.delayRangeMax = 6;
    z.gameObject().setActive(true);
    const float first = z.delayFirst;
    EXPECT_GE(first, 3);
    EXPECT_LE(first, 6);

    // Looks 0.1 s before the drop is due and 0.1 s after it.
    seconds(first - 0.1f);
    EXPECT_EQ(dropped(z), 0);
    seconds(0.2f);
    EXPECT_EQ(dropped(z), 1);
    // Then one more after each pause from the range.
    seconds(6.1f);
    EXPECT_EQ(dropped(z), 2);

    // Switched off and on, the zone waits the same first delay again.
    z.gameObject().setActive(false);
    step();
    z.gameObject().setActive(true);
    // The field is no longer negative, so nothing is drawn anew, and the wait for the next drop
    // starts from this same delay.
    EXPECT_EQ(z.delayFirst, first);
    seconds(first - 0.1f);
    EXPECT_EQ(dropped(z), 2);
    seconds(0.2f);
    EXPECT_EQ(dropped(z), 3);
}

TEST_F(ItemSpawn, APausedZoneDropsNothingAndItsFirstDelayStartsWhenItResumes) {
    ItemSpawnController& z = zone(shieldItem());
    // Already positive, so it is used as it is: nothing 1.9 s after the resume, one drop by 2.1 s.
    z.delayFirst = 2;
    z.delayRangeMin = z.delayRangeMax = 3;
    z.playing = false;
    z.gameObject().setActive(true);
    seconds(100);
    EXPECT_EQ(dropped(z), 0);

    z.enableAll();
    seconds(1.9f);
    EXPECT_EQ(dropped(z), 0) << "the first delay counts from the resume";
    seconds(0.2f);
    EXPECT_EQ(dropped(z), 1);

    // Paused during a pause between drops, the drop that fell due waits, and comes at the resume.
    z.stopAll();
    // Longer than the 3 s pause, so the next drop falls due while the zone is stopped.
    seconds(3.5f);
    EXPECT_EQ(dropped(z), 1);
    z.enableAll();
    // Two frames are enough only because the overdue drop was kept; a pause begun anew would take
    // another 3 s.
    step(2);
    EXPECT_EQ(dropped(z), 2);
}

TEST_F(ItemSpawn, APickUpAppearsWithinTheZonesWidthStandingOnItsTopEdge) {
    const GameObject& item = shieldItem();
    const Rect itemRect = item.rectTransform()->rect();
    struct Case {
        const char* what;
        Vec2 size;
    };
    const Case cases[] = {{"a wide zone", {400, 80}},
                          {"a zone as wide as the pick-up", {itemRect.width, 80}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ItemSpawnController& z = zone(item, {100, -50}, c.size);
        // A first delay of a million seconds keeps the timer out of the way, so only the direct
        // calls below make pick-ups.
        z.delayFirst = 1e6f;
        z.gameObject().setActive(true);
        const auto corners = z.gameObject().rectTransform()->worldCorners();
        std::vector<float> xs;
        for (int i = 0; i < 40; ++i) {
            GameObject* made = z.genNewitem(item);
            ASSERT_NE(made, nullptr);
            const auto box = made->rectTransform()->worldCorners();
            // Corner 0 is the lower left and corner 2 the upper right. The wide zone spans x from
            // -100 to 300 with its top at y = -10, so the whole pick-up, not just its centre, must
            // lie between those sides with its bottom edge at -10.
            EXPECT_GE(box[0].x, corners[0].x - 0.01f);
            EXPECT_LE(box[2].x, corners[2].x + 0.01f);
            EXPECT_NEAR(box[0].y, corners[2].y, 0.01f);
            EXPECT_EQ(made->transform().eulerZ(), 0);
            EXPECT_EQ(made->parent(), &z.gameObject());
            xs.push_back(made->transform().position().x);
        }
        const auto [lo, hi] = std::minmax_element(xs.begin(), xs.end());
        // In the wide zone 40 drops must cover more than 100 units. When the pick-up is as wide as
        // the zone, the only place that fits is the middle, so all share one x.
        if (c.size.x > itemRect.width)
            EXPECT_GT(*hi - *lo, 100) << "drops spread over the zone";
        else
            EXPECT_NEAR(*hi - *lo, 0, 0.01f) << "no room: always the same x";
        destroy(z.gameObject());
        step();
    }
}

TEST_F(ItemSpawn, PausingHoldsTheDroppedBodiesStillAndResumingLetsThemFall) {
    // A template with a body and gravity of its own, so holding it still has something to hold.
    auto falling = GameObject::createTemplate("Falling", true);
    falling->rectTransform()->setSizeDelta({40, 40});
    falling->add<Rigidbody2D>();
    falling->add<BoxCollider2D>().setSize({40, 40});
    ItemSpawnController& z = zone(*falling, {0, 200});
    z.delayFirst = 1e6f;
    z.gameObject().setActive(true);
    GameObject* made = z.genNewitem(*falling);
    ASSERT_NE(made, nullptr);
    // The body is already falling when the zone stops, so the pause has to halt a moving body and
    // not just one at rest.
    step(10);
    z.stopAll();
    const float heldAt = made->transform().position().y;
    step(30);
    // Held by switching its simulation off; resuming must switch it on again, and ten frames later
    // the body is more than 5 units lower.
    EXPECT_FALSE(made->get<Rigidbody2D>()->simulated());
    EXPECT_FLOAT_EQ(made->transform().position().y, heldAt);

    z.enableAll();
    step(10);
    EXPECT_TRUE(made->get<Rigidbody2D>()->simulated());
    EXPECT_LT(made->transform().position().y, heldAt - 5);
}

TEST_F(ItemSpawn, AZoneWithNothingToDropDropsNothing) {
    ItemSpawnController& z = zone(shieldItem());
    z.items.clear();
    z.delayFirst = 0.5f;
    // With half-second delays several drops fall due within the three seconds.
    z.delayRangeMin = z.delayRangeMax = 0.5f;
    z.gameObject().setActive(true);
    // This call takes no item and has to find one in the list, unlike genNewitem, which is handed
    // the item to drop. With the list empty, both it and the timer must do nothing.
    z.genNewItem();
    seconds(3);
    EXPECT_EQ(dropped(z), 0);
}
