#pragma once
// Building blocks of every screen, in the game's look: the three canvases, panels with their soft
// shadow, texts, icons and bouncing buttons, and data bindings of events to handlers.
#include <any>
#include <string>
#include <string_view>

#include "engine/core/Event.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace content::ui {

/// The canvases of a screen: arena (0) with its banner-safe panel, HUD (10), and the popup canvas
/// (100, the single highest) with its banner-safe panel "SafePanel".
struct Canvases {
    eng::GameObject* arena = nullptr;  ///< the arena canvas
    eng::GameObject* arenaSafe = nullptr;  ///< its banner-safe panel
    eng::GameObject* hud = nullptr;    ///< the HUD canvas
    eng::GameObject* popup = nullptr;  ///< the popup canvas
    eng::GameObject* safe = nullptr;   ///< the popup canvas's banner-safe panel
};
/// Makes the canvases of a screen.
Canvases canvases();

/// Where a rect sits in its parent: anchors (min = max for a point), position from them, size.
struct Place {
    eng::Vec2 anchorMin{0.5f, 0.5f};  ///< lower-left anchor
    eng::Vec2 anchorMax{0.5f, 0.5f};  ///< upper-right anchor
    eng::Vec2 position;               ///< anchored position
    eng::Vec2 size{100, 100};         ///< size beyond the anchors' span
};
/// At one anchor point.
inline Place at(eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size) { return {anchor, anchor, position, size}; }
/// Stretched over the parent, inset by `margin` on every side.
inline Place fill(float margin = 0) { return {{0, 0}, {1, 1}, {0, 0}, {-2 * margin, -2 * margin}}; }

/// A rect object under `parent`.
eng::GameObject& rect(eng::GameObject& parent, std::string name, const Place& place);
/// A picture (sliced when the sprite has borders); no sprite draws a plain rectangle.
eng::Image& image(eng::GameObject& parent, std::string name, std::string_view sprite, eng::Color color,
                  const Place& place);
/// A text that shows the player's translation of `textID` (or `text` as written when the id is empty).
eng::Text& label(eng::GameObject& parent, std::string name, std::string_view textID, std::string text, float size,
                 eng::Color color, const Place& place, eng::TextAnchor align = eng::TextAnchor::MiddleCenter);
/// Makes a soft shadow (sprite::shadow, sliced) one that lies under a face of colour `face`: it takes
/// no pointer, and under an opaque face draws only its rim.
void shadowUnder(eng::Image& shadow, eng::Color face);
/// A rounded panel with its soft shadow; returns the panel (the shadow is its previous sibling).
eng::Image& panel(eng::GameObject& parent, std::string name, eng::Color color, const Place& place);

/// A rounded panel with its soft shadow that lays its other children out top to bottom, centred,
/// and grows or shrinks with them (an inactive child takes no room); `place` gives its width. Its
/// shadow and face are its first two children, stretched behind the column.
eng::GameObject& columnPanel(eng::GameObject& parent, std::string name, eng::Color color, const Place& place,
                             float spacing, float padding);

/// A full-screen dim layer for a popup card: it fades in and scales its child `window` in with a
/// slight overshoot, in real time (menus move while game time stands still). Returns the layer.
eng::GameObject& popupRoot(eng::GameObject& safe, std::string name, const char* window);

/// How a button looks.
struct ButtonStyle {
    eng::Color face;            ///< the fill
    eng::Color textColor;       ///< label and icon colour
    std::string_view sprite;    ///< the face's sprite
    float fontSize;             ///< label size
};
/// The main action's style.
ButtonStyle primary();
/// Other actions.
ButtonStyle secondary();
/// A round dark chip (icon buttons).
ButtonStyle chip();
/// A bouncing, clicking button with a label (by language id or text) and an optional icon left of it.
/// Its root carries the Button; the face is the child "Face".
eng::Button& button(eng::GameObject& parent, std::string name, const ButtonStyle& style, std::string_view textID,
                    std::string text, std::string_view icon, const Place& place);
/// A round icon button with a caption below it.
eng::Button& iconButton(eng::GameObject& parent, std::string name, std::string_view icon, std::string_view captionID,
                        std::string caption, const Place& place);

/// Binds the event to a handler of `target`, called without arguments.
void bind(eng::Event<>& event, eng::Component& target, std::string handler);
/// Binds the event to a handler of `target`, called with a constant.
void bind(eng::Event<>& event, eng::Component& target, std::string handler, std::any constant);

}  // namespace content::ui
