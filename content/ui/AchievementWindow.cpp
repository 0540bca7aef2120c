/*
 * Builds the achievement window's template and the button that opens it. The full-screen root dims
 * what lies behind and carries the window's controllers, while the panel "Content" holds the
 * title, coin counter, close button and scrolling list. The list is built with a single row, the
 * pattern for an achievement. Clicks reach the controllers through handler names given as strings,
 * so renaming a handler means changing its string here too.
 */
#include "content/ui/AchievementWindow.hpp"

#include "content/anim/UiClips.hpp"
#include "content/look/Look.hpp"
#include "content/look/Sprites.hpp"
#include "content/sprites/AchievementSprites.hpp"
#include "content/ui/BackKey.hpp"
#include "content/ui/Counters.hpp"
#include "content/ui/ProgressBar.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Resources.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"
#include "game/meta/offers/ShowHideOnlineButtonCamera.hpp"
#include "game/meta/progression/AchievementButtonController.hpp"
#include "game/meta/progression/AchievementItemController.hpp"
#include "game/meta/progression/ArchievementController.hpp"
#include "game/meta/progression/ArchievementPref.hpp"

namespace content {

namespace {

using namespace content::ui;
using eng::Vec2;

// The window fits a 4:3 screen (960 x 720 canvas units) with a margin.
constexpr Vec2 windowSize{880, 640};
constexpr float headerHeight = 104, listMargin = 24, rowGap = 12;
// A row fills the column exactly: 880 - 2 * 24 - 2 * 12 = 808 units. The column's side padding is
// rowGap as well, so a new gap changes both together.
constexpr Vec2 rowSize{windowSize.x - 2 * listMargin - 2 * rowGap, 112};
// Also sets how much room the description leaves on the right, so a wider button shortens the
// text.
constexpr float claimWidth = 160;

/// The glide to the first claimable row: quick at first, settling softly (t(2 - t)).
eng::AnimationCurve scrollCurve() {
    // Each key is time, value, slope in and slope out. Starting at slope 2 and ending at 0 gives
    // t(2 - t), so at half the time the glide has covered 0.75 of the way.
    return eng::AnimationCurve({{0, 0, 0, 2}, {1, 1, 0, 0}});
}

/// Where the parts of a row's lower line start, from its left edge.
constexpr float textLeft = 104, countLeft = textLeft + achievementBarWidth + 12, coinLeft = countLeft + 112,
                chestCentre = coinLeft + 144, lowerLine = -24;

/// The row's progress: the bar "Process" and the count after it.
void progress(eng::GameObject& row) {
    // Stretched over the row's whole width, so that offsets inside it still count from the row's
    // left edge.
    eng::GameObject& count = rect(row, "Count", {{0, 0.5f}, {1, 0.5f}, {0, lowerLine}, {0, 40}});
    eng::GameObject& process = rect(
        count, "Process",
        at({0, 0.5f}, {textLeft + achievementBarWidth / 2, 0}, {achievementBarWidth, achievementBarHeight}));
    progressBar(process, sprite::achievementBar, look::night, look::diamond, fill());
    // Placement is by centre: 100 units wide and centred at countLeft + 50, the text starts at
    // countLeft and ends 12 units before the coin.
    label(count, "Value", {}, "0/0", 22, look::textLight, at({0, 0.5f}, {countLeft + 50, 0}, {100, 40}),
          eng::TextAnchor::MiddleLeft);
}

/// The reward: the coins and, for some, a chest.
void reward(eng::GameObject& row, game::AchievementItemController& item) {
    eng::GameObject& coin = rect(row, "Coin", at({0, 0.5f}, {coinLeft + 55, lowerLine}, {110, 40}));
    image(coin, "Icon", sprite::coin, eng::Color::white(), at({0, 0.5f}, {16, 0}, {32, 32}))
        .setRaycastTarget(false);
    // The insets cut the label to 110 - 36 = 74 units, from 36 to 110, which clears the icon that
    // fills the first 32.
    label(coin, "Amount", {}, "0", look::fontBody, look::coin, {{0, 0}, {1, 1}, {18, 0}, {-36, 0}},
          eng::TextAnchor::MiddleLeft);

    eng::GameObject& chest = rect(row, "Chest", at({0, 0.5f}, {chestCentre, lowerLine + 4}, {60, 52}));
    eng::Image& picture = image(chest, "Picture", {}, eng::Color::white(), fill());
    picture.setPreserveAspect(true);
    picture.setRaycastTarget(false);
    item.ChestTranform = chest;
    item.ChestImage = picture;
    // Hidden from the start, since not every reward has a chest and the picture has no sprite yet.
    // The item holds both the node and the image, to fill and show them.
    chest.setActive(false);
}

/// The claim button and, in its place while the goal is not reached, its greyed look.
void claimButtons(eng::GameObject& row, game::AchievementItemController& item) {
    // One place serves both looks, so they cover the same spot: from 180 to 20 units left of the
    // row's right edge.
    const Place place = at({1, 0.5f}, {-claimWidth / 2 - 20, 0}, {claimWidth, 64});
    ButtonStyle style = primary();
    style.fontSize = look::fontButton;
    auto& claim = button(row, "Claim", style, "ACClaim", {}, {}, place);
    bind(claim.onClick, item, "claim");
    eng::GameObject& waiting = rect(row, "Nonclaim", place);
    image(waiting, "Face", sprite::panel, look::off.withAlpha(0.45f), fill()).setRaycastTarget(false);
    label(waiting, "Label", "ACClaim", {}, look::fontButton, look::textMuted, fill());
}

/// The row template: the kind's number, the text, the progress, the reward and the claim.
void rowTemplate(eng::GameObject& list) {
    eng::Image& card = image(list, "Row", sprite::panel, look::panelDark, at({0.5f, 1}, {}, rowSize));
    eng::GameObject& row = card.gameObject();
    auto& item = row.add<game::AchievementItemController>();

    eng::GameObject& order = rect(row, "Order", at({0, 0.5f}, {52, 0}, {64, 64}));
    image(order, "Badge", sprite::disc, look::secondary, fill()).setRaycastTarget(false);
    label(order, "Number", {}, "1", look::fontButton, look::textLight, fill());

    // The text stretches between fixed margins, 104 on the left and 160 + 40 = 200 on the right.
    // In a row of 808 it is 504 wide with its centre 48 left of the middle, so it runs from 104 to
    // 608.
    label(row, "Description", {}, "", look::fontBody, look::textLight,
          {{0, 0.5f}, {1, 0.5f}, {(textLeft - claimWidth - 40) / 2, 22}, {-(textLeft + claimWidth + 40), 40}},
          eng::TextAnchor::MiddleLeft);
    progress(row);
    reward(row, item);
    claimButtons(row, item);
}

/// The vertical list inside the window: a masked viewport with the rows' column in it.
eng::ScrollRect& list(eng::GameObject& window) {
    // Leaves the header free above and listMargin on the other three sides: 640 - 128 = 512 units
    // high and moved down by 40, it runs from 24 above the window's bottom to 104 below its top.
    eng::GameObject& viewport = rect(window, "Viewport",
                                     {{0, 0},
                                      {1, 1},
                                      {0, -headerHeight / 2 + listMargin / 2},
                                      {-2 * listMargin, -(headerHeight + listMargin)}});
    image(viewport, "Sunk", sprite::panel, look::panelSunk, fill()).setRaycastTarget(false);
    viewport.add<eng::RectMask>();
    // Clear, but it takes the pointer: a drag anywhere on the list scrolls it.
    viewport.add<eng::Image>().setColor(eng::Color::white().withAlpha(0));
    // Starts with no height and hangs from its top edge, so the fitter makes it grow downwards as
    // rows are added. Five rows need 5 * 112 + 4 * 12 + 2 * 12 = 632 units, 120 more than the
    // viewport shows, and that is the distance it can scroll.
    eng::GameObject& rows = rect(viewport, "Rows", {{0, 1}, {1, 1}, {0, 0}, {0, 0}});
    rows.rectTransform()->setPivot({0.5f, 1});
    auto& column = rows.add<eng::VerticalLayoutGroup>();
    column.setSpacing(rowGap);
    column.setPadding({rowGap, rowGap, rowGap, rowGap});
    column.setChildAlignment(eng::TextAnchor::UpperCenter);
    rows.add<eng::ContentSizeFitter>().setVerticalFit(eng::FitMode::PreferredSize);
    auto& scroll = viewport.add<eng::ScrollRect>();
    scroll.setContent(eng::Ref<eng::RectTransform>(rows.rectTransform()));
    scroll.setHorizontal(false);
    scroll.setVertical(true);
    rowTemplate(rows);
    return scroll;
}

std::unique_ptr<eng::GameObject> achievementWindow() {
    auto root =
        eng::GameObject::createTemplate(std::string(game::ArchievementController::resourceName), true);
    root->rectTransform()->setAnchors({0, 0}, {1, 1});
    root->rectTransform()->setSizeDelta({0, 0});
    root->add<eng::Image>().setColor(look::dim);
    auto& anim = root->add<eng::Animator>();
    // "Content" is also the name of the panel created below; keep the two the same, or the popup
    // animation loses its target.
    anim.controller = popupAnimator("deactive", "Content");
    // The window moves while game time stands still behind it.
    anim.updateMode = eng::Animator::UpdateMode::RealTime;
    root->add<game::ShowHideOnlineButtonCamera>();
    eng::GameObject& w =
        panel(*root, "Content", look::panel, at({0.5f, 0.5f}, {0, 0}, windowSize)).gameObject();
    root->add<game::ArchievementPref>();
    auto& window = root->add<game::ArchievementController>();
    window.ScrollCurve = scrollCurve();

    // With 400 units centred at 40 + 200 the title starts 40 from the left edge, and -52 is the
    // middle of the 104 high header, the line shared by the counter and the cross.
    label(w, "Title", "ACTitle", {}, look::fontHeading, look::ink, at({0, 1}, {40 + 200, -52}, {400, 60}),
          eng::TextAnchor::MiddleLeft);
    // A claim's coins count here before the player's eyes.
    coinCounter(w, at({1, 1}, {-110 - 110, -52}, {220, 56}), Shortcuts::None);
    auto& close = button(w, "Close", chip(), {}, {}, sprite::cross, at({1, 1}, {-56, -52}, {64, 64}));
    bind(close.onClick, window, "hide");
    // The back key runs the same "hide" as the cross, so both ways out close the window alike.
    backKey(*root, backOrder::window, window, "hide");
    window.scrollRect = list(w);
    return root;
}

/// The "!" that pulses on the button while a reward waits.
void highlight(eng::GameObject& button) {
    eng::GameObject& light = rect(button, "HighLight", at({1, 1}, {-8, -8}, {34, 34}));
    image(light, "Dot", sprite::disc, look::accent, fill()).setRaycastTarget(false);
    label(light, "Mark", {}, "!", look::fontSmall, look::textLight, fill());
    auto clip = std::make_shared<eng::AnimationClip>("HighLightPulse", 1.2f, eng::WrapMode::Loop);
    // The swell takes the first 0.6 of 1.2 seconds and the mark rests for the remainder. First and
    // last values are both 1, so the loop has no jump, and sharing the curve between x and y keeps
    // the dot round.
    const auto pulse = eng::AnimationCurve::polyline({{0, 1}, {0.3f, 1.22f}, {0.6f, 1}, {1.2f, 1}});
    clip->curve("", eng::ClipProperty::ScaleX, pulse).curve("", eng::ClipProperty::ScaleY, pulse);
    light.add<eng::Animation>().setDefaultClip(clip);
}

}  // namespace

// The sprites are registered first, so that they exist by name before the template can be built.
void registerAchievementWindow() {
    registerAchievementSprites();
    eng::Resources::addTemplate(std::string(game::ArchievementController::resourceName), achievementWindow);
}

namespace ui {

// The opener sits on the button itself and answers its click; the window is not referred to here.
eng::Button& achievementButton(eng::GameObject& parent, const Place& place) {
    auto& b = button(parent, "Achievements", chip(), {}, {}, sprite::trophy, place);
    auto& opener = b.gameObject().add<game::AchievementButtonController>();
    bind(b.onClick, opener, "showAchievement");
    highlight(b.gameObject());
    return b;
}

}  // namespace ui

}  // namespace content
