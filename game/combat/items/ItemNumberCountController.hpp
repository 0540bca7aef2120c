#pragma once
// A slot's counter: the stock of its item, or the price tag when the stock is empty.
#include <string>

#include "engine/core/Component.hpp"

namespace game {

class ItemNumberCountController : public eng::Cloneable<ItemNumberCountController> {
public:
    /// Which stock it shows: "health", "superdamage", "shield" or "freeze", in any letter case.
    std::string type;

    void onEnable() override;
    /// Writes the stock into the child "Number" and shows it, or shows "PriceLayout" at 0 or below.
    void UpdateNumberCount();
    /// The stock named by `type`; 0 for another name.
    int stock() const;
};

}  // namespace game
