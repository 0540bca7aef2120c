#pragma once
// The ice around a frozen fighter: while it lasts the fighter neither draws nor shoots. A newer
// freeze replaces it and unfreezes at its own end; one removed early (by death) unfreezes nothing.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class StickmanArcherCharacter;

class FreezeElement : public eng::Cloneable<FreezeElement> {
public:
    /// Game seconds a freeze lasts.
    static constexpr float kSeconds = 3;

    /// The frozen character (on the effect's parent), found when the effect starts.
    eng::Ref<StickmanArcherCharacter> archer;
    /// The freeze has ended; it ends once.
    bool destroyed = false;

    FreezeElement();
    void start() override;
    /// Handler "endFreeze" (the timed call): thaws the character and removes the ice.
    void endFreeze();
};

}  // namespace game
