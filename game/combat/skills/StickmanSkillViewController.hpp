#pragma once
// The skill reload indicator on the match screen: it fills over the player's reload time, starts
// again whenever the skill takes effect and empties when the player dies. It stays in place for
// the next player a match brings (a revive, a new clone), who announces itself through its skin.
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "game/foundation/util/TweenAction.hpp"

namespace game {

class StickmanArcherCharacter;

class StickmanSkillViewController : public eng::Cloneable<StickmanSkillViewController> {
public:
    /// The fighter shown.
    eng::Ref<StickmanArcherCharacter> Archer;
    /// The fill: 0 empty, 1 reloaded.
    eng::Ref<eng::Image> TopImage;

    /// Shows this fighter's reload from now on, and no other's.
    void SetArcher(eng::Ref<StickmanArcherCharacter> archer);
    /// Starts the fill again from empty.
    void ReCount();
    /// The fill amount.
    void SetView(float normalized);
    /// Empties the indicator and lets go of its fighter; it stays for the next one.
    void destroy();
    /// The running fill, if any.
    TweenAction* tween() const { return tween_.get(); }

    void awake() override;
    void start() override;

private:
    void detach();
    /// Whether a fighter carries a skill to reload.
    static bool hasSkill(const StickmanArcherCharacter& fighter);
    /// The indicator shows only while it follows a fighter.
    void show(bool shown);

    eng::Ref<TweenAction> tween_;
    eng::Ref<eng::CanvasGroup> group_;
    eng::ListenerToken applyListener_, dieListener_;
    eng::Ref<StickmanArcherCharacter> listenedTo_;
};

}  // namespace game
