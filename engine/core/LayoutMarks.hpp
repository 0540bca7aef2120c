#pragma once
// What the layout pass is told between its runs: whether anything it reads, or the tree's shape, changed.
#include <cstdint>
#include <utility>

namespace eng {

namespace detail {
/// Grows on every write the layout pass could see: a rect's fields, a text's settings, a fitter's or
/// group's settings, sibling order, a component switched on or off, an object leaving its parent.
/// Together with the live set's version it lets the pass skip frames in which nothing moved.
inline std::uint64_t layoutVersion = 1;
/// Grows when an object changes parent, place among its siblings or name: caches of tree order and of
/// paths compare it.
inline std::uint64_t hierarchyVersion = 1;
}  // namespace detail

/// Writes a setting the layout pass reads, telling the pass only when the value really changes.
template <class T, class V>
void changeLayoutInput(T& field, V&& value) {
    if (field == value) return;
    field = std::forward<V>(value);
    ++detail::layoutVersion;
}

}  // namespace eng
