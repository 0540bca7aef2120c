/*
 * Keeps the tween records and moves each live one on once per onTweens call. A record waits out
 * its delay, takes its start values, runs its passes and ends in finish. Kills and endings just
 * mark it dead, and the sweep after the loop removes it, so indices and references hold while
 * callbacks run.
 */
#include "engine/tween/TweenSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.hpp"

namespace eng {

std::uint64_t TweenSystem::add(TweenSpec spec) {
    // Growing records_ during the loop could move the record whose callback is running, so new
    // ones wait in added_. find and kill search both lists, so settings chained inside a callback
    // still reach them.
    auto& list = running_ ? added_ : records_;
    Record r;
    r.id = nextId_++;
    r.spec = std::move(spec);
    list.push_back(std::move(r));
    return list.back().id;
}

TweenSystem::Record* TweenSystem::find(std::uint64_t id) {
    return const_cast<Record*>(static_cast<const TweenSystem*>(this)->find(id));
}

const TweenSystem::Record* TweenSystem::find(std::uint64_t id) const {
    for (const auto* list : {&records_, &added_})
        for (const Record& r : *list)
            if (r.id == id && !r.dead) return &r;
    return nullptr;
}

void TweenSystem::kill(const GameObject& target) {
    for (auto* list : {&records_, &added_})
        for (Record& r : *list)
            if (r.spec.target == &target) r.dead = true;
}

void TweenSystem::kill(std::uint64_t id) {
    if (Record* r = find(id)) r->dead = true;
}

bool TweenSystem::isActive(std::uint64_t id) const { return find(id) != nullptr; }

void TweenSystem::setEase(std::uint64_t id, Ease ease) {
    // blend prefers a curve when there is one, so it must go for the ease to count.
    if (Record* r = find(id)) r->ease = ease, r->curve.reset();
}
void TweenSystem::setEaseCurve(std::uint64_t id, AnimationCurve curve) {
    if (Record* r = find(id)) r->curve = std::move(curve);
}
void TweenSystem::setDelay(std::uint64_t id, float seconds) {
    if (Record* r = find(id)) r->delay = seconds;
}
void TweenSystem::setLoops(std::uint64_t id, int count, LoopType type) {
    if (Record* r = find(id)) r->loops = count == 0 ? 1 : count, r->loopType = type;
}
void TweenSystem::setRealTime(std::uint64_t id, bool on) {
    if (Record* r = find(id)) r->realTime = on;
}
void TweenSystem::setOnComplete(std::uint64_t id, std::function<void()> done) {
    if (Record* r = find(id)) r->onComplete = std::move(done);
}

float TweenSystem::blend(const Record& r, float progress) const {
    return r.curve ? r.curve->evaluate(progress) : applyEase(r.ease, progress);
}

void TweenSystem::finish(Record& r) {
    // An even number of back-and-forth passes ends where it began: 2 loops finish at progress 0, 3
    // loops at 1.
    bool endsAtStart = r.loopType == LoopType::PingPong && r.loops > 0 && r.loops % 2 == 0;
    r.spec.apply(blend(r, endsAtStart ? 0.0f : 1.0f));
    r.dead = true;
    if (r.onComplete) {
        // The record is already dead here, so isActive answers false inside the callback.
        auto done = std::move(r.onComplete);
        done();
    }
}

bool TweenSystem::advance(Record& r, float dt) {
    // Tested before begin and apply run, since their closures use the target unchecked. No
    // onComplete follows.
    if (!r.spec.target) return false;
    if (!r.begun) {
        r.delay -= dt;
        if (r.delay > 0) return true;
        // Time left over from the delay counts towards the first pass: a delay of 0.05 and a step
        // of 0.08 leave 0.03.
        dt = -r.delay;
        r.begun = true;
        if (r.spec.begin)
            if (auto d = r.spec.begin()) r.spec.duration = *d;
    }
    if (!(r.spec.duration > 0)) {
        // Nothing to run through: the end once, never a pass per frame.
        finish(r);
        return false;
    }
    r.elapsed += dt;
    if (r.loops < 0 && r.elapsed >= r.spec.duration) {
        // Takes all full passes out in one step, however long the frame. With duration 1 and
        // elapsed 3.5 from pass 0, whole is 3, passes becomes 1 and 0.5 remains.
        auto whole = std::floor(r.elapsed / r.spec.duration);
        r.passes = static_cast<int>((r.passes + static_cast<long long>(whole)) % 2);  // only the parity matters
        r.elapsed -= static_cast<float>(whole) * r.spec.duration;
    }
    // One frame may cover several passes; the rest carries over, so repeats don't drift from the
    // clock.
    while (r.elapsed >= r.spec.duration) {
        ++r.passes;
        if (r.loops > 0 && r.passes >= r.loops) {
            finish(r);
            return false;
        }
        r.elapsed -= r.spec.duration;
    }
    float progress = r.elapsed / r.spec.duration;
    bool backwards = r.loopType == LoopType::PingPong && r.passes % 2 == 1;
    r.spec.apply(blend(r, backwards ? 1 - progress : progress));
    return true;
}

void TweenSystem::onTweens() {
    float gameDt = Time::deltaTime(), realDt = Time::unscaledDeltaTime();
    running_ = true;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        Record& r = records_[i];
        if (r.dead) continue;
        // Callbacks may start tweens: they land in added_, so this record stays put.
        if (!advance(r, r.realTime ? realDt : gameDt)) r.dead = true;
    }
    running_ = false;
    // The dead go first, then the new tweens join. One killed while still in added_ joins too, is
    // skipped next phase and swept then.
    std::erase_if(records_, [](const Record& r) { return r.dead; });
    for (Record& r : added_) records_.push_back(std::move(r));
    added_.clear();
}

}  // namespace eng
