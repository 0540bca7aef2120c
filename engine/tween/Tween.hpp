#pragma once
// A handle to one running tween: its settings are chained onto it right after creation.
#include <cstdint>
#include <functional>

#include "engine/anim/AnimationCurve.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/LoopType.hpp"

namespace eng {

/// Refers to a tween by id; every call on a finished or killed tween does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::uint64_t id) : id_(id) {}

    /// The ease of each pass (linear by default).
    Tween& ease(Ease ease);
    /// A curve over 0..1 instead of an ease.
    Tween& ease(AnimationCurve curve);
    /// Game (or real) seconds before it begins; start values are taken when it begins.
    Tween& delay(float seconds);
    /// Number of passes (-1: forever) and how each next one starts.
    Tween& loops(int count, LoopType type = LoopType::Restart);
    /// Runs on real time, so it moves while the game's time is stopped.
    Tween& realTime(bool on = true);
    /// Called once after the last pass (never when killed).
    Tween& onComplete(std::function<void()> done);

    /// Whether it still runs (or waits for its delay).
    bool isActive() const;
    /// Stops it where it is, without completing.
    void kill();
    /// The tween's id (0: none).
    std::uint64_t id() const { return id_; }

private:
    std::uint64_t id_ = 0;
};

}  // namespace eng
