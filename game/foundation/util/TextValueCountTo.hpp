#pragma once
// A number on a text that counts up to a new value in real time (coin and diamond counters), so it
// moves while game time is stopped behind a menu.
#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/ui/Text.hpp"

namespace game {

class TextValueCountTo : public eng::Cloneable<TextValueCountTo> {
public:
    /// The text display on the same object, taken when the component starts.
    eng::Ref<eng::Text> text;
    /// Minimum real seconds between two refreshes of the text.
    float countDeltaTime = 0.025f;
    /// Real seconds gathered since the last refresh.
    float currentCountTime = 0;
    /// The value being shown.
    double currentValue = 0;
    /// Real seconds the current count lasts.
    float duration = 0;
    /// Where the current count ends.
    std::int64_t valueTo = 0;
    /// Real seconds the current count has run.
    float time = 0;

    /// After `delay` real seconds, counts the shown number up to `target` over `seconds` real
    /// seconds (down at once). A shown text that is not a plain integer ends the count untouched.
    void newValueTo(std::int64_t target, float seconds, float delay);

    void start() override;
    void update() override;

private:
    void begin(std::int64_t target, float seconds);
    void show(double value);
    eng::Text* display();
};

}  // namespace game
