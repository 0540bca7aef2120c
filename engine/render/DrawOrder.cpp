/*
 * Filters the live drawables down to those with their own place in the frame, then sorts them.
 */
#include "engine/render/DrawOrder.hpp"

#include <algorithm>

#include "engine/core/Objects.hpp"
#include "engine/render/Drawable.hpp"

namespace eng {

std::vector<Drawable*> DrawOrder::items() {
    std::vector<Drawable*> out;
    for (Drawable* d : findAll<Drawable>())  // creation order
        if (d->enabled() && !d->pendingDestroy() && d->isSortedItem()) out.push_back(d);
    // Must stay stable: equal sorting orders keep the creation order gathered above.
    std::stable_sort(out.begin(), out.end(),
                     [](const Drawable* a, const Drawable* b) { return a->sortingOrder() < b->sortingOrder(); });
    return out;
}

}  // namespace eng
