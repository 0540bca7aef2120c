#pragma once
// The pictures of the characters' skills as the shop shows them: what each skill throws, shoots or
// fires, drawn pointing right (+x). The previews play them; the rows show them as icons.
#include <string_view>

namespace content {

/// The skill each character brings, as the shop shows it.
enum class SkillLook { None, Gift, Fan, Fire, Lance, Gun, Axes, Poison, Web, Laser, Boulder };

/// How the shop shows a skill: its picture, its size in canvas units when played, the tilt of its icon
/// and what it does in the preview.
struct SkillPicture {
    const char* sprite;   ///< the picture, pointing right
    float width, height;  ///< played size, canvas units
    float iconTilt;       ///< degrees the icon is turned so that a long picture fits a square
};

/// The picture of a skill.
const SkillPicture& skillPicture(SkillLook skill);

/// Registers every skill picture.
void registerShopSkillPictures();

}  // namespace content
