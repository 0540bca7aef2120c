#include "content/templates/ItemTemplates.hpp"

#include <memory>
#include <string>
#include <vector>

#include "content/look/Look.hpp"
#include "content/look/ShopSprites.hpp"
#include "content/look/Sprites.hpp"
#include "content/physics/ArenaPhysics.hpp"
#include "content/ui/UiKit.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/anim/AnimationClip.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "game/combat/fighter/FreezeElement.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/items/GameplayItemController.hpp"
#include "game/combat/items/HealthItemController.hpp"
#include "game/combat/items/ItemSpawnController.hpp"
#include "game/combat/items/ItemsSpawnController.hpp"
#include "game/combat/items/SuperArrowItem.hpp"

namespace content {

namespace {

using eng::AnimationClip;
using eng::AnimationCurve;
using eng::ClipProperty;
using eng::Color;
using eng::Vec2;
using namespace ui;

constexpr const char* kGlowSprite = "fx.glow";
constexpr const char* kIceSprite = "fx.ice";
constexpr const char* kHealSprite = "item.heal";

/// A pick-up's rect; its trigger circle sits inside it.
constexpr float kItemSize = 72;
constexpr float kItemRadius = 32;
/// Units the picture bobs up and down, over a second.
constexpr float kBobHeight = 7;
constexpr float kBobSeconds = 1;

/// The mid-air zone between the fighters where pick-ups appear (the arena canvas's centre is 0, 0).
constexpr Vec2 kZoneCentre{0, -20};
constexpr Vec2 kZoneSize{300, 120};

/// The ice around a frozen fighter, a little wider and taller than the body.
constexpr Vec2 kIceSize{150, 236};

/// The sparks a taken pick-up bursts into, in its colour.
void addBurst(eng::GameObject& item, Color colour) {
    eng::GameObject& burst = item.addChild("ExplodeParticle");
    burst.setActive(false);
    auto& sparks = burst.add<eng::ParticleSystem>();
    sparks.playOnAwake = false;
    sparks.looping = false;
    sparks.duration = 0.3f;
    sparks.rateOverTime = 0;
    sparks.bursts = {{0, 32}};
    sparks.startLifetime = {0.35f, 0.7f};
    sparks.startSpeed = {140, 320};
    sparks.startSize = {10, 17};
    sparks.startColorA = colour;
    sparks.startColorB = Color::white();
    sparks.shape.kind = eng::ParticleShape::Kind::Circle;
    sparks.shape.radius = kItemRadius * 0.6f;
    sparks.gravityModifier = 0.25f;
    sparks.sizeOverLifetime = eng::LinearCurve::line(1, 0.2f);
    sparks.colorOverLifetime =
        eng::ColorGradient({{0, Color::white()}, {0.6f, Color::white()}, {1, {1, 1, 1, 0}}});
}

/// A pick-up: a trigger circle on the item layer, a dark token with a coloured rim and glow under
/// its picture (as the item buttons show it), bobbing, and a burst for when it is taken.
std::unique_ptr<eng::GameObject> pickUp(const char* name, const char* picture, Color colour) {
    auto root = eng::GameObject::createTemplate(name, true);
    root->setLayer(layer::Item);
    root->setTag("Item");
    root->rectTransform()->setSizeDelta({kItemSize, kItemSize});
    auto& trigger = root->add<eng::CircleCollider2D>();
    trigger.setRadius(kItemRadius);
    trigger.setTrigger(true);

    eng::GameObject& token = rect(*root, "Token", fill());
    image(token, "Glow", kGlowSprite, colour.withAlpha(0.55f), at({0.5f, 0.5f}, {0, 0}, {112, 112}))
        .setRaycastTarget(false);
    image(token, "Disc", sprite::disc, look::panelDark, at({0.5f, 0.5f}, {0, 0}, {62, 62}))
        .setRaycastTarget(false);
    image(token, "Rim", sprite::ring, colour, at({0.5f, 0.5f}, {0, 0}, {68, 68})).setRaycastTarget(false);
    image(token, "Picture", picture, Color::white(), at({0.5f, 0.5f}, {0, 0}, {44, 44}))
        .setRaycastTarget(false);
    for (eng::GameObject* o : root->allDescendants()) o->setLayer(layer::Item);

    auto bob = std::make_shared<AnimationClip>("ItemBob", kBobSeconds, eng::WrapMode::Loop);
    bob->curve("Token", ClipProperty::AnchoredY,
               AnimationCurve::polyline({{0, 0}, {kBobSeconds / 2, kBobHeight}, {kBobSeconds, 0}}));
    bob->curve("Token/Glow", ClipProperty::ColorA,
               AnimationCurve::polyline({{0, 0.35f}, {kBobSeconds / 2, 0.65f}, {kBobSeconds, 0.35f}}));
    root->add<eng::Animation>().setDefaultClip(bob);
    addBurst(*root, colour);
    return root;
}

template <class Kind>
std::unique_ptr<eng::GameObject> stockItem(const char* name, const char* picture, Color colour) {
    auto root = pickUp(name, picture, colour);
    root->add<Kind>().ExplodeParticle = root->child("ExplodeParticle");
    return root;
}

std::unique_ptr<eng::GameObject> superArrowItem() {
    auto root =
        stockItem<game::GameplaySuperArrowItemController>(kSuperArrowItem, sprite::superArrow, look::accent);
    root->add<game::SuperArrowItem>();
    return root;
}

std::unique_ptr<eng::GameObject> healItem() {
    auto root = pickUp(kHealItem, kHealSprite, look::healthPlayer);
    // Shot by a projectile, it goes to the shooter (the fighter root takes it); touched by a fighter
    // through another way, its own relay hears only projectiles.
    root->add<game::HealthItemController>().affectTags = {"Arrow"};
    return root;
}

std::unique_ptr<eng::GameObject> videoItem() {
    return pickUp(kVideoItem, sprite::video, Color::hex(0x9b5cf6));
}

/// An item-spawn template: its marker on a full-arena rect and the drop zones `fill` adds.
template <class Fill>
std::unique_ptr<eng::GameObject> itemSpawn(const char* name, Fill fill) {
    auto root = eng::GameObject::createTemplate(name, true);
    eng::RectTransform* rt = root->rectTransform();
    rt->setAnchors({0, 0}, {1, 1});
    rt->setSizeDelta({0, 0});
    root->add<game::ItemsSpawnController>();
    fill(*root);
    return root;
}

std::unique_ptr<eng::GameObject> freezeEffect() {
    auto root = eng::GameObject::createTemplate(game::StickmanArcherCharacter::kFreezeTemplate, true);
    root->setLayer(layer::UI);
    // Centred on the fighter's body (its rect stands on its feet).
    eng::RectTransform* rt = root->rectTransform();
    rt->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->setSizeDelta(kIceSize);
    auto& ice = root->add<eng::Image>();
    ice.setSprite(eng::SpriteRegistry::load(kIceSprite));
    ice.setRaycastTarget(false);
    root->add<game::FreezeElement>();
    // The ice snaps shut around the fighter.
    auto shut = std::make_shared<AnimationClip>("IceShut", 0.18f, eng::WrapMode::Once);
    const AnimationCurve grow = AnimationCurve::polyline({{0, 1.12f}, {0.12f, 0.97f}, {0.18f, 1}});
    shut->curve("", ClipProperty::ScaleY, grow)
        .curve("", ClipProperty::ColorA, AnimationCurve::linear(0, 0.3f, 0.1f, 1));
    root->add<eng::Animation>().setDefaultClip(shut);
    return root;
}

void paintGlow(eng::Painter& p, Vec2 s) {
    const Vec2 c = s / 2;
    for (int i = 0; i < 12; ++i) {
        const float k = static_cast<float>(i) / 12;
        p.fillCircle(c, s.x / 2 * (1 - k), Color{1, 1, 1, 0.06f + 0.05f * k});
    }
}

void paintIce(eng::Painter& p, Vec2 s) {
    const Color ice = Color::hex(0xbfefff), rim = Color::hex(0xe9fbff);
    p.fillRoundedRect({4, 4, s.x - 8, s.y - 8}, 26, ice.withAlpha(0.42f));
    p.strokeRoundedRect({4, 4, s.x - 8, s.y - 8}, 26, 5, rim.withAlpha(0.85f));
    // Facets and a shine, so the block reads as ice and not as glass.
    p.line({s.x * 0.2f, s.y * 0.85f}, {s.x * 0.34f, s.y * 0.62f}, 5, rim.withAlpha(0.8f));
    p.line({s.x * 0.26f, s.y * 0.9f}, {s.x * 0.3f, s.y * 0.82f}, 4, rim.withAlpha(0.7f));
    p.line({s.x * 0.72f, s.y * 0.3f}, {s.x * 0.84f, s.y * 0.12f}, 4, rim.withAlpha(0.6f));
    p.line({s.x * 0.58f, s.y * 0.5f}, {s.x * 0.8f, s.y * 0.42f}, 3, Color::hex(0x8fd6f0).withAlpha(0.7f));
    p.line({s.x * 0.58f, s.y * 0.5f}, {s.x * 0.66f, s.y * 0.66f}, 3, Color::hex(0x8fd6f0).withAlpha(0.7f));
}

void paintHeal(eng::Painter& p, Vec2 s) {
    // A full heal: a bright cross with a white edge.
    const Vec2 c = s / 2;
    p.line({c.x, s.y * 0.14f}, {c.x, s.y * 0.86f}, 40, Color::white());
    p.line({s.x * 0.14f, c.y}, {s.x * 0.86f, c.y}, 40, Color::white());
    p.line({c.x, s.y * 0.2f}, {c.x, s.y * 0.8f}, 26, look::healthPlayer);
    p.line({s.x * 0.2f, c.y}, {s.x * 0.8f, c.y}, 26, look::healthPlayer);
}

}  // namespace

game::ItemSpawnController& dropZone(eng::GameObject& parent, const char* name,
                                    const std::vector<const char*>& items, Vec2 range, float lift) {
    eng::GameObject& o = rect(parent, name, at({0.5f, 0.5f}, kZoneCentre + Vec2{0, lift}, kZoneSize));
    auto& z = o.add<game::ItemSpawnController>();
    z.delayFirst = -1;
    z.delayRangeMin = range.x;
    z.delayRangeMax = range.y;
    for (const char* item : items) z.items.push_back(eng::Resources::loadTemplate(item));
    return z;
}

void registerItemTemplates() {
    using eng::SpriteRegistry;
    SpriteRegistry::addProcedural(kGlowSprite, 64, 64, paintGlow);
    SpriteRegistry::addProcedural(kIceSprite, 96, 150, paintIce);
    SpriteRegistry::addProcedural(kHealSprite, 128, 128, paintHeal);
    using eng::Resources;
    Resources::addTemplate(kShieldItem, [] {
        return stockItem<game::GameplayShieldItemController>(kShieldItem, sprite::shieldItem,
                                                             look::secondary);
    });
    Resources::addTemplate(kHealthItem, [] {
        return stockItem<game::GameplayHealthItemController>(kHealthItem, sprite::health,
                                                             Color::hex(0xec4a5c));
    });
    Resources::addTemplate(kFreezeItem, [] {
        return stockItem<game::GameplayFreezeItemController>(kFreezeItem, sprite::freeze, look::diamond);
    });
    Resources::addTemplate(kSuperArrowItem, superArrowItem);
    Resources::addTemplate(kHealItem, healItem);
    Resources::addTemplate(kVideoItem, videoItem);
    Resources::addTemplate(game::StickmanArcherCharacter::kFreezeTemplate, freezeEffect);

    Resources::addTemplate(kItemSpawn, [] {
        return itemSpawn(kItemSpawn, [](eng::GameObject& root) {
            dropZone(root, "Items", kStockItems, {14, 24});
        });
    });
    // The bomb zone of this set waits for the arena bomb; until then it drops the stock items alone.
    Resources::addTemplate(kItemSpawn6, [] {
        return itemSpawn(kItemSpawn6, [](eng::GameObject& root) {
            dropZone(root, "Items", kStockItems, {14, 24});
        });
    });
    Resources::addTemplate(kItemSpawn10, [] {
        return itemSpawn(kItemSpawn10, [](eng::GameObject& root) {
            dropZone(root, "Items", kStockItems, {14, 24});
            dropZone(root, "Rewards", {kHealItem, kVideoItem}, {20, 30}, kUpperZoneLift);
        });
    });
}

}  // namespace content
