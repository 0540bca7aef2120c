/*
 * Resolves a handler from its name and the component's runtime type, using one table shared by the
 * whole program. Registration goes through addRaw, which keeps one entry per name and type. Both
 * has and call rely on the same lookup, so they agree on which names a component answers to.
 */
#include "engine/core/Handlers.hpp"

#include <typeindex>
#include <unordered_map>

#include "engine/core/Component.hpp"
#include "engine/core/Log.hpp"

namespace eng {
namespace {
struct Entry {
    std::type_index type;
    bool (*test)(Component&);
    Handlers::Call call;
};
std::unordered_map<std::string, std::vector<Entry>>& table() {
    static std::unordered_map<std::string, std::vector<Entry>> t;
    return t;
}

const Entry* lookup(const Component& component, std::string_view name) {
    auto it = table().find(std::string(name));
    if (it == table().end()) return nullptr;
    auto& c = const_cast<Component&>(component);
    const Entry* found = nullptr;
    for (const Entry& e : it->second) {
        if (e.type == std::type_index(typeid(component))) return &e;
        // The scan goes on after a base class matches, because the exact type may still follow.
        // Among several matching bases, the one registered last wins.
        if (e.test(c)) found = &e;
    }
    return found;
}
}  // namespace

void Handlers::addRaw(std::string_view name, const std::type_info& type, Test test, Call call) {
    auto& list = table()[std::string(name)];
    for (Entry& e : list) {
        if (e.type == std::type_index(type)) {
            // Registering the same type again replaces the call but keeps the entry's place in
            // that order.
            e.call = std::move(call);
            return;
        }
    }
    list.push_back({std::type_index(type), test, std::move(call)});
}

bool Handlers::has(const Component& component, std::string_view name) { return lookup(component, name) != nullptr; }

bool Handlers::call(Component& component, std::string_view name, std::span<const std::any> args) {
    const Entry* e = lookup(component, name);
    if (!e) {
        log::error(fmt::format("No handler \"{}\" on {}", name, component.describe()));
        return false;
    }
    e->call(component, args);
    return true;
}

void Handlers::badArguments(std::string_view why) { log::error(fmt::format("Handler called with bad arguments {}", why)); }

}  // namespace eng
