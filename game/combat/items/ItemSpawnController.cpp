#include "game/combat/items/ItemSpawnController.hpp"

#include <algorithm>
#include <string>

#include "engine/core/Handlers.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Scenes.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/modes/endless/PlayingSceneController.hpp"

namespace game {

namespace {

/// The world corners of an object's rect, lower-left first; its origin twice without a rect.
std::pair<eng::Vec2, eng::Vec2> worldRect(const eng::GameObject& o) {
    if (const eng::RectTransform* rt = o.rectTransform()) {
        std::array<eng::Vec2, 4> c = rt->worldCorners();
        return {c[0], c[2]};
    }
    eng::Vec2 p = o.transform().position().xy();
    return {p, p};
}

}  // namespace

ItemSpawnController::ItemSpawnController() {
    // Registered on first construction: a static initialiser in a static library may never be linked.
    static const bool registered = [] {
        eng::Handlers::add("stopAll", &ItemSpawnController::stopAll);
        eng::Handlers::add("enableAll", &ItemSpawnController::enableAll);
        return true;
    }();
    (void)registered;
}

void ItemSpawnController::onEnable() {
    // A drawn first delay is kept, so the zone waits as long again when it is enabled once more.
    if (delayFirst < 0) delayFirst = getDelay();
    startRoutine(genNewitem(delayFirst));
}

float ItemSpawnController::getDelay() const {
    return eng::Random::range(std::min(delayRangeMin, delayRangeMax), std::max(delayRangeMin, delayRangeMax));
}

const eng::GameObject* ItemSpawnController::pickItem() const {
    if (items.empty()) return nullptr;
    return items[static_cast<std::size_t>(eng::Random::range(0, static_cast<int>(items.size())))].get();
}

void ItemSpawnController::genNewItem() {
    if (!gameObject().activeInHierarchy()) return;
    if (const eng::GameObject* item = pickItem()) genNewitem(*item);
}

eng::GameObject* ItemSpawnController::genNewitem(const eng::GameObject& item) {
    if (eng::Scenes::activeSceneName().find("PlayingScene") != std::string::npos &&
        !PlayingSceneController::playing)
        return nullptr;
    auto [zoneMin, zoneMax] = worldRect(gameObject());
    auto [itemMin, itemMax] = worldRect(item);
    const eng::Vec2 origin = item.transform().position().xy();
    // The pick-up's rect stays within the zone's width, its lower edge on the zone's upper edge.
    const float left = origin.x - itemMin.x + zoneMin.x;
    const float right = origin.x - itemMax.x + zoneMax.x;
    const float x = eng::Random::range(std::min(left, right), std::max(left, right));
    const float y = origin.y - itemMin.y + zoneMax.y;
    eng::GameObject& made = eng::instantiate(item, &gameObject());
    made.transform().setPosition(eng::Vec3{x, y, 0});
    made.transform().setAngle(0);
    return &made;
}

eng::Routine ItemSpawnController::genNewitem(float delay) {
    // The routine lives and dies with this zone, so it may read the zone directly.
    co_await eng::wait::until([this] { return playing; });
    co_await eng::wait::seconds(delay);
    co_await eng::wait::until([this] { return playing; });
    if (const eng::GameObject* item = pickItem()) genNewitem(*item);
    startRoutine(genNewitem(getDelay()));
}

void ItemSpawnController::simulateAll(bool on) {
    for (eng::Rigidbody2D* body : gameObject().descendants<eng::Rigidbody2D>(true)) body->setSimulated(on);
}

void ItemSpawnController::stopAll() {
    playing = false;
    simulateAll(false);
}

void ItemSpawnController::enableAll() {
    simulateAll(true);
    playing = true;
}

}  // namespace game
