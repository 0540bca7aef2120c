#pragma once
// An unordered pair of colliders by identity: the key of ignored pairs and of touching pairs.
#include <cstdint>
#include <functional>

#include "engine/core/Object.hpp"

namespace eng::detail {

struct ColliderPair {
    std::uint64_t low = 0, high = 0;  ///< the two packed identities, smaller first

    static ColliderPair of(ObjectId a, ObjectId b) {
        std::uint64_t x = packed(a), y = packed(b);
        return x < y ? ColliderPair{x, y} : ColliderPair{y, x};
    }
    /// Whether one side is this collider.
    bool names(ObjectId id) const { return low == packed(id) || high == packed(id); }
    bool operator==(const ColliderPair&) const = default;

    static std::uint64_t packed(ObjectId id) { return std::uint64_t(id.slot) << 32 | id.generation; }
};

struct ColliderPairHash {
    std::size_t operator()(const ColliderPair& p) const {
        return std::hash<std::uint64_t>{}(p.low * 0x9e3779b97f4a7c15ull ^ p.high);
    }
};

}  // namespace eng::detail
