#pragma once
// What changed a fighter's health.
#include <cstdint>

namespace game {

enum class HealthChangeType : std::int32_t {
    damage = 0,      ///< an ordinary hit
    headshot = 1,    ///< a head hit (double damage)
    boom = 2,        ///< an explosion
    buffHealth = 3,  ///< a heal
};

}  // namespace game
