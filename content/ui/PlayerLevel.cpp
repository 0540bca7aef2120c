/*
 * Draws the player's level in two places and hands the changing parts to their game controllers.
 * The builders lay out labels and bars, then store the label, the bar's fill and, on the win
 * screen, the marker and the level-up animator in the controller's fields. The bar and rank
 * pictures are procedural sprites, which the builders use by the names registered here. The
 * level-up display has its own one-shot animator, built once and shared.
 */
#include "content/ui/PlayerLevel.hpp"

#include "content/look/Look.hpp"
#include "content/look/Sprites.hpp"
#include "content/ui/ProgressBar.hpp"
#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/render/SpriteRegistry.hpp"

namespace content {

namespace {

/// The badge's bar, drawn at the size it is shown, so its round ends stay round.
constexpr const char* kBadgeBarSprite = "ui.bar.badge";
/// Two chevrons pointing up: the player's rank.
constexpr const char* kRankSprite = "icon.rank";

/// The badge's bar in canvas units.
constexpr eng::Vec2 kBadgeBar{148, 12};
/// The win screen's bar.
constexpr const char* kWinBarSprite = "ui.bar.win";
constexpr eng::Vec2 kWinBar{380, 20};

/// The level-up display's one play: it pops in with an overshoot, holds, and shrinks away again,
/// giving back what it covered.
std::shared_ptr<const eng::AnimatorController> levelUpAnimator() {
    // Built on the first call and returned by every later one, so a change made to it for one
    // display would reach them all.
    static std::shared_ptr<const eng::AnimatorController> kept;
    if (kept) return kept;
    constexpr float length = 2.1f;
    auto clip = std::make_shared<eng::AnimationClip>("LevelUp", length, eng::WrapMode::Once);
    // Pops to 1.14 at 0.2 s and settles at 1 by 0.32 s. The end is counted back from `length`:
    // full size until 1.75 s, a swell to 1.06 at 1.85 s, gone at 2.1 s. A longer `length`
    // stretches only the hold.
    const auto scale = eng::AnimationCurve::polyline(
        {{0, 0.3f}, {0.2f, 1.14f}, {0.32f, 1}, {length - 0.35f, 1}, {length - 0.25f, 1.06f}, {length, 0}});
    clip->curve("", eng::ClipProperty::ScaleX, scale).curve("", eng::ClipProperty::ScaleY, scale);
    auto c = std::make_shared<eng::AnimatorController>();
    eng::AnimatorLayer layer;
    layer.name = "Base";
    layer.states = {{clip->name(), clip, 1}};
    layer.defaultState = clip->name();
    c->layers.push_back(std::move(layer));
    kept = c;
    return kept;
}

// Heights grow upwards, so each tip lies 0.2 of the picture above its arms. At 128 pixels the
// lower chevron goes from about 36 up to 61, the upper from 67 to 92, with strokes 17 wide.
void paintRank(eng::Painter& p, eng::Vec2 s) {
    const float w = s.x * 0.13f;
    for (float y : {0.28f, 0.52f}) {
        const eng::Vec2 tip{s.x * 0.5f, s.y * (y + 0.2f)};
        p.line({s.x * 0.26f, s.y * y}, tip, w, eng::Color::white());
        p.line(tip, {s.x * 0.74f, s.y * y}, w, eng::Color::white());
    }
}

}  // namespace

void registerPlayerLevelSprites() {
    ui::registerBarSprite(kBadgeBarSprite, kBadgeBar);
    ui::registerBarSprite(kWinBarSprite, kWinBar);
    eng::SpriteRegistry::addProcedural(kRankSprite, 128, 128, paintRank);
}

namespace ui {

game::LevelViewController& levelBadge(eng::GameObject& parent, const Place& place) {
    eng::Image& face = image(parent, "LevelBadge", sprite::pill, look::panelDark.withAlpha(0.92f), place);
    face.setRaycastTarget(false);
    eng::GameObject& badge = face.gameObject();
    // The emblem and the text scale with the pill's height, but the bar keeps its fixed size. At a
    // height of 60 the emblem spans 6 to 54 and the bar 61 to 209, so the pill must be wider than
    // that.
    const float h = place.size.y;
    eng::GameObject& emblem = image(badge, "Emblem", sprite::disc, look::secondary,
                                    at({0, 0.5f}, {h * 0.5f, 0}, {h * 0.8f, h * 0.8f}))
                                  .gameObject();
    image(emblem, "Rank", kRankSprite, look::textLight, fill(h * 0.06f)).setRaycastTarget(false);
    // Name above, bar below, in what the star leaves of the pill.
    const float left = h * 1.02f;
    label(badge, "Name", {}, "LEVEL 1", look::fontSmall, look::textLight,
          {{0, 0.5f}, {0, 0.5f}, {left + kBadgeBar.x / 2, h * 0.16f}, {kBadgeBar.x, h * 0.42f}},
          eng::TextAnchor::MiddleLeft);
    eng::Image& top = ui::progressBar(badge, kBadgeBarSprite, look::night, look::accent,
                                      {{0, 0.5f}, {0, 0.5f}, {left + kBadgeBar.x / 2, -h * 0.2f}, kBadgeBar});
    auto& view = badge.add<game::LevelViewController>();
    // Looked up by name, so this string and the label's name above must change together.
    view.LevelName = *badge.child("Name")->get<eng::Text>();
    view.ImageTop = top;
    return view;
}

game::GameWinLevelUpController& levelUpBar(eng::GameObject& parent, eng::Vec2 position, eng::Vec2 displayAt) {
    eng::GameObject& root = rect(parent, "LevelUp", at({0.5f, 0.5f}, position, {kWinBar.x, 64}));
    auto& view = root.add<game::GameWinLevelUpController>();
    view.LevelName =
        label(root, "Name", {}, "Level 1", look::fontBody, look::ink,
              at({0, 1}, {kWinBar.x * 0.3f, -16}, {kWinBar.x * 0.6f, 32}), eng::TextAnchor::MiddleLeft);
    eng::GameObject& track = rect(root, "Bar", at({0.5f, 0}, {0, 16}, kWinBar));
    view.TopImage = ui::progressBar(track, kWinBarSprite, look::ink.withAlpha(0.16f), look::accent, fill());
    // The marker's anchors ride on the fill's edge; it covers the fill's square cut.
    eng::GameObject& edge = rect(track, "Seperate", at({0, 0.5f}, {0, 0}, {28, 28}));
    image(edge, "Ring", sprite::disc, look::accentDark, fill()).setRaycastTarget(false);
    image(edge, "Dot", sprite::disc, look::textLight, fill(7)).setRaycastTarget(false);
    // The marker is a child of the track, so its anchors are fractions of the bar: at x 0.25 it
    // stands 95 units along the 380.
    view.Seperate = *edge.rectTransform();

    eng::GameObject& display = rect(root, "LevelUpDisplay", at({0.5f, 0.5f}, displayAt, {210, 62}));
    eng::GameObject& plate = panel(display, "Plate", look::accentDark, fill()).gameObject();
    label(plate, "Title", "LRLevelUp", {}, look::fontSmall, look::coin, at({0.5f, 1}, {0, -15}, {200, 24}));
    view.LevelUpName = label(plate, "Name", {}, "Level 2", look::fontBody, look::textLight,
                             at({0.5f, 0}, {0, 18}, {200, 30}));
    auto& anim = display.add<eng::Animator>();
    anim.controller = levelUpAnimator();
    // It comes while the win screen holds game time still.
    anim.updateMode = eng::Animator::UpdateMode::RealTime;
    view.LevelUpAnimation = anim;
    // Hidden from the start; otherwise the plate would lie over the win screen with its literal
    // "Level 2" before any level was gained.
    display.setActive(false);
    return view;
}

}  // namespace ui

}  // namespace content
