/*
 * Turns each kind of animation into a pair of closures and hands them to the tween system, which
 * answers with the id that the returned handle wraps. The first closure reads the start values
 * once the delay is over and may replace the duration; the second writes the value for a blend k.
 * Both share their state through a shared pointer, so what the first stores is what the second
 * reads. Moves, paths, transform changes and tints each have one helper, and the public functions
 * mostly supply a destination or a reader and a writer.
 */
#include "engine/tween/Tweens.hpp"

#include <cmath>
#include <memory>

#include "engine/anim/Tintable.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/tween/TweenPath.hpp"
#include "engine/tween/TweenSystem.hpp"

namespace eng {
namespace {
constexpr float kGoldenAngle = 137.50776f;

// Without an engine or a tween system this logs an error and returns a handle with id 0, so
// callers can still chain settings onto the result.
Tween start(TweenSpec spec) {
    TweenSystem* s = Engine::exists() ? Engine::current().system<TweenSystem>() : nullptr;
    if (!s) {
        log::error("Tween started with no tween system running");
        return Tween();
    }
    return Tween(s->add(std::move(spec)));
}

// Positions are kept as handles and start values in shared state the closures own together.
Tween moveBetween(GameObject& target, std::function<Vec2(Vec2 from)> destination, float seconds,
                  float speed = 0) {
    struct State {
        Vec2 from, to;
    };
    // Held by pointer because copying a closure copies its captures: a plain State would leave the
    // two closures with separate values.
    auto st = std::make_shared<State>();
    Ref<GameObject> t(target);
    return start({t, seconds,
                  [t, st, destination, speed]() -> std::optional<float> {
                      st->from = t->transform().position().xy();
                      st->to = destination(st->from);
                      // At a given speed the duration follows from the distance at the start: 6
                      // units at speed 3 take 2 seconds. An empty result keeps `seconds`.
                      if (speed > 0) return Vec2::distance(st->from, st->to) / speed;
                      return std::nullopt;
                  },
                  [t, st](float k) { t->transform().setPosition(Vec2::lerp(st->from, st->to, k)); }});
}

// The path is measured here, at creation, while the object is placed on it only when the tween
// begins.
Tween alongPath(GameObject& target, std::vector<Vec2> waypoints, float seconds, float speed, PathShape shape) {
    Ref<GameObject> t(target);
    auto path = std::make_shared<TweenPath>(waypoints, shape);
    return start({t, seconds,
                  [t, path, speed]() -> std::optional<float> {
                      // The object jumps to the first waypoint, wherever it stood before.
                      t->transform().setPosition(path->at(0));
                      // A path without length gets duration 0 even when `seconds` was given, so it
                      // completes at once instead of waiting in place.
                      if (path->length() <= 0) return 0.0f;
                      if (speed > 0) return path->length() / speed;
                      return std::nullopt;
                  },
                  [t, path](float k) { t->transform().setPosition(path->at(k)); }});
}

// A tween of a transform value read when it begins; `write` blends from it by k.
template <class Read, class Write>
Tween fromCurrent(GameObject& target, float seconds, Read read, Write write) {
    using Value = decltype(read(target.transform()));
    auto from = std::make_shared<Value>();
    Ref<GameObject> t(target);
    return start({t, seconds,
                  [t, from, read]() -> std::optional<float> {
                      *from = read(t->transform());
                      return std::nullopt;
                  },
                  [t, from, write](float k) { write(t->transform(), *from, k); }});
}

// An alpha fade writes only the alpha, so it can run beside a colour tween on the same object.
Tween tint(GameObject& target, float seconds, std::function<Color(Color from)> destination, bool alphaOnly) {
    struct Entry {
        Ref<Component> component;
        Color from, to;
    };
    auto entries = std::make_shared<std::vector<Entry>>();
    Ref<GameObject> t(target);
    return start({t, seconds,
                  [t, entries, destination]() -> std::optional<float> {
                      // Collects the tintable components present at the start; ones added later
                      // are not touched. Each keeps its own start colour, so differently coloured
                      // parts blend separately.
                      for (auto& c : t->components())
                          if (auto* tintable = dynamic_cast<Tintable*>(c.get()))
                              entries->push_back({Ref<Component>(c.get()), tintable->color(),
                                                  destination(tintable->color())});
                      return std::nullopt;
                  },
                  [entries, alphaOnly](float k) {
                      for (const Entry& e : *entries)
                          if (auto* tintable = e.component.as<Tintable>()) {
                              Color c = Color::lerp(e.from, e.to, k);
                              // For a fade the current colour is read afresh on every step, and
                              // only its alpha is replaced by the blended one.
                              tintable->setColor(alphaOnly ? tintable->color().withAlpha(c.a) : c);
                          }
                  }});
}
}  // namespace

Tween Tweens::moveTo(GameObject& target, Vec2 to, float seconds) {
    return moveBetween(target, [to](Vec2) { return to; }, seconds);
}

// A speed of zero or less becomes 0, which leaves the duration at 0: the object is put at `to` in
// one step.
Tween Tweens::moveToAtSpeed(GameObject& target, Vec2 to, float speed) {
    return moveBetween(target, [to](Vec2) { return to; }, 0, speed > 0 ? speed : 0);
}

// The offset counts from where the object is when the tween begins, not when it is created: x = 2
// with dx = 3 ends at 5. The starting y is written back on every step too.
Tween Tweens::moveX(GameObject& target, float dx, float seconds) {
    return moveBetween(target, [dx](Vec2 from) { return from + Vec2{dx, 0}; }, seconds);
}

Tween Tweens::path(GameObject& target, std::vector<Vec2> waypoints, float seconds, PathShape shape) {
    return alongPath(target, std::move(waypoints), seconds, 0, shape);
}

// With a speed of zero or less the object lands on the end of the path at once.
Tween Tweens::pathAtSpeed(GameObject& target, std::vector<Vec2> waypoints, float speed, PathShape shape) {
    return alongPath(target, std::move(waypoints), 0, speed > 0 ? speed : 0, shape);
}

Tween Tweens::scaleTo(GameObject& target, Vec2 to, float seconds) {
    return fromCurrent(
        target, seconds, [](Transform& t) { return t.localScale(); },
        [to](Transform& t, Vec2 from, float k) { t.setLocalScale(Vec2::lerp(from, to, k)); });
}

// Blends the plain difference of the angles without seeking the shorter way round: from 350 to 10
// it turns back by 340.
Tween Tweens::rotateTo(GameObject& target, float degrees, float seconds) {
    return fromCurrent(
        target, seconds, [](Transform& t) { return t.localAngle(); },
        [degrees](Transform& t, float from, float k) { t.setLocalAngle(from + (degrees - from) * k); });
}

Tween Tweens::colorTo(GameObject& target, Color to, float seconds) {
    return tint(target, seconds, [to](Color) { return to; }, false);
}

Tween Tweens::alphaTo(GameObject& target, float alpha, float seconds) {
    return tint(target, seconds, [alpha](Color from) { return from.withAlpha(alpha); }, true);
}

Tween Tweens::shake(GameObject& target, float seconds, float strength, float vibrato) {
    return fromCurrent(
        target, seconds, [](Transform& t) { return t.localPosition(); },
        [seconds, strength, vibrato](Transform& t, Vec3 origin, float k) {
            // Each jolt points a golden angle on from the last: spread out, and the same every run.
            float jolt = std::floor(k * seconds * vibrato);
            // The reach shrinks as k grows, and at the end the offset is exactly zero, so the
            // object returns to its origin. With 1 second and vibrato 10, k = 0.25 gives jolt 2 at
            // three quarters of `strength`; the direction holds until k reaches 0.3 under a linear
            // ease.
            Vec2 offset = k >= 1 ? Vec2{} : Vec2::fromAngle(jolt * kGoldenAngle) * (strength * (1 - k));
            t.setLocalPosition(origin + Vec3(offset));
        });
}

// Both ends are known already, so there is no begin closure. The owner is never written to; it
// only bounds the tween's life, which ends silently once the owner is gone. An ease that
// overshoots passes `step` values outside the range from `from` to `to`.
Tween Tweens::value(GameObject& owner, float from, float to, float seconds, std::function<void(float)> step) {
    return start({Ref<GameObject>(owner), seconds, nullptr,
                  [from, to, step = std::move(step)](float k) { step(from + (to - from) * k); }});
}

// Does nothing, and logs nothing, when no tween system exists, so it can be called during
// teardown.
void Tweens::killTweens(const GameObject& target) {
    if (TweenSystem* s = Engine::exists() ? Engine::current().system<TweenSystem>() : nullptr) s->kill(target);
}

}  // namespace eng
