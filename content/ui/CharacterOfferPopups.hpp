#pragma once
// The start screen's character offers: the free try-out for a video and the character for sale.

namespace eng {
class GameObject;
}

namespace content {

namespace ui {
/// The scale of a character's animated preview in an offer's frame, so that hats and bows fit in it.
inline constexpr float previewScale = 0.85f;
/// Makes `frame` the stage of a preview: what its skill throws ends at the frame's edge.
void characterStage(eng::GameObject& frame);
}  // namespace ui

/// Registers "Character Free Trial" and "Buy Armor Notification".
void registerCharacterOfferPopups();

}  // namespace content
