#include "content/templates/ArenaTemplates.hpp"

#include <memory>

#include "content/look/Look.hpp"
#include "content/look/Sprites.hpp"
#include "content/physics/ArenaPhysics.hpp"
#include "content/sprites/ArenaSprites.hpp"
#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectMask.hpp"
#include "game/combat/arena/BarrierController.hpp"
#include "game/combat/arena/BarrierRotateController.hpp"
#include "game/combat/arena/BarrierVerticalController.hpp"
#include "game/combat/arena/TeleportController.hpp"
#include "game/combat/projectile/ArrowTimelyDestroy.hpp"

namespace content {

namespace {

using eng::AnimationClip;
using eng::AnimationCurve;
using eng::ClipProperty;

/// Game seconds the rotating plank takes to shrink away.
constexpr float kPlankGoneSeconds = 0.4f;
/// The plank's axle, above the ground by half its length and a margin, so no angle of its turn
/// reaches into the floor.
constexpr float kHubHeight = kPlankSize.x / 2 + kPlankSize.y / 2 + 12;
/// Seconds projectiles stuck in a barrier stay.
constexpr float kStuckSeconds = 3;
constexpr eng::Vec2 kStationSize{60, 60};
// Distance between the station centres: 600 puts them at x -300 and 300.
constexpr float kStationSpacing = 600;

/// A solid part of a barrier: a static body following its animated transform, on the ground's layer,
/// its collider `solidWidth` wide (the picture's width by default) and as tall as the picture.
eng::GameObject& solid(eng::GameObject& parent, const char* name, eng::Vec2 size, eng::Vec2 pivot,
                       const char* sprite, float solidWidth = 0) {
    eng::GameObject& o = parent.addChild(name, true);
    o.setLayer(layer::Default);
    o.rectTransform()->setPivot(pivot);
    o.rectTransform()->setSizeDelta(size);
    o.add<eng::Rigidbody2D>().setBodyType(eng::BodyType::Static);
    auto& box = o.add<eng::BoxCollider2D>();
    box.setSize({solidWidth > 0 ? solidWidth : size.x, size.y});
    box.setOffset(o.rectTransform()->rect().center());
    o.add<game::ArrowTimelyDestroy>().DestroyTime = kStuckSeconds;
    o.add<eng::Image>().setSprite(eng::SpriteRegistry::load(sprite));
    return o;
}

/// Hangs `child` from its parent's bottom centre (the ground under the barrier).
void standOnGround(eng::GameObject& child) {
    child.rectTransform()->setAnchors({0.5f, 0}, {0.5f, 0});
    child.rectTransform()->setAnchoredPosition({0, 0});
}

/// A controller of two states: `play` until the "End" bool, then `end`.
std::shared_ptr<const eng::AnimatorController> endable(std::shared_ptr<AnimationClip> play,
                                                       std::shared_ptr<AnimationClip> end) {
    auto c = std::make_shared<eng::AnimatorController>();
    c->parameters.push_back({game::BarrierController::kEndParameter, eng::ParameterType::Bool, 0});
    eng::AnimatorLayer layer;
    layer.name = "Base";
    // States are named after their clips, so the two clips need different names for the transition
    // to tell them apart.
    layer.states = {{play->name(), play, 1}, {end->name(), end, 1}};
    layer.defaultState = play->name();
    // The only transition; with none leading back, clearing the bool later does not restart the
    // first clip.
    layer.transitions = {{play->name(), end->name(), {{game::BarrierController::kEndParameter, eng::ConditionMode::If, 0}}, false, 1, 0}};
    c->layers.push_back(std::move(layer));
    return c;
}

/// A barrier's root: a rect standing on the ground (its bottom centre is where it is placed), as wide
/// and tall as `size`.
template <class Controller>
std::unique_ptr<eng::GameObject> barrier(const char* name,
                                         std::shared_ptr<const eng::AnimatorController> clips,
                                         eng::Vec2 size) {
    auto root = eng::GameObject::createTemplate(name, true);
    root->setLayer(layer::Default);
    root->rectTransform()->setPivot({0.5f, 0});
    root->rectTransform()->setSizeDelta(size);
    auto& anim = root->add<eng::Animator>();
    anim.controller = std::move(clips);
    root->add<Controller>().Anim = anim;
    return root;
}

std::unique_ptr<eng::GameObject> buildBarrierVertical() {
    auto rise = std::make_shared<AnimationClip>("Rise", kBarrierRiseSeconds, eng::WrapMode::Once);
    rise->curve("Wall", ClipProperty::PositionY, AnimationCurve::easeInOut(0, -kWallSize.y, kBarrierRiseSeconds, 0));
    auto sink = std::make_shared<AnimationClip>("Sink", kBarrierRiseSeconds, eng::WrapMode::Once);
    sink->curve("Wall", ClipProperty::PositionY, AnimationCurve::easeInOut(0, 0, kBarrierRiseSeconds, -kWallSize.y));
    sink->event(kBarrierRiseSeconds, "Destroy");
    auto root =
        barrier<game::BarrierVerticalController>(kBarrierVerticalTemplate, endable(rise, sink),
                                                 kWallSize + eng::Vec2{look::outline * 4, look::outline * 4});
    // The wall rises out of the ground: what is still below it is not drawn.
    root->add<eng::RectMask>();
    standOnGround(solid(*root, "Wall", kWallSize, {0.5f, 0}, kWallSprite));
    return root;
}

std::unique_ptr<eng::GameObject> buildBarrierRotate() {
    float turn = 360 / kBarrierTurnSpeed;
    auto spin = std::make_shared<AnimationClip>("Turn", turn, eng::WrapMode::Loop);
    spin->curve("Plank", ClipProperty::Angle, AnimationCurve::linear(0, 0, turn, 360));
    auto gone = std::make_shared<AnimationClip>("Gone", kPlankGoneSeconds, eng::WrapMode::Once);
    gone->curve("Plank", ClipProperty::ScaleX, AnimationCurve::linear(0, 1, kPlankGoneSeconds, 0))
        .curve("Plank", ClipProperty::ScaleY, AnimationCurve::linear(0, 1, kPlankGoneSeconds, 0))
        .curve("Post", ClipProperty::ScaleY, AnimationCurve::linear(0, 1, kPlankGoneSeconds, 0));
    gone->event(kPlankGoneSeconds, "Destroy");
    auto root = barrier<game::BarrierRotateController>(kBarrierRotateTemplate, endable(spin, gone),
                                                       {kPlankSize.x, kHubHeight + kPlankSize.x / 2});
    standOnGround(solid(*root, "Post", {kPostSize.x, kHubHeight}, {0.5f, 0}, kPostSprite, kPostWidth));
    eng::GameObject& plank = solid(*root, "Plank", kPlankSize, {0.5f, 0.5f}, kPlankSprite);
    standOnGround(plank);
    plank.rectTransform()->setAnchoredPosition({0, kHubHeight});
    eng::GameObject& hub = plank.addChild("Hub", true);
    hub.rectTransform()->setSizeDelta({kHubSize, kHubSize});
    hub.add<eng::Image>().setSprite(eng::SpriteRegistry::load(kHubSprite));
    return root;
}

/// Two stations side by side; scene data gives the carried object its `from` and `to`.
std::unique_ptr<eng::GameObject> buildTeleport() {
    auto root = eng::GameObject::createTemplate(kTeleportTemplate, true);
    root->add<game::TeleportController>();
    for (float x : {-kStationSpacing / 2, kStationSpacing / 2}) {
        eng::GameObject& station = root->addChild(x < 0 ? "StationA" : "StationB", true);
        station.rectTransform()->setSizeDelta(kStationSize);
        station.transform().setLocalPosition({x, 0, 0});
        auto& ring = station.add<eng::Image>();
        ring.setSprite(eng::SpriteRegistry::load(sprite::disc));
        ring.setColor(look::secondary);
    }
    return root;
}

}  // namespace

void registerArenaTemplates() {
    registerArenaSprites();
    eng::Resources::addTemplate(kBarrierVerticalTemplate, buildBarrierVertical);
    eng::Resources::addTemplate(kBarrierRotateTemplate, buildBarrierRotate);
    eng::Resources::addTemplate(kTeleportTemplate, buildTeleport);
}

}  // namespace content
