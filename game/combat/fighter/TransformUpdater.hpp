#pragma once
// A placeholder for another template: when it is made, the template's copy takes its place in the
// scene (its name, position, order and optionally its scale), or is put inside it.
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class TransformUpdater : public eng::Cloneable<TransformUpdater> {
public:
    /// The template that replaces the placeholder (`template` in the design; a C++ keyword).
    eng::Ref<eng::GameObject> template_;
    /// Put the copy inside the placeholder (which stays) instead of in its place.
    bool UpdateAsChild = false;
    /// In the placeholder's place, the copy also takes its scale.
    bool UpdateScale = false;

    void awake() override;
};

}  // namespace game
