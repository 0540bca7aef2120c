#pragma once
// The properties a clip curve can drive, and how a value lands on an object.
#include <string_view>

namespace eng {

class GameObject;

/// A property of an animated object. Positions, angle and scale are local; anchored position and
/// size delta need a RectTransform; colour channels go through a Tintable component.
enum class ClipProperty {
    PositionX, PositionY, Angle, ScaleX, ScaleY,
    AnchoredX, AnchoredY, SizeDeltaX, SizeDeltaY,
    ColorR, ColorG, ColorB, ColorA,
    Active,  ///< > 0.5 activates the object, else deactivates it; never blended
};

/// Whether a property switches rather than blends.
inline bool isDiscrete(ClipProperty p) { return p == ClipProperty::Active; }

/// Writes one property value; objects lacking the needed part (rect, Tintable) are left alone.
void writeClipProperty(GameObject& target, ClipProperty property, float value);
/// Shows a sprite by name on every SpriteSwappable component of the object.
void writeClipSprite(GameObject& target, std::string_view sprite);

}  // namespace eng
