#pragma once
// Keeps one copy of its object across scene loads: the first copy persists, later ones destroy themselves.
#include "engine/core/Component.hpp"

namespace game {

class DontDestroyOnLoadView : public eng::Cloneable<DontDestroyOnLoadView> {
public:
    void awake() override;
};

}  // namespace game
