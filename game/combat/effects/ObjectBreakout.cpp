#include "game/combat/effects/ObjectBreakout.hpp"

#include "engine/core/Handlers.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/combat/effects/EffectRandom.hpp"

namespace game {

namespace {
/// Lets a body fly: dynamic, simulated, nothing locked.
eng::Rigidbody2D* loosen(eng::GameObject& o) {
    auto* body = o.get<eng::Rigidbody2D>();
    if (!body) return nullptr;
    body->setConstraints(eng::BodyConstraints::None);
    body->setSimulated(true);
    body->setBodyType(eng::BodyType::Dynamic);
    return body;
}

/// The world centre of an object's rect (its position without one).
eng::Vec2 rectCentre(const eng::GameObject& o) {
    if (eng::RectTransform* r = o.rectTransform()) return r->transformPoint(r->rect().center());
    return o.transform().position().xy();
}
}  // namespace

ObjectBreakout::ObjectBreakout() {
    static const bool registered = [] {
        eng::Handlers::add("Destroy", &ObjectBreakout::Destroy);
        return true;
    }();
    (void)registered;
}

void ObjectBreakout::Destroy(eng::Ref<eng::GameObject> object) {
    eng::destroy(object.get());
}

eng::Vec2 ObjectBreakout::getForce() const {
    const float u = EffectRandom::value();
    eng::Vec2 from = breakForceMin, to = breakForceMax;
    if (transform().lossyScale().x < 0) {
        from.x = -from.x;
        to.x = -to.x;
    }
    return from + (to - from) * u;
}

void ObjectBreakout::onEnable() {
    if (done_) return;
    done_ = true;
    breakOut();
}

void ObjectBreakout::breakOut() {
    if (const eng::GameObject* copyTemplate = updateTemplate.get()) {
        flingCopy(*copyTemplate);
        eng::destroy(gameObject());
        return;
    }
    if (eng::Rigidbody2D* body = loosen(gameObject())) {
        if (eng::Canvas* canvas = gameObject().inAncestors<eng::Canvas>())
            gameObject().setParent(&canvas->gameObject(), true);
        body->addRelativeImpulse(getForce());
    }
    // A part without a body has nowhere to fly: it still goes when its time is up.
    eng::destroy(gameObject(), destroytime);
    onBreakOut.raise();
}

void ObjectBreakout::flingCopy(const eng::GameObject& copyTemplate) {
    eng::Canvas* canvas = gameObject().inAncestors<eng::Canvas>();
    eng::GameObject& copy = eng::instantiate(copyTemplate, canvas ? &canvas->gameObject() : nullptr);
    // The copy takes the part's exact pose, mirror included, so nothing jumps as it takes over; then
    // its rect's centre goes where the part's was.
    copy.transform().setWorldMatrix(transform().localToWorld());
    copy.transform().setPosition(copy.transform().position().xy() + rectCentre(gameObject()) -
                                 rectCentre(copy));
    for (eng::TrailRenderer* trail : copy.selfOrDescendants<eng::TrailRenderer>(true)) trail->clear();
    if (eng::Rigidbody2D* body = loosen(copy)) body->addImpulse(getForce());
    eng::destroy(copy, destroytime);
}

}  // namespace game
