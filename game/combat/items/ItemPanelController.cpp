/*
 * Spends items from the panel's slots and keeps their displays in step with the stocks. A touch
 * runs useItem, which finds the player's fighter, tries the effect and pays, from the stock or in
 * coins, only once the effect has reported success. Collected pick-ups come in the other way: they
 * raise a stock at once and schedule a later refresh of the counts. The panel holds no counts
 * itself and reads the stocks again for each refresh.
 */
#include "game/combat/items/ItemPanelController.hpp"

#include <fmt/format.h>

#include <optional>
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/core/Handlers.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Text.hpp"
#include "game/combat/aim/DragConsoleController.hpp"
#include "game/combat/fighter/HealthController.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"
#include "game/combat/fighter/StickmanUpdater.hpp"
#include "game/combat/items/ItemNumberCountController.hpp"
#include "game/foundation/debug/TestKeys.hpp"
#include "game/foundation/language/Parse.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/meta/catalogue/ItemPref.hpp"
#include "game/meta/progression/ArchievementList.hpp"
#include "game/meta/shop/CoinViewController.hpp"

namespace game {

ItemPanelController::ItemPanelController() {
    // Registered on first construction: a static initialiser in a static library may never be linked.
    static const bool registered = [] {
        eng::Handlers::add("touchedHealth", &ItemPanelController::touchedHealth);
        eng::Handlers::add("touchedShield", &ItemPanelController::touchedShield);
        eng::Handlers::add("touchedFreeze", &ItemPanelController::touchedFreeze);
        eng::Handlers::add("updateUI", &ItemPanelController::updateUI);
        eng::Handlers::add("_showPanel", &ItemPanelController::_showPanel);
        eng::Handlers::add("_hidePanel", &ItemPanelController::_hidePanel);
        return true;
    }();
    (void)registered;
}

// The keys take the same path as the buttons, so they spend real stock or coins.
void ItemPanelController::update() {
    if (TestKeys::down(eng::Key::Q)) touchedHealth();
    if (TestKeys::down(eng::Key::E)) touchedShield();
}

// Goes by the aiming areas: the parent of each may carry a StickmanUpdater, which refers to its
// fighter. A missing link in that chain, health at 0 or an archer no longer alive moves the search
// on to the next area, so the first living fighter found is the player.
StickmanArcherCharacter* ItemPanelController::getPlayer() const {
    for (DragConsoleController* area : eng::findAll<DragConsoleController>()) {
        eng::GameObject* parent = area->gameObject().parent();
        StickmanUpdater* placeholder = parent ? parent->get<StickmanUpdater>() : nullptr;
        StickmanArcherCharacter* character = placeholder ? placeholder->stickman.get() : nullptr;
        HealthController* bar = character ? character->health.get() : nullptr;
        StickmanArcherController* archer = character ? character->archer() : nullptr;
        if (bar && bar->currentHealth > 0 && archer && archer->alive()) return character;
    }
    return nullptr;
}

// Returns -1 when there is no usable price, which useItem takes as a refusal. A text of "50" gives
// 50, while "0", "-5" or a missing text logs an error and gives -1.
int ItemPanelController::price(const char* slot) const {
    eng::GameObject* holder = gameObject().find(slot);
    // This search leaves out inactive texts, so a count hidden at a stock of 0 is not mistaken for
    // the price.
    eng::Text* shown = holder ? holder->getInChildren<eng::Text>() : nullptr;
    std::optional<int> value = shown ? Parse::tryParseInt(shown->text()) : std::nullopt;
    // A price that does not read as a positive number must not make the item free.
    if (!value || *value <= 0) {
        eng::log::error(fmt::format("item panel: slot \"{}\" shows no price", slot));
        return -1;
    }
    return *value;
}

// Example with a price of 50: a stock of 2 drops to 1 and the coins stay untouched; an empty stock
// with 80 coins leaves 30; an empty stock with 40 coins opens the shop and the effect is never
// tried. Without a living player nothing happens at all.
template <class Effect, class Stock, class Spend>
void ItemPanelController::useItem(const char* slot, Effect effect, Stock stock, Spend spend, bool counted) {
    StickmanArcherCharacter* player = getPlayer();
    if (!player) return;
    if (stock() > 0) {
        if (!effect(*player)) return;
        {
            // The stock and the achievements' count of uses are one commit.
            eng::PreferenceStore::Transaction use(eng::store());
            spend(-1);
            if (counted) ArchievementList::instance().addUseItemArchievement(1);
            use.commit();
        }
        // Runs after the commit, so that using the last item turns the slot from its count to its
        // price tag.
        UpdateItemNumber();
        return;
    }
    const int cost = price(slot);
    if (cost < 0) return;
    // Checked before the effect, because an applied effect could not be taken back. Exactly enough
    // is accepted: 50 coins at a price of 50 leave 0.
    if (GamePref::getCoin() < cost) {
        notEnoughCoin();
        return;
    }
    if (!effect(*player)) return;
    GamePref::addCoin(-cost);
    updateCoinUI();
}

void ItemPanelController::touchedHealth() {
    useItem(
        kHealthSlot, [](StickmanArcherCharacter& p) { return p.addHealth(kHealth); }, ItemPref::getHealthItem,
        ItemPref::addHealthItem, true);
}

// The final false keeps shields out of the achievements' count of uses, to which health and freeze
// taken from the stock do add.
void ItemPanelController::touchedShield() {
    useItem(
        kShieldSlot, [](StickmanArcherCharacter& p) { return p.addShield(false, false, kShieldSeconds); },
        ItemPref::getShieldItem, ItemPref::addShieldItem, false);
}

void ItemPanelController::touchedFreeze() {
    useItem(
        kFreezeSlot, [](StickmanArcherCharacter& p) { return p.freezeEnemy(false); }, ItemPref::getFreezeItem,
        ItemPref::addFreezeItem, true);
}

// The stock rises at once and only the display waits. The delayed call goes by name, so "updateUI"
// here must match the name registered in the constructor.
template <class Item>
void ItemPanelController::takeStockItem(Item& item, bool (*addToStock)(int), float duration) {
    addToStock(1);
    item.DestroyItem();
    invoke("updateUI", duration);
}

void ItemPanelController::takeHealthItem(GameplayHealthItemController& item, float duration) {
    takeStockItem(item, ItemPref::addHealthItem, duration);
}

void ItemPanelController::takeShieldItem(GameplayShieldItemController& item, float duration) {
    takeStockItem(item, ItemPref::addShieldItem, duration);
}

void ItemPanelController::takeFreezeItem(GameplayFreezeItemController& item, float duration) {
    takeStockItem(item, ItemPref::addFreezeItem, duration);
}

void ItemPanelController::takeSuperArrowItem(GameplaySuperArrowItemController& item, float duration) {
    takeStockItem(item, ItemPref::addSuperDamageItem, duration);
}

// The body and the box collider go first, so that physics neither disturbs the flight nor reports
// further touches through them. The target is the owner's position at the time of the call; an
// owner that moves on meanwhile is not followed. Move and removal share one duration, so the
// pick-up goes as it arrives.
void ItemPanelController::takeItem(eng::GameObject& item, const eng::GameObject& owner, float duration) {
    item.destroyAll<eng::Rigidbody2D>();
    item.destroyAll<eng::BoxCollider2D>();
    eng::Tweens::moveTo(item, owner.transform().position().xy(), duration);
    eng::destroy(item, duration);
}

// Writes the texts only; whether a slot shows its count or its price tag is left to
// UpdateItemNumber. A slot or text that is not found is skipped.
void ItemPanelController::updateUI() {
    const std::pair<const char*, int> slots[] = {{kShieldSlot, ItemPref::getShieldItem()},
                                                 {kHealthSlot, ItemPref::getHealthItem()},
                                                 {kFreezeSlot, ItemPref::getFreezeItem()},
                                                 {kSuperArrowSlot, ItemPref::getSuperDamageItem()}};
    for (auto [path, count] : slots) {
        eng::GameObject* slot = gameObject().find(path);
        eng::GameObject* text = slot ? slot->find(kCountText) : nullptr;
        if (eng::Text* t = text ? text->get<eng::Text>() : nullptr) t->setText(std::to_string(count));
    }
}

void ItemPanelController::UpdateUIAll() {
    for (ItemPanelController* panel : eng::findAll<ItemPanelController>()) panel->updateUI();
}

void ItemPanelController::UpdateItemNumber() {
    for (ItemNumberCountController* counter : gameObject().descendants<ItemNumberCountController>(true))
        counter->UpdateNumberCount();
}

// The animator's flag outranks the argument: while it is set, the call changes nothing. A late
// end-of-hide event therefore cannot empty a panel that has been opened again, and a caller that
// wants the slots switched must do so while the flag is clear.
void ItemPanelController::showPanel(bool show) {
    const eng::Animator* anim = gameObject().get<eng::Animator>();
    if (anim && anim->getBool("show")) return;
    // The children are gathered first, so that nothing set off by setActive can disturb the walk
    // over the panel's own list.
    std::vector<eng::GameObject*> slots;
    for (const auto& child : gameObject().children()) slots.push_back(child.get());
    for (eng::GameObject* slot : slots) slot->setActive(show);
}

void ItemPanelController::_showPanel() {
    showPanel(true);
}

void ItemPanelController::_hidePanel() {
    showPanel(false);
}

void ItemPanelController::notEnoughCoin() {
    if (ShopCoinController* shop = ShopCoinController::openOrCreate(shopCoin))
        shop->show(ShopCoinController::itemsTab);
}

void ItemPanelController::updateCoinUI() {
    CoinViewController::UpdateUIAll(0, 0.6f);
}

eng::Color ItemPanelController::changeAlpha(eng::Color colour, float alpha) {
    return colour.withAlpha(alpha);
}

}  // namespace game
