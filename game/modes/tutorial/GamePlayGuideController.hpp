#pragma once
// The endless match's lessons, each run once in a player's life: aiming, the bomb, then the
// items, then a word of congratulation and the match goes on as usual. While they run (`inGuide`)
// a player who dies comes back instead of losing the match.
#include <functional>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "game/combat/items/ItemPanelButton.hpp"
#include "game/foundation/save/GameBooleanPreference.hpp"
#include "game/modes/tutorial/AimingGuideController.hpp"
#include "game/modes/tutorial/BoomGuideController.hpp"
#include "game/modes/tutorial/SuperDamageGuideController.hpp"

namespace game {

class GamePlayGuideController : public eng::Cloneable<GamePlayGuideController> {
public:
    /// Game seconds from the end of one lesson to the next, by lesson.
    static constexpr float kAfterAiming = 0.5f, kAfterBoomAlive = 1, kAfterBoomDead = 3,
                           kBeforeCongratulation = 0.8f;

    /// True while the lessons run: the match re-creates a dead player rather than ending.
    static inline bool inGuide = false;

    /// The three lessons, siblings under one parent below this object.
    eng::Ref<AimingGuideController> aimGuide;
    eng::Ref<BoomGuideController> boomGuide;
    eng::Ref<SuperDamageGuideController> superDamageGuide;
    /// The match's item panel toggle, to bring the panel out for the item lesson.
    eng::Ref<ItemPanelButton> itemPanelButton;
    /// Shown once the lessons are over.
    eng::Ref<eng::GameObject> congratulationView;

    void onEnable() override;
    void onDisable() override;
    /// Runs the lesson sequence.
    void start() override;

    /// Shows that lesson alone; its completion stores its flag, then calls `onComplete`.
    void startAimingGuide(std::function<void()> onComplete);
    void startBoomGuide(std::function<void()> onComplete);
    void startSuperDamageGuide(std::function<void()> onComplete);

private:
    eng::Routine sequence();
    void startLesson(GuideLessonController* lesson, const GameBooleanPreference& flag,
                     std::function<void()> onComplete);
    /// Makes the first weapon active and the left hand the hand setting, as the aiming lesson is made
    /// for; false when the store refused.
    static bool prepareAiming();

    // The lesson shown last, deactivated with the sequence.
    eng::Ref<GuideLessonController> shown_;
};

}  // namespace game
