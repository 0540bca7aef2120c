#include "content/templates/ShieldTemplate.hpp"

#include "content/look/Look.hpp"
#include "content/physics/ArenaPhysics.hpp"
#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "engine/ui/Image.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/items/ShieldController.hpp"

namespace content {

namespace {

constexpr const char* kBubbleSprite = "fx.shield";
/// Wide enough to hold a fighter with its bow drawn.
constexpr float kBubbleSize = 230;
/// What the other side's projectiles meet: just inside the drawn rim.
constexpr float kBubbleRadius = 110;
/// Seconds of the fade at the end of the bubble's life.
constexpr float kFadeSeconds = 1;

/// Bool "show": the bubble holds while it is set and fades out, blinking, once it is cleared.
std::shared_ptr<const eng::AnimatorController> bubbleAnimator() {
    using eng::AnimationCurve;
    auto held = std::make_shared<eng::AnimationClip>("ShieldHeld", 1, eng::WrapMode::Loop);
    auto fade = std::make_shared<eng::AnimationClip>("ShieldFade", kFadeSeconds, eng::WrapMode::Once);
    fade->curve("", eng::ClipProperty::ColorA,
                AnimationCurve::polyline({{0, 1},
                                          {0.15f, 0.35f},
                                          {0.3f, 1},
                                          {0.45f, 0.3f},
                                          {0.6f, 0.85f},
                                          {0.75f, 0.2f},
                                          {kFadeSeconds, 0}}));
    auto c = std::make_shared<eng::AnimatorController>();
    c->parameters.push_back({"show", eng::ParameterType::Bool, 1});
    eng::AnimatorLayer layer;
    layer.name = "Base";
    layer.states = {{"Held", held, 1}, {"Fade", fade, 1}};
    layer.defaultState = "Held";
    layer.transitions = {{"Held", "Fade", {{"show", eng::ConditionMode::IfNot, 0}}, false, 1, 0}};
    c->layers.push_back(std::move(layer));
    return c;
}

std::unique_ptr<eng::GameObject> buildShield() {
    auto root = eng::GameObject::createTemplate(game::StickmanArcherCharacter::kShieldTemplate, true);
    root->setLayer(layer::RaySkip);
    root->rectTransform()->setSizeDelta({kBubbleSize, kBubbleSize});
    auto& picture = root->add<eng::Image>();
    picture.setSprite(eng::SpriteRegistry::load(kBubbleSprite));
    picture.setRaycastTarget(false);
    // Tagged for the projectiles: the other side's shots glance off it.
    root->setTag("Shield");
    root->add<eng::CircleCollider2D>().setRadius(kBubbleRadius);
    static const std::shared_ptr<const eng::AnimatorController> animator = bubbleAnimator();
    root->add<eng::Animator>().controller = animator;
    root->add<game::ShieldController>();
    return root;
}

}  // namespace

void registerShieldTemplate() {
    eng::SpriteRegistry::addProcedural(kBubbleSprite, 128, 128, [](eng::Painter& p, eng::Vec2 size) {
        // A faint fill keeps the fighter readable; the rim says it is protected.
        p.fillCircle(size / 2, size.x / 2 - 2, look::diamond.withAlpha(0.18f));
        p.ring(size / 2, size.x / 2 - 3, 5, look::diamond.withAlpha(0.8f));
    });
    eng::Resources::addTemplate(game::StickmanArcherCharacter::kShieldTemplate, buildShield);
}

}  // namespace content
