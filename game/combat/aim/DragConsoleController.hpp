#pragma once
// The drag area of one human fighter: a finger (or the mouse) that goes down inside it draws the bow
// like a slingshot, the pull running from where the pointer is back to where it went down; lifting
// shoots. Draws the pull as two pointers joined by a line and, with the guide on, snaps a pull close
// to the recommended one onto it and previews the flight with the bow's dots.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/PointerHandlers.hpp"
#include "game/combat/aim/BowGuideController.hpp"
#include "game/combat/aim/GuideVector.hpp"

namespace game {

class StickmanArcherCharacter;
class StickmanArcherController;
class StickmanUpdater;

class DragConsoleController : public eng::Cloneable<DragConsoleController>,
                              public eng::IPointerDownHandler,
                              public eng::IDragHandler,
                              public eng::IPointerUpHandler {
public:
    /// Force, shot angle in degrees and aim point (NaN x and y: none); force -1 means no shot.
    using ShootEvent = eng::Event<float, float, eng::Vec3>;
    /// Normalised force and normalised angle, each 0..1.
    using DragEvent = eng::Event<float, float>;

    /// Pull length (local units) below which a release does not shoot.
    float minimumDragDistance = 20;
    /// Pull length that gives the full draw; the guide clamps the pull to it.
    float maximumDragDistance = 25;
    /// Shot angle at the lowest aim, facing right, in degrees.
    float minimumAngle = -50.1f;
    /// Shot angle at the highest aim, facing right, in degrees.
    float maximumAngle = 49.9f;
    /// Launch force at the shortest shooting pull.
    float minForce = 200;
    /// Force added at the full draw.
    float maxForce = 400;
    /// The recommended pull, chosen from `initGuideVectors` when a guided drag starts.
    eng::Vec2 guideVector;
    /// Recommended pulls by screen shape.
    std::vector<GuideVector> initGuideVectors;
    /// Length tolerance of the snap onto the guide vector.
    float guideMagnitudeRange = 1.5f;
    /// Angle tolerance of the snap, in degrees.
    float guideAngleRange = 5;
    /// The pull's direction turns the fighter to face it.
    bool flipStickman = false;
    /// Guide on: clamp, snap, dot preview and the perfect-shot report.
    bool showGuide = false;
    /// The placeholder whose fighter this area controls; when unset, the nearest one above the area.
    eng::Ref<StickmanUpdater> stickman;
    /// The controlled character, the placeholder's fighter when the area starts.
    eng::Ref<StickmanArcherCharacter> archerCharacter;

    /// Raised on release.
    ShootEvent onShootable;
    /// Raised while the pull changes.
    DragEvent onDragging;
    /// Raised on release: whether the shot used the guide vector exactly.
    eng::Event<bool> onPerfectGuideShot;
    /// Raised with the character when it dies.
    eng::Event<eng::Ref<StickmanArcherCharacter>> dieEvent;
    /// Raised when the character dies.
    eng::Event<> onDie;

    /// Pointer that owns the drag: a finger id, or -1 for the mouse or none.
    int fingerID = -1;
    /// A drag is under way.
    bool inDrag = false;
    /// Where the drag began, in local units.
    eng::Vec2 startPosition;

    DragConsoleController();

    /// Starts a drag at a local position.
    void startDrag(eng::Vec2 position);
    /// Moves the pull's end to a local position.
    void Dragging(eng::Vec2 position);
    /// Ends the drag at a local position: shoots, or returns the archer to idle for a short pull.
    void stopDrag(eng::Vec2 position);

    /// The touch with that finger id, or one at (NaN, NaN) when there is none.
    static eng::Touch getTouch(int fingerID);
    /// The primary pointer as a world point.
    static eng::Vec2 mousePosition();
    /// (normalised force, normalised angle) of a pull for the archer's facing.
    eng::Vec2 getValue(eng::Vec2 v) const;
    /// The same facing right.
    eng::Vec2 getValueNormal(eng::Vec2 v) const;
    /// The same facing left.
    eng::Vec2 getInverseValue(eng::Vec2 v) const;
    /// The shot angle in degrees for a normalised angle and the archer's facing.
    float shotAngle(float normalizedAngle) const;
    /// The guide vector when the pull lies within both tolerances of it, else the pull.
    eng::Vec2 dragVectorToGuideVector(eng::Vec2 dragVector) const;
    /// The per-move step: visuals, the bow's draw and the preview.
    void setLine(eng::Vec2 start, eng::Vec2 stop);
    /// Pointer colours: green when the pull would shoot, red when not.
    void UpdateVisible(bool shootable);
    /// Shows or hides the pointers and the line.
    void showContent(bool show);
    /// Picks the guide entry made for the screen shape nearest to the current one.
    void updateGuideVector();
    /// Width over height of the nearest banner-safe panel above the area; 1 without one.
    float getScreenRatio() const;
    /// Places the ghost preview (made on first need) where the archer's preview stands.
    void UpdateGuideView();
    /// Runs the action at the end of the current frame.
    void endFrameAction(std::function<void()> action);
    /// The character died: the two death events, then the area goes.
    void onStickmanArcherDie();
    /// The ghost preview of the guide vector's flight, once made.
    BowGuideController* guideView() const { return guideView_.get(); }

    void awake() override;
    void start() override;
    void onPointerDown(const eng::PointerEventData& e) override;
    void onDrag(const eng::PointerEventData& e) override;
    void onPointerUp(const eng::PointerEventData& e) override;

private:
    StickmanArcherController* archer() const;
    /// The archer's own trajectory preview.
    BowGuideController* archerGuide() const;
    /// The archer faces left (world scale x below 0).
    bool facingLeft() const;
    bool frozen() const;
    /// Gravity times the gravity scale of the first weapon anchor's projectile; none without one.
    std::optional<eng::Vec2> projectileAcceleration() const;
    /// A pull after the guide's clamp and snap.
    eng::Vec2 guided(eng::Vec2 d) const;
    /// The screen point of the owning pointer (the primary pointer when the finger is gone), in
    /// local units.
    eng::Vec2 pointerLocal() const;
    eng::Vec2 screenToLocal(eng::Vec2 screen) const;
    /// The newest touch inside the area, or the current owner when none lies inside.
    int fingerInside() const;
    /// Turns the archer to face right or left, as the placeholder's facing does.
    void faceRight(bool right);

    eng::Ref<eng::RectTransform> pointerStart_, pointerEnd_, line_;
    eng::Ref<eng::AudioSource> audio_;
    eng::Ref<BowGuideController> guideView_;
};

}  // namespace game
