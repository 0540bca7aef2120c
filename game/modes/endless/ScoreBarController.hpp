#pragma once
// The score label of a match: the text of its child "Value".
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Text.hpp"
#include "game/modes/endless/ScoreBarInterface.hpp"

namespace game {

class ScoreBarController : public eng::Cloneable<ScoreBarController>, public ScoreBarInterface {
public:
    /// The text of the child "Value", found when created.
    eng::Ref<eng::Text> text;
    /// Keeps the text disabled (the score is counted but not shown).
    bool HideScore = false;

    void awake() override;
    void initValue(int score) override;
    void addScore(int score, eng::Vec2 scoreFrom) override;

private:
    void write(int value);
};

}  // namespace game
