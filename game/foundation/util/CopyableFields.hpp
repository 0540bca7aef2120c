#pragma once
// What a copy of a component's settings carries: each component type that can be copied into
// another lists its copyable fields and properties in a static `copyableFields()`:
//
//   static constexpr auto copyableFields() {
//       return std::tuple{&Foo::speed, game::CopyableProperty{&Foo::color, &Foo::setColor}};
//   }
//
// State a component builds up while it runs (timers, caches, listeners) stays out of the list.
#include <tuple>
#include <type_traits>

namespace game {

/// A property read by `get` and written by `set`.
template <class Get, class Set>
struct CopyableProperty {
    Get get;  ///< the reading member function
    Set set;  ///< the writing member function
};

/// Copies one listed field or property from `from` into `to`.
template <class T, class C, class M>
requires(!std::is_function_v<M>) void copyMember(const T& from, T& to, M C::*field) {
    to.*field = from.*field;
}
template <class T, class Get, class Set>
void copyMember(const T& from, T& to, const CopyableProperty<Get, Set>& property) {
    (to.*property.set)((from.*property.get)());
}

/// Copies every field and property T lists as copyable from `from` into `to`.
template <class T>
void copyCopyableFields(const T& from, T& to) {
    std::apply([&](const auto&... member) { (copyMember(from, to, member), ...); }, T::copyableFields());
}

}  // namespace game
