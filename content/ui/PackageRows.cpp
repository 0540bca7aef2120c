// The items page's packages: two of one item for a rewarded video, one card each.
#include <array>

#include "content/look/Look.hpp"
#include "content/look/ShopSprites.hpp"
#include "content/look/Sprites.hpp"
#include "content/ui/ShopRows.hpp"
#include "game/foundation/language/UITextLanguageUpdate.hpp"
#include "game/meta/rewards/VideoAdsShopPackageItemController.hpp"

namespace content::ui {

namespace {

struct Package {
    const char* name;
    const char* icon;
    int health, power, shield;
};

constexpr std::array<Package, 3> kPackages{{
    {"HealthPackage", sprite::health, 2, 0, 0},
    {"PowerPackage", sprite::superArrow, 0, 2, 0},
    {"ShieldPackage", sprite::shieldItem, 0, 0, 2},
}};

constexpr eng::Vec2 kSize{232, 112};
constexpr float kY = -122, kGap = 16;
/// The icon over its count on the left, the watch button on the right, each kept as far in from the
/// card's edges as the buttons of the cards above.
constexpr float kInset = 14, kIcon = 52, kCountHeight = 28;
constexpr eng::Vec2 kWatch{124, 56};

}  // namespace

void packageRows(eng::GameObject& page) {
    for (std::size_t i = 0; i < kPackages.size(); ++i) {
        const Package& p = kPackages[i];
        const float x = (static_cast<float>(i) - 1) * (kSize.x + kGap);
        eng::GameObject& card =
            panel(page, p.name, eng::Color::white(), at({0.5f, 0.5f}, {x, kY}, kSize)).gameObject();
        auto& package = card.add<game::VideoAdsShopPackageItemController>();
        package.RewardHealth = p.health;
        package.RewardPower = p.power;
        package.RewardShield = p.shield;
        image(card, "Icon", p.icon, eng::Color::white(),
              at({0, 1}, {kInset + kIcon / 2 + 4, -(kInset + kIcon / 2)}, {kIcon, kIcon}))
            .setRaycastTarget(false);
        label(card, "Count", {}, "x" + std::to_string(p.health + p.power + p.shield), look::fontBody,
              look::ink, at({0, 0}, {kInset + kIcon / 2 + 4, kInset + kCountHeight / 2}, {70, kCountHeight}));
        ButtonStyle watch = secondary();
        watch.fontSize = look::fontTab;
        auto free = iconLabelButton(card, "Watch", watch, sprite::video, "Label", "",
                                    at({1, 0.5f}, {-(kInset + kWatch.x / 2), 0}, kWatch));
        free.label.gameObject().add<game::UITextLanguageUpdate>(std::string("ShopFree"));
        bind(free.button.onClick, package, "ButtonClicked");
    }
}

}  // namespace content::ui
