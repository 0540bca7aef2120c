// The stored replacement of the character catalogue: written and read back, ignored with an error
// line when it is not one, and its names kept from reaching outside the resources.
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Resources.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "game/meta/CatalogueTest.hpp"
#include "game/meta/catalogue/ShopArmorList.hpp"
#include "support/EngineTest.hpp"

namespace {

using game::ShopArmorList;
using testing_support::CatalogueTest;

// Puts JSON text into the store under ArmorsInformation and reads the catalogue back through
// getArmorsInformation. An accepted text replaces the built-in eleven rows as a whole; a rejected
// one leaves them in place, which the tests recognise by row 1 being "santa" instead of the stored
// "x". Tests on this fixture start from an empty in-memory store, so a text has to be stored
// before the read it is meant to affect. The closing test runs on the engine fixture instead,
// where stored names are resolved to templates and a sprite.
class ArmorsInformationTest : public CatalogueTest {
protected:
    /// An array of `count` copies of one record.
    static std::string records(int count, const nlohmann::json& record) {
        // Made an array explicitly: a default json value is null, and with a count of 0 it would
        // dump as "null" instead of "[]".
        nlohmann::json list = nlohmann::json::array();
        for (int i = 0; i < count; ++i) list.push_back(record);
        return list.dump();
    }
    static std::vector<ShopArmorList::Armor> storedThenRead(const std::string& text) {
        // Goes straight to the store rather than through updateArmorsInformation, so a text can be
        // stored that the writer would not produce. Each call overwrites the text before it, which
        // lets loops reuse it.
        store().setString("ArmorsInformation", text);
        return ShopArmorList::getArmorsInformation();
    }
};

TEST_F(ArmorsInformationTest, AFreshInstallBuildsTheBuiltInTableQuietly) {
    eng::log::Capture log;
    EXPECT_EQ(ShopArmorList::getArmorsInformation().size(), 11u);
    EXPECT_EQ(log.count(eng::log::Level::Error), 0);
}

TEST_F(ArmorsInformationTest, AWrittenCatalogueReplacesTheWholeTableTextsIncluded) {
    auto list = ShopArmorList::getArmorsInformation();
    list[3].name = "Sorceress";
    list[3].SkillDescription = "Curses the enemy.";
    list[3].price = 1234;
    list[3].boostHealth = 16.5f;
    // The copy becomes row 11, the twelfth, so the read also shows that a stored table may be
    // longer than the built-in one. Its index of 99 is wrong on purpose: 11 comes back, so the
    // stored number does not decide.
    list.push_back(list[10]);
    list.back().ID = "knight";
    list.back().index = 99;
    ShopArmorList::updateArmorsInformation(list);

    const auto read = ShopArmorList::getArmorsInformation();
    ASSERT_EQ(read.size(), 12u);
    EXPECT_EQ(read[3].name, "Sorceress");
    EXPECT_EQ(read[3].SkillDescription, "Curses the enemy.");
    EXPECT_EQ(read[3].price, 1234);
    EXPECT_FLOAT_EQ(read[3].boostHealth, 16.5f);
    EXPECT_EQ(read[0].expiryTime, std::numeric_limits<float>::max()) << "the first stays owned for ever";
    EXPECT_EQ(read[11].ID, "knight");
    EXPECT_EQ(read[11].index, 11) << "rows are named by position";
}

TEST_F(ArmorsInformationTest, TenRecordsOrFewerAreNeitherWrittenNorRead) {
    auto list = ShopArmorList::getArmorsInformation();
    // Leaves 10 of the 11 rows, the largest count that is still refused.
    list.pop_back();
    ShopArmorList::updateArmorsInformation(list);
    EXPECT_FALSE(store().hasKey("ArmorsInformation"));

    eng::log::Capture log;
    // Ten records are put in the store by hand because the writer has just declined them; the
    // reader must apply the same limit by itself.
    EXPECT_EQ(storedThenRead(records(10, {{"ID", "x"}})).at(1).ID, "santa");
    EXPECT_TRUE(log.hasError());
}

TEST_F(ArmorsInformationTest, AStoredTextThatIsNoCatalogueIsIgnoredWithAnErrorLine) {
    // In turn: JSON that breaks off, text that is no JSON, an object where an array belongs, and
    // an array with one wrong element. The last inserts "42," after the opening bracket, giving
    // [42,{...},...] with twelve elements, so it is long enough and fails only because of the
    // number.
    for (const std::string& text : {std::string("[{"), std::string("not json"), std::string("{\"ID\":\"x\"}"),
                                    records(11, {{"ID", "x"}}).replace(1, 0, "42,")}) {
        eng::log::Capture log;
        const auto read = storedThenRead(text);
        ASSERT_EQ(read.size(), 11u) << text;
        EXPECT_EQ(read[1].ID, "santa") << text;
        EXPECT_TRUE(log.hasError()) << text;
    }
}

TEST_F(ArmorsInformationTest, MissingOrMistypedFieldsKeepTheirDefaultsAndNumbersAreClamped) {
    // Two kinds of bad value are told apart. A wrong type is not converted, so the text "500"
    // gives 0 and the number 5 gives no name. A number of the wrong size is brought into range:
    // 1e30 becomes the largest int, -1e300 the lowest float, and 2.9 loses its fraction.
    const auto read = storedThenRead(records(11, {{"ID", "x"},
                                                  {"name", 5},
                                                  {"price", 1e30},
                                                  {"DiamondPrice", "500"},
                                                  {"boostHealth", -1e300},
                                                  {"video", 2.9}}));
    ASSERT_EQ(read.size(), 11u);
    EXPECT_EQ(read[4].ID, "x");
    EXPECT_EQ(read[4].name, "");
    EXPECT_EQ(read[4].price, std::numeric_limits<int>::max());
    EXPECT_EQ(read[4].DiamondPrice, 0);
    EXPECT_EQ(read[4].boostHealth, -std::numeric_limits<float>::max());
    EXPECT_EQ(read[4].video, 2);
    EXPECT_EQ(read[4].expiryTime, 0.0f);
    EXPECT_FALSE(read[4].isHasBought()) << "no expiry time: never owned";
}

TEST_F(ArmorsInformationTest, StoredNamesThatCouldLeaveTheResourcesAreRefused) {
    // "a/b" and "sub\dir" never climb upwards, yet they are refused as well: a separator of either
    // kind is enough.
    for (const char* name : {"../../etc/passwd", "a/b", "..\\x", "sub\\dir", ""}) {
        const auto read =
            storedThenRead(records(11, {{"ID", name}, {"resourcesImage", name}, {"animationImage", name}}));
        // Opened after the table was read, so the error line it must find comes from the three
        // lookups and not from parsing.
        eng::log::Capture log;
        EXPECT_EQ(read[2].getImage(), nullptr) << name;
        EXPECT_EQ(read[2].getAnimationImage(), nullptr) << name;
        EXPECT_EQ(read[2].getTemplate(), nullptr) << name;
        EXPECT_TRUE(log.hasError("refused")) << name;
    }
}

class ArmorResourcesTest : public testing_support::EngineTest {};

TEST_F(ArmorResourcesTest, AStoredCharacterLoadsItsPictureAndTemplatesByName) {
    // The template is found as "Stickman_" followed by the ID, here "test knight"; the animation
    // image below is looked up by its stored name unchanged.
    eng::Resources::addTemplate("Stickman_test knight",
                                [] { return eng::GameObject::createTemplate("Stickman_test knight"); });
    eng::Resources::addTemplate("Test Knight Animation Image", [] {
        return eng::GameObject::createTemplate("Test Knight Animation Image");
    });
    eng::SpriteRegistry::addProcedural("test.knight_image", 4, 4, [](eng::Painter&, eng::Vec2) {});
    nlohmann::json list = nlohmann::json::array();
    // Eleven records, because a shorter list would be ignored and the built-in table read in its
    // place.
    for (int i = 0; i < 11; ++i)
        list.push_back({{"ID", "test knight"},
                        {"resourcesImage", "test.knight_image"},
                        {"animationImage", "Test Knight Animation Image"}});
    eng::store().setString("ArmorsInformation", list.dump());

    eng::log::Capture log;
    const auto knight = ShopArmorList::getArmorsInformation().at(10);
    EXPECT_NE(knight.getTemplate(), nullptr);
    EXPECT_EQ(knight.getTemplate()->name(), "Stickman_test knight");
    EXPECT_NE(knight.getAnimationImage(), nullptr);
    EXPECT_NE(knight.getImage(), nullptr);
    EXPECT_FALSE(log.hasError());
}

}  // namespace
