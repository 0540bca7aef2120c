/*
 * Builds a barrier that grows out of the ground and can turn about its axle. `barrierPanel` makes
 * the objects and `panelClips` the animation that moves them; they are tied together by names, as
 * the clips address the child "Board" and the animator's own object by an empty path. Whoever
 * shows the panel activates the root and drives the "Rotate" parameter.
 */
#include "content/scenes/BarrierPanel.hpp"

#include <memory>

#include "content/look/Look.hpp"
#include "content/physics/ArenaPhysics.hpp"
#include "content/scenes/ArenaPieces.hpp"
#include "content/ui/UiKit.hpp"
#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "engine/ui/Image.hpp"
#include "game/combat/projectile/ArrowTimelyDestroy.hpp"

namespace content {

namespace {

using eng::AnimationClip;
using eng::AnimationCurve;
using eng::ClipProperty;

/// The board blocks a level shot at any height a fighter aims from; a lob clears it.
constexpr eng::Vec2 kBoardSize{26, 230};
/// Height of the board's middle (its axle) above the ground.
constexpr float kHubHeight = 175;
constexpr float kPostWidth = 10;
constexpr float kRiseSeconds = 0.6f;
/// Seconds of one full turn.
constexpr float kTurnSeconds = 4;
/// Seconds projectiles stuck in the board stay.
constexpr float kStuckSeconds = 3;

// Three states share one layer: "Rise" plays once and passes to "Stand" at its end without a
// condition, then "Rotate" switches between "Stand" and "Turn". There is no way from "Rise"
// straight to "Turn", so a "Rotate" set early takes effect only after the board is up.
std::shared_ptr<const eng::AnimatorController> panelClips() {
    auto rise = std::make_shared<AnimationClip>("Rise", kRiseSeconds, eng::WrapMode::Once);
    rise->curve("", ClipProperty::ScaleY, AnimationCurve::easeInOut(0, 0, kRiseSeconds, 1));
    auto stand = std::make_shared<AnimationClip>("Stand", 1, eng::WrapMode::Loop);
    stand->curve("Board", ClipProperty::Angle, AnimationCurve::constant(0));
    auto turn = std::make_shared<AnimationClip>("Turn", kTurnSeconds, eng::WrapMode::Loop);
    // A steady 90 degrees a second. The loop ends at 360, the same pose as 0, so it restarts
    // without a visible jump.
    turn->curve("Board", ClipProperty::Angle, AnimationCurve::linear(0, 0, kTurnSeconds, 360));

    auto c = std::make_shared<eng::AnimatorController>();
    c->parameters.push_back({"Rotate", eng::ParameterType::Bool, 0});
    eng::AnimatorLayer layer;
    layer.name = "Base";
    layer.states = {{"Rise", rise, 1}, {"Stand", stand, 1}, {"Turn", turn, 1}};
    layer.defaultState = "Rise";
    // Into a turn and out of it by cross-fades, so that the board never jumps.
    layer.transitions = {{"Rise", "Stand", {}, true, 1, 0},
                         {"Stand", "Turn", {{"Rotate", eng::ConditionMode::If, 0}}, false, 1, 0.4f},
                         {"Turn", "Stand", {{"Rotate", eng::ConditionMode::IfNot, 0}}, false, 1, 0.8f}};
    c->layers.push_back(std::move(layer));
    return c;
}

}  // namespace

eng::GameObject& barrierPanel(eng::GameObject& arenaSafe) {
    using namespace ui;
    eng::GameObject& root =
        rect(arenaSafe, "BarrierPanel", at({0.5f, 0.5f}, {0, kGroundTop}, {kBoardSize.y, kHubHeight}));
    // The pivot at the bottom edge keeps the foot on the ground while "Rise" scales the height
    // from 0 to 1.
    root.rectTransform()->setPivot({0.5f, 0});
    root.setLayer(layer::Default);
    // The post gets a picture but no collider here. It ends at the axle, and an upright board
    // covers it from 60 units above the ground.
    image(root, "Post", "stick", look::hillFar, at({0.5f, 0}, {0, kHubHeight / 2}, {kPostWidth, kHubHeight}));

    // The upright board spans 175 - 115 = 60 to 290 units above the ground, so it clears the
    // ground at any angle. Body, collider and picture sit on this one object and share its
    // rotation.
    eng::GameObject& board = rect(root, "Board", at({0.5f, 0}, {0, kHubHeight}, kBoardSize));
    board.setLayer(layer::Default);
    board.add<eng::Rigidbody2D>().setBodyType(eng::BodyType::Static);
    board.add<eng::BoxCollider2D>().setSize(kBoardSize);
    board.add<game::ArrowTimelyDestroy>().DestroyTime = kStuckSeconds;
    auto& picture = board.add<eng::Image>();
    picture.setSprite(eng::SpriteRegistry::load("stick"));
    picture.setColor(look::panelDark);

    auto& anim = root.add<eng::Animator>();
    anim.controller = panelClips();
    root.setActive(false);
    return root;
}

}  // namespace content
