#include <memory>

#include "content/physics/ArenaPhysics.hpp"
#include "content/sprites/FighterSprites.hpp"
#include "content/templates/CombatTemplates.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "game/combat/body/StickmanImageChange.hpp"

namespace content {

namespace {

/// The limb picture both forms show.
constexpr const char* kLimbSprite = "stick";
/// The sprite form's size in world units, which the picture tool scales to each part.
constexpr eng::Vec2 kSpriteSize{10, 10};

/// A body part's sprite picture: a limb stroke drawn in the world.
std::unique_ptr<eng::GameObject> buildSpriteImage() {
    auto root = eng::GameObject::createTemplate(game::StickmanImageChange::kSpriteImage, true);
    root->setLayer(layer::UI);
    auto& sprite = root->add<eng::SpriteRenderer>();
    sprite.setSprite(eng::SpriteRegistry::load(kLimbSprite));
    sprite.setSize(kSpriteSize);
    sprite.setColor(kLimbColour);
    return root;
}

/// A body part's user-interface picture: a node filling the part with the limb picture inside.
std::unique_ptr<eng::GameObject> buildCanvasImage() {
    auto root = eng::GameObject::createTemplate(game::StickmanImageChange::kCanvasImage, true);
    root->setLayer(layer::UI);
    root->rectTransform()->setAnchors({0, 0}, {1, 1});
    root->rectTransform()->setSizeDelta({0, 0});
    eng::GameObject& picture = root->addChild("Picture", true);
    picture.setLayer(layer::UI);
    picture.rectTransform()->setAnchors({0, 0}, {1, 1});
    picture.rectTransform()->setSizeDelta({0, 0});
    auto& image = picture.add<eng::Image>();
    image.setSprite(eng::SpriteRegistry::load(kLimbSprite));
    image.setColor(kLimbColour);
    return root;
}

}  // namespace

void registerAppearanceToolTemplates() {
    eng::Resources::addTemplate(game::StickmanImageChange::kSpriteImage, buildSpriteImage);
    eng::Resources::addTemplate(game::StickmanImageChange::kCanvasImage, buildCanvasImage);
}

}  // namespace content
