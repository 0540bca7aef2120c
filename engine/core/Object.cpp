/*
 * Hands out the slot-and-generation ids behind weak handles and translates source ids to their
 * copies' ids during a clone. Constructing an object attaches it to a slot, and destroying it
 * frees that slot for reuse.
 */
#include "engine/core/Object.hpp"

#include <vector>

#include "engine/core/CloneRemap.hpp"

namespace eng {
namespace detail {
namespace {
std::vector<std::uint32_t>& freeSlots() {
    static auto* f = new std::vector<std::uint32_t>;
    return *f;
}
std::size_t live = 0;
CloneRemap* current = nullptr;
}  // namespace

ObjectId ObjectTable::reserve() {
    auto& e = entries();
    auto& f = freeSlots();
    std::uint32_t slot;
    if (!f.empty()) {
        slot = f.back();
        f.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(e.size());
        e.emplace_back();
    }
    return {slot, e[slot].generation};
}

std::size_t ObjectTable::liveCount() { return live; }

ObjectId ObjectTable::attach(Object* object, ObjectId reserved) {
    ObjectId id = reserved.isSet() ? reserved : reserve();
    entries()[id.slot].object = object;
    ++live;
    return id;
}

void ObjectTable::release(ObjectId id) {
    auto& e = entries();
    // A repeated release fails the generation test, so no slot enters the free list twice.
    if (id.slot == 0 || id.slot >= e.size() || e[id.slot].generation != id.generation) return;
    e[id.slot].object = nullptr;
    // Releasing {7, 1} leaves slot 7 at generation 2, so the old id finds null even after reuse.
    ++e[id.slot].generation;
    freeSlots().push_back(id.slot);
    --live;
}

CloneRemap::CloneRemap() : previous_(current) { current = this; }
CloneRemap::~CloneRemap() { current = previous_; }

ObjectId CloneRemap::map(ObjectId id) {
    if (!current || !id.isSet()) return id;
    auto it = current->map_.find(key(id));
    return it == current->map_.end() ? id : it->second;
}

bool CloneRemap::active() { return current != nullptr; }

}  // namespace detail

namespace {
std::uint64_t nextSerial = 1;
}

Object::Object() : id_(detail::ObjectTable::attach(this, {})), serial_(nextSerial++) {}

Object::Object(const Object& source) : serial_(nextSerial++) {
    ObjectId reserved = detail::CloneRemap::map(source.id_);
    // An unchanged id means nothing was reserved for this copy; attaching under it would overwrite
    // the source's table entry.
    id_ = detail::ObjectTable::attach(this, reserved == source.id_ ? ObjectId{} : reserved);
}

Object::~Object() { detail::ObjectTable::release(id_); }

}  // namespace eng
