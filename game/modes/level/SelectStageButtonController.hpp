#pragma once
// One stage of the map: the level's number, its medal, and either the playable or the locked look.
// A press on a playable stage loads its level half a second of real time later, and no other stage
// reacts meanwhile.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/modes/level/SelectStageButtonClickAnimationController.hpp"

namespace game {

class SelectStageButtonController : public eng::Cloneable<SelectStageButtonController> {
public:
    /// Real seconds from the press to the level's scene.
    static constexpr float kLoadDelay = 0.5f;

    /// Texts that show the level's number.
    std::vector<eng::Ref<eng::Text>> LevelNameTexts;
    /// Images that show the level's medal.
    std::vector<eng::Ref<eng::Image>> MedalImages;
    /// The playable look.
    eng::Ref<eng::GameObject> ActiveTransform;
    /// The locked look.
    eng::Ref<eng::GameObject> LockTransform;
    /// The flash of a press.
    eng::Ref<SelectStageButtonClickAnimationController> ClickAnimation;
    /// The level's row; set before the button is first activated.
    int LevelID = 0;

    SelectStageButtonController();

    /// Handler of the button: starts the level unless it is locked or a stage was pressed already.
    void ButtonClicked();
    /// Whether the level may be played: unlocked, or every level in a test build.
    bool playable() const;

    /// Shows the level's number, medal and look.
    void awake() override;
};

}  // namespace game
