#pragma once
// A loaded scene: the root objects that live and die with it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"

namespace eng {

class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    /// Index in the scene list; -1 for the scene of objects kept across loads.
    int buildIndex() const { return buildIndex_; }
    /// Makes a root object in this scene.
    GameObject& create(std::string name, bool rect = false);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

private:
    friend class GameObject;
    friend class Engine;
    friend GameObject* instantiateTree(const GameObject&, GameObject*, Scene*, const Pose*);
    friend void keepAcrossLoads(GameObject&);
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace eng
