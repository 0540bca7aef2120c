#pragma once
// What every arena scene stands on: the sky and hills behind, the ground band with its collider,
// and where the two sides' fighters stand.
#include "content/ui/UiKit.hpp"

namespace content {

/// The fighters' feet, in arena units from the centre.
inline constexpr float kGroundTop = -250;
/// How far from the centre each side's fighter stands.
inline constexpr float kSideX = 420;

/// Puts the backdrop and the ground under the arena canvas, behind its banner-safe panel.
void arenaBackdrop(const ui::Canvases& c);

}  // namespace content
