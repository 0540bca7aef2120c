#include "engine/core/Transform.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"

namespace eng {

Transform::Transform(const Transform& other)
    : Cloneable<Transform>(other),
      rect_(other.rect_),
      localPosition_(other.localPosition_),
      localAngle_(other.localAngle_),
      localScale_(other.localScale_) {}

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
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
    setLocalPosition(position);
}

void Transform::mark(bool resized) {
    static std::uint64_t nextVersion = 2;
    std::uint64_t version = nextVersion++;
    auto walk = [version, resized](auto& self, Transform& t) -> void {
        t.dirty_ = true;
        if (resized) {
            t.sizeStale_ = true;
            t.anchorStale_ = true;
        }
        t.hasChanged_ = true;
        t.poseVersion_ = version;
        for (auto& child : t.gameObject().children()) self(self, child->transform());
    };
    localVersion_ = version;
    walk(walk, *this);
}

Affine2 Transform::localMatrix() const {
    Vec3 p = localPosition();
    if (localAngle_ != trigAngle_) {
        trigAngle_ = localAngle_;
        cos_ = std::cos(localAngle_ * kDegToRad);
        sin_ = std::sin(localAngle_ * kDegToRad);
    }
    // As Affine2::trs builds it, from the kept cosine and sine.
    return {cos_ * localScale_.x, sin_ * localScale_.x, -sin_ * localScale_.y, cos_ * localScale_.y, p.x, p.y};
}

const Affine2& Transform::localToWorld() const {
    if (dirty_) {
        Transform* p = parent();
        world_ = p ? p->localToWorld() * localMatrix() : localMatrix();
        dirty_ = false;
    }
    return world_;
}

Vec3 Transform::position() const {
    Vec2 p = localToWorld().translation();
    float z = localPosition().z;
    for (Transform* t = parent(); t; t = t->parent()) z += t->localPosition().z;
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
    float len = local.length();
    return localToWorld().vector(local).normalized() * len;
}

Vec2 Transform::inverseTransformDirection(Vec2 world) const {
    float len = world.length();
    return worldToLocal().vector(world).normalized() * len;
}

}  // namespace eng
