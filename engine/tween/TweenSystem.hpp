#pragma once
// The tween phase: advances every tween on its clock and applies it to its target.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/anim/AnimationCurve.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/System.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/LoopType.hpp"

namespace eng {

/// One tween as the system runs it. `begin` takes the start values when the delay is over and may
/// give the duration then (speed-based moves, paths); `apply` writes the eased blend.
struct TweenSpec {
    Ref<GameObject> target;                        ///< killed silently once this is gone
    float duration = 0;                            ///< seconds of one pass
    std::function<std::optional<float>()> begin;   ///< start values; an optional duration
    std::function<void(float blend)> apply;        ///< writes the value for an eased blend 0..1
};

/// Runs the tweens in phase 8: game time unless a tween asks for real time. A tween of duration
/// <= 0 (a repeating one too) applies its end once, completes and holds there.
class TweenSystem : public System {
public:
    /// Starts a tween; its settings can be chained on the returned id through Tween.
    std::uint64_t add(TweenSpec spec);
    /// Stops every tween on that object without completing them.
    void kill(const GameObject& target);
    /// Stops one tween without completing it.
    void kill(std::uint64_t id);
    /// Whether that tween still runs.
    bool isActive(std::uint64_t id) const;

    void setEase(std::uint64_t id, Ease ease);
    void setEaseCurve(std::uint64_t id, AnimationCurve curve);
    void setDelay(std::uint64_t id, float seconds);
    void setLoops(std::uint64_t id, int count, LoopType type);
    void setRealTime(std::uint64_t id, bool on);
    void setOnComplete(std::uint64_t id, std::function<void()> done);

    void onTweens() override;

private:
    struct Record {
        std::uint64_t id = 0;
        TweenSpec spec;
        Ease ease = Ease::Linear;
        std::optional<AnimationCurve> curve;
        float delay = 0;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        bool realTime = false;
        std::function<void()> onComplete;
        bool begun = false;
        bool dead = false;
        float elapsed = 0;
        int passes = 0;
    };
    Record* find(std::uint64_t id);
    const Record* find(std::uint64_t id) const;
    /// Advances one tween; false once it is finished.
    bool advance(Record& r, float dt);
    float blend(const Record& r, float progress) const;
    void finish(Record& r);

    std::vector<Record> records_;
    std::vector<Record> added_;  // started during this phase: they run from the next one
    std::uint64_t nextId_ = 1;
    bool running_ = false;
};

}  // namespace eng
