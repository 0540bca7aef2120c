#include "engine/anim/AnimationClip.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/PoseBlender.hpp"

namespace eng {
namespace {
// A clip crossed more passes than this in one step is treated as this many (a stall or a huge speed).
constexpr int kMaxPassesPerStep = 64;
}

AnimationClip::AnimationClip(std::string name, float length, WrapMode wrap)
    : name_(std::move(name)), length_(length > 0 ? length : 0), wrap_(wrap) {}

std::uint64_t AnimationClip::nextIdentity() {
    static std::uint64_t next = 1;
    return next++;
}

AnimationClip& AnimationClip::curve(std::string path, ClipProperty property, AnimationCurve c) {
    identity_ = nextIdentity();
    // Kept in the order a blend groups them in, so that sampling one clip sorts nothing.
    auto at = std::upper_bound(curves_.begin(), curves_.end(), std::pair<const std::string&, ClipProperty>(path, property),
                               [](const auto& key, const ClipCurve& k) {
                                   int order = key.first.compare(k.path);
                                   return order != 0 ? order < 0 : key.second < k.property;
                               });
    curves_.insert(at, {std::move(path), property, std::move(c)});
    return *this;
}

AnimationClip& AnimationClip::sprites(std::string path, std::vector<SpriteKey> keys) {
    identity_ = nextIdentity();
    std::stable_sort(keys.begin(), keys.end(), [](const SpriteKey& a, const SpriteKey& b) { return a.time < b.time; });
    spriteTracks_.push_back({std::move(path), std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::event(float time, std::string handler, std::any argument) {
    ClipEvent e{time, std::move(handler), std::move(argument)};
    auto at = std::upper_bound(events_.begin(), events_.end(), time,
                               [](float t, const ClipEvent& x) { return t < x.time; });
    events_.insert(at, std::move(e));
    return *this;
}

const std::string& AnimationClip::spriteAt(const ClipSpriteTrack& track, float clipTime) {
    static const std::string none;
    if (track.keys.empty()) return none;
    // Before the first key, the first sprite already shows. With keys at 0.2 and 0.5, times 0.1
    // and 0.3 give the first and 0.5 gives the second.
    const SpriteKey* shown = &track.keys.front();
    for (const SpriteKey& k : track.keys)
        if (k.time <= clipTime) shown = &k;
    return shown->sprite;
}

void AnimationClip::sample(GameObject& root, float playbackTime) const {
    PoseBlender blender;
    blender.add(*this, localTime(playbackTime), 0, 1);
    blender.apply(root);
}

void AnimationClip::eventsCrossed(float from, float to, bool includeFrom, std::vector<ClipEvent>& out) const {
    if (events_.empty() || from == to) return;
    // A settled one-shot (both ends past the same edge) crosses nothing: the common case for
    // a state left at its end.
    bool repeats = wrapRepeats(wrap_) && length_ > 0;
    if (!repeats && !includeFrom && ((from >= length_ && to >= length_) || (from <= 0 && to <= 0))) return;
    bool forward = to > from;
    float lo = std::min(from, to), hi = std::max(from, to);
    float len = length_;
    long firstPass = 0, lastPass = 0;
    if (!repeats) {
        lo = std::clamp(lo, 0.0f, len);
        hi = std::clamp(hi, 0.0f, len);
        if (forward) from = lo, to = hi;
        else from = hi, to = lo;
        if (lo == hi && !includeFrom) return;
        // Events are in time order: none can lie between the ends when the first is past one and
        // the last short of the other.
        if (events_.front().time > hi || events_.back().time < lo) return;
    } else {
        firstPass = static_cast<long>(std::floor(lo / len));
        lastPass = static_cast<long>(std::floor(hi / len));
        if (lastPass - firstPass > kMaxPassesPerStep)
            forward ? firstPass = lastPass - kMaxPassesPerStep : lastPass = firstPass + kMaxPassesPerStep;
    }
    std::vector<std::pair<float, const ClipEvent*>> hits;
    for (long pass = firstPass; pass <= lastPass; ++pass) {
        bool mirrored = wrap_ == WrapMode::PingPong && (pass % 2 != 0);
        for (const ClipEvent& e : events_) {
            float at = static_cast<float>(pass) * len + (mirrored ? len - e.time : e.time);
            bool inside = forward ? (at > from || (includeFrom && at == from)) && at <= to
                                  : (at < from || (includeFrom && at == from)) && at >= to;
            if (inside) hits.emplace_back(at, &e);
        }
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [forward](const auto& a, const auto& b) { return forward ? a.first < b.first : a.first > b.first; });
    for (const auto& [at, e] : hits) out.push_back(*e);
}

}  // namespace eng
