#pragma once
// A clip authored in code: curves on paths below the animated object, sprite swaps and events.
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.hpp"
#include "engine/anim/ClipProperty.hpp"
#include "engine/anim/WrapMode.hpp"

namespace eng {

class GameObject;

/// A curve driving one property of the object at `path` (slash path from the animated object, "" = itself).
struct ClipCurve {
    std::string path;       ///< where the property lives, resolved each sample
    ClipProperty property;  ///< what it drives
    AnimationCurve curve;   ///< the value over clip time
};

/// From `time` on, the sprite shown is `sprite` (until the next key).
struct SpriteKey {
    float time = 0;      ///< clip time the swap happens
    std::string sprite;  ///< the sprite's name
};

/// Sprite swaps on the object at `path`.
struct ClipSpriteTrack {
    std::string path;             ///< where the sprite lives
    std::vector<SpriteKey> keys;  ///< in time order
};

/// A handler call at a clip time, made on every component of the animated object that has it.
struct ClipEvent {
    float time = 0;        ///< clip time
    std::string handler;   ///< the registered handler's name
    std::any argument;     ///< passed to the handler; empty for none
};

/// An animation clip. Values past the end of a non-repeating clip are exactly its last keys.
class AnimationClip {
public:
    AnimationClip(std::string name, float length, WrapMode wrap = WrapMode::Once);

    const std::string& name() const { return name_; }
    /// Seconds of one pass.
    float length() const { return length_; }
    /// What playback does past the end.
    WrapMode wrapMode() const { return wrap_; }
    void setWrapMode(WrapMode mode) { wrap_ = mode; }

    /// Adds a property curve (chainable).
    AnimationClip& curve(std::string path, ClipProperty property, AnimationCurve curve);
    /// Adds sprite swaps for the object at a path.
    AnimationClip& sprites(std::string path, std::vector<SpriteKey> keys);
    /// Adds an event; events are kept in time order.
    AnimationClip& event(float time, std::string handler, std::any argument = {});

    /// The curves by path, then property; curves of one channel in the order they were added.
    const std::vector<ClipCurve>& curves() const { return curves_; }
    const std::vector<ClipSpriteTrack>& spriteTracks() const { return spriteTracks_; }
    const std::vector<ClipEvent>& events() const { return events_; }

    /// A number that no other clip's content, and no earlier content of this one, has had (a copy
    /// shares it until either is edited): what a clip's paths lead to is kept under it.
    std::uint64_t identity() const { return identity_; }

    /// Playback time mapped into [0, length] by the wrap mode.
    float localTime(float playbackTime) const { return wrapTime(wrap_, playbackTime, length_); }
    /// The sprite a track shows at a clip time (the first key's before it).
    static const std::string& spriteAt(const ClipSpriteTrack& track, float clipTime);
    /// Writes the clip's values at a playback time onto the objects below `root`.
    void sample(GameObject& root, float playbackTime) const;
    /// Appends to `out` each event that playback crosses going from `from` to `to` (playback times,
    /// either direction), in the order it meets them; an event exactly at `from` counts only when
    /// `includeFrom` (the first step after a play). Nothing is crossed when from == to.
    void eventsCrossed(float from, float to, bool includeFrom, std::vector<ClipEvent>& out) const;

private:
    static std::uint64_t nextIdentity();

    std::string name_;
    float length_;
    WrapMode wrap_;
    std::uint64_t identity_ = nextIdentity();
    std::vector<ClipCurve> curves_;
    std::vector<ClipSpriteTrack> spriteTracks_;
    std::vector<ClipEvent> events_;
};

}  // namespace eng
