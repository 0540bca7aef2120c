#include "game/foundation/util/StopTimeRegister.hpp"

#include <algorithm>

#include "engine/core/Time.hpp"

namespace game {
namespace {

std::vector<eng::Ref<StopTimeRegister>>& registers() {
    static std::vector<eng::Ref<StopTimeRegister>> list;
    return list;
}

void applyTimeScale() { eng::Time::setTimeScale(registers().empty() ? 1.0f : 0.0f); }

}  // namespace

const std::vector<eng::Ref<StopTimeRegister>>& StopTimeRegister::instances() { return registers(); }

void StopTimeRegister::onEnable() {
    registers().emplace_back(this);
    applyTimeScale();
}

void StopTimeRegister::onDisable() {
    // onDisable is paired with onEnable, so each register leaves exactly the entry it added; swept
    // ones (whose entries read null) go with it.
    auto& list = registers();
    std::erase_if(list, [this](const eng::Ref<StopTimeRegister>& r) { return r.get() == this || !r; });
    applyTimeScale();
}

}  // namespace game
