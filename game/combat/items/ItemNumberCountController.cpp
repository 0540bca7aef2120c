/*
 * Shows a slot either as a count or as a price, decided by the stock that its type string names.
 * Each enabling reads the stock afresh; code that changes it in between has to call
 * UpdateNumberCount, since nothing here watches for changes.
 */
#include "game/combat/items/ItemNumberCountController.hpp"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "game/meta/catalogue/ItemPref.hpp"

namespace game {

namespace {

// Folds ASCII letters only, independent of the locale. The sizes are compared first, which keeps
// std::equal from reading past the end of b.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
    auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return fold(x) == fold(y); });
}

}  // namespace

void ItemNumberCountController::onEnable() {
    UpdateNumberCount();
}

int ItemNumberCountController::stock() const {
    if (sameIgnoringCase(type, "health")) return ItemPref::getHealthItem();
    if (sameIgnoringCase(type, "superdamage")) return ItemPref::getSuperDamageItem();
    if (sameIgnoringCase(type, "shield")) return ItemPref::getShieldItem();
    if (sameIgnoringCase(type, "freeze")) return ItemPref::getFreezeItem();
    return 0;
}

void ItemNumberCountController::UpdateNumberCount() {
    const int n = stock();
    eng::GameObject* number = gameObject().child("Number");
    eng::GameObject* price = gameObject().child("PriceLayout");
    // Inactive texts are searched too, since "Number" may still be hidden from a stock of 0.
    if (eng::Text* text = number ? number->getInChildren<eng::Text>(true) : nullptr)
        text->setText(std::to_string(n));
    if (price) price->setActive(n <= 0);
    if (number) number->setActive(n > 0);
}

}  // namespace game
