#pragma once
// The shield bubble fighters get from pick-ups, revives and respawns: a pale ring around the body
// that turns the other side's projectiles away and blinks out at the end.
namespace content {

/// Registers the template "shield" and its picture.
void registerShieldTemplate();

}  // namespace content
