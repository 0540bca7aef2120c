#include "bench/support/CopiedContactFilter.hpp"

#include <box2d/b2_fixture.h>

namespace bench {

std::uintptr_t CopiedContactFilter::add(Tag tag) {
    tags_.push_back(tag);
    return tags_.size();
}

bool CopiedContactFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    std::uintptr_t ia = a->GetUserData().pointer, ib = b->GetUserData().pointer;
    // Fixtures without a collider never touch, as in the live world.
    if (!ia || !ib) return false;
    const Tag& ta = tags_[ia - 1];
    const Tag& tb = tags_[ib - 1];
    return matrix_.collides(ta.layer, tb.layer) &&
           (ignored_.empty() || !ignored_.contains(eng::detail::ColliderPair::of(ta.id, tb.id)));
}

}  // namespace bench
