#pragma once
// The arena mechanisms: the two barriers the matches place and send off, and a teleport set.
namespace content {

/// Template names (ours; scenes clone them as their inactive barrier templates).
inline constexpr const char* kBarrierVerticalTemplate = "BarrierVertical";
inline constexpr const char* kBarrierRotateTemplate = "BarrierRotate";
inline constexpr const char* kTeleportTemplate = "Teleport";

/// Game seconds of the wall's rise and of its sink.
inline constexpr float kBarrierRiseSeconds = 0.6f;
/// Degrees a second the rotating plank turns.
inline constexpr float kBarrierTurnSpeed = 90;

/// Registers the barrier and teleport templates.
void registerArenaTemplates();

}  // namespace content
