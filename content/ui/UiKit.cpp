/*
 * Builds UI objects in layers: rect creates and places an object, image and label put a graphic on
 * one, and panel, button and popupRoot combine those. Each builder adds its object under the given
 * parent and returns a reference to it or to a component on it, so callers can go on nesting or
 * configuring. Creation order matters throughout, because later siblings draw over earlier ones
 * and shadows are therefore made first. The bind overloads then connect events to handlers by
 * name.
 */
#include "content/ui/UiKit.hpp"

#include "content/anim/UiClips.hpp"
#include "content/look/Look.hpp"
#include "content/look/Sprites.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"
#include "game/foundation/language/UITextLanguageUpdate.hpp"
#include "game/foundation/ui/ButtonLurchController.hpp"
#include "game/foundation/ui/UpdateDragThreshold.hpp"
#include "game/services/ads/RectTransformResizeByAds.hpp"

namespace content::ui {

namespace {

eng::GameObject& canvas(const char* name, int order) {
    eng::GameObject& o = eng::GameObject::create(name, nullptr, true);
    o.add<eng::Canvas>().setSortingOrder(order);
    o.add<eng::CanvasScaler>();
    // Drags need the same finger travel on every screen density.
    o.add<game::UpdateDragThreshold>();
    return o;
}

// Content that has to keep clear of the banner goes under this panel rather than straight under
// the canvas; the panel begins at full size and the component on it does the resizing.
eng::GameObject& safePanel(eng::GameObject& canvas, const char* name) {
    eng::GameObject& o = rect(canvas, name, fill());
    o.add<game::RectTransformResizeByAds>();
    return o;
}

}  // namespace

// The sorting orders put popups over the HUD and the HUD over the arena, with gaps that leave room
// for a canvas in between. The HUD canvas gets no banner-safe panel.
Canvases canvases() {
    Canvases c;
    c.arena = &canvas("ArenaCanvas", 0);
    c.arenaSafe = &safePanel(*c.arena, "ArenaSafe");
    c.hud = &canvas("HudCanvas", 10);
    c.popup = &canvas("PopupCanvas", 100);
    c.safe = &safePanel(*c.popup, "SafePanel");
    return c;
}

// The size is a delta on the anchors' span: with point anchors it is the real size, while with
// stretched anchors 0 means as large as the parent and a negative value insets.
eng::GameObject& rect(eng::GameObject& parent, std::string name, const Place& place) {
    eng::GameObject& o = parent.addChild(std::move(name), true);
    eng::RectTransform* rt = o.rectTransform();
    rt->setAnchors(place.anchorMin, place.anchorMax);
    rt->setAnchoredPosition(place.position);
    rt->setSizeDelta(place.size);
    return o;
}

eng::Image& image(eng::GameObject& parent, std::string name, std::string_view sprite, eng::Color color,
                  const Place& place) {
    eng::Image& img = rect(parent, std::move(name), place).add<eng::Image>();
    img.setColor(color);
    if (!sprite.empty()) {
        auto s = eng::SpriteRegistry::load(sprite);
        // The border has to be read before the sprite is moved into the image on the next line. A
        // null result from the load skips the slicing and is passed on as no sprite.
        if (s && !s->border().isZero()) img.setType(eng::ImageType::Sliced);
        img.setSprite(std::move(s));
    }
    return img;
}

eng::Text& label(eng::GameObject& parent, std::string name, std::string_view textID, std::string text, float size,
                 eng::Color color, const Place& place, eng::TextAnchor align) {
    eng::GameObject& o = rect(parent, std::move(name), place);
    eng::Text& t = o.add<eng::Text>();
    // With only an id given, the id itself stands as the text until the language component
    // replaces it. With both given, the text is the starting value and the component is still
    // added.
    t.setText(text.empty() ? std::string(textID) : std::move(text));
    t.setFontSize(size);
    t.setColor(color);
    t.setAlignment(align);
    t.setRaycastTarget(false);
    if (!textID.empty()) o.add<game::UITextLanguageUpdate>(std::string(textID));
    return t;
}

// The face colour matters only through its alpha: a face at 0.85 shows what lies behind it, so the
// shadow keeps its middle, while at 1 the middle is left out.
void shadowUnder(eng::Image& shadow, eng::Color face) {
    shadow.setRaycastTarget(false);
    // Under an opaque face its middle would only be overdrawn: only its soft rim needs drawing.
    shadow.setFillCenter(face.a < 1);
}

eng::Image& panel(eng::GameObject& parent, std::string name, eng::Color color, const Place& place) {
    Place shadow = place;
    shadow.position = place.position + look::shadowOffset;
    shadow.size = place.size + eng::Vec2{36, 36};
    // The name is copied here and moved only in the next statement; swapping the two would build
    // the shadow's name from a moved-from string. The 36 extra units let the shadow reach 18 past
    // each side before the offset.
    shadowUnder(image(parent, name + "Shadow", sprite::shadow, look::shadow, shadow), color);
    return image(parent, std::move(name), sprite::panel, color, place);
}

eng::GameObject& columnPanel(eng::GameObject& parent, std::string name, eng::Color color, const Place& place,
                             float spacing, float padding) {
    eng::GameObject& o = rect(parent, std::move(name), place);
    auto& column = o.add<eng::VerticalLayoutGroup>();
    column.setPadding({padding, padding, padding, padding});
    column.setSpacing(spacing);
    column.setChildAlignment(eng::TextAnchor::UpperCenter);
    // Only the height is fitted, so the width stays as the place sets it.
    o.add<eng::ContentSizeFitter>().setVerticalFit(eng::FitMode::PreferredSize);
    // A negative margin grows the rect: -18 gives a size of +36, the same overhang that panel
    // uses.
    Place shadow = fill(-18);
    shadow.position = look::shadowOffset;
    eng::Image& back = image(o, "Shadow", sprite::shadow, look::shadow, shadow);
    shadowUnder(back, color);
    // Without this the layout group would treat the shadow, and the face below, as rows of the
    // column, and the fitted height would include them.
    back.gameObject().add<eng::LayoutElement>().setIgnoreLayout(true);
    image(o, "Face", sprite::panel, color, fill())
        .gameObject()
        .add<eng::LayoutElement>()
        .setIgnoreLayout(true);
    return o;
}

eng::GameObject& popupRoot(eng::GameObject& safe, std::string name, const char* window) {
    eng::GameObject& root = rect(safe, std::move(name), fill());
    root.add<eng::Image>().setColor(look::dim);
    auto& animator = root.add<eng::Animator>();
    // The clip finds the window by name, so the caller must give the card it adds under this layer
    // exactly that name.
    animator.controller = popupAnimator("", window);
    animator.updateMode = eng::Animator::UpdateMode::RealTime;
    return root;
}

ButtonStyle primary() { return {look::accent, look::textLight, sprite::panel, look::fontHeading}; }
ButtonStyle secondary() { return {look::secondary, look::textLight, sprite::panel, look::fontButton}; }
ButtonStyle chip() { return {look::panelDark, look::textLight, sprite::disc, look::fontSmall}; }

eng::Button& button(eng::GameObject& parent, std::string name, const ButtonStyle& style, std::string_view textID,
                    std::string text, std::string_view icon, const Place& place) {
    eng::GameObject& root = rect(parent, std::move(name), place);
    Place shadow = fill(-14);
    shadow.position = look::shadowOffset;
    // Shadow and face are both children of the root, so whatever moves or scales the root carries
    // them together.
    shadowUnder(image(root, "Shadow", sprite::shadow, look::shadow, shadow), style.face);
    eng::Image& face = image(root, "Face", style.sprite, style.face, fill());
    bool hasLabel = !textID.empty() || !text.empty();
    // A stretched place has a height of 0 or less, which says nothing about the real height, so
    // the icon and label are then laid out as if it were 80.
    float h = place.size.y > 0 ? place.size.y : 80;
    if (!icon.empty()) {
        // For h = 80 beside a label the icon is 40 wide and centred 40 from the left edge,
        // covering 20 to 60; alone it is 44.8 and sits in the middle.
        float iconSize = hasLabel ? h * 0.5f : h * 0.56f;
        eng::Vec2 anchor = hasLabel ? eng::Vec2{0, 0.5f} : eng::Vec2{0.5f, 0.5f};
        eng::Vec2 pos = hasLabel ? eng::Vec2{h * 0.5f, 0} : eng::Vec2{};
        image(face.gameObject(), "Icon", icon, style.textColor, at(anchor, pos, {iconSize, iconSize})).setRaycastTarget(false);
    }
    if (hasLabel) {
        Place text_place = fill();
        if (!icon.empty()) {
            // Centred in what the icon leaves: from a gap past the icon to as far in from the right
            // edge as the icon is from the left one, so a long label never runs under the icon.
            const float left = h * 0.87f, right = h * 0.25f;
            // Half the difference shifts the centre and the sum narrows the rect. For h = 80 the
            // insets are 69.6 and 20, so the label moves 24.8 to the right and is 89.6 narrower
            // than the face.
            text_place.position = {(left - right) / 2, 0};
            text_place.size = {-(left + right), 0};
        }
        label(face.gameObject(), "Label", textID, std::move(text), style.fontSize, style.textColor, text_place);
    }
    eng::Button& b = root.add<eng::Button>();
    // State colours tint the face alone, so the shadow, icon and label keep theirs. A caller may
    // replace these colours on the returned button.
    b.setTargetGraphic(eng::Ref<eng::Graphic>(&face));
    b.setPressedColor({0.85f, 0.85f, 0.85f, 1});
    root.add<game::ButtonLurchController>();
    return b;
}

eng::Button& iconButton(eng::GameObject& parent, std::string name, std::string_view icon, std::string_view captionID,
                        std::string caption, const Place& place) {
    eng::Button& b = button(parent, std::move(name), chip(), {}, {}, icon, place);
    // Hangs under the button: 28 high and centred 20 below the bottom edge, it covers 6 to 34
    // below it, and it reaches 30 past each side to fit words wider than the icon.
    Place below = at({0.5f, 0}, {0, -20}, {place.size.x + 60, 28});
    label(b.gameObject(), "Caption", captionID, std::move(caption), look::fontSmall, look::textLight, below);
    return b;
}

// The handler is looked up by its string, so renaming a handler means changing the strings bound
// to it too; the compiler will not point them out.
void bind(eng::Event<>& event, eng::Component& target, std::string handler) {
    event.bind({eng::Ref<eng::Component>(&target), std::move(handler), eng::BoundCall::Pass::Nothing, {}});
}

// std::any keeps the exact type it is given, so pass the type the handler expects: an int stays an
// int and is not converted to a float or an enum on the way out.
void bind(eng::Event<>& event, eng::Component& target, std::string handler, std::any constant) {
    event.bind({eng::Ref<eng::Component>(&target), std::move(handler), eng::BoundCall::Pass::Constant, std::move(constant)});
}

}  // namespace content::ui
