// The placeholder: fighters created from templates by name, dressed in the selected character with
// their health scaled, their events relayed once, and their corpses removed; the placeholder for any
// template, and the relay of skeletal-animation events.
#include <string>

#include "engine/anim/Skeleton.hpp"
#include "engine/core/Layers.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Resources.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Image.hpp"
#include "game/combat/fighter/ArmorUpdateRegister.hpp"
#include "game/combat/fighter/SkeletonAnimationEvent.hpp"
#include "game/combat/fighter/StickmanArmorUpdate.hpp"
#include "game/combat/fighter/StickmanColorChange.hpp"
#include "game/combat/fighter/TransformUpdater.hpp"
#include "game/meta/catalogue/ShopArmorList.hpp"
#include "tests/game/combat/FighterTest.hpp"

using namespace eng;
using game::ArmorUpdateRegister;
using game::HealthChangeType;
using game::ShopArmorList;
using game::StickmanArcherCharacter;
using game::StickmanArmorUpdate;
using game::StickmanUpdater;

namespace {

// Configures an inactive placeholder, activates it and inspects the fighter that this creates.
// Settings and listeners have to be in place before activation, because the fighter is created and
// dressed within that call. The character worn comes from the shop list's stored selection or,
// where asked for, its trial entry; both are shared state that tests set through the list.
// Expected health, colour and part counts are read from the catalogue's own skin templates where
// possible, and otherwise given as numbers.
class Spawner : public combat_test::FighterTest {
protected:
    void SetUp() override {
        FighterTest::SetUp();
        // The trial entry is shared by all tests; -1 means that no trial is running.
        ShopArmorList::setWeaponTrial(-1);
    }
    /// A player placeholder dressed in the selected character, not yet active.
    StickmanUpdater& player(const std::string& fighter, float healthScale = 1) {
        // Comes back inactive, so a test can still change its fields before spawn creates the
        // fighter.
        StickmanUpdater& p = placeholderAt(-300, true);
        p.stickmanName = fighter;
        p.useArmor = true;
        p.healthScale = healthScale;
        return p;
    }
    // Only for placeholders that will get a fighter: the result is dereferenced without a check.
    static StickmanArcherCharacter& spawn(StickmanUpdater& p) {
        p.gameObject().setActive(true);
        return *p.stickman;
    }
    /// The head picture's colour: the skin's body colour.
    static Color headColour(StickmanArcherCharacter& c) { return bone(c, "Head_HHH", true).get<Image>()->color(); }
    static int parts(StickmanArcherCharacter& c) {
        // Inactive parts count as well, so a hidden one is not missed.
        return int(c.gameObject().descendants<ArmorUpdateRegister>(true).size());
    }
    /// The skin template of a catalogue row.
    static StickmanArcherCharacter& skin(int row) {
        return *ShopArmorList::armors()[std::size_t(row)].getTemplate()->get<StickmanArcherCharacter>();
    }
};

// Walks the whole catalogue and compares each skin with its row and its colour with all those
// before it, so any two rows sharing a colour are found.
TEST_F(Spawner, EveryCatalogueCharacterHasASkinOfItsOwnColourPartsAndHealth) {
    std::vector<Color> colours;
    for (const ShopArmorList::Armor& row : ShopArmorList::armors()) {
        GameObject* tmpl = row.getTemplate();
        ASSERT_NE(tmpl, nullptr) << row.ID;
        EXPECT_EQ(tmpl->name(), "Stickman_" + row.ID) << "a skill body is loaded by the root's name";
        auto* colour = tmpl->getInChildren<game::StickmanColorChange>(true);
        ASSERT_NE(colour, nullptr) << row.ID;
        for (Color seen : colours) EXPECT_NE(seen, colour->color) << row.ID << " shares a body colour";
        colours.push_back(colour->color);
        // A row without a boost gives 2 * 100 = 200, and a boost of 30 gives 2 * 130 = 260.
        EXPECT_EQ(tmpl->getInChildren<game::HealthController>(true)->maximumHealth, 2 * (100 + row.boostHealth)) << row.ID;
        // The row called "none" is the bare figure and must have no parts; every other row must
        // have at least one.
        EXPECT_EQ(tmpl->descendants<ArmorUpdateRegister>(true).empty(), row.ID == "none") << row.ID;
        for (ArmorUpdateRegister* part : tmpl->descendants<ArmorUpdateRegister>(true))
            EXPECT_GE(StickmanArmorUpdate::GetObjectPath(*part->gameObject().parent(), *tmpl).size(), 1u)
                << row.ID << ": a part right under the body would land on the fighter's root";
    }
}

// One row of the table: which body is created, what it wears, and the health that should result.
struct DressCase {
    const char* fighter;
    int character;  ///< catalogue row, bought and selected
    float healthScale;
    float maximumHealth;
};

class SpawnerDress : public Spawner, public ::testing::WithParamInterface<DressCase> {};

TEST_P(SpawnerDress, TheFighterWearsTheSelectedCharacterWithItsHealthScaled) {
    const DressCase c = GetParam();
    // Granting a row also selects it, so nothing else is needed before the fighter is dressed.
    ShopArmorList::armors()[std::size_t(c.character)].grant();
    StickmanArcherCharacter& fighter = spawn(player(c.fighter, c.healthScale));
    EXPECT_EQ(fighter.gameObject().parent()->name(), "Player");
    EXPECT_EQ(fighter.archer()->StickmanTemplate, c.fighter) << "the body a skill swap returns to";
    // The scale is applied to the skin's health: row 0 gives 200 * 1.5 = 300, and row 5 gives 260
    // * 1.5 = 390. The fighter's own template does not enter into it.
    EXPECT_EQ(fighter.health->maximumHealth, c.maximumHealth);
    // Current health has to be raised together with the maximum, or a scaled fighter would start
    // wounded.
    EXPECT_EQ(fighter.health->currentHealth, c.maximumHealth) << "a full bar";
    EXPECT_EQ(headColour(fighter), skin(c.character).archer()->gameObject().get<game::StickmanColorChange>()->color);
    EXPECT_EQ(parts(fighter), int(skin(c.character).gameObject().descendants<ArmorUpdateRegister>(true).size()));
    EXPECT_TRUE(fighter.beHitSound && fighter.dieSound);
}

// A skin carries the whole maximum health, which the scale then multiplies.
INSTANTIATE_TEST_SUITE_P(Characters, SpawnerDress,
                         ::testing::Values(DressCase{"Bowman", 0, 1.5f, 300}, DressCase{"Spearman", 5, 1.5f, 390},
                                           DressCase{"StickmanAxe", 10, 1, 360}, DressCase{"Snowboy", 3, 2, 460}));

TEST_F(Spawner, AnUnusableStoredSelectionDressesTheFirstCharacter) {
    // One index lies beyond the list and one below zero.
    for (int stored : {99, -3}) {
        // A valid row is selected first, so ending up with row 0 is the result of the bad index
        // and not of an untouched selection.
        ShopArmorList::armors()[7].grant();
        ShopArmorList::setCurrentArmor(stored);
        StickmanArcherCharacter& fighter = spawn(player("Bowman"));
        EXPECT_EQ(fighter.health->maximumHealth, 200) << stored;
        EXPECT_EQ(headColour(fighter), skin(0).archer()->gameObject().get<game::StickmanColorChange>()->color) << stored;
        EXPECT_EQ(parts(fighter), 0) << stored;
    }
}

// Selection and trial name different rows, 2 and 6, so the health alone shows which was worn: 224
// is 2 * 112 and 280 is 2 * 140.
TEST_F(Spawner, TheTrialCharacterWinsOverTheSelectionWhenAsked) {
    ShopArmorList::armors()[2].grant();
    ShopArmorList::setWeaponTrial(6);
    StickmanUpdater& p = player("Bowman");
    p.useTrialArmor = true;
    EXPECT_EQ(spawn(p).health->maximumHealth, 280);
    EXPECT_EQ(spawn(player("Bowman")).health->maximumHealth, 224) << "without the flag: the selection";
    ShopArmorList::setWeaponTrial(-1);
}

TEST_F(Spawner, DressingAgainReplacesThePartsInsteadOfAddingThem) {
    ShopArmorList::armors()[1].grant();
    StickmanArcherCharacter& fighter = spawn(player("Bowman"));
    int once = parts(fighter);
    // Updating only adds parts, so the old ones are cleared first. The step lets the cleared parts
    // disappear before they are counted.
    StickmanArmorUpdate::ClearStickmanArmor(fighter);
    StickmanArmorUpdate::UpdateStickmanArmor(skin(4), fighter);
    step();
    EXPECT_EQ(parts(fighter), int(skin(4).gameObject().descendants<ArmorUpdateRegister>(true).size()));
    // Makes sure that the two skins differ in their number of parts; otherwise the count above
    // could not tell old from new.
    EXPECT_NE(parts(fighter), once);
    // Row 4 gives 2 * 120 = 240, so the health follows the new skin too.
    EXPECT_EQ(fighter.health->maximumHealth, 240);
}

TEST_F(Spawner, TheOtherSideMovesEveryActiveTemplateLayerObjectTheRootIncluded) {
    StickmanArcherCharacter& enemy = place("Bowman", 300, false);
    const int other = Layers::number("StickmanB");
    EXPECT_EQ(enemy.gameObject().layer(), other) << "rivals are found by the root's layer";
    EXPECT_EQ(bone(enemy, "Head_HHH", true).layer(), other);
    // Searched by its full path because the node is inactive and its parents share one name.
    GameObject* power = enemy.gameObject().find(
        "Stickman/Pelvis_BBB/TTTTTTTT/BackBone_BBB/TTTTTTTT/Shoulder_BBB/TTTTTTTT/Hand_HHHAND/TTTTTTTT/"
        "L_Arm_HHHAND/"
        "TTTTTTTT/L_Wrist_HHHAND/TTTTTTTT/WeaponRegister0/Nock/AnchorPower0");
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(power->layer(), 5) << "an inactive variant keeps its authored layer";
    EXPECT_LT(enemy.archer()->transform().localScale().x, 0) << "facing left";
    // The bar hangs below the mirrored figure, so its scale over all ancestors is checked, not its
    // local one: two negatives have to cancel out.
    EXPECT_GT(enemy.health->transform().lossyScale().x, 0) << "the bar is not mirrored";
}

TEST_F(Spawner, EventsAreRaisedOnceAndHealthChangesCarryTheirKind) {
    StickmanUpdater& p = placeholderAt(300, false);
    p.stickmanName = "Bowman";
    int initialised = 0, deaths = 0;
    std::vector<HealthChangeType> kinds;
    // Attached before spawn, since creation raises this event at once and a later listener would
    // miss it.
    p.onInitialized.addListener([&](StickmanUpdater& who) {
        ++initialised;
        EXPECT_EQ(&who, &p);
    });
    p.onDie.addListener([&] { ++deaths; });
    p.onHealthChange.addListener([&](float, float, HealthChangeType kind) { kinds.push_back(kind); });
    StickmanArcherCharacter& fighter = spawn(p);
    // Switching off and on again runs the activation a second time; the existing fighter has to be
    // recognised, so the counter stays at 1.
    p.gameObject().setActive(false);
    p.gameObject().setActive(true);
    EXPECT_EQ(initialised, 1) << "re-activation creates nothing";
    EXPECT_EQ(countLive<StickmanArcherCharacter>(true), 1);
    step();

    Collision2D hit;
    // The collision is made by hand, and the collider in it decides the kind: a hit on the head's
    // collider is reported as a headshot.
    hit.otherCollider = bone(fighter, "Head_HHH", true).get<Collider2D>();
    hit.relativeVelocity = {-400, 0};
    fighter.beHit(40, hit);
    fighter.health->addHealth(-1000);
    // The fighter is already dead here, so this second loss must not raise another death.
    fighter.health->addHealth(-1000);
    EXPECT_EQ(deaths, 1);
    ASSERT_GE(kinds.size(), 1u);
    // Only the first change is the hit; those after it come from the direct losses of health.
    EXPECT_EQ(kinds.front(), HealthChangeType::headshot);
}

// Whoever waits for onInitialized must hear from the placeholder even when the template cannot be
// found, with stickman left empty.
TEST_F(Spawner, AMissingTemplateStillFinishesCreationWithoutAFighter) {
    StickmanUpdater& p = placeholderAt(0, true);
    p.stickmanName = "NoSuchFighter";
    int initialised = 0;
    p.onInitialized.addListener([&](StickmanUpdater&) { ++initialised; });
    p.gameObject().setActive(true);  // not spawn(): there is no fighter to bind a reference to
    EXPECT_EQ(initialised, 1);
    EXPECT_FALSE(p.stickman);
    EXPECT_EQ(p.gameObject().childCount(), 0);
}

TEST_F(Spawner, APrePlacedFighterIsReusedAndNothingIsCloned) {
    StickmanUpdater& p = placeholderAt(0, false);
    p.stickmanName = "Spearman";
    // A Bowman is placed under a placeholder that asks for a Spearman, so a clone would be noticed
    // at once.
    GameObject& boss = instantiate(*Resources::loadTemplate("Bowman"), &p.gameObject());
    // Starts inactive, so the placeholder has to switch on the fighter it adopts.
    boss.setActive(false);
    spawn(p);
    EXPECT_EQ(&p.stickman->gameObject(), &boss);
    EXPECT_TRUE(boss.activeSelf());
    EXPECT_EQ(p.gameObject().childCount(), 1);
}

TEST_F(Spawner, ACorpseTheDestroyTimeSparesStays) {
    StickmanUpdater& p = placeholderAt(300, false);
    p.stickmanName = "Bowman";
    // A negative time means that the corpse is never removed.
    p.onDieDestroyTime = -1;
    StickmanArcherCharacter& fighter = spawn(p);
    Ref<GameObject> corpse(fighter.archer()->gameObject());
    fighter.health->addHealth(-1000);
    // 13 * 60 steps are thirteen seconds.
    step(13 * 60);
    EXPECT_TRUE(corpse);
}

// Covers both modes: the copy either replaces the placeholder among its siblings or goes inside
// it.
TEST_F(Spawner, ATemplatePlaceholderGivesItsPlaceToTheCopyOrHoldsIt) {
    for (bool asChild : {false, true}) {
        SCOPED_TRACE(asChild ? "as a child" : "in its place");
        GameObject& row = make("Row", &arena(), true);
        // Neighbours on both sides show whether the copy keeps the order; with the slot alone in
        // the row, index 1 could not be checked.
        make("Before", &row, true);
        GameObject& slot = make("Slot", &row, true);
        make("After", &row, true);
        // Inactive while it is set up, because activation makes the copy from whatever the fields
        // hold then.
        slot.setActive(false);
        slot.transform().setLocalPosition({40, 30, 0});
        slot.transform().setLocalScale({2, 2});
        auto& updater = slot.add<game::TransformUpdater>();
        updater.template_ = Resources::loadTemplate(content::kArrowTemplate);
        updater.UpdateAsChild = asChild;
        updater.UpdateScale = true;
        Ref<GameObject> placeholder(slot);
        slot.setActive(true);
        step();
        ASSERT_EQ(row.childCount(), 3);
        GameObject& copy = asChild ? *row.childAt(1)->childAt(0) : *row.childAt(1);
        EXPECT_NE(copy.get<game::ArrowController>(), nullptr);
        EXPECT_EQ(copy.name(), "Slot");
        if (asChild) {
            EXPECT_EQ(placeholder.get(), row.childAt(1)) << "the placeholder stays, holding the copy";
            EXPECT_EQ(placeholder->get<game::TransformUpdater>(), nullptr);
            // Position and scale already come from the placeholder above it, so the copy's own
            // must be neutral or they would count twice.
            EXPECT_EQ(copy.transform().localPosition(), (Vec3{0, 0, 0}));
            EXPECT_EQ(copy.transform().localScale(), (Vec2{1, 1}));
        } else {
            EXPECT_FALSE(placeholder) << "the copy took its place";
            // With the placeholder gone, the copy has to carry its position and scale itself.
            EXPECT_EQ(copy.transform().localPosition(), (Vec3{40, 30, 0}));
            EXPECT_EQ(copy.transform().localScale(), (Vec2{2, 2}));
        }
        destroy(row);
        step();
    }
}

TEST_F(Spawner, SkeletonEventsAreRelayedAndTheAnimationCanIgnoreTheTimeScale) {
    auto data = std::make_shared<SkeletonData>();
    data->bone({"arm", "", {0, 0}, 0});
    data->animation("wave", 0.5f);
    data->rotate("wave", "arm", AnimationCurve::linear(0, 0, 0.5f, 40));
    data->animation("rest", 1);
    GameObject& figure = make("Figure", &arena(), true);
    figure.setActive(false);
    data->build(figure);
    auto& skeleton = figure.add<Skeleton>();
    skeleton.data = data;
    auto& relay = figure.add<game::SkeletonAnimationEvent>();
    // Set before activation, when the relay passes it on to the skeleton.
    relay.UseTimeScale = false;
    int started = 0, completed = 0, finished = 0;
    relay.OnAnimationStart.addListener([&] { ++started; });
    relay.OnAnimationComplete.addListener([&] { ++completed; });
    relay.OnAnimationFinish.addListener([&] { ++finished; });
    figure.setActive(true);
    EXPECT_FALSE(skeleton.useTimeScale) << "handed over when made";
    step();

    Time::setTimeScale(0);
    skeleton.setAnimation(0, "wave", false);
    // Forty steps are about 0.67 s of real time, longer than the 0.5 s animation, so it gets to
    // its end.
    step(40);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(completed, 1) << "it ran on real time while the game's time stood still";
    // Reaching the end completes an animation, but it is finished only when another takes its
    // place, as the next call shows.
    EXPECT_EQ(finished, 0);
    skeleton.setAnimation(0, "rest", true);
    step();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(started, 2);
    // The time scale is global and would stop the clock for later tests.
    Time::setTimeScale(1);
}

// The path leaves out the root but includes the node itself, two levels down or more. A direct
// child gives an empty path, not "A", and the catalogue test relies on this to find parts placed
// too high.
TEST(StickmanArmorUpdatePath, NamesTheNodesBelowTheParentAndNothingForADirectChild) {
    auto root = GameObject::createTemplate("Root");
    GameObject& a = root->addChild("A");
    GameObject& b = a.addChild("B");
    GameObject& c = b.addChild("C");
    EXPECT_EQ(StickmanArmorUpdate::GetObjectPath(b, *root), "A/B");
    EXPECT_EQ(StickmanArmorUpdate::GetObjectPath(c, *root), "A/B/C");
    EXPECT_EQ(StickmanArmorUpdate::GetObjectPath(a, *root), "");
}

}  // namespace
