/*
 * Takes one chest from its closed picture to its payout, then goes on to the next owned one.
 * OpenChest picks the chest and builds the popup; OpenButton opens it, fills in the result panel
 * and starts the animation. The handlers OpenChestImage and ChestFullyClosed take over from there,
 * the latter destroying the popup and calling OpenChest again. The payout is settled by
 * chest->open before the animation is triggered, so what follows is display.
 */
#include "game/meta/rewards/OpenChestPopupController.hpp"

#include "engine/core/Handlers.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Random.hpp"
#include "game/foundation/util/UniGOFunc.hpp"
#include "game/meta/shop/CoinViewController.hpp"
#include "game/meta/shop/ShopArmorItemController.hpp"
#include "game/meta/shop/ShopCoinController.hpp"

namespace game {

namespace {

void show(const eng::Ref<eng::GameObject>& object, bool on) {
    if (object) object->setActive(on);
}

}  // namespace

OpenChestPopupController::OpenChestPopupController() {
    static const bool registered = [] {
        eng::Handlers::add("OpenButton", &OpenChestPopupController::OpenButton);
        eng::Handlers::add("OpenChestImage", &OpenChestPopupController::OpenChestImage);
        eng::Handlers::add("CloseButton", &OpenChestPopupController::CloseButton);
        eng::Handlers::add("ChestFullyClosed", &OpenChestPopupController::ChestFullyClosed);
        return true;
    }();
    (void)registered;
}

eng::Animator* OpenChestPopupController::anim() {
    if (!_anim) _anim = gameObject().get<eng::Animator>();
    return _anim.get();
}

void OpenChestPopupController::awake() {
    for (const auto& panel : rewardedTransforms) show(panel, false);
}

void OpenChestPopupController::start() {
    if (chestImage && chest) chestImage->setSprite(chest->getImage());
    show(OpenButtonTransform, true);
}

void OpenChestPopupController::OpenButton() {
    if (!chest || opened_) return;
    show(OpenButtonTransform, false);
    // The randomness is handed in: a roll drawn from 0 to 100, and a function that draws from 0 to
    // a given n.
    const ShopChestList::Opening opening =
        chest->open(eng::Random::range(0.0f, 100.0f), [](int n) { return eng::Random::range(0, n); });
    if (!opening.opened) {
        // The store refused: the chest is still owned and nothing was paid, so it can be opened again.
        show(OpenButtonTransform, true);
        return;
    }
    // Set only now, so a refused opening leaves the button usable, while a second press after a
    // successful one returns at the top.
    opened_ = true;
    // The sound comes 0.7 seconds later, when the popup may be gone; the Ref lets the routine test
    // for that.
    eng::Ref<OpenChestPopupController> self(this);
    startRoutine(
        UniGOFunc::delayRoutineRealtime([] { CoinViewController::UpdateUIAll(0, 0.6f); }, coinRefreshDelay));
    startRoutine(UniGOFunc::delayRoutineRealtime(
        [self] {
            if (self) self->RewardedSound();
        },
        rewardSoundDelay));
    if (opening.character) showCharacter(*opening.character);
    for (const auto& text : rewardedCoinTexts)
        if (text) text->setText(std::to_string(chest->RewardCoin));
    // A character selects panel 1, coins alone panel 0; the size test covers a popup with fewer
    // panels set.
    const std::size_t panel = opening.character ? 1 : 0;
    if (panel < rewardedTransforms.size()) show(rewardedTransforms[panel], true);
    if (eng::Animator* a = anim()) a->setTrigger("Open");
}

void OpenChestPopupController::showCharacter(const ShopArmorList::Armor& character) {
    // Closing a shop window reloads its scene, so that the player fights in the new character.
    for (ShopCoinController* window : eng::findAll<ShopCoinController>(true)) window->changedWeapon = true;
    ShopArmorItemController::UpdateUIAll();
    for (const auto& image : rewardWarriorImages)
        if (image) image->setSprite(character.getImage());
}

void OpenChestPopupController::OpenChestImage() {
    if (chestImage && chest) chestImage->setSprite(chest->getImageOpen());
}

void OpenChestPopupController::RewardedSound() {
    if (AudioSource) AudioSource->play();
}

void OpenChestPopupController::CloseButton() {
    if (popup) popup->hide();
}

void OpenChestPopupController::ChestFullyClosed() {
    eng::destroy(gameObject());
    // OpenChest is static and uses nothing of the popup just destroyed. Null asks for the first
    // owned chest, and with none left it returns null and the chain ends.
    OpenChest(nullptr);
}

OpenChestPopupController* OpenChestPopupController::OpenChest(const ShopChestList::Chest* chest) {
    if (!chest) chest = ShopChestList::getAvailableChest();
    if (!chest) return nullptr;
    auto* popup = UniGOFunc::InstantiatePopupAdsSize<OpenChestPopupController>(resourceName);
    if (!popup) return nullptr;
    // Chests open from the shop, whose window lies on the same canvas beside the banner-safe panel:
    // the panel goes in front of it, or the window would cover the chest.
    if (eng::GameObject* panel = popup->gameObject().parent()) panel->setAsLastSibling();
    // start and OpenButton both rely on this pointer, so it must be set before start runs; while
    // it is null the picture is not set and the button does nothing.
    popup->chest = chest;
    if (popup->popup) popup->popup->show();
    return popup;
}

bool OpenChestPopupController::IsAvailable() {
    return ShopChestList::getAvailableChest() != nullptr;
}

}  // namespace game
