#pragma once
// Position, angle and scale of an object, local to its parent, with the exact world matrix.
#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/LayoutMarks.hpp"
#include "engine/core/Math.hpp"

namespace eng {

class MoveList;
struct MoveWatch;

/// Every object has exactly one, first among its components. Angles are degrees counter-clockwise;
/// a negative x scale mirrors. The world angle is the parent's world angle plus the local angle
/// (scale ignored); the visual angle is read off the exact matrix and is what drawing and physics use.
class Transform : public Cloneable<Transform> {
public:
    Transform() = default;
    Transform(const Transform& other);
    ~Transform() override;

    /// The parent's transform, or null at a root.
    Transform* parent() const { return parent_; }

    // ---- local pose ----
    virtual Vec3 localPosition() const { return localPosition_; }
    virtual void setLocalPosition(Vec3 p);
    float localAngle() const { return localAngle_; }
    void setLocalAngle(float degrees);
    Vec2 localScale() const { return localScale_; }
    void setLocalScale(Vec2 s);
    /// Sets position, angle and scale at once (one change notification).
    void setLocalPose(Vec3 position, float degrees, Vec2 scale);
    /// Sets the local x, y and angle at once, keeping the depth and the scale (one notification).
    void setLocalPlacement(Vec2 position, float degrees);

    // ---- world pose ----
    /// The exact local-to-world matrix.
    const Affine2& localToWorld() const {
        if (dirty_ || unmarked_) return refreshWorld();
        return world_;
    }
    Affine2 worldToLocal() const { return localToWorld().inverse(); }
    /// The local matrix (translation, rotation, scale).
    Affine2 localMatrix() const;
    Vec3 position() const;
    void setPosition(Vec3 world);
    void setPosition(Vec2 world) { setPosition(Vec3(world, position().z)); }
    /// World angle: the sum of local angles up the chain (unwrapped).
    float angle() const;
    void setAngle(float worldDegrees);
    /// World angle wrapped to [0, 360).
    float eulerZ() const { return angles::wrap360(angle()); }
    /// World angle wrapped to (-180, 180].
    float signedZ() const { return angles::wrapSigned(angle()); }
    /// The angle of the world +y axis minus 90 degrees, from the exact matrix.
    float visualAngle() const { return localToWorld().visualAngle(); }
    /// Product of the local scales up the chain; the x sign tells the facing.
    Vec2 lossyScale() const;
    /// Makes the world matrix equal `m` (no skew), keeping the mirror of the local x scale.
    void setWorldMatrix(const Affine2& m);

    // ---- conversions with the exact matrix ----
    Vec2 transformPoint(Vec2 local) const { return localToWorld().point(local); }
    Vec2 inverseTransformPoint(Vec2 world) const { return worldToLocal().point(world); }
    Vec2 transformVector(Vec2 local) const { return localToWorld().vector(local); }
    Vec2 inverseTransformVector(Vec2 world) const { return worldToLocal().vector(world); }
    /// A direction keeps its length: rotation and mirror only.
    Vec2 transformDirection(Vec2 local) const;
    Vec2 inverseTransformDirection(Vec2 world) const;
    /// World directions of the local axes (unit length).
    Vec2 right() const { return transformDirection({1, 0}); }
    Vec2 up() const { return transformDirection({0, 1}); }

    /// Set by any write to this transform or an ancestor; cleared by whoever reads it.
    bool hasChanged() const { return hasChanged_; }
    void clearChanged() {
        heard();
        hasChanged_ = false;
    }
    /// Grows on every change of this pose or an ancestor's: modules compare it to see a move.
    std::uint64_t poseVersion() const {
        heard();
        return poseVersion_;
    }
    /// Grows on a change of this transform's own local pose or parent only, not an ancestor's.
    std::uint64_t localVersion() const { return localVersion_; }

    /// Marks this subtree's world matrices stale (called after any write to a pose).
    void markDirty() { mark(false); }
    /// Marks this subtree's world matrices and rect sizes stale (after a write to a rect's sizing,
    /// or a move to another parent). Rect sizes and anchor points read no pose, so a pose write
    /// alone keeps them.
    void markResized() { mark(true); }
    /// Whether this is a RectTransform.
    bool isRect() const { return rect_; }

    /// While one lives, pose writes (not sizing writes) leave their subtrees' marks for its end,
    /// where each written subtree is marked once, however many of its transforms were written: a
    /// blended frame of a fighter writes most of its bones, one inside another. Reading a world
    /// matrix marks what was written first; versions and change flags move only with the marks.
    class MarkBatch {
    public:
        MarkBatch();
        ~MarkBatch();
        MarkBatch(const MarkBatch&) = delete;
        MarkBatch& operator=(const MarkBatch&) = delete;
    };

protected:
    /// Set by RectTransform.
    bool rect_ = false;
    /// A RectTransform's cached size is out of date (set with the world matrix's flag).
    mutable bool sizeStale_ = true;
    /// A RectTransform's cached anchor reference point is out of date (set with the same flag).
    mutable bool anchorStale_ = true;
    Vec3 localPosition_;
    float localAngle_ = 0;
    Vec2 localScale_{1, 1};

private:
    friend class MoveList;
    friend class GameObject;

    void mark(bool resized);
    /// Marks this subtree now, with a version of its own (the write is not left to a batch).
    void markNow(bool resized);
    /// Marks this subtree with `version`.
    void markTree(std::uint64_t version, bool resized);
    /// Marks the subtrees written in the open batches.
    static void markWritten();
    /// Marks what was written, then rebuilds the world matrix if it is stale.
    const Affine2& refreshWorld() const;
    /// The local position without a virtual call: the rect's anchored one when it is a rect.
    Vec3 placement() const;
    /// The local matrix (what localMatrix() gives).
    Affine2 composeLocal() const;

    /// Some transform was written in a batch and its subtree is not marked yet.
    static inline bool unmarked_ = false;

    /// From now on this transform has a reader of its version, change flag or moves.
    void heard() const {
        if (!heard_) hear();
    }
    void hear() const;

    // The local angle's cosine and sine, kept while the angle stays: a world matrix is rebuilt each
    // time an ancestor moves, mostly with the same local angle.
    mutable float trigAngle_ = 0, cos_ = 1, sin_ = 0;
    mutable Affine2 world_;
    mutable bool dirty_ = true;
    bool hasChanged_ = true;
    std::uint64_t poseVersion_ = 1;
    std::uint64_t localVersion_ = 1;
    /// The list that follows this transform's moves (see MoveList), its watchers, and the list's
    /// round it was last listed in: it is on the list while that round lasts.
    MoveList* moveList_ = nullptr;
    MoveWatch* watches_ = nullptr;
    std::uint64_t listedIn_ = 0;
    /// Written in an open batch, its subtree not yet marked.
    bool written_ = false;
    /// The object tree as the transforms see it, kept by GameObject beside its child list: marks and
    /// world matrices walk it without a look at the objects.
    Transform* parent_ = nullptr;
    Transform* firstChild_ = nullptr;
    Transform* nextSibling_ = nullptr;
    /// Something read this transform's version or change flag, or follows its moves. A mark walk
    /// needs to reach a transform only for its world matrix's flag and for such readers: a subtree
    /// already flagged stale that none of them reads is left as it is, older version and all, which
    /// no one has seen.
    mutable bool heard_ = false;
    /// Neither this transform nor any below it was heard (an object moved here keeps it false).
    mutable bool unheardBelow_ = true;
};

}  // namespace eng
