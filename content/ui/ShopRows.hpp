#pragma once
// The rows of the shop window's sideways lists: a card per weapon and per character, and the item
// packages a video pays for.
#include <string>
#include <string_view>

#include "content/ui/UiKit.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Text.hpp"

namespace content::ui {

/// One card per weapon, in weapon order, under the weapons list's content.
void weaponRows(eng::GameObject& content);
/// One card per character of the catalogue, in its order, under the characters list's content.
void characterRows(eng::GameObject& content);

/// The item packages a rewarded video pays for, along the bottom of the items page.
void packageRows(eng::GameObject& page);

/// Size of every card of the two lists, canvas units before the window's own scale.
inline constexpr eng::Vec2 kRowSize{240, 348};
/// The cards' small print: captions and values of their info strips (18 units read as 20 pixels in
/// the window's scale at 1280 x 720).
inline constexpr float kRowFont = 18;
/// Width of a card's full-width buttons.
inline constexpr float kRowButtonWidth = 212;
/// Room between a card's edges and its buttons, on every side.
inline constexpr float kRowMargin = (kRowSize.x - kRowButtonWidth) / 2;
/// How far the lines of the cards' dark info strips stand in from the strip's sides, so that their
/// ends keep clear of its rounded corners.
inline constexpr float kStripInset = 14;

/// A card of the lists: a rect of kRowSize with its shadow and white face as its first children.
eng::GameObject& rowCard(eng::GameObject& content, std::string name);
/// A button and its label.
struct LabelledButton {
    eng::Button& button;  ///< the button
    eng::Text& label;     ///< its label
};
/// A button whose label sits in a child `holder` of its face next to an icon: paths such as
/// "Buy/Cost" reach the label's holder. A `compact` one keeps its icon small and close to the edge,
/// leaving the label room for a long price.
LabelledButton iconLabelButton(eng::GameObject& parent, std::string name, const ButtonStyle& style,
                               std::string_view icon, std::string holder, std::string text,
                               const Place& place, bool compact = false);
/// A caption on the cards' dark info strips.
eng::Text& caption(eng::GameObject& parent, std::string name, std::string_view textID, const Place& place);

}  // namespace content::ui
