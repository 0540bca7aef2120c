#pragma once
// What every match mode writes its score through.
#include "engine/core/Math.hpp"

namespace game {

class ScoreBarInterface {
public:
    virtual ~ScoreBarInterface() = default;
    /// Shows this score.
    virtual void initValue(int score) = 0;
    /// Adds points to the shown score; `scoreFrom` is where they were earned.
    virtual void addScore(int score, eng::Vec2 scoreFrom) = 0;
};

}  // namespace game
