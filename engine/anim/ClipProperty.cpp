/*
 * Applies one animated value or sprite name to an object, choosing the transform, rect, tint or
 * active flag by property. Numeric writes read the current value first and call the setter only
 * when it differs, so a held pose costs comparisons. Vector and colour properties are read whole,
 * changed in one component and written back, leaving the others as they were.
 */
#include "engine/anim/ClipProperty.hpp"

#include "engine/anim/SpriteSwappable.hpp"
#include "engine/anim/Tintable.hpp"
#include "engine/core/GameObject.hpp"

namespace eng {
namespace {
// Straight over the components: a fade writes a channel every frame, and a list per write costs more
// than the write.
void writeChannel(GameObject& target, float Color::*channel, float value) {
    // Every Tintable on the object gets the channel, each compared with its own colour, so one may
    // be skipped while another is written.
    for (const auto& component : target.components()) {
        Tintable* t = componentCast<Tintable>(component.get());
        if (!t) continue;
        Color c = t->color();
        if (c.*channel == value) continue;
        c.*channel = value;
        t->setColor(c);
    }
}

// Takes the getter and setter as callables so that scale, anchored position and size delta share
// one compare-and-write path.
template <class Get, class Set>
void writeAxis(bool isX, float value, Get get, Set set) {
    Vec2 v = get();
    float& axis = isX ? v.x : v.y;
    if (axis == value) return;
    axis = value;
    set(v);
}
}  // namespace

void writeClipProperty(GameObject& target, ClipProperty property, float value) {
    Transform& t = target.transform();
    switch (property) {
        case ClipProperty::PositionX:
        case ClipProperty::PositionY: {
            // Position is a Vec3, so it cannot go through writeAxis; z is written back as read.
            Vec3 p = t.localPosition();
            float& axis = property == ClipProperty::PositionX ? p.x : p.y;
            if (axis == value) return;
            axis = value;
            t.setLocalPosition(p);
            return;
        }
        case ClipProperty::Angle:
            if (t.localAngle() != value) t.setLocalAngle(value);
            return;
        case ClipProperty::ScaleX:
        case ClipProperty::ScaleY:
            writeAxis(property == ClipProperty::ScaleX, value, [&] { return t.localScale(); },
                      [&](Vec2 v) { t.setLocalScale(v); });
            return;
        case ClipProperty::AnchoredX:
        case ClipProperty::AnchoredY:
            // An object without a RectTransform ignores the value.
            if (RectTransform* rect = target.rectTransform())
                writeAxis(property == ClipProperty::AnchoredX, value, [&] { return rect->anchoredPosition(); },
                          [&](Vec2 v) { rect->setAnchoredPosition(v); });
            return;
        case ClipProperty::SizeDeltaX:
        case ClipProperty::SizeDeltaY:
            if (RectTransform* rect = target.rectTransform())
                writeAxis(property == ClipProperty::SizeDeltaX, value, [&] { return rect->sizeDelta(); },
                          [&](Vec2 v) { rect->setSizeDelta(v); });
            return;
        case ClipProperty::ColorR: return writeChannel(target, &Color::r, value);
        case ClipProperty::ColorG: return writeChannel(target, &Color::g, value);
        case ClipProperty::ColorB: return writeChannel(target, &Color::b, value);
        case ClipProperty::ColorA: return writeChannel(target, &Color::a, value);
        case ClipProperty::Active: {
            // Exactly 0.5 counts as off. PoseBlender tests the same threshold to decide whether a
            // switch is coming, so the two must change together.
            bool on = value > 0.5f;
            // Compares the object's own flag, and setActive may run other code, so nothing here
            // touches the target afterwards.
            if (target.activeSelf() != on) target.setActive(on);
            return;
        }
    }
}

// Unlike the numeric writes, this passes the name on each time without comparing it with the
// sprite shown.
void writeClipSprite(GameObject& target, std::string_view sprite) {
    for (const auto& component : target.components())
        if (auto* s = componentCast<SpriteSwappable>(component.get())) s->setSpriteByName(sprite);
}

}  // namespace eng
