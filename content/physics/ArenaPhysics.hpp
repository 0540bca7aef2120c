#pragma once
// The arena's layer names, collision pairs and surface materials: one table every arena scene applies.

namespace content {

/// Layer numbers the arenas use (names in arenaLayerName).
namespace layer {
inline constexpr int Default = 0;
inline constexpr int UI = 5;
inline constexpr int StickmanA = 8;
inline constexpr int RaySkip = 9;
inline constexpr int ArrowA = 10;
inline constexpr int ArrowB = 11;
inline constexpr int Corpse = 12;
inline constexpr int Stuck = 13;
inline constexpr int Item = 14;
inline constexpr int StickmanB = 16;
}  // namespace layer

/// Names the arena layers and registers the surface materials (safe to call more than once).
void registerArenaPhysics();

/// Applies the arena collision matrix to the running physics world; arena scenes call it when built.
void applyArenaCollisions();

}  // namespace content
