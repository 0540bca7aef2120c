#include "content/templates/ShieldTemplate.hpp"

#include "content/look/Look.hpp"
#include "content/physics/ArenaPhysics.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "engine/ui/Image.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/items/ShieldController.hpp"

namespace content {

namespace {

constexpr const char* kBubbleSprite = "fx.shield";
/// Wide enough to hold a fighter with its bow drawn.
constexpr float kBubbleSize = 230;

std::unique_ptr<eng::GameObject> buildShield() {
    auto root = eng::GameObject::createTemplate(game::StickmanArcherCharacter::kShieldTemplate, true);
    root->setLayer(layer::RaySkip);
    root->rectTransform()->setSizeDelta({kBubbleSize, kBubbleSize});
    auto& picture = root->add<eng::Image>();
    picture.setSprite(eng::SpriteRegistry::load(kBubbleSprite));
    picture.setRaycastTarget(false);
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
