#include "game/combat/fighter/StickmanUpdater.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Layers.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Resources.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"

namespace game {

namespace {
/// The layer fighter templates are authored on.
constexpr int kTemplateLayer = 5;
}  // namespace

void StickmanUpdater::onEnable() {
    if (!stickman && !stickmanName.empty()) create();
}

void StickmanUpdater::create() {
    const eng::GameObject* tmpl = eng::Resources::loadTemplate(stickmanName);
    if (!tmpl) return;
    eng::GameObject& fighter = eng::instantiate(*tmpl, &gameObject());
    int side = eng::Layers::number(normalType ? "StickmanA" : "StickmanB");
    if (side >= 0) {
        if (fighter.layer() == kTemplateLayer) fighter.setLayer(side);
        for (eng::GameObject* o : fighter.allDescendants())
            if (o->activeInHierarchy() && o->layer() == kTemplateLayer) o->setLayer(side);
    }
    eng::Vec2 s = fighter.transform().localScale();
    fighter.transform().setLocalScale({std::abs(s.x) * (watchRight ? 1.0f : -1.0f), s.y});
    auto* character = fighter.get<StickmanArcherCharacter>();
    if (!character) return;
    stickman = character;
    if (StickmanArcherController* archer = character->archer()) archer->StickmanTemplate = stickmanName;
    eng::Ref<StickmanUpdater> self(*this);
    character->onDie.addListener(*this, [self] {
        if (self) self->onStickmanDie();
    });
}

void StickmanUpdater::onStickmanDie() {
    onDie.raise();
    StickmanArcherCharacter* character = stickman.get();
    if (!character || character->immortal || onDieDestroyTime < 0) return;
    if (StickmanArcherController* archer = character->archer()) eng::destroy(archer->gameObject(), kCorpseLifetime);
}

}  // namespace game
