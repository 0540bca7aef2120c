#pragma once
// The engine: owns the scenes and the platform modules and runs the frame in its fixed phase order.
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/System.hpp"
#include "engine/core/SystemHooks.hpp"
#include "engine/input/InputScript.hpp"

namespace eng {

class Component;
class GameObject;
class Object;
class Scene;

/// How the engine is set up.
struct EngineOptions {
    /// Each frame advances exactly 1/60 s of real and game time (headless runs and tests).
    bool virtualClock = true;
    /// Seed of the game's random source.
    std::uint32_t seed = 1;
};

/// Frame phases, in order.
enum class Phase {
    Idle, Input, Clock, FixedStep, PointerEvents, Update, Routines, Animation, LateUpdate, Layout,
    Render, EndOfFrame, SceneLoad
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The one engine of the process; only valid while it lives.
    static Engine& current();
    static bool exists();
    const EngineOptions& options() const { return options_; }

    /// Adds a platform module; its hooks run in the order modules were added.
    template <class T>
    T& addSystem(std::unique_ptr<T> system) {
        T& ref = *system;
        systems_.push_back({std::type_index(typeid(T)), std::move(system)});
        hook(ref);
        return ref;
    }
    /// The module of that type, or null.
    template <class T>
    T* system() const {
        for (auto& s : systems_)
            if (s.type == std::type_index(typeid(T))) return static_cast<T*>(s.system.get());
        return nullptr;
    }

    /// Runs one frame.
    void frame();
    /// Runs frames until quit, or until `maxFrames` frames ran (negative: no limit).
    void run(std::int64_t maxFrames = -1);
    /// Runs n frames (tests).
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) frame();
    }
    /// Feeds this script from the next frame on (its frame 0 is the next frame).
    void setScript(InputScript script);
    /// A hook that reads the window's events at the input phase (the window backend installs it).
    void setEventPump(std::function<void()> pump) { eventPump_ = std::move(pump); }

    Phase phase() const { return phase_; }
    /// The scene that loads build into; objects created with no parent land here.
    Scene& activeScene() { return *active_; }
    /// The scene of objects kept across loads.
    Scene& persistentScene() { return *persistent_; }
    /// Ends the run at this frame's end, after tearing every object down.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    /// True in the frame that ends the run: the last of `run`'s frame limit, or one that asked to quit.
    bool finalFrame() const { return lastFrameOfRun_ || quitRequested_; }
    /// True while a scene builds: objects created then wake when the build is done.
    bool building() const { return buildDepth_ > 0; }
    /// While held, no game time passes (as for an app sent behind a full-screen video), whatever
    /// the time scale; real time and everything driven by it go on.
    void holdGameClock(bool held) { gameClockHeld_ = held; }
    bool gameClockHeld() const { return gameClockHeld_; }

private:
    friend class GameObject;
    friend class Component;
    friend class Time;
    friend class Scenes;
    friend void destroy(Object*, float);
    friend wait::Awaiter wait::routine(RoutineHandle);
    friend struct wait::Awaiter;

    struct SystemEntry {
        std::type_index type;
        std::unique_ptr<System> system;
    };
    struct RoutineEntry {
        std::uint64_t id;
        Routine::Handle handle;
        ObjectId owner;
        bool running = false;
        bool cancelled = false;
        bool finished = false;
    };
    struct TimedCall {
        ObjectId owner;
        std::string name;
        double due;
        float rate;
        bool repeating;
        bool dead = false;
    };
    struct DelayedDestroy {
        ObjectId target;
        double due;
    };

    /// Lists a new module under each hook its class overrides.
    void hook(System& system);
    /// The modules whose class overrides that hook, in the order they were added.
    const std::vector<System*>& hooked(detail::SystemHook hook) const {
        return hooked_[static_cast<std::size_t>(hook)];
    }

    // lifecycle plumbing
    void becameLive(Component& c);
    void queueStart(Component& c);
    void forgetLive(Component& c);
    void startFlush();
    void mergeNewLive();
    struct LiveEntry;
    template <class Fn>
    void dispatch(std::vector<LiveEntry>& list, Fn&& fn);
    void requestDestroy(Object& target);
    void markPending(GameObject& object);
    void markPending(Component& component);
    void sweep();
    void destroyNow(GameObject& object);
    void destroyNow(Component& component);
    void tickDelayedDestroys();

    // routines and timed calls
    RoutineHandle startRoutine(Component& owner, Routine routine);
    void resume(std::size_t index);
    void runRoutines(bool endOfFrame);
    void cancelRoutines(ObjectId owner, std::uint64_t onlyId = 0);
    bool routineRunning(std::uint64_t id) const;
    void runTimedCalls();

    // scenes
    void loadPending();
    void unloadActive();

    void fixedSteps();
    void loadScene(int buildIndex);
    friend std::vector<Component*> liveComponents(bool);

    EngineOptions options_;
    std::vector<SystemEntry> systems_;
    std::vector<System*> hooked_[static_cast<std::size_t>(detail::SystemHook::Count)];
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    Phase phase_ = Phase::Idle;
    bool quitRequested_ = false;
    bool lastFrameOfRun_ = false;
    int buildDepth_ = 0;

    // clocks
    double time_ = 0, realTime_ = 0, accumulator_ = 0;
    float deltaTime_ = 0, unscaledDeltaTime_ = 0, timeScale_ = 1;
    bool inFixedStep_ = false;
    bool gameClockHeld_ = false;
    std::int64_t frameCount_ = 0;
    double lastWallClock_ = -1;

    // components, in creation order (entries of destroyed ones are nulled, then dropped)
    struct LiveEntry {
        std::uint64_t serial;
        Component* component;
    };
    std::vector<LiveEntry> live_;
    // The same, only the components whose class overrides that hook: the frame's dispatch lists.
    std::vector<LiveEntry> updaters_, lateUpdaters_, fixedUpdaters_;
    bool liveHoles_ = false;  // some entry was nulled since the last merge
    std::vector<Component*> newLive_;
    std::vector<ObjectId> startQueue_;
    std::vector<ObjectId> destroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<RoutineEntry> routines_;
    std::uint64_t nextRoutineId_ = 1;
    // Some routine may be waiting for a frame's end (set as one starts to wait so).
    bool endOfFrameWaits_ = false;
    std::vector<TimedCall> timedCalls_;

    // scene loading
    int pendingLoad_ = -1;
    bool loading_ = false;
    int pendingAfterLoad_ = -1;

    // input
    InputScript script_;
    std::int64_t scriptStart_ = 0;
    std::function<void()> eventPump_;
};

}  // namespace eng
