#pragma once
// Where laid-out things are, in world units: a rect's bounds and the part of a text's rect its lines
// take. Layout checks compare these rather than pixels.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/ui/Button.hpp"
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
