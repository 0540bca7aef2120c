#pragma once
// While a tree is being cloned, maps ids inside the source tree to the ids reserved for the copies.
#include <unordered_map>

#include "engine/core/Object.hpp"

namespace eng::detail {

class CloneRemap {
public:
    /// Makes this the remap that handle copies and object copies consult, until destroyed.
    CloneRemap();
    ~CloneRemap();
    CloneRemap(const CloneRemap&) = delete;
    CloneRemap& operator=(const CloneRemap&) = delete;

    /// Records that the copy of `source` gets `copy`.
    void add(ObjectId source, ObjectId copy) { map_[key(source)] = copy; }
    /// The id a handle to `id` should hold inside the copy: the copy's id, or `id` when outside the tree.
    static ObjectId map(ObjectId id);
    /// True while a clone is in progress.
    static bool active();

private:
    static std::uint64_t key(ObjectId id) { return (std::uint64_t(id.slot) << 32) | id.generation; }
    std::unordered_map<std::uint64_t, ObjectId> map_;
    CloneRemap* previous_;
};

}  // namespace eng::detail
