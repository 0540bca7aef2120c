#pragma once
// The filter every contact relay carries: accept and ignore lists of tags and of objects, tested on
// the other collider's object alone or on it and all its ancestors.
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collision2D.hpp"

namespace game {

class ColliderCallbackInterface : public eng::Component {
public:
    /// Contacts whose candidate tags include one of these are dropped.
    std::vector<std::string> ignoreTags;
    /// Contacts whose candidate tags include one of these are accepted.
    std::vector<std::string> acceptTags;
    /// Contacts whose candidates include one of these are dropped.
    std::vector<eng::Ref<eng::Transform>> ignoreTransforms;
    /// Contacts whose candidates include one of these are accepted.
    std::vector<eng::Ref<eng::Transform>> acceptTransforms;
    /// False: the candidate is the other collider's transform alone; true: it and every ancestor.
    bool affectToParent = false;

protected:
    /// Whether the contact's other collider passes the filter (a swept one never does).
    bool passes(const eng::Collision2D& contact) const;
};

}  // namespace game
