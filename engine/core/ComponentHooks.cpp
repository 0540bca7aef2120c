#include "engine/core/ComponentHooks.hpp"

#include <optional>
#include <vector>

namespace eng::detail {
namespace {
#if defined(__GNUC__) && !defined(__clang__)
// g++ turns a member function pointer bound to an object into the address of the function the
// virtual call would reach, and the constant &Component::hook into the base's own function: the two
// differ exactly when the object's class overrides the hook. (Only the constant form converts so.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
ComponentHooks inspect(Component& c) {
    using Target = void (*)(Component*);
    ComponentHooks h;
    h.update = (Target)(c.*(&Component::update)) != (Target)(&Component::update);
    h.lateUpdate = (Target)(c.*(&Component::lateUpdate)) != (Target)(&Component::lateUpdate);
    h.fixedUpdate = (Target)(c.*(&Component::fixedUpdate)) != (Target)(&Component::fixedUpdate);
    h.collisionEnter = (Target)(c.*(&Component::onCollisionEnter)) != (Target)(&Component::onCollisionEnter);
    h.collisionStay = (Target)(c.*(&Component::onCollisionStay)) != (Target)(&Component::onCollisionStay);
    h.collisionExit = (Target)(c.*(&Component::onCollisionExit)) != (Target)(&Component::onCollisionExit);
    h.triggerEnter = (Target)(c.*(&Component::onTriggerEnter)) != (Target)(&Component::onTriggerEnter);
    h.triggerStay = (Target)(c.*(&Component::onTriggerStay)) != (Target)(&Component::onTriggerStay);
    h.triggerExit = (Target)(c.*(&Component::onTriggerExit)) != (Target)(&Component::onTriggerExit);
    return h;
}
#pragma GCC diagnostic pop
#else
// Other compilers (clang builds the fuzz targets) have no portable way to ask this: every hook is
// called, which costs time and changes nothing else.
ComponentHooks inspect(Component&) { return {}; }
#endif
}  // namespace

const ComponentHooks& hooksOf(const Component& c) {
    static std::vector<std::optional<ComponentHooks>> byClass;
    std::size_t k = c.classIndex();
    if (k >= byClass.size()) byClass.resize(k + 1);
    if (!byClass[k]) byClass[k] = inspect(const_cast<Component&>(c));
    return *byClass[k];
}

}  // namespace eng::detail
