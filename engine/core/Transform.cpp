#include "engine/core/Transform.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/MoveList.hpp"
#include "engine/core/RectTransform.hpp"

namespace eng {

namespace {

std::uint64_t nextVersion = 2;
/// Open mark batches, the transforms written in them and the version their marks take.
int batches = 0;
std::vector<Transform*> written;
std::uint64_t writtenVersion = 0;

}  // namespace

// The cached matrix, change flags and pose version are left at their member defaults, since the
// copy may sit under another parent.
Transform::Transform(const Transform& other)
    : Cloneable<Transform>(other),
      rect_(other.rect_),
      localPosition_(other.localPosition_),
      localAngle_(other.localAngle_),
      localScale_(other.localScale_) {}

Transform::~Transform() {
    if (moveList_ && moveList_->lists(*this)) moveList_->drop(*this);
    if (written_) std::erase(written, this);
}

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    markDirty();
}

void Transform::setLocalAngle(float degrees) {
    localAngle_ = degrees;
    markDirty();
}

void Transform::setLocalScale(Vec2 s) {
    localScale_ = s;
    markDirty();
}

void Transform::setLocalPose(Vec3 position, float degrees, Vec2 scale) {
    localAngle_ = degrees;
    localScale_ = scale;
    // The virtual setter comes last, so one marking pass covers all three fields and a
    // RectTransform can update its anchored position.
    setLocalPosition(position);
}

void Transform::setLocalPlacement(Vec2 position, float degrees) {
    localAngle_ = degrees;
    setLocalPosition({position, localPosition_.z});
}

void Transform::mark(bool resized) {
    if (batches > 0 && !resized) {
        if (writtenVersion == 0) writtenVersion = nextVersion++;
        localVersion_ = writtenVersion;
        if (!written_) {
            written_ = true;
            written.push_back(this);
            unmarked_ = true;
        }
        return;
    }
    markNow(resized);
}

void Transform::markNow(bool resized) {
    // Versions only grow: what an open batch wrote is marked before a newer version goes out.
    if (unmarked_) markWritten();
    std::uint64_t version = nextVersion++;
    localVersion_ = version;
    markTree(version, resized);
}

void Transform::markTree(std::uint64_t version, bool resized) {
    // A subtree that already has the version was marked by a batch's walk from above or below, and a
    // stale one that no one reads stays as it is (a resize marks rect sizes too and always walks), so
    // the walk, pre-order without recursion, never enters either.
    auto passed = [version, resized](const Transform* t) {
        return t->poseVersion_ == version || (!resized && t->dirty_ && t->unheardBelow_);
    };
    if (passed(this)) return;
    Transform* t = this;
    for (;;) {
        t->dirty_ = true;
        if (resized) {
            t->sizeStale_ = true;
            t->anchorStale_ = true;
        }
        t->hasChanged_ = true;
        t->poseVersion_ = version;
        if (t->moveList_ && !t->moveList_->lists(*t)) t->moveList_->add(*t);
        Transform* next = t->firstChild_;
        while (next && passed(next)) next = next->nextSibling_;
        // Nothing left below: on to the next unmarked sibling of the nearest ancestor that has one.
        while (!next) {
            if (t == this) return;
            next = t->nextSibling_;
            while (next && passed(next)) next = next->nextSibling_;
            t = t->parent_;
        }
        t = next;
    }
}

void Transform::hear() const {
    heard_ = true;
    for (const Transform* t = this; t && t->unheardBelow_; t = t->parent_) t->unheardBelow_ = false;
}

void Transform::markWritten() {
    std::vector<Transform*> batch;
    batch.swap(written);
    std::uint64_t version = writtenVersion;
    writtenVersion = 0;
    unmarked_ = false;
    // Walks stop at what an earlier one marked, so each transform is marked once.
    for (Transform* t : batch) {
        t->written_ = false;
        t->markTree(version, false);
    }
    // Keep the buffer for the next batch.
    batch.clear();
    if (written.empty()) written.swap(batch);
}

Transform::MarkBatch::MarkBatch() {
    ++batches;
}

Transform::MarkBatch::~MarkBatch() {
    if (--batches == 0 && !written.empty()) markWritten();
}

inline Vec3 Transform::placement() const {
    return rect_ ? static_cast<const RectTransform*>(this)->RectTransform::localPosition() : localPosition_;
}

// What localMatrix() gives, defined here for the world matrix rebuilds to have it inline.
inline Affine2 Transform::composeLocal() const {
    Vec3 p = placement();
    if (localAngle_ != trigAngle_) {
        trigAngle_ = localAngle_;
        cos_ = std::cos(localAngle_ * kDegToRad);
        sin_ = std::sin(localAngle_ * kDegToRad);
    }
    // As Affine2::trs builds it, from the kept cosine and sine.
    return {
        cos_ * localScale_.x, sin_ * localScale_.x, -sin_ * localScale_.y, cos_ * localScale_.y, p.x, p.y};
}

Affine2 Transform::localMatrix() const {
    return composeLocal();
}

const Affine2& Transform::refreshWorld() const {
    if (unmarked_) markWritten();
    if (dirty_) {
        Affine2 local = composeLocal();
        world_ = parent_ ? parent_->localToWorld() * local : local;
        dirty_ = false;
    }
    return world_;
}

Vec3 Transform::position() const {
    Vec2 p = localToWorld().translation();
    // Every kind of transform keeps its depth in localPosition_.
    float z = localPosition_.z;
    for (Transform* t = parent_; t; t = t->parent_) z += t->localPosition_.z;
    return {p, z};
}

void Transform::setPosition(Vec3 world) {
    Transform* p = parent();
    if (!p) return setLocalPosition(world);
    Vec2 local = p->worldToLocal().point(world.xy());
    setLocalPosition({local, world.z - p->position().z});
}

float Transform::angle() const {
    float a = localAngle_;
    // The sum is not wrapped: 350 under a parent at 20 gives 370.
    for (Transform* t = parent(); t; t = t->parent()) a += t->localAngle_;
    return a;
}

void Transform::setAngle(float worldDegrees) {
    Transform* p = parent();
    setLocalAngle(p ? worldDegrees - p->angle() : worldDegrees);
}

Vec2 Transform::lossyScale() const {
    Vec2 s = localScale_;
    for (Transform* t = parent(); t; t = t->parent()) s = s.scaled(t->localScale_);
    return s;
}

void Transform::setWorldMatrix(const Affine2& m) {
    Transform* p = parent();
    Affine2 local = p ? p->worldToLocal() * m : m;
    float sx = std::sqrt(local.a * local.a + local.b * local.b);
    float sy = std::sqrt(local.c * local.c + local.d * local.d);
    bool mirrored = local.determinant() < 0;
    float degrees;
    if (mirrored) {
        // Mirror on x: the +y column carries the rotation; the +x column points the other way.
        degrees = std::atan2(-local.c, local.d) * kRadToDeg;
        sx = -sx;
    } else {
        degrees = std::atan2(local.b, local.a) * kRadToDeg;
    }
    // Keep the angle near the old one so that unwrapped angles do not jump by whole turns.
    float turns = std::round((localAngle_ - degrees) / 360.0f);
    localAngle_ = degrees + turns * 360.0f;
    localScale_ = {sx, sy};
    // The matrix already holds the angle's cosine and sine: the next rebuild need not compute them.
    if (sx != 0 && sy != 0) {
        trigAngle_ = localAngle_;
        cos_ = mirrored ? local.d / sy : local.a / sx;
        sin_ = mirrored ? -local.c / sy : local.b / sx;
    }
    setLocalPosition({local.tx, local.ty, localPosition().z});
}

Vec2 Transform::transformDirection(Vec2 local) const {
    // Measured before the matrix is applied, so scale can turn the direction but not change its
    // length: (1, 0) under scale 3 stays (1, 0).
    float len = local.length();
    return localToWorld().vector(local).normalized() * len;
}

Vec2 Transform::inverseTransformDirection(Vec2 world) const {
    float len = world.length();
    return worldToLocal().vector(world).normalized() * len;
}

}  // namespace eng
