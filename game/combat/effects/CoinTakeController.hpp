#pragma once
// A coin pick-up: it credits its coins, pops up showing how many, and flies into the coin counter.
#include "engine/core/Component.hpp"

namespace game {

class CoinTakeController : public eng::Cloneable<CoinTakeController> {
public:
    /// The template a fighter keeps for it.
    static constexpr const char* kTemplate = "CoinTake";
    /// Game seconds of the pop-up's growth.
    static constexpr float kGrowSeconds = 0.1f;
    /// Game seconds before it sets off towards the counter.
    static constexpr float kFlyDelay = 0.7f;
    /// Game seconds of the flight.
    static constexpr float kFlySeconds = 0.7f;
    /// Game seconds it lives.
    static constexpr float kLifeSeconds = 1.4f;

    /// Coins credited.
    int cost = 10;

    void start() override;
};

}  // namespace game
