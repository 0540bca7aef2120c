/*
 * Lays a root screen-space canvas over its camera's view and draws a canvas's subtree with
 * clipping and group alpha. Sorting order, camera and scale factor are worked out by climbing
 * through the canvases above on each call, so reparenting needs no update here. fitToView()
 * instead keeps its last reading and returns early while that still holds. draw() hands the
 * traversal to CanvasWalk, which passes over nested canvases that sort on their own.
 */
#include "engine/ui/Canvas.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/render/DrawContext.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/CanvasWalk.hpp"

namespace eng {
namespace {
// Asked both on entering and on leaving an object, so each pushed clip gets its pop. The rect is
// required because the clip is made from its corners.
bool hasMask(const GameObject& o) {
    auto* m = o.get<RectMask>();
    return m && m->enabled() && o.rectTransform();
}
}  // namespace

bool Canvas::isRootCanvas() const { return gameObject().inAncestors<Canvas>() == nullptr; }

const Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (const Canvas* c = gameObject().inAncestors<Canvas>(); c; c = c->gameObject().inAncestors<Canvas>()) root = c;
    return root;
}

// A plain nested canvas asks the one above until a root or overriding canvas answers: under a root
// of 5 and an override of 8, it reports 8.
int Canvas::sortingOrder() const {
    if (isRootCanvas() || overrideSorting_) return sortingOrder_;
    return gameObject().inAncestors<Canvas>()->sortingOrder();
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    Rect px = root->view().pixelRect();
    auto* scaler = root->gameObject().get<CanvasScaler>();
    return scaler ? scaler->scaleFactor(px.width, px.height) : 1.0f;
}

// Mode and camera come from the root, so nested canvases follow it, but the layer tested in world
// space is this canvas's own. A null camera accepts every canvas.
bool Canvas::drawnBy(const Camera* camera, bool isMain) const {
    const Canvas* root = rootCanvas();
    if (!camera) return true;
    switch (root->renderMode_) {
        case RenderMode::WorldSpace:
            return camera->seesLayer(gameObject().layer());
        case RenderMode::ScreenSpaceCamera:
            if (const Camera* own = root->worldCamera_.get()) return own == camera;
            return isMain;
        case RenderMode::ScreenSpaceOverlay:
            break;
    }
    return isMain;
}

const Camera* Canvas::ownCamera() const {
    return renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera_.get() : nullptr;
}

CameraView Canvas::view() const {
    const Camera* c = ownCamera();
    return c ? c->view() : Camera::mainView();
}

// The live scalers are what get<CanvasScaler>() could find here: while they stay, so does the answer.
const CanvasScaler* Canvas::scaler() const {
    std::uint64_t live = detail::liveVersionOf<CanvasScaler>();
    // The object is part of the key, so a lookup made for a different object is never reused.
    if (scaler_.on != &gameObject() || scaler_.liveVersion != live)
        scaler_ = {gameObject().get<CanvasScaler>(), &gameObject(), live};
    return scaler_.scaler;
}

void Canvas::fitToView(const CameraView& mainView) {
    if (!isRootCanvas() || renderMode_ == RenderMode::WorldSpace) return;
    RectTransform* rt = gameObject().rectTransform();
    if (!rt) return;
    const Camera* own = ownCamera();
    CameraView v = own ? own->view() : mainView;
    const CanvasScaler* scaler = this->scaler();
    Fit reading;
    reading.center = v.center;
    reading.halfHeight = v.halfHeight;
    reading.screenWidth = v.screenWidth;
    reading.screenHeight = v.screenHeight;
    reading.viewport = v.viewport;
    reading.rect = rt;
    if (scaler) {
        reading.referenceResolution = scaler->referenceResolution();
        reading.match = scaler->match();
    }
    reading.localVersion = rt->localVersion();
    reading.poseVersion = rt->poseVersion();
    // Any write to the rect or above it moves its versions, so an equal reading finds it as this fit left it.
    if (reading == fitted_) return;
    // A root canvas's own scaler, under the view just taken (what scaleFactor() works out again).
    // A camera drawing into part of the screen gets a canvas of that part's size.
    Rect px = v.pixelRect();
    // For a full 1920x1080 view with reference 1280x720 and match 1, the factor is 1.5 and the
    // size 1280x720; a half height of 360 then gives scale 720 / 720 = 1.
    float factor = scaler ? scaler->scaleFactor(px.width, px.height) : 1.0f;
    Vec2 size{px.width / factor, px.height / factor};
    float scale = size.y > 0 ? 2 * v.halfHeight / size.y : 1;
    // Writes only on change: each write marks the subtree moved for everything that watches poses.
    if (rt->sizeDelta() != size) rt->setSizeDelta(size);
    if (rt->anchorMin() != Vec2{0.5f, 0.5f} || rt->anchorMax() != Vec2{0.5f, 0.5f})
        rt->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    if (rt->pivot() != Vec2{0.5f, 0.5f}) rt->setPivot({0.5f, 0.5f});
    Vec3 p = rt->localPosition();
    // Only x and y follow the view; the rect keeps its own z.
    if (p.xy() != v.center || rt->localAngle() != 0 || rt->localScale() != Vec2{scale, scale})
        rt->setLocalPose({v.center, p.z}, 0, {scale, scale});
    // Read again because the writes above may have moved the versions; storing the earlier ones
    // would make the next fit run in full.
    reading.localVersion = rt->localVersion();
    reading.poseVersion = rt->poseVersion();
    fitted_ = reading;
}

Canvas* Canvas::topmost(bool lastAmongEquals) {
    Canvas* best = nullptr;
    for (Canvas* c : findAll<Canvas>()) {
        if (!c->isRootCanvas()) continue;
        // Strictly greater keeps the first of equals, and the flag lets later ones replace it: for
        // orders 3, 7, 7 it picks the second or the third canvas.
        if (!best || c->sortingOrder() > best->sortingOrder() ||
            (lastAmongEquals && c->sortingOrder() == best->sortingOrder()))
            best = c;
    }
    return best;
}

void Canvas::draw(DrawContext& context) {
    if (!isActiveAndEnabled()) return;
    if (!gameObject().rectTransform()) {
        log::error(fmt::format("{} needs a RectTransform to draw", describe()));
        return;
    }
    float outerAlpha = context.alpha();
    CanvasWalk::visit(
        *this,
        [&](GameObject& object, const CanvasWalkState& state) {
            if (hasMask(object)) context.pushClip(object.rectTransform()->worldCorners());
            for (auto& c : object.components()) {
                auto* d = dynamic_cast<Drawable*>(c.get());
                // The canvas is itself a Drawable on the first object visited, so without the test
                // against this, draw() would call itself endlessly.
                if (!d || d == this || !d->enabled() || d->isSortedItem()) continue;
                // Starts from the alpha found on entry each time, so siblings don't compound: 0.5
                // outside and a group of 0.5 give 0.25 for each.
                context.setAlpha(outerAlpha * state.alpha);
                d->draw(context);
            }
        },
        [&](GameObject& object) {
            if (hasMask(object)) context.popClip();
        });
    context.setAlpha(outerAlpha);
}

}  // namespace eng
