/*
 * Turns a press, drag and release inside a screen area into a bow pull and a shot. A press picks
 * the finger and start point, each move goes through setLine, and the release goes through
 * stopDrag; both measure the pull from start to finger, may snap it to the guide vector, and map
 * it to a pull share and an angle share of 0..1. Results leave as events: start wires onDragging
 * to the archer's bowling and onShootable to its shot. The facing side chooses the angle range, so
 * it has to be settled before a pull is mapped. The fighter may be absent, so it is looked up and
 * tested at each use.
 */
#include "game/combat/aim/DragConsoleController.hpp"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Image.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"
#include "game/combat/fighter/StickmanUpdater.hpp"
#include "game/combat/fighter/WeaponGenerator.hpp"
#include "game/combat/fighter/HealthController.hpp"
#include "game/combat/projectile/ArrowController.hpp"
#include "game/foundation/util/UniGOFunc.hpp"
#include "game/foundation/util/UniversalFunc.hpp"
#include "game/services/ads/RectTransformResizeByAds.hpp"

namespace game {

namespace {

// Stands for "no position": getTouch returns it for a finger that is not listed, stopDrag passes
// it as the aim point. NaN never equals itself, so test for it with std::isnan.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
const eng::Color kShootable = UniversalFunc::parseColor("1DB600");
const eng::Color kTooShort = UniversalFunc::parseColor("F80000");
// The last two of eight digits are alpha: 8F is 143 of 255, so the ghost is about 56% opaque.
const eng::Color kGhost = UniversalFunc::parseColor("FFFFFF8F");
const eng::Color kOnGuide = UniversalFunc::parseColor("00FF37FF");

// Turning pixels into area units rounds: a pull of exactly the limit in pixels may read a hair short.
constexpr float kPullSlack = 1e-3f;

float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Shortens but keeps the direction: (30, 40) with a maximum of 25 becomes (15, 20). A vector
// within the limit comes back unchanged.
eng::Vec2 clampLength(eng::Vec2 v, float maximum) {
    float length = v.length();
    return length > maximum && length > 0 ? v * (maximum / length) : v;
}

/// The unsigned angle between two vectors, 0..180 degrees.
float angleBetween(eng::Vec2 a, eng::Vec2 b) {
    // The offset is signed; dropping the sign lets the guide tolerance reach equally far to both
    // sides.
    return std::abs(UniversalFunc::offsetOfAngle(UniversalFunc::vector2ToAngle(a), UniversalFunc::vector2ToAngle(b)));
}

}  // namespace

DragConsoleController::DragConsoleController() = default;

// ---------------------------------------------------------------- life

void DragConsoleController::awake() {
    auto& source = gameObject().add<eng::AudioSource>();
    source.volume = 1;
    source.setClip("aiming");
    audio_ = &source;
}

void DragConsoleController::start() {
    // A missing child costs only a warning and its picture: the handle stays null, and the drawing
    // code tests each one before use.
    auto visual = [&](const char* name) -> eng::RectTransform* {
        eng::GameObject* o = gameObject().child(name);
        if (!o || !o->rectTransform()) {
            eng::log::warn(fmt::format("{}: no rect child \"{}\"", describe(), name));
            return nullptr;
        }
        return o->rectTransform();
    };
    pointerStart_ = visual("Pointer-Start");
    pointerEnd_ = visual("Pointer-End");
    line_ = visual("Line");
    showContent(false);

    // A placeholder assigned beforehand wins over one found among the ancestors, and its fighter
    // then replaces any archerCharacter already set.
    if (!stickman.get()) stickman = gameObject().inAncestors<StickmanUpdater>();
    if (StickmanUpdater* placeholder = stickman.get()) archerCharacter = placeholder->stickman;
    // Without a fighter no listener is added, but the area stays and its pointer handlers still
    // run, which is why archer() and the other fighter helpers accept a null one.
    StickmanArcherCharacter* character = archerCharacter.get();
    if (!character) {
        eng::log::warn(fmt::format("{}: no fighter to control", describe()));
        return;
    }
    // The listeners hold a handle and look the fighter and its archer up on every call, so a call
    // that finds either gone does nothing.
    eng::Ref<StickmanArcherCharacter> who = character;
    onShootable.addListener(*character, [who](float force, float angle, eng::Vec3 aim) {
        if (StickmanArcherCharacter* c = who.get())
            if (StickmanArcherController* a = c->archer()) a->shot(force, angle, aim);
    });
    onDragging.addListener(*character, [who](float t, float a) {
        if (StickmanArcherCharacter* c = who.get())
            if (StickmanArcherController* archer = c->archer()) archer->bowling(t, a);
    });
    if (HealthController* health = character->health.get()) {
        eng::Ref<DragConsoleController> self = this;
        health->onDie.addListener(*this, [self] {
            if (DragConsoleController* area = self.get()) area->onStickmanArcherDie();
        });
    }
    // Killed in the frame it was made, before the area could listen: the modes still hear of it.
    if (StickmanArcherController* a = archer(); a && !a->alive()) onStickmanArcherDie();
}

void DragConsoleController::onStickmanArcherDie() {
    // Both events go out before the area is destroyed, so their listeners run while it still
    // exists.
    onDie.raise();
    dieEvent.raise(archerCharacter);
    eng::destroy(gameObject());
}

// ---------------------------------------------------------------- pointer events

void DragConsoleController::onPointerDown(const eng::PointerEventData&) {
    // The guide depends on the panel's shape, so it is chosen anew at each press, before any pull
    // is compared with it.
    if (showGuide) updateGuideVector();
    if (eng::AudioSource* source = audio_.get()) {
        std::string name = gameObject().name();
        if (StickmanArcherCharacter* c = archerCharacter.get()) name = c->gameObject().name();
        // The cast matters: std::tolower is undefined for negative char values, which non-ASCII
        // names can contain.
        for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (name.find("archer") != std::string::npos) source->play();
    }
    // Must come before pointerLocal(), which reads the position of the finger stored here.
    fingerID = fingerInside();
    startDrag(pointerLocal());
}

void DragConsoleController::onDrag(const eng::PointerEventData& e) {
    // A move with no drag running counts as a press, so the pull starts from where the finger is
    // now.
    if (!inDrag) return onPointerDown(e);
    if (e.pointerId != fingerID) return;
    Dragging(pointerLocal());
}

void DragConsoleController::onPointerUp(const eng::PointerEventData& e) {
    // While a drag runs, only its own finger can end it. With no drag, stopDrag returns at once
    // and just the finger id is reset.
    if (inDrag && e.pointerId != fingerID) return;
    // The release point is read through fingerID, so the id is cleared only afterwards.
    stopDrag(pointerLocal());
    fingerID = -1;
}

// Touches are converted to local coordinates because the rect is local. If none lies inside, or
// there is no rect, the current id stays; after a release that is -1, which makes pointerLocal
// follow the general pointer.
int DragConsoleController::fingerInside() const {
    const eng::RectTransform* area = gameObject().rectTransform();
    if (!area) return fingerID;
    // Newest first: of two fingers inside the area, the one that landed later draws the bow.
    const std::vector<eng::Touch>& touches = eng::Input::touches();
    for (auto t = touches.rbegin(); t != touches.rend(); ++t)
        if (area->rect().contains(screenToLocal(t->position))) return t->fingerId;
    return fingerID;
}

// Never fails: an unknown finger gives a touch with a NaN position, which the caller has to check.
eng::Touch DragConsoleController::getTouch(int fingerID) {
    if (const eng::Touch* t = eng::Input::touch(fingerID)) return *t;
    eng::Touch none;
    none.fingerId = fingerID;
    none.position = {kNaN, kNaN};
    return none;
}

eng::Vec2 DragConsoleController::mousePosition() {
    return eng::Camera::mainView().screenToWorld(eng::Input::pointerPosition(), 0).xy();
}

eng::Vec2 DragConsoleController::screenToLocal(eng::Vec2 screen) const {
    return transform().inverseTransformPoint(eng::Camera::mainView().screenToWorld(screen, 0).xy());
}

eng::Vec2 DragConsoleController::pointerLocal() const {
    // A lifted finger stays listed through its last frame, so only a vanished one falls back.
    eng::Touch t = getTouch(fingerID);
    if (fingerID >= 0 && !std::isnan(t.position.x)) return screenToLocal(t.position);
    return transform().inverseTransformPoint(mousePosition());
}

// ---------------------------------------------------------------- drag steps

void DragConsoleController::startDrag(eng::Vec2 position) {
    inDrag = true;
    showContent(true);
    startPosition = position;
}

void DragConsoleController::Dragging(eng::Vec2 position) {
    if (inDrag) setLine(startPosition, position);
}

eng::Vec2 DragConsoleController::guided(eng::Vec2 d) const {
    // Clamping comes before the snap so that an overlong pull can still meet the guide: with a
    // maximum of 200, a guide length of 195 and a tolerance of 10, a pull of 260 counts as 200 and
    // is close enough. Without the guide the pull stays unclamped here, and pullValue limits it.
    return showGuide ? dragVectorToGuideVector(clampLength(d, maximumDragDistance)) : d;
}

void DragConsoleController::setLine(eng::Vec2 start, eng::Vec2 stop) {
    // The shot goes opposite to the finger's movement: dragging from (100, 0) to (40, -20) gives
    // (60, 20), up and to the right.
    const eng::Vec2 raw = start - stop;
    eng::Vec2 d = guided(raw);
    // The turn comes before getValue, which maps the angle by the side the archer faces. A pull
    // with x of exactly 0 keeps the current side.
    if (flipStickman && archer()) {
        if (d.x > 0 && facingLeft()) faceRight(true);
        if (d.x < 0 && !facingLeft()) faceRight(false);
    }
    // Exact comparison works because a snapped pull is guideVector itself, not a value near it.
    const bool onGuide = d == guideVector;

    if (auto* p = pointerStart_.get()) p->setLocalPosition(eng::Vec3{start, p->localPosition().z});
    if (auto* p = pointerEnd_.get()) p->setLocalPosition(eng::Vec3{stop, p->localPosition().z});
    if (auto* l = line_.get()) {
        l->setLocalPosition(eng::Vec3{start, l->localPosition().z});
        // The line follows the raw pull, so it reaches the finger even when the shot's pull is
        // clamped or snapped.
        l->setLocalAngle(UniversalFunc::vector2ToAngle(raw));
        l->setSizeDelta({raw.length(), l->sizeDelta().y});
    }
    const float length = d.length();
    const bool shootable = length + kPullSlack >= minimumDragDistance;
    UpdateVisible(shootable);

    const eng::Vec2 value = getValue(d);
    // The line and its colours are already updated, but a frozen fighter or a pull under 0.1
    // units, too short for a steady direction, does not move the bow.
    if (frozen() || length < 0.1f) return;

    const std::optional<eng::Vec2> gravity = projectileAcceleration();
    BowGuideController* own = archerGuide();
    BowGuideController* ghost = guideView_.get();
    if (showGuide && gravity && own && own->gameObject().parent() &&
        own->gameObject().parent()->activeInHierarchy() && (!ghost || !ghost->gameObject().activeSelf())) {
        // The bow is first drawn to the guide pull so that the ghost starts where the bow would stand.
        const eng::Vec2 g = getValue(guideVector);
        onDragging.raise(g.x, g.y);
        UpdateGuideView();
        // Fetched again because UpdateGuideView may only now have created the ghost; the pointer
        // read above would still be null.
        if (BowGuideController* view = guideView_.get()) {
            // Speed is minForce plus the pull share of maxForce: with 5 and 20, a half pull gives
            // 15 and a full one 25. The archer's own preview and stopDrag use the same formula,
            // and all three must agree for the dots to match the shot.
            eng::Vec2 velocity = guideVector.normalized() * (minForce + maxForce * g.x);
            view->gameObject().setActive(true);
            view->preview(velocity, *gravity, kGhost);
        }
    }
    // Raised after the guide pull above, so the bow finishes this call at the player's own pull.
    onDragging.raise(value.x, value.y);

    if (!showGuide) return;
    // A pull too short to shoot still bends the bow, but shows no flight.
    if (!shootable) {
        if (StickmanArcherController* a = archer()) a->hideGuide();
        return;
    }
    if (!gravity) return;
    const eng::Vec2 velocity = d.normalized() * (minForce + maxForce * value.x);
    const eng::Vec2 acceleration = *gravity;
    const eng::Color colour = onGuide ? kOnGuide : eng::Color::white();
    // The bow takes its pose in this frame's animation step; the dots start from where it ends up.
    eng::Ref<StickmanArcherController> target(archer());
    // The action runs later in the frame, so it holds the archer by handle and the launch values
    // by copy.
    endFrameAction([target, velocity, acceleration, colour] {
        if (StickmanArcherController* a = target.get()) a->showGuide(velocity, acceleration, colour);
    });
}

void DragConsoleController::stopDrag(eng::Vec2 position) {
    if (!inDrag) return;
    inDrag = false;
    showContent(false);
    // Goes through the same guided() and getValue() as setLine, so the shot matches the pull shown
    // at that position.
    const eng::Vec2 d = guided(startPosition - position);
    const eng::Vec2 value = getValue(d);
    const float angle = shotAngle(value.y);
    if (!frozen()) {
        // A pull below the minimum still raises the event, with force -1 as the mark of no valid
        // shot. The slack is the one setLine uses, so the colour and the outcome agree.
        float force = d.length() + kPullSlack < minimumDragDistance ? -1 : minForce + value.x * maxForce;
        onShootable.raise(force, angle, eng::Vec3{kNaN, kNaN, 0});
    }
    // Raised on every finished drag, even when frozen, and true only if the released pull had
    // snapped to the guide.
    onPerfectGuideShot.raise(showGuide && d == guideVector);
    if (StickmanArcherController* a = archer()) a->hideGuide();
    if (BowGuideController* ghost = guideView_.get()) ghost->hide();
}

// ---------------------------------------------------------------- mapping

eng::Vec2 DragConsoleController::getValue(eng::Vec2 v) const {
    return facingLeft() ? getInverseValue(v) : getValueNormal(v);
}

namespace {

eng::Vec2 pullValue(eng::Vec2 v, float minimum, float maximum, float lo, float hi) {
    // Both spans are divisors, so the minimum and maximum must differ, for length as for angle.
    // Pulls outside the limits are held at 0 or 1.
    float t = clamp01((v.length() - minimum) / (maximum - minimum));
    float offset = UniversalFunc::offsetOfAngle(UniversalFunc::vector2ToAngle(v), (lo + hi) / 2);
    // Also works when hi is below lo, as for a left-facing archer: with lo 170 and hi 100 the span
    // is -70, so an offset of 35 gives (35 - 35) / -70 = 0 and one of -35 gives 1.
    float a = clamp01((offset + (hi - lo) / 2) / (hi - lo));
    return {t, a};
}

}  // namespace

eng::Vec2 DragConsoleController::getValueNormal(eng::Vec2 v) const {
    return pullValue(v, minimumDragDistance, maximumDragDistance, minimumAngle, maximumAngle);
}

eng::Vec2 DragConsoleController::getInverseValue(eng::Vec2 v) const {
    // Mirrors the limits about the vertical: 10 and 80 degrees become 170 and 100, so a share of 0
    // still means the minimum angle.
    return pullValue(v, minimumDragDistance, maximumDragDistance, 180 - minimumAngle, 180 - maximumAngle);
}

float DragConsoleController::shotAngle(float a) const {
    // Reverses the angle mapping of pullValue and needs the same limits: with 10 and 80 degrees, a
    // share of 0.5 gives 45 facing right and 135 facing left.
    float lo = facingLeft() ? 180 - minimumAngle : minimumAngle;
    float hi = facingLeft() ? 180 - maximumAngle : maximumAngle;
    return lo + (hi - lo) * a;
}

eng::Vec2 DragConsoleController::dragVectorToGuideVector(eng::Vec2 d) const {
    // Length and direction must both be strictly within tolerance. The guide vector itself is
    // returned, which callers rely on when they test for a snap with ==.
    bool closeLength = std::abs(d.length() - guideVector.length()) < guideMagnitudeRange;
    return closeLength && angleBetween(d, guideVector) < guideAngleRange ? guideVector : d;
}

// ---------------------------------------------------------------- visuals

void DragConsoleController::UpdateVisible(bool shootable) {
    for (auto* p : {pointerStart_.get(), pointerEnd_.get()})
        if (p)
            if (auto* image = p->gameObject().get<eng::Image>()) image->setColor(shootable ? kShootable : kTooShort);
}

void DragConsoleController::showContent(bool show) {
    for (auto* p : {pointerStart_.get(), pointerEnd_.get(), line_.get()})
        if (p) p->gameObject().setActive(show);
}

// ---------------------------------------------------------------- guide

void DragConsoleController::updateGuideVector() {
    if (initGuideVectors.empty()) {
        eng::log::warn(fmt::format("{}: no guide entries; the guide vector stays", describe()));
        return;
    }
    const float r = getScreenRatio();
    const GuideVector* best = &initGuideVectors.front();
    // The nearest ratio wins and a tie keeps the earlier entry: for 1.6, an entry at 1.78 (0.18
    // away) beats one at 1.33 (0.27 away).
    for (const GuideVector& entry : initGuideVectors)
        if (std::abs(entry.screenRatio - r) < std::abs(best->screenRatio - r)) best = &entry;
    guideVector = best->guideVector;
}

float DragConsoleController::getScreenRatio() const {
    auto* panel = gameObject().inAncestors<RectTransformResizeByAds>();
    // A ratio of 1 stands in when the panel or its rect is missing or, below, when the height is
    // not positive, which avoids dividing by zero.
    if (!panel || !panel->gameObject().rectTransform()) return 1;
    eng::Vec2 size = panel->gameObject().rectTransform()->rect().size();
    return size.y > 0 ? size.x / size.y : 1;
}

void DragConsoleController::UpdateGuideView() {
    BowGuideController* own = archerGuide();
    if (!own) return;
    // The ghost is cloned once, under this area rather than the bow, so it does not move with the
    // bow. It starts inactive because setLine shows the ghost only when it finds it inactive.
    if (!guideView_.get()) {
        eng::GameObject& copy = eng::instantiate(own->gameObject(), &gameObject());
        copy.transform().setLocalPose(own->transform().localPosition(), own->transform().localAngle(),
                                      own->transform().localScale());
        copy.setActive(false);
        guideView_ = copy.get<BowGuideController>();
    }
    // Set in world space, since the ghost and the bow's own guide have different parents.
    if (BowGuideController* ghost = guideView_.get()) ghost->transform().setPosition(own->transform().position());
}

void DragConsoleController::endFrameAction(std::function<void()> action) {
    startRoutine(UniGOFunc::endFrameRoutine(std::move(action)));
}

// ---------------------------------------------------------------- the fighter

StickmanArcherController* DragConsoleController::archer() const {
    StickmanArcherCharacter* c = archerCharacter.get();
    return c ? c->archer() : nullptr;
}

BowGuideController* DragConsoleController::archerGuide() const {
    StickmanArcherController* a = archer();
    return a ? a->currentGuide() : nullptr;
}

bool DragConsoleController::facingLeft() const {
    StickmanArcherController* a = archer();
    // A negative world x scale means mirrored, so turns made on a parent count too. With no archer
    // the area maps as facing right.
    return a && a->transform().lossyScale().x < 0;
}

bool DragConsoleController::frozen() const {
    StickmanArcherCharacter* c = archerCharacter.get();
    return c && c->freeze();
}

void DragConsoleController::faceRight(bool right) {
    // The placeholder turns the archer alone, so the health bar above the fighter stays readable.
    if (StickmanUpdater* placeholder = stickman.get()) return placeholder->setWatchRight(right);
    if (StickmanArcherController* a = archer()) {
        eng::Vec2 s = a->transform().localScale();
        // Taking the absolute value first makes repeated calls for the same side harmless and
        // keeps the size.
        a->transform().setLocalScale({right ? std::abs(s.x) : -std::abs(s.x), s.y});
    }
}

std::optional<eng::Vec2> DragConsoleController::projectileAcceleration() const {
    StickmanArcherController* a = archer();
    if (!a) return std::nullopt;
    WeaponGenerator* anchor = nullptr;
    // The first anchor that still exists is used; if the list yields none, the archer's children
    // are searched.
    for (const auto& w : a->arrowPosition)
        if ((anchor = w.get())) break;
    if (!anchor) anchor = a->gameObject().getInChildren<WeaponGenerator>(true);
    const eng::GameObject* tmpl = anchor ? anchor->arrowTemplate.get() : nullptr;
    const ArrowController* arrow = tmpl ? tmpl->get<ArrowController>() : nullptr;
    if (!arrow) return std::nullopt;
    float g = arrow->realGravityScale();
    // A NaN scale means no flight can be predicted; returning nothing makes setLine skip both the
    // ghost and the dots.
    if (std::isnan(g)) return std::nullopt;
    return eng::Physics2D::gravity() * g;
}

}  // namespace game
