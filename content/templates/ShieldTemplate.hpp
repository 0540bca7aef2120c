#pragma once
// The shield bubble fighters get from pick-ups, revives and respawns: a pale ring around the body.
namespace content {

/// Registers the template "shield" and its picture.
void registerShieldTemplate();

}  // namespace content
