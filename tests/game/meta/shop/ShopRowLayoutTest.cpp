// The shop's cards as laid out and drawn at 16:9 and at 4:3: on every card of every tab, each button
// keeps a margin inside the card and each text a margin inside the face it is written on.
#include <string>
#include <vector>

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/meta/catalogue/ShopArmorList.hpp"
#include "game/meta/catalogue/WeaponPref.hpp"
#include "support/LayoutRects.hpp"
#include "tests/game/meta/shop/ShopTest.hpp"

namespace shop_test {
namespace {

using eng::Rect;
using game::ShopCoinController;
using testing_support::drawnInkOf;
using testing_support::worldRect;

/// Card units between a button and its card's edges: the room beside the cards' full-width buttons.
constexpr float kButtonMargin = 12;
/// Card units between a text's glyphs and the sides of its face, clear of the rounded corners.
constexpr float kTextSideMargin = 8;
/// Card units between a text's lines and the top and bottom of its face.
constexpr float kTextEndMargin = 4;

class ShopRowLayoutTest : public ShopTest {
protected:
    /// The cards of a tab's page.
    static std::vector<eng::GameObject*> cards(ShopCoinController& window, int tab) {
        eng::GameObject& page = *window.Panels[static_cast<std::size_t>(tab)];
        std::vector<eng::GameObject*> out;
        auto named = [&](std::initializer_list<const char*> paths) {
            for (const char* path : paths) out.push_back(page.find(path));
        };
        switch (tab) {
            case ShopCoinController::coinsTab:
                named({"FreeCoins", "Chests/Chest1", "Chests/Chest2", "Chests/Chest3"});
                break;
            case ShopCoinController::itemsTab:
                named({"Health", "Shield", "Freeze", "SuperArrow", "HealthPackage", "PowerPackage",
                       "ShieldPackage"});
                break;
            default:
                for (const auto& row : page.find("Viewport/Content")->children()) out.push_back(row.get());
        }
        return out;
    }
    /// What a text is written on: its nearest picture below the card, or the card itself.
    static const eng::GameObject& faceOf(const eng::Text& text, const eng::GameObject& card) {
        for (const eng::GameObject* o = text.gameObject().parent(); o && o != &card; o = o->parent())
            if (o->get<eng::Image>()) return *o;
        return card;
    }
    /// `inner` lies inside `outer` with `side` units left and right and `end` units above and below,
    /// in the card's units (`scale` world units each).
    static void expectInside(Rect inner, Rect outer, float side, float end, float scale,
                             const std::string& what) {
        EXPECT_GE(inner.x - outer.x, side * scale) << what << ": left";
        EXPECT_GE(outer.x + outer.width - (inner.x + inner.width), side * scale) << what << ": right";
        EXPECT_GE(inner.y - outer.y, end * scale) << what << ": bottom";
        EXPECT_GE(outer.y + outer.height - (inner.y + inner.height), end * scale) << what << ": top";
    }
    static void expectRoomOnCard(const eng::GameObject& card) {
        const Rect edge = worldRect(card);
        const float scale = edge.width / card.rectTransform()->rect().width;
        for (const eng::Button* b : card.descendants<eng::Button>())
            expectInside(worldRect(b->gameObject()), edge, kButtonMargin, kButtonMargin, scale,
                         b->gameObject().path());
        // The pictures and pills too (the equipped marks stand where the buttons do); shadows spread
        // past what casts them, and the card's own face is the card.
        for (const eng::Image* i : card.descendants<eng::Image>()) {
            const std::string& name = i->gameObject().name();
            if (name == "Card" || name.ends_with("Shadow") || i->gameObject().inAncestors<eng::Button>())
                continue;
            expectInside(worldRect(i->gameObject()), edge, kButtonMargin, kButtonMargin, scale,
                         i->gameObject().path());
        }
        for (const eng::Text* t : card.descendants<eng::Text>()) {
            if (t->text().empty()) continue;
            const eng::GameObject& face = faceOf(*t, card);
            expectInside(drawnInkOf(*t), worldRect(face), kTextSideMargin, kTextEndMargin, scale,
                         t->gameObject().path() + " \"" + t->text() + "\" on " + face.name());
        }
    }
};

// Every state a row can show: a weapon and a character owned but not in use (the equip buttons), the
// equipped ones, locked and for sale with one price or with a price and a video goal.
TEST_F(ShopRowLayoutTest, EveryButtonAndTextKeepsAMarginInsideItsCard) {
    game::WeaponPref::weapons()[2].buy(true);
    game::ShopArmorList::armors()[6].grant();
    for (eng::Vec2 screen : {eng::Vec2{1280, 720}, eng::Vec2{800, 600}}) {
        const std::string size = std::to_string(static_cast<int>(screen.x));
        SCOPED_TRACE(size);
        eng::Screen::set(static_cast<int>(screen.x), static_cast<int>(screen.y), 96);
        startScreen();
        for (int tab : {ShopCoinController::weaponsTab, ShopCoinController::coinsTab,
                        ShopCoinController::itemsTab, ShopCoinController::charactersTab}) {
            SCOPED_TRACE(tab);
            ShopCoinController& window = showShop(tab);
            step(3);
            keepForLooking(*render(), "shop-tab" + std::to_string(tab) + "-" + size);
            for (const eng::GameObject* card : cards(window, tab)) {
                ASSERT_NE(card, nullptr);
                expectRoomOnCard(*card);
            }
        }
    }
}

}  // namespace
}  // namespace shop_test
