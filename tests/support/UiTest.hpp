#pragma once
// Fixture for UI and render tests: the headless engine at 1280x720 with helpers to build canvases,
// images and texts, and to draw the frame with the software renderer.
#include <cmath>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include "engine/core/RectTransform.hpp"
#include "engine/core/Screen.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "support/EngineTest.hpp"

namespace testing_support {

class UiTest : public EngineTest {
protected:
    void SetUp() override {
        eng::Screen::set(1280, 720, 96);
        EngineTest::SetUp();
    }
    void TearDown() override {
        EngineTest::TearDown();
        eng::Screen::set(1280, 720, 96);
    }

public:
    // Public so that tables of scene builders can use them.
    /// A root screen-space canvas with the default scaler.
    eng::Canvas& canvas(const std::string& name, int sortingOrder = 0) {
        eng::GameObject& o = make(name, nullptr, true);
        auto& c = o.add<eng::Canvas>();
        c.setSortingOrder(sortingOrder);
        o.add<eng::CanvasScaler>();
        return c;
    }
    /// A rect under `parent` anchored at one point of it.
    eng::GameObject& rect(const std::string& name, eng::GameObject& parent, eng::Vec2 anchor, eng::Vec2 position,
                          eng::Vec2 size) {
        eng::GameObject& o = make(name, &parent, true);
        auto* rt = o.rectTransform();
        rt->setAnchors(anchor, anchor);
        rt->setAnchoredPosition(position);
        rt->setSizeDelta(size);
        return o;
    }
    /// A plain colour image.
    eng::Image& image(const std::string& name, eng::GameObject& parent, eng::Vec2 position, eng::Vec2 size,
                      eng::Color color, eng::Vec2 anchor = {0.5f, 0.5f}) {
        auto& img = rect(name, parent, anchor, position, size).add<eng::Image>();
        img.setColor(color);
        return img;
    }
    /// Draws the current scene in software at the screen's size.
    std::unique_ptr<eng::Renderer> render() {
        auto r = eng::Renderer::software(eng::Screen::width(), eng::Screen::height());
        eng::RenderSystem::drawScene(*r);
        return r;
    }
    /// Writes the picture to $BOWSTRING_LOOK_DIR/<name>.png when that variable is set, so that a
    /// developer can look at what a screenshot test checks.
    static void keepForLooking(const eng::Renderer& r, const std::string& name) {
        if (const char* dir = std::getenv("BOWSTRING_LOOK_DIR"))
            r.savePng(std::string(dir) + "/" + name + ".png");
    }
    /// The middle of an object's rect in screen pixels (origin bottom-left, on a 1280 x 720 screen).
    static eng::Vec2 screenCentreOf(const eng::GameObject& o) {
        const auto corners = o.rectTransform()->worldCorners();
        return (corners[0] + corners[2]) * 0.5f + eng::Vec2{640, 360};
    }
    /// Screen pixel (origin bottom-left, y up) to the renderer's row-from-top pixel.
    static eng::Color pixelAt(const eng::Renderer& r, int x, int yUp) { return r.readPixel(x, r.height() - 1 - yUp); }
};

/// Whether two colours agree within a little rounding.
inline bool sameColor(eng::Color a, eng::Color b, float tolerance = 2.0f / 255) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
           std::abs(a.a - b.a) <= tolerance;
}

}  // namespace testing_support

namespace eng {
inline void PrintTo(const Color& c, std::ostream* os) { *os << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")"; }
inline void PrintTo(const Vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
}  // namespace eng
