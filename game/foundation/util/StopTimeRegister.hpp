#pragma once
// Holds game time still while any register is enabled (pause screens add one to their own object).
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class StopTimeRegister : public eng::Cloneable<StopTimeRegister> {
public:
    /// The enabled registers, process-wide (they outlive scene loads).
    static const std::vector<eng::Ref<StopTimeRegister>>& instances();

    void onEnable() override;
    void onDisable() override;
};

}  // namespace game
