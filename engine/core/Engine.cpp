/*
 * Runs the game one frame at a time, from input and clock through fixed steps, update, routines,
 * late update, layout and render to the scene load. Components enter through becameLive, wait in
 * newLive_ and are merged in creation order into the per-hook lists that dispatch walks.
 * Destruction has two stages: requestDestroy marks and queues at once, and sweep later runs the
 * last hooks and frees. Hooks may start, cancel or destroy things in mid-walk, so entries are
 * marked dead or nulled first and removed once the walk is over.
 */
#include "engine/core/Engine.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/core/App.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentHooks.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"
#include "engine/core/LiveCache.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/RunState.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"

namespace eng {
namespace {
Engine* currentEngine = nullptr;
constexpr double kFixedDt = 1.0 / 60.0;
// Longest stretch of real time one frame may turn into game time: 1/3 s is 20 steps of 1/60 s,
// matching kMaxFixedSteps at time scale 1.
constexpr double kMaxFrameDt = 1.0 / 3.0;
constexpr int kMaxFixedSteps = 20;

double wallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

Engine::Engine(EngineOptions options) : options_(options) {
    if (currentEngine) {
        log::error("A second engine was created while one is running");
        std::abort();
    }
    currentEngine = this;
    detail::startRun();
    ++detail::liveSetVersion;
    detail::noticeLiveReset();
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    active_ = std::make_unique<Scene>("", -1);
    Input::reset();
    Random::seed(options.seed);
}

// Scene objects go first, while the systems and current() still work for their last hooks; the
// systems shut down after that. currentEngine is cleared only once both scenes are freed, because
// component destructors use it to leave the live lists.
Engine::~Engine() {
    pendingLoad_ = -1;
    unloadActive();
    for (auto& root : persistent_->roots_) requestDestroy(*root);
    sweep();
    for (auto& s : systems_) s.system->onShutdown();
    // A finished routine's coroutine frame is already destroyed, and destroying it twice would be
    // undefined.
    for (auto& r : routines_)
        if (!r.finished) r.handle.destroy();
    routines_.clear();
    for (auto& list : hooked_) list.clear();
    systems_.clear();
    active_.reset();
    persistent_.reset();
    currentEngine = nullptr;
    ++detail::liveSetVersion;
    detail::noticeLiveReset();
}

Engine& Engine::current() { return *currentEngine; }
bool Engine::exists() { return currentEngine != nullptr; }

void Engine::setScript(InputScript script) {
    script_ = std::move(script);
    // Script frames count from here: set at frame 100, the next frame feeds 0, then 1.
    scriptStart_ = frameCount_;
}

void Engine::run(std::int64_t maxFrames) {
    for (std::int64_t n = 0; !quitRequested_ && (maxFrames < 0 || n < maxFrames); ++n) {
        lastFrameOfRun_ = maxFrames >= 0 && n == maxFrames - 1;
        frame();
    }
}

void Engine::frame() {
    double frameStart = wallSeconds();

    phase_ = Phase::Input;
    Input::beginFrame();
    if (eventPump_) eventPump_();
    if (!script_.empty()) script_.feed(frameCount_ - scriptStart_);
    for (System* s : hooked(detail::SystemHook::Input)) s->onInput();

    phase_ = Phase::Clock;
    ++frameCount_;
    double realDt = kFixedDt;
    if (!options_.virtualClock) {
        realDt = lastWallClock_ < 0 ? kFixedDt : frameStart - lastWallClock_;
        lastWallClock_ = frameStart;
    }
    unscaledDeltaTime_ = static_cast<float>(realDt);
    realTime_ += realDt;
    // A 2 s stall at scale 1 moves game time by 1/3 s, while realTime_ takes the full 2 s.
    double gameDt = gameClockHeld_ ? 0.0 : std::min(realDt, kMaxFrameDt) * timeScale_;
    deltaTime_ = static_cast<float>(gameDt);
    time_ += gameDt;
    accumulator_ += gameDt;
    startFlush();

    phase_ = Phase::FixedStep;
    fixedSteps();
    startFlush();

    phase_ = Phase::PointerEvents;
    for (System* s : hooked(detail::SystemHook::PointerEvents)) s->onPointerEvents();

    phase_ = Phase::Update;
    dispatch(updaters_, [](Component& c) { c.update(); });

    phase_ = Phase::Routines;
    // Timed calls come before delayed destroys, so a call due in the same frame as its owner's
    // destruction still fires.
    runTimedCalls();
    tickDelayedDestroys();
    runRoutines(false);
    for (System* s : hooked(detail::SystemHook::Tweens)) s->onTweens();

    phase_ = Phase::Animation;
    for (System* s : hooked(detail::SystemHook::Animation)) s->onAnimation();

    phase_ = Phase::LateUpdate;
    dispatch(lateUpdaters_, [](Component& c) { c.lateUpdate(); });

    phase_ = Phase::Layout;
    for (System* s : hooked(detail::SystemHook::Layout)) s->onLayout();
    sweep();

    phase_ = Phase::Render;
    for (System* s : hooked(detail::SystemHook::Render)) s->onRender();

    phase_ = Phase::EndOfFrame;
    runRoutines(true);
    for (System* s : hooked(detail::SystemHook::EndOfFrame)) s->onEndOfFrame();
    sweep();

    phase_ = Phase::SceneLoad;
    if (quitRequested_) {
        pendingLoad_ = -1;
        unloadActive();
    } else {
        loadPending();
    }
    sweep();
    phase_ = Phase::Idle;

    if (!options_.virtualClock && App::targetFrameRate() > 0) {
        double budget = 1.0 / App::targetFrameRate();
        double spent = wallSeconds() - frameStart;
        if (spent < budget) std::this_thread::sleep_for(std::chrono::duration<double>(budget - spent));
    }
}

void Engine::hook(System& system) {
    for (std::size_t h = 0; h < static_cast<std::size_t>(detail::SystemHook::Count); ++h)
        if (detail::overrides(system, static_cast<detail::SystemHook>(h))) hooked_[h].push_back(&system);
}

// Spends the accumulated game time in steps of 1/60 s; 0.05 s gives three. The 1e-9 tolerance
// keeps a sum of rounded sixtieths from missing its step. At time scale 4 a 1/3 s frame brings 80
// steps' worth: 20 run, and all but one step of the remainder is dropped.
void Engine::fixedSteps() {
    int steps = 0;
    while (accumulator_ >= kFixedDt - 1e-9 && steps < kMaxFixedSteps) {
        accumulator_ -= kFixedDt;
        ++steps;
        inFixedStep_ = true;
        startFlush();
        for (System* s : hooked(detail::SystemHook::BeforeFixedUpdate)) s->beforeFixedUpdate();
        dispatch(fixedUpdaters_, [](Component& c) { c.fixedUpdate(); });
        for (System* s : hooked(detail::SystemHook::AfterFixedUpdate))
            s->afterFixedUpdate(static_cast<float>(kFixedDt));
        inFixedStep_ = false;
    }
    // A long stall is not caught up step by step: the rest of it is dropped.
    if (steps == kMaxFixedSteps) accumulator_ = std::min(accumulator_, kFixedDt);
    // The tolerance in the loop can leave a tiny negative rest.
    if (accumulator_ < 0) accumulator_ = 0;
}

// ---------------------------------------------------------------- components

void Engine::becameLive(Component& c) {
    c.inLiveList_ = true;
    // Held apart until mergeNewLive, since a dispatch may be walking the sorted lists now.
    newLive_.push_back(&c);
    ++detail::liveSetVersion;
    detail::noticeLiveChange(c);
}

namespace {
bool bySerial(const auto& a, const auto& b) { return a.serial < b.serial; }

// Nulls the component's entry in a list kept in creation order; false when it has none there.
template <class Entry>
bool nullOut(std::vector<Entry>& list, Component& c) {
    auto it = std::lower_bound(list.begin(), list.end(), c.serial(),
                               [](const Entry& e, std::uint64_t s) { return e.serial < s; });
    if (it == list.end() || it->component != &c) return false;
    // Erasing would shift later entries under a running dispatch and make it skip one. The nulled
    // entry keeps its serial, so the binary search still works.
    it->component = nullptr;
    return true;
}

// Appends entries already in creation order and merges them in.
template <class Entry>
void mergeSorted(std::vector<Entry>& list, const std::vector<Entry>& fresh) {
    std::erase_if(list, [](const Entry& e) { return !e.component; });
    if (fresh.empty()) return;
    std::size_t mid = list.size();
    list.insert(list.end(), fresh.begin(), fresh.end());
    std::inplace_merge(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(mid), list.end(),
                       bySerial<Entry, Entry>);
}
}  // namespace

// A component is either in the sorted lists or still in newLive_. When live_ has it, the hook
// lists are tried too, and a miss there just means its class lacks that hook. liveHoles_ makes the
// next merge close the gaps even if nothing new arrived.
void Engine::forgetLive(Component& c) {
    c.inLiveList_ = false;
    ++detail::liveSetVersion;
    detail::noticeLiveLeave(c);
    if (nullOut(live_, c)) {
        liveHoles_ = true;
        nullOut(updaters_, c);
        nullOut(lateUpdaters_, c);
        nullOut(fixedUpdaters_, c);
        return;
    }
    std::erase(newLive_, &c);
}

void Engine::mergeNewLive() {
    if (newLive_.empty() && !liveHoles_) return;
    liveHoles_ = false;
    std::vector<LiveEntry> all, update, late, fixed;
    // Activation order can differ from creation order: with serials 1 and 5 live, activating 7 and
    // then 3 must give 1, 3, 5, 7.
    std::sort(newLive_.begin(), newLive_.end(),
              [](Component* a, Component* b) { return a->serial() < b->serial(); });
    for (Component* c : newLive_) {
        LiveEntry e{c->serial(), c};
        all.push_back(e);
        const detail::ComponentHooks& hooks = detail::hooksOf(*c);
        if (hooks.update) update.push_back(e);
        if (hooks.lateUpdate) late.push_back(e);
        if (hooks.fixedUpdate) fixed.push_back(e);
    }
    newLive_.clear();
    mergeSorted(live_, all);
    mergeSorted(updaters_, update);
    mergeSorted(lateUpdaters_, late);
    mergeSorted(fixedUpdaters_, fixed);
}

// A component whose class leaves the hook as the base's (which does nothing) is not in the list.
template <class Fn>
void Engine::dispatch(std::vector<LiveEntry>& list, Fn&& fn) {
    // Merging must come before the count is taken. Components that go live during the pass wait
    // for a later merge; those disabled or destroyed by an earlier call are caught by the check at
    // their turn.
    mergeNewLive();
    std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list[i].component;
        if (c && c->runnable_) fn(*c);
    }
}

void Engine::queueStart(Component& c) {
    if (c.startQueued_) return;
    c.startQueued_ = true;
    startQueue_.push_back(c.id());
}

void Engine::startFlush() {
    // The size is read again on each turn, so what a start() enables is started in this same
    // flush.
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        auto* c = dynamic_cast<Component*>(detail::ObjectTable::find(startQueue_[i]));
        if (!c) continue;
        c->startQueued_ = false;
        // Still disabled: it is queued again when it is next enabled.
        if (c->started_ || !c->enableCalled_ || c->pendingDestroy() || !c->isActiveAndEnabled()) continue;
        // Set before start() runs, so toggling the enabled switch inside it does not queue a
        // second start.
        c->started_ = true;
        c->refreshRunnable();
        c->start();
    }
    startQueue_.clear();
}

// ---------------------------------------------------------------- destruction

void destroy(Object* target, float delay) {
    if (!target || !Engine::exists()) return;
    Engine& e = Engine::current();
    if (auto* go = dynamic_cast<GameObject*>(target); go && go->isTemplate() && !go->parent()) {
        log::error(fmt::format("Templates are not destroyed ({})", go->name()));
        return;
    }
    // The delay runs on game time, so it stands still while the clock is held or the time scale is
    // 0. Until it is due, the target is not marked pending and lives normally.
    if (delay > 0) {
        e.delayedDestroys_.push_back({target->id(), e.time_ + delay});
        return;
    }
    e.requestDestroy(*target);
}

// Marks the target and all below it now, but frees nothing before the next sweep. A repeated
// request is ignored, so the target is queued once.
void Engine::requestDestroy(Object& target) {
    if (target.pending_) return;
    if (auto* go = dynamic_cast<GameObject*>(&target)) {
        markPending(*go);
    } else if (auto* c = dynamic_cast<Component*>(&target)) {
        if (c == &c->gameObject().transform()) {
            log::error(fmt::format("A transform cannot be destroyed alone ({})", c->gameObject().path()));
            return;
        }
        markPending(*c);
    }
    destroyQueue_.push_back(target.id());
}

// Children are marked but not queued, since freeing the parent frees them. A child queued earlier
// on its own may be gone by its turn, which is why sweep looks each id up.
void Engine::markPending(GameObject& object) {
    object.pending_ = true;
    for (std::size_t i = 0; i < object.components_.size(); ++i) markPending(*object.components_[i]);
    for (std::size_t i = 0; i < object.children_.size(); ++i) markPending(*object.children_[i]);
}

void Engine::markPending(Component& c) {
    if (c.pending_) return;
    c.pending_ = true;
    c.refreshRunnable();
    cancelRoutines(c.id());
    for (auto& t : timedCalls_)
        if (t.owner == c.id()) t.dead = true;
    c.onDestroyRequested();
}

void Engine::tickDelayedDestroys() {
    auto waiting = [&](const DelayedDestroy& d) { return d.due > time_; };
    // Most frames nothing is due, and the partition would take a buffer for nothing.
    if (std::all_of(delayedDestroys_.begin(), delayedDestroys_.end(), waiting)) return;
    // Waiting entries stay in front in their order. With time_ at 5 and dues 4, 6 and 5, the entry
    // due at 6 stays and those due at 4 and 5 fire in that order.
    auto due = std::stable_partition(delayedDestroys_.begin(), delayedDestroys_.end(), waiting);
    // Copied out before the first request, because requestDestroy calls hooks that may add delayed
    // destroys to the list.
    std::vector<DelayedDestroy> fire(due, delayedDestroys_.end());
    delayedDestroys_.erase(due, delayedDestroys_.end());
    for (auto& d : fire)
        if (Object* o = detail::ObjectTable::find(d.target)) requestDestroy(*o);
}

void Engine::sweep() {
    while (!destroyQueue_.empty()) {
        std::vector<ObjectId> batch;
        // Hooks run below may ask for more destruction; that lands in the emptied queue, and the
        // outer loop takes it as the next batch.
        batch.swap(destroyQueue_);
        for (ObjectId id : batch) {
            Object* o = detail::ObjectTable::find(id);
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o))
                destroyNow(*go);
            else
                destroyNow(static_cast<Component&>(*o));
        }
    }
}

// Runs the subtree's onDisable hooks before the first onDestroy, then frees the tree. Components
// are held by id and looked up before each call, because a hook may free others. Each flag is
// cleared before its hook, so a nested call does not run it twice.
void Engine::destroyNow(GameObject& object) {
    std::vector<Component*> all = object.selfOrDescendants<Component>(true);
    std::vector<ObjectId> ids;
    for (Component* c : all) ids.push_back(c->id());
    auto alive = [](ObjectId id) { return static_cast<Component*>(detail::ObjectTable::find(id)); };
    for (ObjectId id : ids)
        if (Component* c = alive(id); c && c->enableCalled_) {
            c->enableCalled_ = false;
            c->onDisable();
        }
    for (ObjectId id : ids)
        if (Component* c = alive(id); c && c->awoken_) {
            c->awoken_ = false;
            c->onDestroy();
        }
    if (!detail::ObjectTable::find(object.id())) return;
    if (!object.parent() && !object.scene()) return;  // a template root is never freed here
    auto owned = object.detach();
    owned.reset();
}

void Engine::destroyNow(Component& c) {
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        c.onDisable();
    }
    if (c.awoken_) {
        c.awoken_ = false;
        c.onDestroy();
    }
    auto& list = c.owner_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
    // Frees c, so nothing may touch it after this.
    if (it != list.end()) list.erase(it);
}

// ---------------------------------------------------------------- routines

RoutineHandle Engine::startRoutine(Component& owner, Routine routine) {
    std::uint64_t id = nextRoutineId_++;
    // Listed before its first run, so that a cancel from inside the routine finds it. The returned
    // handle may already name a finished routine.
    routines_.push_back({id, routine.release(), owner.id()});
    resume(routines_.size() - 1);
    return {id};
}

void Engine::resume(std::size_t index) {
    Routine::Handle h = routines_[index].handle;
    // While this is set, cancelRoutines only marks the entry: a coroutine must not be destroyed
    // while it executes. The mark is acted on below, once it has suspended.
    routines_[index].running = true;
    h.resume();
    // The list may have grown (routines started meanwhile): index again.
    RoutineEntry& e = routines_[index];
    e.running = false;
    if (h.done() || e.cancelled) {
        h.destroy();
        e.finished = true;
    }
}

void Engine::runRoutines(bool endOfFrame) {
    // Only a routine waiting for the frame's end goes on there: with none, the frame's end has nothing
    // to look at (finished entries go at the next pass).
    if (endOfFrame) {
        if (!endOfFrameWaits_) return;
        endOfFrameWaits_ = false;  // set again below, or as a routine starts to wait so again
    }
    // Routines started during the pass have already run to their first wait and are looked at in
    // the next one.
    std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineEntry& e = routines_[i];
        if (e.finished || e.cancelled || e.running) continue;
        const Wait& w = e.handle.promise().wait;
        bool ready = false;
        switch (w.kind) {
            case Wait::Kind::NextFrame:
            case Wait::Kind::Frame: ready = !endOfFrame && frameCount_ >= w.frame; break;
            case Wait::Kind::GameTime: ready = !endOfFrame && frameCount_ >= w.frame && time_ >= w.due; break;
            case Wait::Kind::RealTime: ready = !endOfFrame && frameCount_ >= w.frame && realTime_ >= w.due; break;
            case Wait::Kind::EndOfFrame:
                ready = endOfFrame && frameCount_ >= w.frame;
                // Keeps the next end-of-frame pass from being skipped.
                if (!ready) endOfFrameWaits_ = true;
                break;
            case Wait::Kind::Condition: ready = !endOfFrame && (!w.test || w.test()); break;
        }
        if (ready && !routines_[i].cancelled) resume(i);
    }
    std::erase_if(routines_, [](const RoutineEntry& e) { return e.finished; });
}

void Engine::cancelRoutines(ObjectId owner, std::uint64_t onlyId) {
    for (auto& e : routines_) {
        if (e.finished || e.owner != owner || (onlyId && e.id != onlyId)) continue;
        if (e.running) {
            e.cancelled = true;  // dropped when it next waits
        } else {
            e.cancelled = true;
            // The coroutine is freed now, but its entry stays until runRoutines erases it, so
            // indices hold for a pass in progress.
            e.finished = true;
            e.handle.destroy();
        }
    }
}

bool Engine::routineRunning(std::uint64_t id) const {
    for (auto& e : routines_)
        if (e.id == id) return !e.finished && !e.cancelled;
    return false;
}

void Engine::runTimedCalls() {
    // At scale 0 even calls already due are held back.
    if (timeScale_ == 0) return;
    std::size_t n = timedCalls_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (timedCalls_[i].dead || time_ < timedCalls_[i].due) continue;
        auto* c = dynamic_cast<Component*>(detail::ObjectTable::find(timedCalls_[i].owner));
        if (!c || c->pendingDestroy()) {
            timedCalls_[i].dead = true;
            continue;
        }
        // The handler may add timed calls and reallocate the list, so it gets a copy of the name.
        std::string name = timedCalls_[i].name;
        // Rescheduling counts from the due time, not from now: due at 2.0 with rate 0.5 and fired
        // at 2.1, the next is due at 2.5. It precedes the call, so a one-shot no longer counts as
        // waiting inside its own handler.
        if (timedCalls_[i].repeating)
            timedCalls_[i].due = timedCalls_[i].rate > 0 ? timedCalls_[i].due + timedCalls_[i].rate : time_ + 1e-9;
        else
            timedCalls_[i].dead = true;
        Handlers::call(*c, name);
    }
    std::erase_if(timedCalls_, [](const TimedCall& t) { return t.dead; });
}

// ---------------------------------------------------------------- scenes

void Engine::unloadActive() {
    // Ids are gathered first, since hooks run by requestDestroy may change the root list. Roots of
    // the persistent scene are not in it and live on.
    std::vector<ObjectId> roots;
    for (auto& r : active_->roots_) roots.push_back(r->id());
    for (ObjectId id : roots)
        if (Object* o = detail::ObjectTable::find(id)) requestDestroy(*o);
    sweep();
}

}  // namespace eng
