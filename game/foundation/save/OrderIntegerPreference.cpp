/*
 * Keeps an integer beside the period marker it was drawn under. On a missing value or a changed
 * marker, getValue draws anew and has UpdateValue commit both keys in one transaction.
 */
#include "game/foundation/save/OrderIntegerPreference.hpp"

#include "engine/store/PreferenceStore.hpp"
#include "game/foundation/save/StoreWrite.hpp"

namespace game {

OrderIntegerPreference::OrderIntegerPreference(std::function<int()> newValue, std::function<std::string()> order,
                                               std::string key, int defaultValue)
    : newValue(std::move(newValue)),
      order(std::move(order)),
      valueKey(key + "value"),
      orderKey(key + "order"),
      defaultValue(defaultValue) {}

int OrderIntegerPreference::getValue() const {
    // Asked once, so the marker compared is also the one stored, even if the period turns
    // meanwhile.
    std::string marker = order();
    if (!eng::store().hasKey(valueKey) || eng::store().getString(orderKey) != marker) UpdateValue(newValue(), marker);
    // Read back from the store, so a refused update yields the old value or the default, not the
    // fresh draw.
    return eng::store().getInt(valueKey, defaultValue);
}

bool OrderIntegerPreference::UpdateValue(int value, std::string_view marker) const {
    // One commit: a crash never leaves the new value under the old period, which would draw it again.
    eng::PreferenceStore::Transaction together(eng::store());
    if (!together.active()) return false;
    StoreWrite::setInt(valueKey, value);
    StoreWrite::setString(orderKey, marker);
    return together.commit();
}

}  // namespace game
