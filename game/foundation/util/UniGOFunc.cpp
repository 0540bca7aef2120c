#include "game/foundation/util/UniGOFunc.hpp"

#include <fmt/format.h>

#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Resources.hpp"
#include "game/services/ads/RectTransformResizeByAds.hpp"

namespace game {

eng::GameObject* UniGOFunc::instantiatePopup(std::string_view resourceName, bool adsSafe) {
    eng::Canvas* canvas = eng::Canvas::topmost(true);
    if (!canvas) {
        eng::log::error(fmt::format("No canvas to open \"{}\" in", resourceName));
        return nullptr;
    }
    eng::GameObject* source = eng::Resources::loadTemplate(resourceName);
    if (!source) return nullptr;
    eng::GameObject* parent = &canvas->gameObject();
    // The popup layer's banner-safe panel (the services layer's component) keeps windows off the banner.
    if (adsSafe)
        if (auto* panel = canvas->gameObject().getInChildren<RectTransformResizeByAds>()) parent = &panel->gameObject();
    return &eng::instantiate(*source, parent);
}

eng::Routine UniGOFunc::delayRoutine(std::function<void()> action, float seconds) {
    co_await eng::wait::seconds(seconds);
    action();
}

eng::Routine UniGOFunc::delayRoutineRealtime(std::function<void()> action, float seconds) {
    co_await eng::wait::realSeconds(seconds);
    action();
}

eng::Routine UniGOFunc::endFrameRoutine(std::function<void()> action) {
    co_await eng::wait::endOfFrame();
    action();
}

std::vector<eng::Transform*> UniGOFunc::getParents(eng::Transform& transform) {
    std::vector<eng::Transform*> out;
    for (eng::Transform* t = &transform; t; t = t->parent()) out.push_back(t);
    return out;
}

std::vector<eng::Collider2D*> UniGOFunc::getAllCollider2D(std::span<eng::GameObject* const> objects, bool enabledOnly) {
    std::vector<eng::Collider2D*> out;
    for (eng::GameObject* o : objects) {
        if (!o) continue;
        for (eng::Collider2D* c : o->getAll<eng::Collider2D>())
            if (!enabledOnly || c->enabled()) out.push_back(c);
    }
    return out;
}

}  // namespace game
