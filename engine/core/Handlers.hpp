#pragma once
// Handlers by name: what scene data binds to (event entries, buttons, clip events, timed calls).
#include <any>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace eng {

class Component;

/// Registry of named handlers per component type. A handler registered for a base class serves
/// every derived class; a handler registered for the exact type wins over one of a base.
class Handlers {
public:
    using Call = std::function<void(Component&, std::span<const std::any>)>;

    /// Registers `method` of C under `name`. Its parameters are taken from the call's arguments by type.
    template <class C, class... P>
    static void add(std::string_view name, void (C::*method)(P...)) {
        addRaw(name, typeid(C), [](Component& c) { return dynamic_cast<C*>(&c) != nullptr; },
               [method](Component& c, std::span<const std::any> args) {
                   invokeWith<C, P...>(dynamic_cast<C&>(c), method, args, std::index_sequence_for<P...>{});
               });
    }

    /// Whether the component's type has a handler of that name.
    static bool has(const Component& component, std::string_view name);
    /// Calls the handler on the component. An unknown name or arguments of the wrong kind log an error
    /// and return false.
    static bool call(Component& component, std::string_view name, std::span<const std::any> args = {});

private:
    using Test = bool (*)(Component&);
    static void addRaw(std::string_view name, const std::type_info& type, Test test, Call call);
    static void badArguments(std::string_view why);

    // Data binds numbers loosely (an int constant may feed a float parameter), everything else exactly.
    template <class T>
    static T argAs(const std::any& a) {
        if constexpr (std::is_arithmetic_v<T>) {
            if (auto p = std::any_cast<int>(&a)) return static_cast<T>(*p);
            if (auto p = std::any_cast<float>(&a)) return static_cast<T>(*p);
            if (auto p = std::any_cast<bool>(&a)) return static_cast<T>(*p);
            if (auto p = std::any_cast<double>(&a)) return static_cast<T>(*p);
        }
        return std::any_cast<T>(a);
    }

    template <class C, class... P, std::size_t... I>
    static void invokeWith(C& c, void (C::*method)(P...), std::span<const std::any> args,
                           std::index_sequence<I...>) {
        if (args.size() < sizeof...(P)) return badArguments("(too few arguments)");
        try {
            (c.*method)(argAs<std::decay_t<P>>(args[I])...);
        } catch (const std::bad_any_cast&) {
            badArguments("(argument of another type)");
        }
    }
};

}  // namespace eng
