#pragma once
// One page of the stage map: its slots of stage buttons, shown only while the page overlaps the
// screen. The page holding the centred level turns the carousel to itself when the map opens.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "game/modes/level/SelectStageButtonUpdater.hpp"

namespace game {

class SelectStageButtonPackageController : public eng::Cloneable<SelectStageButtonPackageController> {
public:
    /// Every page's width.
    static constexpr float kPageWidth = 1400;
    /// Frames the pages wait before the carousel turns to the centred level.
    static constexpr int kSettleFrames = 2;

    /// Marks the page's left edge.
    eng::Ref<eng::Transform> LeftClamp;
    /// Marks the page's right edge.
    eng::Ref<eng::Transform> RightClamp;
    /// The page's visible content.
    eng::Ref<eng::GameObject> Content;
    /// Level index of the page's first slot.
    int StartButtonID = 0;
    /// The slots, in order.
    std::vector<eng::Ref<SelectStageButtonUpdater>> Buttons;
    /// Pages show their content only once the carousel has turned to the centred level.
    static inline bool Updating = false;

    /// Numbers the slots and, on the centred level's page, turns the carousel to it.
    void awake() override;
    /// Shows the content exactly while the page overlaps the screen.
    void update() override;

private:
    float ScreenClampLeft_ = 0;
    float ScreenClampRight_ = 0;
};

}  // namespace game
