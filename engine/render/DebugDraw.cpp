/*
 * Keeps timed lines in the render system's debug state and draws them as two-point polylines.
 * Adding, listing and drawing lines first drop those that ran out, so no separate update has to
 * prune the list. Without an engine or render system, calls that change or draw do nothing, and
 * queries read as off or empty.
 */
#include "engine/render/DebugDraw.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Polyline.hpp"
#include "engine/render/RenderSystem.hpp"

namespace eng {

namespace {

/// Width of a debug line in world units.
constexpr float kWidth = 2;

RenderSystem::DebugState* state() {
    RenderSystem* render = Engine::exists() ? Engine::current().system<RenderSystem>() : nullptr;
    return render ? &render->debugState() : nullptr;
}

/// The state with the lines whose time ran out dropped.
RenderSystem::DebugState* current() {
    RenderSystem::DebugState* s = state();
    // The comparison is strict, so a line given 0 seconds stays until game time moves past the
    // moment it was added.
    if (s) std::erase_if(s->lines, [now = Time::time()](const DebugDraw::Line& l) { return l.until < now; });
    return s;
}

}  // namespace

bool DebugDraw::enabled() {
    RenderSystem::DebugState* s = state();
    return s && s->enabled;
}

void DebugDraw::setEnabled(bool on) {
    if (RenderSystem::DebugState* s = state()) s->enabled = on;
}

void DebugDraw::line(Vec2 from, Vec2 to, Color color, float seconds) {
    // Stored even while drawing is off, so switching it on shows the lines that still have time
    // left.
    if (RenderSystem::DebugState* s = current())
        s->lines.push_back({from, to, color, Time::time() + seconds});
}

std::vector<DebugDraw::Line> DebugDraw::lines() {
    RenderSystem::DebugState* s = current();
    return s ? s->lines : std::vector<Line>{};
}

void DebugDraw::draw(DrawContext& context) {
    RenderSystem::DebugState* s = current();
    if (!s || !s->enabled) return;
    for (const Line& l : s->lines) {
        const PolylinePoint points[] = {{l.from, kWidth, l.color}, {l.to, kWidth, l.color}};
        Polyline::draw(context, points, nullptr);
    }
}

}  // namespace eng
