#include "game/combat/fighter/FreezeElement.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"
#include "engine/core/Objects.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"

namespace game {

FreezeElement::FreezeElement() {
    // Registered on first construction: a static initialiser in a static library may never be linked.
    static const bool registered = [] {
        eng::Handlers::add("endFreeze", &FreezeElement::endFreeze);
        return true;
    }();
    (void)registered;
}

void FreezeElement::start() {
    eng::GameObject* parent = gameObject().parent();
    archer = parent ? parent->get<StickmanArcherCharacter>() : nullptr;
    StickmanArcherCharacter* character = archer.get();
    if (!character) return;
    character->setFreeze(true);
    // The facing lives on the archer: the ice mirrors itself onto a left-facing fighter.
    StickmanArcherController* a = character->archer();
    if (a && a->transform().localScale().x < 0) {
        eng::Transform& t = transform();
        t.setLocalScale({-t.localScale().x, t.localScale().y});
        eng::Vec3 p = t.localPosition();
        t.setLocalPosition({-p.x, p.y, p.z});
    }
    invoke("endFreeze", kSeconds);
}

void FreezeElement::endFreeze() {
    if (destroyed) return;
    destroyed = true;
    if (StickmanArcherCharacter* character = archer.get()) character->setFreeze(false);
    eng::destroy(gameObject());
}

}  // namespace game
