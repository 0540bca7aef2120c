#pragma once
// A dynamic_cast for components that remembers, per concrete class, whether and where the cast lands.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/Component.hpp"

namespace eng {

namespace detail {
/// For one target type: the offset from the Component base to the T base, per concrete class.
template <class T>
struct CastOffsets {
    static constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN;
    static constexpr std::ptrdiff_t kNone = PTRDIFF_MAX;
    static inline std::vector<std::ptrdiff_t> byClass;
};
}  // namespace detail

/// The component as a T, or null: what `dynamic_cast<T*>` gives. The answer depends only on the
/// concrete class, so it is worked out once per class and then read from a table (the library's
/// cast compares type names as strings, which the per-frame lookups cannot afford). Main thread
/// only, like the scene graph it looks into.
template <class T>
T* componentCast(Component* c) {
    using Target = std::remove_cv_t<T>;
    using Table = detail::CastOffsets<Target>;
    if (!c) return nullptr;
    if constexpr (std::is_same_v<Target, Component>) {
        return c;
    } else {
        std::size_t k = c->classIndex();
        auto& table = Table::byClass;
        if (k >= table.size()) table.resize(k + 1, Table::kUnknown);
        std::ptrdiff_t offset = table[k];
        if (offset == Table::kUnknown) {
            auto* t = dynamic_cast<Target*>(c);
            offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : Table::kNone;
            table[k] = offset;
        }
        return offset == Table::kNone ? nullptr : reinterpret_cast<Target*>(reinterpret_cast<char*>(c) + offset);
    }
}

template <class T>
const T* componentCast(const Component* c) {
    return componentCast<const T>(const_cast<Component*>(c));
}

}  // namespace eng
