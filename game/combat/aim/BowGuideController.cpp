/*
 * Places a row of dots along a ballistic path and shows or hides it. The preview asks for the row,
 * which is built on demand and rebuilt when a dot is gone or the count has changed, then moves,
 * scales and tints each dot. Hiding only deactivates the object, so the same dots serve the next
 * preview.
 */
#include "game/combat/aim/BowGuideController.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"

namespace game {

namespace {

/// Colours the first picture (UI image or world sprite) on the dot or below it, depth first.
bool paintPicture(const eng::GameObject& dot, eng::Color colour) {
    for (auto& c : dot.components()) {
        if (auto* image = dynamic_cast<eng::Image*>(c.get())) {
            image->setColor(colour);
            return true;
        }
        if (auto* sprite = dynamic_cast<eng::SpriteRenderer*>(c.get())) {
            sprite->setColor(colour);
            return true;
        }
    }
    for (auto& child : dot.children())
        if (paintPicture(*child, colour)) return true;
    return false;
}

}  // namespace

const std::vector<eng::Ref<eng::GameObject>>& BowGuideController::dots() {
    // An empty list counts as intact, so it is the size comparison that triggers the first build.
    bool intact = std::all_of(dots_.begin(), dots_.end(), [](const auto& d) { return d.get() != nullptr; });
    if (intact && static_cast<int>(dots_.size()) == numberOfDot) return dots_;
    for (auto& d : dots_)
        if (eng::GameObject* o = d.get()) eng::destroy(*o);
    // Cleared before the template check, so a missing template yields an empty row, on which
    // preview() draws nothing.
    dots_.clear();
    const eng::GameObject* tmpl = dotTemplate.get();
    if (!tmpl) {
        eng::log::error(fmt::format("{}: a trajectory preview needs a dot template", describe()));
        return dots_;
    }
    for (int i = 0; i < numberOfDot; ++i) {
        eng::GameObject& dot = eng::instantiate(*tmpl, &gameObject());
        dot.setActive(true);
        dots_.emplace_back(&dot);
    }
    return dots_;
}

void BowGuideController::preview(eng::Vec2 v, eng::Vec2 a, eng::Color colour) {
    // The spacing divides by the dot count less one: a single dot has no row to stand on.
    if (numberOfDot < 2) return;
    const auto& row = dots();
    if (row.empty()) return;
    if (!gameObject().activeSelf()) gameObject().setActive(true);
    eng::Vec3 origin = transform().position();
    const int n = static_cast<int>(row.size());
    const float spacing = previewTime / static_cast<float>(numberOfDot - 1);
    for (int i = 0; i < n; ++i) {
        eng::GameObject* dot = row[static_cast<std::size_t>(i)].get();
        if (!dot) continue;
        float s = spacing * static_cast<float>(i);
        // With v = (10, 0), a = (0, -10) and s = 0.2 the offset is (2, -0.2).
        eng::Vec2 offset = v * s + a * (s * s / 2);
        dot->transform().setPosition(eng::Vec3{origin.x + offset.x, origin.y + offset.y, origin.z});
        // A row that is not empty holds numberOfDot dots, at least 2 here, so the divisor is never
        // zero and u runs from 0 to 1.
        float u = static_cast<float>(i) / static_cast<float>(n - 1);
        float size = scaleCurve.evaluate(u);
        dot->transform().setLocalScale({size, size});
        paintPicture(*dot, colour.withAlpha(colour.a * colorCurve.evaluate(u)));
    }
}

void BowGuideController::hide() { gameObject().setActive(false); }

}  // namespace game
