#pragma once
// The popup that opens a chest: the closed chest and its open button; the opening pays the coins and
// may win a character, and the animation lifts the lid and shows what it held. When the popup has
// closed, the next owned chest opens, until none is left.
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/ui/Popup.hpp"
#include "game/meta/rewards/ShopChestList.hpp"

namespace game {

class OpenChestPopupController : public eng::Cloneable<OpenChestPopupController> {
public:
    /// The popup template.
    static constexpr const char* resourceName = "Open Chest Popup";
    /// Real seconds from the opening to the coin counters' refresh.
    static constexpr float coinRefreshDelay = 1.15f;
    /// Real seconds from the opening to the reward sound.
    static constexpr float rewardSoundDelay = 0.7f;

    /// The chest being opened (a catalogue entry, which lives as long as the process).
    const ShopChestList::Chest* chest = nullptr;
    /// The picture of the chest.
    eng::Ref<eng::Image> chestImage;
    /// The texts that show the coins won.
    std::vector<eng::Ref<eng::Text>> rewardedCoinTexts;
    /// The pictures that show the character won.
    std::vector<eng::Ref<eng::Image>> rewardWarriorImages;
    /// The two result panels: [0] coins only, [1] coins and a character.
    std::vector<eng::Ref<eng::GameObject>> rewardedTransforms;
    /// The open button.
    eng::Ref<eng::GameObject> OpenButtonTransform;
    /// The reward sound.
    eng::Ref<eng::AudioSource> AudioSource;
    /// The window.
    eng::Ref<Popup> popup;

    OpenChestPopupController();
    /// Hides both result panels.
    void awake() override;
    /// Shows the closed chest and the open button.
    void start() override;

    /// Handler "OpenButton": opens the chest (once per popup) and starts the animation.
    void OpenButton();
    /// Handler "OpenChestImage" (the opening animation): shows the open chest.
    void OpenChestImage();
    /// Plays the reward sound from its beginning.
    void RewardedSound();
    /// Handler "CloseButton": closes the popup.
    void CloseButton();
    /// Handler "ChestFullyClosed" (the end of the closing animation): removes the popup and opens
    /// the next owned chest, if any.
    void ChestFullyClosed();

    /// Opens `chest` in a new popup inside the top canvas's banner-safe panel; with none, the first
    /// owned chest; returns the popup, null when there is nothing to open (or no popup could be made).
    static OpenChestPopupController* OpenChest(const ShopChestList::Chest* chest);
    /// Whether any chest is owned.
    static bool IsAvailable();

private:
    /// The animator of the popup's object, found on first use.
    eng::Animator* anim();
    /// What follows a won character on screen: its picture, every character row and shop window.
    void showCharacter(const ShopArmorList::Armor& character);

    eng::Ref<eng::Animator> _anim;
    bool opened_ = false;
};

}  // namespace game
