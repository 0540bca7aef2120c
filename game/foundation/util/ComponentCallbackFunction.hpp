#pragma once
// The contact filter of the relays. Any non-empty ignore list makes it a pure ignore filter; only
// accept lists make it an accept filter (either list matching is enough); an empty filter accepts all.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "game/foundation/util/ColliderCallbackInterface.hpp"

namespace game {

class ComponentCallbackFunction {
public:
    /// Whether a contact with the collider on `other` passes the filter.
    static bool isInvokable(const ColliderCallbackInterface& filter, const eng::Transform& other);
    /// The tags of the transforms in order, leaving out empty ones.
    static std::vector<std::string> getTags(std::span<const eng::Transform* const> transforms);
    /// Whether some transform of the list is one of the candidates.
    static bool isCollide(std::span<const eng::Ref<eng::Transform>> list,
                          std::span<const eng::Transform* const> candidates);
    /// Whether some tag of `tags` is in the list.
    static bool isExist(std::span<const std::string> tags, std::span<const std::string> list);
    /// Whether the tag is not blank and the list holds exactly it (untrimmed, ordinal).
    static bool isExist(std::string_view tag, std::span<const std::string> list);
    /// Whether the tag is not blank and some live transform of the list carries exactly it.
    static bool isExist(std::string_view tag, std::span<const eng::Ref<eng::Transform>> list);
};

}  // namespace game
