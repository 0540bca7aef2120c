#include "engine/core/Scene.hpp"

namespace eng {

Scene::~Scene() {
    // Roots die last-made first, so objects made later (which may point at earlier ones) go first.
    while (!roots_.empty()) roots_.pop_back();
}

GameObject& Scene::create(std::string name, bool rect) {
    std::unique_ptr<GameObject> obj(new GameObject(std::move(name), rect));
    GameObject& ref = *obj;
    obj->setScene(this);
    roots_.push_back(std::move(obj));
    ref.refreshActive();
    return ref;
}

}  // namespace eng
