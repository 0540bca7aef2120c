#include "engine/services/AdLook.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <map>

#include "engine/core/Objects.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/render/Painter.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"

namespace eng::services::ad_look {

std::shared_ptr<Sprite> rounded(int radius) {
    // Sprites are immutable and shared, so one per radius serves every overlay of the process.
    static std::map<int, std::shared_ptr<Sprite>> made;
    std::shared_ptr<Sprite>& sprite = made[radius];
    if (!sprite) {
        // A few solid pixels between the corners give the stretched middle a clean colour.
        const int size = 2 * radius + 8;
        Pixmap pixels(size, size);
        Painter(pixels).fillRoundedRect({0, 0, float(size), float(size)}, float(radius), Color::white());
        const float border = float(radius + 2);
        sprite = std::make_shared<Sprite>(fmt::format("ads.rounded.{}", radius), std::move(pixels),
                                          Vec2{0.5f, 0.5f}, SpriteBorder{border, border, border, border});
    }
    return sprite;
}

std::shared_ptr<Sprite> softShadow(int blur) {
    static std::map<int, std::shared_ptr<Sprite>> made;
    std::shared_ptr<Sprite>& sprite = made[blur];
    if (!sprite) {
        const int size = 2 * blur + 8;
        const Rect core{float(blur), float(blur), 8, 8};
        Pixmap pixels(size, size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const Vec2 p{x + 0.5f, y + 0.5f};
                const Vec2 out{std::max({core.x - p.x, 0.0f, p.x - core.max().x}),
                               std::max({core.y - p.y, 0.0f, p.y - core.max().y})};
                const float t = 1 - std::min(out.length() / float(blur), 1.0f);
                pixels.blend(x, y, Color::white(), t * t);
            }
        const float border = float(blur + 2);
        sprite = std::make_shared<Sprite>(fmt::format("ads.shadow.{}", blur), std::move(pixels),
                                          Vec2{0.5f, 0.5f}, SpriteBorder{border, border, border, border});
    }
    return sprite;
}

void stretch(GameObject& object) {
    RectTransform* rt = object.rectTransform();
    rt->setAnchors({0, 0}, {1, 1});
    rt->setAnchoredPosition({});
    rt->setSizeDelta({});
}

GameObject& makeLayer(const std::string& name, int sortingOrder, bool scaled) {
    GameObject& root = GameObject::create(name, nullptr, true);
    keepAcrossLoads(root);
    // The root canvas sorts below everything, so that the game's look-up of its top canvas (where
    // popups go) never lands in the ad layer; the nested canvas is what draws above the game.
    root.add<Canvas>().setSortingOrder(std::numeric_limits<int>::min());
    if (scaled) root.add<CanvasScaler>();
    GameObject& layer = root.addChild("Layer", true);
    stretch(layer);
    auto& canvas = layer.add<Canvas>();
    canvas.setOverrideSorting(true);
    canvas.setSortingOrder(sortingOrder);
    return layer;
}

GameObject& box(GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
    GameObject& object = parent.addChild(name, true);
    RectTransform* rt = object.rectTransform();
    rt->setAnchoredPosition(position);
    rt->setSizeDelta(size);
    return object;
}

Image& shape(GameObject& parent, const std::string& name, Vec2 position, Vec2 size, Color color, int radius) {
    auto& image = box(parent, name, position, size).add<Image>();
    image.setColor(color);
    if (radius > 0) {
        image.setSprite(rounded(radius));
        image.setType(ImageType::Sliced);
    }
    return image;
}

Text& label(GameObject& parent, const std::string& name, Vec2 position, Vec2 size, const std::string& text,
            float fontSize, Color color, TextAnchor alignment) {
    auto& t = box(parent, name, position, size).add<Text>();
    t.setText(text);
    t.setFontSize(fontSize);
    t.setColor(color);
    t.setAlignment(alignment);
    // Captions never take the pointer: a press on one belongs to the shape under it.
    t.setRaycastTarget(false);
    return t;
}

}  // namespace eng::services::ad_look
