/*
 * Keeps scene builders by build index and carries out loads in two steps. Scenes::load only
 * records an index in the engine; Engine::loadPending later takes it and loadScene replaces the
 * active scene, builds the new one and wakes its roots. Requests made during a load go to a second
 * slot that is handed over when the load ends. Scenes::loadNow bypasses the slots.
 */
#include "engine/core/Scenes.hpp"

#include <map>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"

namespace eng {
namespace {
struct Entry {
    std::string name;
    Scenes::Builder builder;
};
std::map<int, Entry>& registry() {
    static std::map<int, Entry> r;
    return r;
}
int indexOf(std::string_view name) {
    // When two scenes share a name, the lowest build index wins, as the map is ordered.
    for (auto& [index, e] : registry())
        if (e.name == name) return index;
    return -1;
}
}  // namespace

// Indices must not be negative, since negative values mean "none" in indexOf and in the load
// slots.
void Scenes::add(std::string name, int buildIndex, Builder builder) {
    registry()[buildIndex] = {std::move(name), std::move(builder)};
}

bool Scenes::exists(std::string_view name) { return indexOf(name) >= 0; }
int Scenes::count() { return static_cast<int>(registry().size()); }

void Scenes::load(std::string_view name) {
    int index = indexOf(name);
    if (index < 0) {
        log::error(fmt::format("Scene \"{}\" is not in the scene list", name));
        return;
    }
    load(index);
}

void Scenes::load(int buildIndex) {
    if (!registry().contains(buildIndex)) {
        log::error(fmt::format("No scene has build index {}", buildIndex));
        return;
    }
    Engine& e = Engine::current();
    // With 2 waiting, load(3) warns and leaves 3, while a second load(2) is silent.
    int& slot = e.loading_ ? e.pendingAfterLoad_ : e.pendingLoad_;
    if (slot >= 0 && slot != buildIndex)
        log::warn(fmt::format("Scene load \"{}\" replaces an earlier request this frame", registry()[buildIndex].name));
    slot = buildIndex;
}

void Scenes::reload() { load(activeSceneIndex()); }

bool Scenes::loadNow(std::string_view name) {
    int index = indexOf(name);
    if (index < 0) {
        log::error(fmt::format("Scene \"{}\" is not in the scene list", name));
        return false;
    }
    // A request already waiting in pendingLoad_ is not cancelled by this load.
    Engine::current().loadScene(index);
    return true;
}

const std::string& Scenes::activeSceneName() { return Engine::current().activeScene().name(); }
int Scenes::activeSceneIndex() { return Engine::current().activeScene().buildIndex(); }

void Engine::loadPending() {
    if (pendingLoad_ < 0) return;
    int index = pendingLoad_;
    // Cleared before loading, because loadScene may store a follow-up request here that a later
    // reset would lose.
    pendingLoad_ = -1;
    loadScene(index);
}

void Engine::loadScene(int buildIndex) {
    const Entry& entry = registry().at(buildIndex);
    // Set before the unload, so requests made while the old scene is torn down also go to the
    // second slot.
    loading_ = true;
    unloadActive();
    active_ = std::make_unique<Scene>(entry.name, buildIndex);
    ++buildDepth_;
    entry.builder(*active_);
    --buildDepth_;
    // Indexed, with the size read again each turn, because waking a root may add roots and
    // reallocate the vector; those added are woken too.
    for (std::size_t i = 0; i < active_->roots_.size(); ++i) active_->roots_[i]->wakeTree();
    loading_ = false;
    // A request made while the scene woke up waits for the next frame's end.
    if (pendingAfterLoad_ >= 0) {
        pendingLoad_ = pendingAfterLoad_;
        pendingAfterLoad_ = -1;
    }
}

}  // namespace eng
