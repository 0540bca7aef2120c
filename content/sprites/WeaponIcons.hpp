#pragma once
// The shop's pictures of the eight weapons, one per fighter template, drawn across the square from
// lower left to upper right.
#include <string>
#include <string_view>

namespace content {

/// The picture of the weapon whose fighter template is `resourceName`.
std::string weaponIcon(std::string_view resourceName);

/// Registers the eight pictures.
void registerWeaponIcons();

}  // namespace content
