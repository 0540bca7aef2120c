#pragma once
// Patrols an object along a path of points at a constant speed: first straight to the first point,
// then through all of them, again and again from the start or back and forth.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "engine/tween/LoopType.hpp"
#include "engine/tween/Tween.hpp"

namespace game {

class MovableObject : public eng::Cloneable<MovableObject> {
public:
    /// Holder whose children, in child order, are the path's points.
    eng::Ref<eng::Transform> points;
    /// World units per second.
    float speed = 120;
    /// Restart: again from the first point; PingPong: back and forth along the same points.
    eng::LoopType loopType = eng::LoopType::Restart;
    /// The path's points, read from `points` when the mover starts.
    std::vector<eng::Ref<eng::Transform>> childs;

    /// The repeating leg through all points.
    void move();
    /// Total length of the straight segments between consecutive points; 0 for fewer than two.
    static float distance(const std::vector<eng::Ref<eng::Transform>>& paths);
    /// Stops where the object is and removes the mover.
    void stopMove();
    /// Stops every walker on or below `root` where it is (a fighter that died falls where it stood).
    static void stopWalking(eng::GameObject& root);

    void start() override;
};

}  // namespace game
