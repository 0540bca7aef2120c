#include <memory>

#include "content/look/Look.hpp"
#include "content/look/Sprites.hpp"
#include "content/physics/ArenaPhysics.hpp"
#include "content/templates/CombatTemplates.hpp"
#include "content/ui/UiKit.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/anim/AnimationClip.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/foundation/util/Destroyer.hpp"

namespace content {

namespace {

using eng::AnimationClip;
using eng::AnimationCurve;
using eng::ClipProperty;
using namespace ui;

/// The headshot badge pops in, rises a little, fades and removes itself.
constexpr float kTipSeconds = 0.8f;
constexpr eng::Vec2 kTipSize{176, 40};
constexpr float kTipRise = 24;
/// The heal cue rises and fades within a second; the fighter removes it later.
constexpr float kHealSeconds = 1;
constexpr float kHealRise = 50;

void scale(AnimationClip& clip, const char* path, const AnimationCurve& curve) {
    clip.curve(path, ClipProperty::ScaleX, curve).curve(path, ClipProperty::ScaleY, curve);
}

std::unique_ptr<eng::GameObject> buildHeadshotTip() {
    auto root = eng::GameObject::createTemplate(game::StickmanArcherCharacter::kHeadshotTip, true);
    root->setLayer(layer::UI);
    root->rectTransform()->setSizeDelta(kTipSize);
    eng::GameObject& badge = rect(*root, "Badge", at({0.5f, 0.5f}, {0, 0}, kTipSize));
    image(badge, "Rim", sprite::pill, look::accentDark, at({0.5f, 0.5f}, {0, -3}, kTipSize))
        .setType(eng::ImageType::Sliced);
    image(badge, "Face", sprite::pill, look::accent, at({0.5f, 0.5f}, {0, 0}, kTipSize))
        .setType(eng::ImageType::Sliced);
    label(badge, "Text", {}, "<b>HEADSHOT!</b>", 22, look::textLight, fill());
    for (eng::GameObject* o : root->allDescendants()) o->setLayer(layer::UI);

    auto clip = std::make_shared<AnimationClip>("HeadshotTipPop", kTipSeconds, eng::WrapMode::Once);
    scale(*clip, "Badge",
          AnimationCurve::polyline({{0, 0.4f}, {0.12f, 1.15f}, {0.22f, 1}, {kTipSeconds, 1}}));
    clip->curve("Badge", ClipProperty::AnchoredY, AnimationCurve::easeInOut(0, 0, kTipSeconds, kTipRise));
    const AnimationCurve fade = AnimationCurve::polyline({{0, 1}, {0.55f, 1}, {kTipSeconds, 0}});
    for (const char* part : {"Badge/Rim", "Badge/Face", "Badge/Text"})
        clip->curve(part, ClipProperty::ColorA, fade);
    clip->event(kTipSeconds, "destroy");
    root->add<eng::Animation>().setDefaultClip(clip);
    root->add<game::Destroyer>();
    return root;
}

std::unique_ptr<eng::GameObject> buildHealthUp() {
    auto root = eng::GameObject::createTemplate(game::StickmanArcherCharacter::kHealthUpAnimation, true);
    root->setLayer(layer::UI);
    root->rectTransform()->setSizeDelta({60, 60});
    eng::Text& plus = label(*root, "Plus", {}, "<b>+</b>", 48, look::healthPlayer, fill());
    plus.gameObject().setLayer(layer::UI);

    auto clip = std::make_shared<AnimationClip>("HealthUpRise", kHealSeconds, eng::WrapMode::Once);
    clip->curve("Plus", ClipProperty::AnchoredY, AnimationCurve::easeInOut(0, 0, kHealSeconds, kHealRise));
    clip->curve("Plus", ClipProperty::ColorA,
                AnimationCurve::polyline({{0, 1}, {0.4f, 1}, {kHealSeconds, 0}}));
    scale(*clip, "Plus", AnimationCurve::polyline({{0, 0.6f}, {0.15f, 1.1f}, {0.3f, 1}}));
    root->add<eng::Animation>().setDefaultClip(clip);
    return root;
}

}  // namespace

void registerEffectTemplates() {
    eng::Resources::addTemplate(game::StickmanArcherCharacter::kHeadshotTip,
                                [] { return buildHeadshotTip(); });
    eng::Resources::addTemplate(game::StickmanArcherCharacter::kHealthUpAnimation,
                                [] { return buildHealthUp(); });
}

}  // namespace content
