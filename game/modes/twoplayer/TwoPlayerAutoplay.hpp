#pragma once
// The built-in player of soak runs in the two-player match: one hand on each half, both shooting at
// once, and at the result one line for the match and a fresh match. It lives across scene loads.
#include <array>
#include <functional>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "game/modes/endless/AutoplayShooter.hpp"

namespace game {

class TwoPlayerController;

class TwoPlayerAutoplay : public eng::Cloneable<TwoPlayerAutoplay> {
public:
    /// Where each match's line goes (standard output unless a test replaces it).
    std::function<void(const std::string&)> report;
    /// Matches finished so far.
    int matches = 0;

    TwoPlayerAutoplay();

    void update() override;

private:
    void matchOver(const TwoPlayerController& match);

    std::array<AutoplayShooter, 2> shooters_;
    std::array<int, 2> killsSeen_{};
    // Each side's rivals' layer, looked up once a match.
    std::array<int, 2> rivals_{-1, -1};
    double matchStart_ = -1;
    double overAt_ = -1;
    eng::Ref<TwoPlayerController> match_;
};

}  // namespace game
