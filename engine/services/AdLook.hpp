#pragma once
// How the ad stand-in looks in the window: its colours, its rounded shapes, and the layers that
// carry its banner and video above the game.
#include <memory>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace eng::services::ad_look {

/// Sorting order of the banner's layer: above every canvas of the game.
inline constexpr int kBannerOrder = 30000;
/// Sorting order of the video's layer: above the banner too.
inline constexpr int kVideoOrder = 30001;

inline constexpr Color kBackdrop = Color::hex(0x000000, 0.72f);  ///< dims the game behind a video
inline constexpr Color kShadow = Color::hex(0x000000, 0.45f);    ///< the panel's soft shadow
inline constexpr Color kPanel = Color::hex(0x232A33);            ///< the video panel
inline constexpr Color kScreen = Color::hex(0x141920);           ///< where the video would play
inline constexpr Color kTrack = Color::hex(0x3A424D);            ///< progress track, neutral button
inline constexpr Color kAccent = Color::hex(0xFF8A3D);           ///< progress and the final close
inline constexpr Color kBadge = Color::hex(0xF2B300);            ///< the "AD" mark
inline constexpr Color kInk = Color::hex(0x1D232B);              ///< dark text on light shapes
inline constexpr Color kLightText = Color::hex(0xFFFFFF);        ///< text on dark shapes
inline constexpr Color kMutedText = Color::hex(0xAEB6C0);        ///< secondary text on dark shapes
inline constexpr Color kBannerFill = Color::hex(0xECEFF2);       ///< the banner strip
inline constexpr Color kBannerEdge = Color::hex(0xC9CFD6);       ///< its edge towards the game
inline constexpr Color kBannerText = Color::hex(0x4A535E);       ///< its caption

/// A white rounded square of that corner radius with 9-slice borders, tinted by the image colour.
std::shared_ptr<Sprite> rounded(int radius);
/// A white square whose soft edge fades out over `blur` pixels, for shadows.
std::shared_ptr<Sprite> softShadow(int blur);

/// A root kept across scene loads whose child, returned, is a screen-wide canvas drawn at
/// `sortingOrder`. `scaled` layers follow the window's size like the game's UI (720 units tall);
/// otherwise one unit is one pixel. Destroy the returned object's parent to take it down.
GameObject& makeLayer(const std::string& name, int sortingOrder, bool scaled);
/// Stretches a rect object over its parent, inset by nothing.
void stretch(GameObject& object);
/// A child rect of that size centred on `position` from the parent's centre.
GameObject& box(GameObject& parent, const std::string& name, Vec2 position, Vec2 size);
/// A child image of one colour, rounded with `radius` (0: square).
Image& shape(GameObject& parent, const std::string& name, Vec2 position, Vec2 size, Color color, int radius);
/// A child text (with markup) filling a box of that size.
Text& label(GameObject& parent, const std::string& name, Vec2 position, Vec2 size, const std::string& text,
            float fontSize, Color color, TextAnchor alignment);

}  // namespace eng::services::ad_look
