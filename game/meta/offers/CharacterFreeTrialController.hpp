#pragma once
// The start screen's free try-out: a character the player does not own, worn in the next endless
// or two-player match for one rewarded video; once per run of the game.
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/ui/Popup.hpp"
#include "game/meta/catalogue/ShopArmorList.hpp"

namespace game {

class CharacterFreeTrialController : public eng::Cloneable<CharacterFreeTrialController> {
public:
    /// The popup template.
    static constexpr const char* resourceName = "Character Free Trial";

    /// Free try-outs granted in this run (not stored).
    static inline int TrialCount = 0;

    /// The character offered (a catalogue entry, which lives as long as the process).
    const ShopArmorList::Armor* Armor = nullptr;
    /// Where the character's preview goes.
    eng::Ref<eng::GameObject> AnimationImage;
    /// The offer's title, naming the character.
    eng::Ref<eng::Text> Title;
    /// The character's health.
    eng::Ref<eng::Text> HealthText;
    /// The character's skill.
    eng::Ref<eng::Text> SkillText;
    /// The window.
    eng::Ref<Popup> popup;

    CharacterFreeTrialController();
    /// Places the preview and writes the texts.
    void start() override;
    /// Closed, the popup goes.
    void onDisable() override;

    /// Handler "ButtonClicked": a rewarded video for the try-out.
    void ButtonClicked();

    /// Opens the popup inside the top canvas's banner-safe panel with a random character not owned
    /// (the last of the catalogue when every one is owned); null when it could not be made.
    static CharacterFreeTrialController* ShowNotification();
    /// Whether the popup may be offered: no try-out granted yet and some character not owned.
    static bool isNotificationAvailable();
    /// The characters not owned; 0 once a try-out was granted.
    static int getNotificationCount();
};

}  // namespace game
