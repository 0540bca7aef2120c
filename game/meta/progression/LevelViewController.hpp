#pragma once
// A player-level badge: "LEVEL n" and a bar of the experience inside that level.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace game {

class LevelViewController : public eng::Cloneable<LevelViewController> {
public:
    /// Shows "LEVEL " and the level's number.
    eng::Ref<eng::Text> LevelName;
    /// The bar, filled from the left.
    eng::Ref<eng::Image> ImageTop;

    /// Shows the level and the bar of the stored experience.
    void UpdateUI();
    /// UpdateUI on every badge in the scene.
    static void UpdateUIAll();

    void onEnable() override;
};

}  // namespace game
