/*
 * Builds the daily reward popup: a row with one cell per entry of the controller's reward table,
 * and two buttons below it. Each cell is made by `dayCell`, which turns the day's reward into icon
 * and amount lines through `lines` and returns the cell's controller. These are collected in day
 * order in the DailyRewardController's `items`. The cells carry both their plain and their marked
 * look, the latter inactive at first. The table is read when the template is built, so the number
 * of cells and their amounts are fixed then.
 */
#include "content/ui/DailyRewardPopup.hpp"

#include <string>
#include <vector>

#include "content/anim/UiClips.hpp"
#include "content/look/Look.hpp"
#include "content/look/ShopSprites.hpp"
#include "content/look/Sprites.hpp"
#include "content/sprites/RewardSprites.hpp"
#include "content/ui/BackKey.hpp"
#include "content/ui/Counters.hpp"
#include "content/ui/PopupWindow.hpp"
#include "content/ui/UiKit.hpp"
#include "engine/core/Resources.hpp"
#include "engine/core/TextFormat.hpp"
#include "game/foundation/language/GameLanguage.hpp"
#include "game/foundation/ui/Popup.hpp"
#include "game/meta/rewards/DailyRewardController.hpp"

namespace content {

namespace {

using namespace content::ui;
using eng::Vec2;

constexpr Vec2 windowSize{900, 470};
constexpr Vec2 cellSize{112, 196};
// A cell and its gap take 124. The row is 860 wide, so seven cells (7 * 112 + 6 * 12 = 856) just
// fit and an eighth would not.
constexpr float cellGap = 12;

/// One line of a day's reward: the icon and how many (coins as a sum, items as a count).
struct Line {
    // Bare pointers, not copies: the icon names and prefixes must outlive the line, as constants
    // and literals do.
    const char* icon;
    int amount;
    const char* prefix;
};

// Keeps the fixed order coins, health, super arrow, shield, freeze and drops amounts of zero or
// less, so a day that gives nothing yields an empty list. A new kind of reward needs an entry here
// to be shown.
std::vector<Line> lines(const game::DailyRewardController::Reward& r) {
    std::vector<Line> out;
    const Line all[] = {{sprite::coin, r.coin, ""},
                        {sprite::health, r.health, "x"},
                        {sprite::superArrow, r.superdamage, "x"},
                        {sprite::shieldItem, r.shield, "x"},
                        {sprite::freeze, r.freeze, "x"}};
    for (const Line& l : all)
        if (l.amount > 0) out.push_back(l);
    return out;
}

/// A day's cell: its label (or, on the current day, the marker in its place) over what it gives.
game::DailyRewardItemController& dayCell(eng::GameObject& row, int day, float x) {
    // The last day is found from the table's size, so its warmer face moves along when days are
    // added.
    const bool last = day == static_cast<int>(game::DailyRewardController::rewards.size()) - 1;
    const eng::Color face = last ? eng::Color::hex(0xfff1c9) : eng::Color::white();
    eng::GameObject& cell =
        panel(row, "Day" + std::to_string(day + 1), face, at({0.5f, 0.5f}, {x, 0}, cellSize)).gameObject();
    auto& item = cell.add<game::DailyRewardItemController>();

    // Days count from 0 in code and from 1 on screen. The text is composed once, with the number
    // filled in, and used for both the plain label and the badge.
    const std::string caption =
        eng::TextFormat::composite(game::GameLanguage::getText("DRDay"), {std::int64_t{day + 1}});
    eng::GameObject& dayText =
        image(cell, "DayText", sprite::pill, look::panelSunk, at({0.5f, 1}, {0, -22}, {96, 32})).gameObject();
    dayText.get<eng::Image>()->setRaycastTarget(false);
    label(dayText, "Text", {}, caption, look::fontSmall, look::inkMuted, fill());
    item.dayText = dayText;

    // The marked day: a warm frame round the cell, its label in the warm colour.
    eng::GameObject& tick = rect(cell, "Tick", fill());
    // The frame reaches 6 beyond the cell, half of the gap to its neighbour.
    image(tick, "Frame", sprite::frame, look::accent, fill(-6)).setRaycastTarget(false);
    // Same place and size as the plain label, so swapping one for the other doesn't shift the
    // caption.
    eng::GameObject& badge =
        image(tick, "Badge", sprite::pill, look::accent, at({0.5f, 1}, {0, -22}, {96, 32})).gameObject();
    badge.get<eng::Image>()->setRaycastTarget(false);
    label(badge, "Text", {}, caption, look::fontSmall, look::textLight, fill());
    item.tick = tick;
    tick.setActive(false);

    const std::vector<Line> gives =
        lines(game::DailyRewardController::rewards[static_cast<std::size_t>(day)]);
    // Keeps the lines centred on -114 whatever their number up to three: three stand at -70, -114
    // and -158, two at -92 and -136, one at -114. A fourth would start at -48 and run into the
    // day's label. The size is cast before the subtraction, which in unsigned arithmetic would
    // wrap for more than three lines.
    const float step = 44, top = -70 - (3 - static_cast<float>(gives.size())) * step / 2;
    for (std::size_t i = 0; i < gives.size(); ++i) {
        const float y = top - static_cast<float>(i) * step;
        image(cell, "Icon" + std::to_string(i), gives[i].icon, eng::Color::white(),
              at({0.5f, 1}, {-24, y}, {40, 40}))
            .setRaycastTarget(false);
        label(cell, "Amount" + std::to_string(i), {}, gives[i].prefix + std::to_string(gives[i].amount),
              look::fontSmall, look::ink, at({0.5f, 1}, {24, y}, {52, 32}), eng::TextAnchor::MiddleLeft);
    }
    return item;
}

std::unique_ptr<eng::GameObject> dailyRewardPopup() {
    auto root = eng::GameObject::createTemplate(game::DailyRewardController::resourceName, true);
    eng::GameObject& w = popupWindow(*root, popupAnimator("DestroyPopupObject"), windowSize);
    auto& popup = root->add<game::Popup>();
    auto& daily = root->add<game::DailyRewardController>();
    daily.popup = popup;

    label(w, "Title", "DRTitle", {}, look::fontHeading, look::ink, at({0, 1}, {48 + 210, -52}, {420, 60}),
          eng::TextAnchor::MiddleLeft);
    coinCounter(w, at({1, 1}, {-250, -52}, {220, 56}), Shortcuts::None);
    auto& close = button(w, "Close", chip(), {}, {}, sprite::cross, at({1, 1}, {-62, -52}, {64, 64}));
    bind(close.onClick, popup, "hide");
    // The cross and the back key both just hide the popup; neither calls the collect handlers.
    backKey(*root, backOrder::window, popup, "hide");

    eng::GameObject& row = rect(w, "Days", at({0.5f, 0.5f}, {0, 14}, {windowSize.x - 40, cellSize.y}));
    const int days = static_cast<int>(game::DailyRewardController::rewards.size());
    for (int day = 0; day < days; ++day) {
        // Centres the row for any count: seven days run from -372 to 372 with day 3 at 0. Dividing
        // by 2.0f keeps the half step of an even count, so six days start at -2.5 * 124 = -310.
        const float x = (static_cast<float>(day) - (days - 1) / 2.0f) * (cellSize.x + cellGap);
        // Pushed in day order, so the index in `items` is the day's index in the reward table.
        daily.items.push_back(dayCell(row, day, x));
    }

    auto& collect =
        button(w, "Collect", primary(), "DRCollect", {}, sprite::gift, at({0.5f, 0}, {0, 62}, {320, 84}));
    bind(collect.onClick, daily, "CollectButton");
    daily.collectButton = collect.gameObject();
    ButtonStyle video = primary();
    video.face = look::secondary;
    video.fontSize = look::fontButton;
    auto& more =
        button(w, "FreeCollect", video, "DRFree", {}, sprite::video, at({0.5f, 0}, {0, 62}, {360, 84}));
    bind(more.onClick, daily, "FreeCollectButton");
    daily.freeCollectButton = more.gameObject();
    // This button stands where Collect does, so it starts hidden; only one of the two should be
    // active at a time.
    more.gameObject().setActive(false);
    return root;
}

}  // namespace

void registerDailyRewardPopup() {
    eng::Resources::addTemplate(game::DailyRewardController::resourceName, dailyRewardPopup);
}

}  // namespace content
