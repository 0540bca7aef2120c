#include "content/ui/Carousel.hpp"

#include "content/look/Look.hpp"
#include "content/look/Sprites.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "game/foundation/ui/AnchorViewTileButton.hpp"
#include "game/foundation/ui/ScrollRectChildScale.hpp"
#include "game/foundation/ui/ScrollRectChildTitleColor.hpp"
#include "game/foundation/ui/ScrollRectDrag.hpp"

namespace content::ui {

namespace {

constexpr float kArrowSize = 76;
constexpr float kDotSize = 22;
constexpr float kDotsHeight = 40;
/// A drag at most this long and at least this fast (units per second) that leaves the page in the
/// centre turns one page. The scroll view's speed is smoothed over a few frames, so a quick flick of
/// the mouse at some 3000 pixels a second reads about 1000 at its release.
constexpr float kFlickSeconds = 0.3f;
constexpr float kFlickSpeed = 600;

/// The content is as wide as its pages plus half a view on each side, so that the first and the
/// last page can sit in the centre without the elastic edge pulling them away.
void sizeContent(Carousel& c) {
    int pages = c.content->childCount();
    float viewWidth = c.view->rectTransform()->rect().width;
    float inner = pages > 0 ? pages * c.pageSize.x + (pages - 1) * c.spacing : 0;
    c.content->rectTransform()->setSizeDelta({inner + viewWidth - c.pageSize.x, c.pageSize.y});
}

void arrow(eng::GameObject& view, const char* name, float side) {
    auto& b = button(view, name, chip(), {}, {}, sprite::back,
                     at({side < 0 ? 0.0f : 1.0f, 0.5f}, {-side * 60, 0}, {kArrowSize, kArrowSize}));
    // The back arrow points left; mirrored, it points right.
    if (side > 0)
        if (eng::GameObject* icon = b.gameObject().find("Face/Icon"))
            icon->transform().setLocalScale({-1, 1});
}

}  // namespace

Carousel carousel(eng::GameObject& parent, std::string name, const Place& place, eng::Vec2 pageSize,
                  float spacing) {
    Carousel c;
    c.pageSize = pageSize;
    c.spacing = spacing;
    c.view = &rect(parent, std::move(name), place);
    auto& scroll = c.view->add<eng::ScrollRect>();
    scroll.setVertical(false);
    c.view->add<game::ScrollRectChildScale>();
    c.view->add<game::ScrollRectChildTitleColor>();
    c.view->add<game::ScrollRectDrag>();

    // The viewport takes the presses between pages, so a drag may start anywhere in the view.
    eng::GameObject& viewport = image(*c.view, "Viewport", {}, eng::Color::clear(), fill()).gameObject();
    viewport.add<eng::RectMask>();
    scroll.setViewport(eng::Ref<eng::RectTransform>(viewport.rectTransform()));
    c.content = &rect(viewport, "Content", at({0, 0.5f}, {}, pageSize));
    c.content->rectTransform()->setPivot({0, 0.5f});
    scroll.setContent(eng::Ref<eng::RectTransform>(c.content->rectTransform()));

    arrow(*c.view, "Left", -1);
    arrow(*c.view, "Right", 1);
    c.view->child("Left")->setActive(false);  // the first page starts centred
    c.controller = &c.view->add<game::ScrollRectButtonController>();
    c.controller->fastDragTime = kFlickSeconds;
    c.controller->fastDragVelocity = kFlickSpeed;

    eng::GameObject& row = rect(*c.view, "Dots", {{0.5f, 0}, {0.5f, 0}, {0, -kDotsHeight}, {0, kDotsHeight}});
    auto& layout = row.add<eng::HorizontalLayoutGroup>();
    layout.setSpacing(kDotSize * 0.6f);
    layout.setChildAlignment(eng::TextAnchor::MiddleCenter);
    c.dots = &row.add<game::AnchorPanelController>();
    c.dots->activeSprite = eng::SpriteRegistry::load(sprite::disc);
    c.dots->inactiveSprite = eng::SpriteRegistry::load(sprite::ring);
    eng::GameObject& dot = rect(row, "Dot", at({0, 1}, {}, {kDotSize + 8, kDotsHeight}));
    dot.add<game::AnchorViewTileButton>();
    image(dot, "Face", sprite::ring, look::textLight, at({0.5f, 0.5f}, {}, {kDotSize, kDotSize}));
    sizeContent(c);
    return c;
}

eng::GameObject& carouselPage(Carousel& c, std::string name, std::string title, eng::Color color) {
    int index = c.content->childCount();
    float viewWidth = c.view->rectTransform()->rect().width;
    float x = (viewWidth - c.pageSize.x) / 2 + index * (c.pageSize.x + c.spacing) + c.pageSize.x / 2;
    eng::GameObject& page = rect(*c.content, std::move(name), at({0, 0.5f}, {x, 0}, c.pageSize));
    eng::Image& face = image(page, "Panel", sprite::panel, color, fill());
    face.setRaycastTarget(false);
    eng::GameObject& holder = rect(page, "Title", {{0, 1}, {1, 1}, {0, -44}, {0, 64}});
    label(holder, "Text", {}, std::move(title), look::fontHeading, look::textLight, fill());
    sizeContent(c);
    // The dot row's width follows the page count.
    eng::RectTransform* row = c.view->child("Dots")->rectTransform();
    row->setSizeDelta({(index + 1) * (kDotSize + 8) + index * kDotSize * 0.6f, kDotsHeight});
    return page;
}

}  // namespace content::ui
