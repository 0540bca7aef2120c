#include "content/scenes/MatchLessons.hpp"

#include <memory>

#include "content/anim/UiClips.hpp"
#include "content/look/Look.hpp"
#include "content/look/ShopSprites.hpp"
#include "content/look/Sprites.hpp"
#include "content/sprites/BlastSprites.hpp"
#include "content/templates/ExplosionTemplates.hpp"
#include "content/ui/GuideHints.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Resources.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/combat/items/ItemPanelButton.hpp"
#include "game/combat/items/ItemPanelPowerButtonController.hpp"
#include "game/foundation/ui/RectTransformTouch.hpp"
#include "game/foundation/ui/RectransformFollowRectTransform.hpp"
#include "game/modes/tutorial/AimingGuideViewController.hpp"
#include "game/modes/tutorial/BoomGuideViewController.hpp"
#include "game/modes/tutorial/GamePlayGuideController.hpp"
#include "game/modes/tutorial/SuperDamageGuideViewController.hpp"

namespace content {

namespace {

using namespace ui;
using eng::AnimationClip;
using eng::AnimationCurve;
using eng::ClipProperty;
using eng::Vec2;

/// Where the lesson banners stand: below the score and the item row, above both fighters.
const Place kBannerPlace = at({0.5f, 1}, {0, -300}, {900, 116});
/// The aiming demo's press point and the finger's way (the recommended pull, ten canvas units to
/// each of the drag area's): it starts between the fighters and ends clear of the player's bow.
constexpr Vec2 kDragFrom{80, -30}, kDragPull{-241, -65};
/// A falling bomb drops at under a third of the world's gravity, so the player sees it coming.
constexpr float kLessonBombGravity = 0.3f;

/// A view that shows over the match without taking its touches, scaling in and out like a popup.
template <class Marker>
game::Popup& bannerView(eng::GameObject& lesson, const char* name) {
    eng::GameObject& root = rect(lesson, name, fill());
    root.add<Marker>();
    auto& animator = root.add<eng::Animator>();
    animator.controller = popupAnimator("fullyHide");
    animator.updateMode = eng::Animator::UpdateMode::RealTime;
    auto& popup = root.add<game::Popup>();
    root.setActive(false);
    return popup;
}

game::AimingGuideController& aimingLesson(eng::GameObject& lessons) {
    eng::GameObject& o = rect(lessons, "AimGuide", fill());
    auto& lesson = o.add<game::AimingGuideController>();
    game::Popup& view = bannerView<game::AimingGuideViewController>(o, "AimingGuideView");
    guideBanner(view.gameObject(), "GuideAimTitle", "GuideAim", {}, kBannerPlace);
    dragHint(view.gameObject(), kDragFrom, kDragPull);
    // A touch puts the demo away while the player aims; a miss brings it back.
    auto& touch = view.gameObject().add<game::RectTransformTouch>();
    bind(touch.onTouchDown, view, "hide");
    lesson.aimingGuideView = view;
    o.setActive(false);
    return lesson;
}

game::BoomGuideController& boomLesson(eng::GameObject& lessons) {
    eng::GameObject& o = rect(lessons, "BoomGuide", fill());
    auto& lesson = o.add<game::BoomGuideController>();
    game::Popup& view = bannerView<game::BoomGuideViewController>(o, "BoomGuideView");
    guideBanner(view.gameObject(), "GuideBoomTitle", "GuideBoom", blast::bomb, kBannerPlace);
    lesson.boomGuideView = view;

    // The template sleeps under an inactive holder: only its drops wake.
    eng::GameObject& holder = rect(o, "Templates", fill());
    holder.setActive(false);
    eng::GameObject& bomb = eng::instantiate(*eng::Resources::loadTemplate(kBoomTemplate), &holder);
    auto& body = bomb.add<eng::Rigidbody2D>();
    body.setBodyType(eng::BodyType::Dynamic);
    body.setGravityScale(kLessonBombGravity);
    bomb.setActive(false);
    lesson.boomTemplate = bomb.get<game::BoomController>();
    o.setActive(false);
    return lesson;
}

/// The super arrow's slot ringed, an arrow under it pointing up and a word under that: the
/// control the item lesson is about, followed wherever the panel stands.
void superArrowHint(eng::GameObject& lesson, game::ItemPanelController& itemPanel) {
    eng::GameObject& hint = rect(lesson, "SuperArrowHint", at({0.5f, 0.5f}, {0, 0}, {84, 84}));
    if (game::ItemPanelPowerButtonController* power = itemPanel.PowerButton.get())
        if (eng::GameObject* slot = power->gameObject().parent())
            hint.add<game::RectransformFollowRectTransform>().destination = slot->rectTransform();
    image(hint, "Ring", sprite::ring, look::coin, fill(-16));
    bounceArrow(hint, at({0.5f, 0}, {0, -62}, {64, 64}), false);
    eng::GameObject& word =
        image(hint, "Word", sprite::pill, look::panelDark, at({0.5f, 0}, {0, -126}, {300, 48})).gameObject();
    label(word, "Text", "GuideItemTap", {}, look::fontBody, look::coin, fill());
    auto pulse = std::make_shared<AnimationClip>("RingPulse", 1.0f, eng::WrapMode::Loop);
    const AnimationCurve breathe = AnimationCurve::polyline({{0, 1}, {0.5f, 1.12f}, {1, 1}});
    pulse->curve("Ring", ClipProperty::ScaleX, breathe).curve("Ring", ClipProperty::ScaleY, breathe);
    pulse->curve("Ring", ClipProperty::ColorA, AnimationCurve::polyline({{0, 1}, {0.5f, 0.55f}, {1, 1}}));
    hint.add<eng::Animation>().setDefaultClip(pulse);
    passPointers(hint);
}

game::SuperDamageGuideController& itemLesson(eng::GameObject& lessons, game::ItemPanelController& itemPanel) {
    eng::GameObject& o = rect(lessons, "SuperDamageGuide", fill());
    auto& lesson = o.add<game::SuperDamageGuideController>();
    superArrowHint(o, itemPanel);

    // A card over a dim screen: the match waits until the player has read it and closed it.
    eng::GameObject& root = rect(o, "SuperDamageGuideView", fill());
    root.add<eng::Image>().setColor(look::dim);
    root.add<game::SuperDamageGuideViewController>();
    auto& animator = root.add<eng::Animator>();
    animator.controller = popupAnimator("fullyHide");
    animator.updateMode = eng::Animator::UpdateMode::RealTime;
    auto& view = root.add<game::Popup>();
    eng::GameObject& w =
        panel(root, "Window", look::panel, at({0.5f, 0.5f}, {0, 0}, {640, 430})).gameObject();
    label(w, "Title", "GuideItemTitle", {}, look::fontHeading, look::accentDark,
          at({0.5f, 1}, {0, -52}, {560, 56}));
    image(w, "Picture", sprite::superArrow, eng::Color::white(), at({0.5f, 1}, {0, -150}, {120, 120}))
        .setRaycastTarget(false);
    eng::Text& body =
        label(w, "Body", "GuideItem", {}, look::fontBody, look::ink, at({0.5f, 0.5f}, {0, -50}, {560, 80}));
    body.setWrap(true);
    auto& ok = button(w, "Close", primary(), "GuideGotIt", {}, {}, at({0.5f, 0}, {0, 64}, {260, 80}));
    bind(ok.onClick, view, "hide");
    root.setActive(false);
    lesson.superDamageGuideView = view;
    o.setActive(false);
    return lesson;
}

/// "Well done" in the middle of the screen: it springs in, stays a moment and fades, taking no touch.
eng::GameObject& congratulation(eng::GameObject& safe) {
    eng::GameObject& root = rect(safe, "CongratulationView", fill());
    root.add<game::Popup>();
    eng::GameObject& w =
        panel(root, "Window", look::panelDark, at({0.5f, 0.5f}, {0, 40}, {640, 170})).gameObject();
    label(w, "Title", "GuideDoneTitle", {}, look::fontHeading, look::coin,
          at({0.5f, 1}, {0, -50}, {580, 60}));
    label(w, "Body", "GuideDone", {}, look::fontBody, look::textLight, at({0.5f, 0}, {0, 44}, {580, 44}));
    constexpr float in = 0.35f, out = 2.6f, t = 3.0f;
    auto clip = std::make_shared<AnimationClip>("Congratulation", t, eng::WrapMode::Once);
    const AnimationCurve spring = AnimationCurve::polyline({{0, 0.6f}, {in * 0.7f, 1.08f}, {in, 1}});
    for (const char* path : {"Window", "WindowShadow"})
        clip->curve(path, ClipProperty::ScaleX, spring).curve(path, ClipProperty::ScaleY, spring);
    const AnimationCurve fade = AnimationCurve::polyline({{0, 0}, {in * 0.5f, 1}, {out, 1}, {t, 0}});
    clip->curve("Window", ClipProperty::ColorA,
                AnimationCurve::polyline({{0, 0}, {in * 0.5f, 1}, {out, 1}, {t, 0}}));
    for (const char* path : {"Window/Title", "Window/Body"}) clip->curve(path, ClipProperty::ColorA, fade);
    clip->curve(
        "WindowShadow", ClipProperty::ColorA,
        AnimationCurve::polyline({{0, 0}, {in * 0.5f, look::shadow.a}, {out, look::shadow.a}, {t, 0}}));
    clip->event(t, "fullyHide");
    root.add<eng::Animation>().setDefaultClip(clip);
    passPointers(root);
    root.setActive(false);
    return root;
}

}  // namespace

void matchLessons(const Canvases& c, game::ItemPanelController& itemPanel) {
    // Below the menus, so that a pause or the revive offer covers a lesson.
    eng::GameObject& congratulationView = congratulation(*c.safe);
    congratulationView.setSiblingIndex(0);
    eng::GameObject& o = rect(*c.safe, "Guide", fill());
    o.setSiblingIndex(0);
    auto& guide = o.add<game::GamePlayGuideController>();
    eng::GameObject& lessons = rect(o, "Lessons", fill());
    guide.aimGuide = aimingLesson(lessons);
    guide.boomGuide = boomLesson(lessons);
    guide.superDamageGuide = itemLesson(lessons, itemPanel);
    if (eng::GameObject* group = itemPanel.gameObject().parent())
        if (eng::GameObject* toggle = group->child("ItemPanelButton"))
            guide.itemPanelButton = toggle->get<game::ItemPanelButton>();
    guide.congratulationView = congratulationView;
}

}  // namespace content
