#include "content/scenes/StageMap.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "content/anim/StageMapClips.hpp"
#include "content/anim/UiClips.hpp"
#include "content/look/Look.hpp"
#include "content/look/Sprites.hpp"
#include "content/sprites/BackdropSprites.hpp"
#include "content/sprites/LevelSprites.hpp"
#include "content/ui/Carousel.hpp"
#include "content/ui/UiKit.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Screen.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/DeferredSprite.hpp"
#include "engine/ui/RectMask.hpp"
#include "game/foundation/ui/ContentPositionChangeCallBack.hpp"
#include "game/modes/level/GameMap_LevelPanelController.hpp"
#include "game/modes/level/LevelPanelBackgroundsViewController.hpp"
#include "game/modes/level/SelectStageButtonController.hpp"
#include "game/modes/level/SelectStageButtonPackageController.hpp"
#include "game/modes/level/SelectStageButtonUpdater.hpp"

namespace content {

namespace {

using namespace ui;
using eng::Color;
using eng::Vec2;

/// The window keeps this far from the screen's edges, and the carousel from the window's sides.
constexpr float kWindowMargin = 20;
constexpr float kCarouselMargin = 20;
constexpr float kTopBar = 80;
constexpr Vec2 kStage{114, 114};
/// Five stages a row fit between the arrows of a 4:3 screen.
constexpr float kStageStep = 130;
constexpr float kRowStep = 160;

/// Each chapter of ten levels has its own light over one of the arena's skies.
constexpr Color kChapterLight[] = {
    Color::hex(0xffffff), Color::hex(0xfff1dc), Color::hex(0xe3ecff), Color::hex(0xffe3e0),
    Color::hex(0xe8ffe8), Color::hex(0xf3e6ff), Color::hex(0xfff8d6), Color::hex(0xdcf4ff),
    Color::hex(0xffe9f2), Color::hex(0xeaf0d8),
};

/// The twenty backgrounds behind the pages, each on a canvas of its own.
game::LevelPanelBackgroundsViewController& backgrounds(eng::GameObject& window) {
    eng::GameObject& set = rect(window, "BackgroundsView", fill());
    auto& view = set.add<game::LevelPanelBackgroundsViewController>();
    for (int i = 0; i < kStagePages; ++i) {
        // At its own size it covers the window on every screen shape; narrower ones see its middle.
        eng::Image& picture =
            image(set, "Background" + std::to_string(i), {}, kChapterLight[(i / kBackdropCount + i) % 10],
                  at({0.5f, 0.5f}, {}, kBackdropSize));
        picture.setRaycastTarget(false);
        eng::GameObject& o = picture.gameObject();
        // Painted when first shown: the start screen loads without the arena skies a visit may never
        // open the map for.
        o.add<eng::DeferredSprite>().name = backdropName(i % kBackdropCount);
        auto& anim = o.add<eng::Animator>();
        anim.controller = mapBackgroundAnimator();
        // The map moves while the start screen's time may stand still.
        anim.updateMode = eng::Animator::UpdateMode::RealTime;
        auto& background = o.add<game::LevelPanelBackgroundViewController>();
        background.anim = anim;
        background.canvas = o.add<eng::Canvas>();
        background.Controller = view;
        view.Backgrounds.push_back(background);
    }
    return view;
}

/// The inactive stage button the slots clone: the playable face with the number and the medal, the
/// locked face with a padlock, and the press's flash.
game::SelectStageButtonController& stageButtonTemplate(eng::GameObject& parent) {
    ButtonStyle face{look::panel, look::ink, sprite::panel, look::fontHeading};
    eng::Button& b = button(parent, "StageButton", face, {}, {}, {}, at({0.5f, 0.5f}, {}, kStage));
    eng::GameObject& root = b.gameObject();
    root.setActive(false);
    auto& stage = root.add<game::SelectStageButtonController>();
    bind(b.onClick, stage, "ButtonClicked");

    eng::GameObject& open = rect(root, "Active", fill());
    stage.LevelNameTexts.push_back(
        label(open, "Number", {}, "1", look::fontHeading * 1.1f, look::ink, fill()));
    eng::Image& medal = image(open, "Medal", "Medal_None", Color::white(), at({1, 1}, {-14, -8}, {42, 52}));
    medal.setRaycastTarget(false);
    stage.MedalImages.push_back(medal);
    stage.ActiveTransform = open;

    eng::GameObject& locked = image(root, "Lock", sprite::panel, look::panelDark, fill()).gameObject();
    locked.get<eng::Image>()->setRaycastTarget(false);
    image(locked, "Padlock", sprite::lock, look::textMuted, at({0.5f, 0.5f}, {0, 10}, {54, 54}))
        .setRaycastTarget(false);
    stage.LevelNameTexts.push_back(label(locked, "Number", {}, "1", look::fontSmall, look::textMuted,
                                         at({0.5f, 0}, {0, 22}, {100, 28})));
    stage.LockTransform = locked;

    eng::Image& ring = image(root, "Flash", sprite::ring, look::coin, fill(-6));
    ring.setRaycastTarget(false);
    auto& flashAnim = ring.gameObject().add<eng::Animator>();
    flashAnim.controller = stageFlashAnimator();
    flashAnim.updateMode = eng::Animator::UpdateMode::RealTime;
    auto& flash = ring.gameObject().add<game::SelectStageButtonClickAnimationController>();
    flash.anim = flashAnim;
    stage.ClickAnimation = flash;
    ring.gameObject().setActive(false);
    return stage;
}

/// Page `n`: levels 10n + 1 to 10n + 10 in two rows of five, with its edges marked for culling.
void page(Carousel& c, int n, game::SelectStageButtonController& stageTemplate) {
    eng::GameObject& p = carouselPage(
        c, fmt::format("Page{}", n),
        fmt::format("LEVELS {} - {}", n * kStagesPerPage + 1, (n + 1) * kStagesPerPage), Color::clear());
    auto& pack = p.add<game::SelectStageButtonPackageController>();
    pack.StartButtonID = n * kStagesPerPage;
    pack.LeftClamp = rect(p, "LeftClamp", {{0, 0.5f}, {0, 0.5f}, {}, {0, 0}}).transform();
    pack.RightClamp = rect(p, "RightClamp", {{1, 0.5f}, {1, 0.5f}, {}, {0, 0}}).transform();
    eng::GameObject& content = rect(p, "Content", fill());
    pack.Content = content;
    for (int i = 0; i < kStagesPerPage; ++i) {
        const Vec2 spot{(i % 5 - 2) * kStageStep, i < 5 ? 40.0f : 40.0f - kRowStep};
        eng::GameObject& slot = rect(content, fmt::format("Slot{}", i), at({0.5f, 0.5f}, spot, kStage));
        auto& updater = slot.add<game::SelectStageButtonUpdater>();
        updater.StageButtonTemplate = stageTemplate;
        pack.Buttons.push_back(updater);
    }
}

}  // namespace

game::Popup& stageMap(eng::GameObject& safe) {
    eng::GameObject& root = rect(safe, "GameMap", fill());
    root.add<eng::Image>().setColor(look::dim);
    auto& animator = root.add<eng::Animator>();
    animator.controller = popupAnimator("fullyHide", "Window");
    animator.updateMode = eng::Animator::UpdateMode::RealTime;
    auto& popup = root.add<game::Popup>();
    auto& map = root.add<game::GameMap_LevelPanelController>();

    eng::GameObject& window = rect(root, "Window", fill(kWindowMargin));
    image(window, "Frame", {}, look::night, fill()).setRaycastTarget(false);
    window.add<eng::RectMask>();
    game::LevelPanelBackgroundsViewController& view = backgrounds(window);

    eng::GameObject& top = image(window, "TopBar", {}, look::night.withAlpha(0.6f),
                                 {{0, 1}, {1, 1}, {0, -kTopBar / 2}, {0, kTopBar}})
                               .gameObject();
    label(top, "Title", "SSLevels", {}, look::fontHeading, look::textLight, fill());
    auto& close = button(top, "Close", chip(), {}, {}, sprite::cross, at({1, 0.5f}, {-50, 0}, {64, 64}));
    bind(close.onClick, popup, "hide");

    eng::GameObject& templates = rect(window, "Templates", fill());
    game::SelectStageButtonController& stageTemplate = stageButtonTemplate(templates);

    // Between the top bar and the dots, as wide as the window allows on this screen (the canvas is
    // 720 units tall, its width follows the screen's shape). The carousel lays its pages out for the
    // width it is built with.
    const float canvasWidth = 720.0f * eng::Screen::width() / std::max(1, eng::Screen::height());
    const Vec2 viewSize{canvasWidth - 2 * (kWindowMargin + kCarouselMargin),
                        720 - 2 * kWindowMargin - 2 * kTopBar - 40};
    Carousel c = carousel(window, "Stages", at({0.5f, 0.5f}, {0, -10}, viewSize),
                          {game::SelectStageButtonPackageController::kPageWidth, 400}, 0);
    c.controller->BackgroundsView = eng::Ref<eng::Component>(&view);
    for (int n = 0; n < kStagePages; ++n) page(c, n, stageTemplate);
    map.ButtonController = *c.controller;

    // A drag or a dot turns the pages without the arrows: the background follows the centred page.
    auto& follow = c.content->childAt(0)->add<game::ContentPositionChangeCallBack>();
    eng::Ref<game::LevelPanelBackgroundsViewController> backgroundsView(view);
    eng::Ref<game::ScrollRectButtonController> carouselRef(*c.controller);
    follow.onChange.addListener(view, [backgroundsView, carouselRef](game::ContentPositionChangeCallBack*) {
        if (!backgroundsView || !carouselRef || !game::SelectStageButtonPackageController::Updating) return;
        const int page = carouselRef->childID(carouselRef->getMidChild());
        if (page >= 0 && page != backgroundsView->currentIndex()) backgroundsView->SetBackground(page);
    });

    // No back key of its own: from the start screen the back key quits, whatever is open.
    root.setActive(false);
    return popup;
}

}  // namespace content
