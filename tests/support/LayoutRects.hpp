#pragma once
// Where laid-out things are, in world units: a rect's bounds and the part of a text's rect its lines
// take. Layout checks compare these rather than pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Screen.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Fonts.hpp"
#include "engine/ui/Text.hpp"

namespace testing_support {

/// An object's rect, as an upright box in world units.
inline eng::Rect worldRect(const eng::GameObject& o) {
    auto c = o.rectTransform()->worldCorners();
    eng::Vec2 lo = c[0], hi = c[0];
    for (eng::Vec2 p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

/// The part of a text's rect that its lines take, placed by its alignment (an unscaled text).
inline eng::Rect inkOf(const eng::Text& t) {
    eng::Rect r = worldRect(t.gameObject());
    float w = std::min(t.preferredSize().x, r.width), h = std::min(t.preferredSize().y, r.height);
    float fx = eng::horizontalFraction(t.alignment()), fy = eng::verticalFraction(t.alignment());
    return {r.x + (r.width - w) * fx, r.y + (r.height - h) * fy, w, h};
}

/// What a text's lines cover as drawn on this screen, also where they run out of its rect: each run
/// is rasterised at a whole pixel size, so on a screen whose scale rounds the size up a line comes out
/// wider than its layout and runs past a right-aligned edge, and a text wrapped onto more lines than
/// its rect holds spills above and below it. Upright texts only.
inline eng::Rect drawnInkOf(const eng::Text& t) {
    const eng::Rect r = t.rectTransform()->rect();
    const float height = t.layout().size().y;
    const float top = r.y + r.height - (r.height - height) * (1 - eng::verticalFraction(t.alignment()));
    const eng::Affine2& m = t.transform().localToWorld();
    const float worldScale = std::hypot(m.a, m.b);
    const float pixelScale = worldScale * static_cast<float>(eng::Screen::height()) / 720;
    const float fx = eng::horizontalFraction(t.alignment());
    float left = r.x + r.width, right = r.x;
    for (const auto& line : t.layout().lines()) {
        const float lineLeft = r.x + (r.width - line.width) * fx;
        for (const auto& run : line.runs) {
            const int px =
                std::max(1, static_cast<int>(std::lround(static_cast<float>(run.size) * pixelScale)));
            // A blank at a run's end is drawn but leaves no ink.
            const std::string_view ink(run.text.data(), run.text.find_last_not_of(' ') + 1);
            if (ink.empty()) continue;
            const float x = std::round(lineLeft + run.x);
            left = std::min(left, x);
            right = std::max(right, x + eng::Fonts::measure(ink, px, run.bold, run.italic).x / pixelScale);
        }
    }
    if (right <= left) return {};
    const eng::Vec2 from = m.point({left, top - height}), to = m.point({right, top});
    return {std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x), std::abs(to.y - from.y)};
}

/// Whether two boxes share more than a sliver.
inline bool overlap(eng::Rect a, eng::Rect b, float slack = 0.5f) {
    return a.x + slack < b.x + b.width && b.x + slack < a.x + a.width && a.y + slack < b.y + b.height &&
           b.y + slack < a.y + a.height;
}

/// Every button below `root` that shows (made by the UI kit: a "Face" with a "Label" and maybe an
/// "Icon"): its label's line keeps a margin inside the face and clear of the icon.
inline void expectLabelsHaveRoom(const eng::GameObject& root) {
    for (eng::Button* b : root.descendants<eng::Button>()) {
        eng::GameObject* face = b->gameObject().child("Face");
        eng::GameObject* label = face ? face->child("Label") : nullptr;
        if (!label) continue;
        SCOPED_TRACE(b->gameObject().path());
        eng::Rect f = worldRect(*face), ink = inkOf(*label->get<eng::Text>());
        const float margin = std::min(16.0f, f.height * 0.2f);
        EXPECT_GE(ink.x, f.x + margin);
        EXPECT_LE(ink.x + ink.width, f.x + f.width - margin);
        EXPECT_LE(ink.height, label->get<eng::Text>()->fontSize() * 1.5f) << "on one line";
        if (eng::GameObject* icon = face->child("Icon")) {
            eng::Rect i = worldRect(*icon);
            EXPECT_GE(ink.x, i.x + i.width + 8);
        }
    }
}

}  // namespace testing_support
