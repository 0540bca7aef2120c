/*
 * Moves a component through its life by pairing hooks with flags: awake runs once, onEnable and
 * onDisable alternate through enableCalled_, and start is left to the engine's queue. activate,
 * deactivate and setEnabled drive the flags, and refreshRunnable condenses them into the one bit
 * that the frame loops test. Routines and timed calls live in the engine's lists under this
 * component's id, so the methods here add, mark or search entries there. The destructor alone
 * checks that an engine exists.
 */
#include "engine/core/Component.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Engine.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/LayoutMarks.hpp"
#include "engine/core/Log.hpp"

namespace eng {

// Only the enabled switch is copied; owner, class number and lifecycle flags start at their
// defaults, so a copy gets its own awake, onEnable and start.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() {
    if (Engine::exists()) {
        Engine& e = Engine::current();
        // The engine's lists hold raw pointers, so a component must leave them before its memory
        // goes.
        if (inLiveList_) e.forgetLive(*this);
        e.cancelRoutines(id());
    }
}

std::string Component::describe() const {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status),
                                                std::free);
    std::string type = status == 0 && name ? name.get() : typeid(*this).name();
    return owner_ ? type + " on " + owner_->path() : type;
}

std::size_t Component::assignClassIndex() const {
    // Keyed by the type_info's address: should one class ever have two, it simply gets two numbers.
    static std::unordered_map<const std::type_info*, std::size_t> indices;
    // The size is read before the insertion, so the first class gets 1 and the second 2; 0 stays
    // free to mean not yet assigned.
    classIndex_ = indices.try_emplace(&typeid(*this), indices.size() + 1).first->second;
    return classIndex_;
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::refreshRunnable() {
    runnable_ = started_ && enabled_ && !pendingDestroy() && owner_ && owner_->activeInHierarchy();
}

void Component::activate() {
    if (this == owner_->transform_ || pendingDestroy()) return;
    Engine& e = Engine::current();
    if (!awoken_) {
        awoken_ = true;
        e.becameLive(*this);
        awake();
        // awake may have destroyed this component or switched its object off; onEnable must then
        // not follow.
        if (pendingDestroy() || !owner_->activeInHierarchy()) return;
    }
    if (enabled_ && !enableCalled_) {
        enableCalled_ = true;
        onEnable();
        if (!started_ && !pendingDestroy()) e.queueStart(*this);
    }
}

void Component::deactivate() {
    if (this == owner_->transform_) return;
    if (enableCalled_) {
        enableCalled_ = false;
        onDisable();
    }
    // Timed calls are not touched here: unlike routines, they survive the object going inactive.
    Engine::current().cancelRoutines(id());
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    refreshRunnable();
    ++detail::layoutVersion;
    // Before awake only the flag is stored; activate reads it when the object becomes active.
    if (!awoken_ || pendingDestroy() || !owner_->activeInHierarchy()) return;
    if (on && !enableCalled_) {
        enableCalled_ = true;
        onEnable();
        if (!started_ && !pendingDestroy()) Engine::current().queueStart(*this);
    } else if (!on && enableCalled_) {
        enableCalled_ = false;
        onDisable();
    }
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (!owner_ || !owner_->activeInHierarchy() || pendingDestroy()) {
        log::error(fmt::format("Cannot start a routine on {}: {}", describe(),
                               pendingDestroy() ? "it is being destroyed" : "its object is inactive"));
        return {};
    }
    return Engine::current().startRoutine(*this, std::move(routine));
}

void Component::stopRoutine(RoutineHandle handle) {
    // cancelRoutines takes id 0 to mean all of the owner's routines, so an unset handle must not
    // get through.
    if (handle.isSet()) Engine::current().cancelRoutines(id(), handle.id);
}

void Component::stopAllRoutines() {
    Engine& e = Engine::current();
    e.cancelRoutines(id());
    cancelInvoke();
}

void Component::invoke(std::string_view name, float delay) {
    if (pendingDestroy()) return;
    Engine& e = Engine::current();
    e.timedCalls_.push_back({id(), std::string(name), e.time_ + delay, 0, false});
}

void Component::invokeRepeating(std::string_view name, float first, float rate) {
    if (pendingDestroy()) return;
    if (rate <= 0) log::warn(fmt::format("Repeating call \"{}\" with rate {} fires once per frame", name, rate));
    Engine& e = Engine::current();
    e.timedCalls_.push_back({id(), std::string(name), e.time_ + first, rate, true});
}

void Component::cancelInvoke(std::string_view name) {
    // Entries are marked, not erased, because a handler may call this while the engine is walking
    // the list by index.
    for (auto& t : Engine::current().timedCalls_)
        if (t.owner == id() && (name.empty() || t.name == name)) t.dead = true;
}

bool Component::isInvoking(std::string_view name) const {
    for (auto& t : Engine::current().timedCalls_)
        if (!t.dead && t.owner == id() && (name.empty() || t.name == name)) return true;
    return false;
}

// The target is looked up on each run, so a call bound to a destroyed component does nothing.
void BoundCall::run(std::span<const std::any> eventArgs) const {
    Component* t = target.get();
    if (!t || t->pendingDestroy()) return;
    switch (pass) {
        case Pass::EventArguments:
            Handlers::call(*t, handler, eventArgs);
            break;
        case Pass::Nothing:
            Handlers::call(*t, handler, {});
            break;
        case Pass::Constant:
            Handlers::call(*t, handler, std::span<const std::any>(&constant, 1));
            break;
    }
}

}  // namespace eng
