/*
 * Clones scene objects through eng::instantiate and returns the same kind of reference it was
 * given. The overloads differ in whether the engine call receives a parent, a pose, both or
 * neither. Those that take a parent without a pose go on to updateSameSize, which carries the
 * source's layout over to the clone.
 */
#include "game/foundation/util/FuncIns.hpp"

#include "engine/core/Objects.hpp"

namespace game {

eng::GameObject& FuncIns::Instantiate(const eng::GameObject& source, eng::Vec2 position, float angle) {
    return eng::instantiate(source, nullptr, position, angle);
}

eng::Transform& FuncIns::Instantiate(const eng::Transform& source, eng::Vec2 position, float angle) {
    return Instantiate(source.gameObject(), position, angle).transform();
}

eng::Transform& FuncIns::Instantiate(const eng::Transform& source, eng::Transform& parent) {
    // The clone gets its parent before the layout is copied, so the values written next are
    // already relative to `parent`.
    eng::Transform& clone = eng::instantiate(source.gameObject(), &parent.gameObject()).transform();
    updateSameSize(source, clone);
    return clone;
}

// The upcast selects the Transform overload; without it the call would resolve to this function
// again and recurse without end.
eng::RectTransform& FuncIns::Instantiate(const eng::RectTransform& source, eng::Transform& parent) {
    // A copy of a rect object has a rect transform too.
    return static_cast<eng::RectTransform&>(Instantiate(static_cast<const eng::Transform&>(source), parent));
}

eng::Transform& FuncIns::Instantiate(const eng::Transform& source) {
    return eng::instantiate(source.gameObject()).transform();
}

eng::Transform& FuncIns::Instantiate(const eng::Transform& source, eng::Vec2 position, float angle,
                                     eng::Transform& parent) {
    return eng::instantiate(source.gameObject(), &parent.gameObject(), position, angle).transform();
}

void FuncIns::updateSameSize(const eng::Transform& source, eng::Transform& clone) {
    auto* from = dynamic_cast<const eng::RectTransform*>(&source);
    auto* to = dynamic_cast<eng::RectTransform*>(&clone);
    if (from && to) {
        // This order reproduces the source exactly: each offset write keeps the other offset.
        to->setOffsetMax(from->offsetMax());
        to->setOffsetMin(from->offsetMin());
        to->setAnchorMin(from->anchorMin());
        to->setAnchorMax(from->anchorMax());
    }
    // Runs for plain transforms too, and last, so the clone ends on the source's local pose
    // whatever the rectangle writes did.
    clone.setLocalPose(source.localPosition(), source.localAngle(), source.localScale());
}

}  // namespace game
