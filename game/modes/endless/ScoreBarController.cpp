/*
 * Shows a match's score in a text label and adds points to the number read back from it, holding
 * no separate total.
 */
#include "game/modes/endless/ScoreBarController.hpp"

#include <fmt/format.h>

#include "engine/core/GameObject.hpp"
#include "game/foundation/language/Parse.hpp"

namespace game {

void ScoreBarController::awake() {
    eng::GameObject* value = gameObject().child("Value");
    text = value ? value->get<eng::Text>() : nullptr;
    if (text && HideScore) text->setEnabled(false);
}

void ScoreBarController::initValue(int score) { write(score); }

// Call initValue() first, since the sum starts from whatever text the label holds: "7" plus 2
// becomes "9".
void ScoreBarController::addScore(int score, eng::Vec2) {
    if (!text) return;
    write(Parse::parseInt(text->text()) + score);
}

void ScoreBarController::write(int value) {
    if (!text) return;
    text->setText(fmt::format("{}", value));
    if (HideScore) text->setEnabled(false);
}

}  // namespace game
